#pragma once

#include "common/errors/Exception.h"

namespace Brevant {

/// iCalendar or vCard text that cannot be read. The readers throw nothing else, whatever they are given.
struct ParseException : FormatException
{
    using FormatException::FormatException;
};

} // namespace Brevant
