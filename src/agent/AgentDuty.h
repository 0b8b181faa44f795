#pragma once

#include <QDateTime>

namespace Brevant {

/// One of the things that the agent keeps up. It is served whenever the schedule changes and at the moment it asked
/// for, and now and then in between.
class AgentDuty
{
public:
    virtual ~AgentDuty() = default;

    /// Does what is due, and gives the next moment at which something will be; an invalid one for none.
    virtual QDateTime Serve(const QDateTime& now) = 0;
};

/// The earlier of two moments, of which an invalid one means never.
inline QDateTime Earlier(const QDateTime& a, const QDateTime& b)
{
    return !a.isValid() || (b.isValid() && b < a) ? b : a;
}

} // namespace Brevant
