#pragma once

#include "common/time/DateTime.h"

#include <bitset>

namespace Brevant {

struct IAppointmentFields;
struct IContact;

/// The dates that a change touched, so that views reload only what they must. It starts out empty.
class UpdateRange
{
public:
    /// A change of everything.
    static UpdateRange All();

    void Merge(const UpdateRange& other);
    /// A series touches every date from its start on.
    void AddAppointment(const IAppointmentFields& appointment);
    /// A birthday touches its month in every year.
    void AddContactBirthday(const IContact& contact);

    /// Whether a view of this period is out of date.
    bool IsUpdated(DateTime startDateTime, DateTime endDateTime) const;
    /// True while no date was added. Birthday months do not count.
    bool IsNone() const;

    bool operator==(const UpdateRange&) const = default;

private:
    void Widen(DateTime start, DateTime end);

    DateTime minUpdateDateTime_ = DateTime::MaxValue();
    DateTime maxUpdateDateTime_ = DateTime::MinValue();
    /// Bit 0 is January.
    std::bitset<12> updatedMonths_;
};

} // namespace Brevant
