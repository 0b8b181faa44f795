#pragma once

#include <QString>

namespace Brevant {

/// A feed of that many appointments in three zones, over the two years around today, each about 250 bytes; every
/// twentieth is a weekly series of twenty. 50,000 of them make 12 MB and 97,500 occurrences.
QString LargeFeed(int appointments);

} // namespace Brevant
