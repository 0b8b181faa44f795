#pragma once

#include "common/time/DateTime.h"

#include <QString>
#include <memory>
#include <optional>

struct icalrecur_iterator_impl;

namespace Brevant {

/// The starts of an RFC 5545 rule as libical expands it, on one wall clock, in ascending order.
///
/// COUNT and UNTIL are left out: the pattern's ending decides where the series stops, so that ending a series early
/// works for these rules as for every other. Extension parts (X-…) mean nothing to the expansion and are left out too.
class RecurrenceRuleIterator
{
public:
    /// Throws `FormatException` for a rule that libical cannot read or that can produce no start from `start`.
    RecurrenceRuleIterator(const QString& rule, DateTime start);
    ~RecurrenceRuleIterator();
    RecurrenceRuleIterator(const RecurrenceRuleIterator&) = delete;
    RecurrenceRuleIterator& operator=(const RecurrenceRuleIterator&) = delete;

    /// Whether libical can read the rule; its COUNT and UNTIL are not looked at.
    static bool IsReadable(const QString& rule);

    /// Goes on at the first start not before `from` without walking the starts before it. Nothing happens when
    /// `from` is not later than the rule's start.
    void SkipTo(DateTime from);

    /// The next start; none after the last, and after the last year that libical reaches.
    std::optional<DateTime> Next();

private:
    struct Free
    {
        void operator()(icalrecur_iterator_impl* iterator) const;
    };

    /// The iterator holds on to the name of the rule's calendar scale, so it goes after the iterator.
    std::unique_ptr<char, void (*)(void*)> scale_{nullptr, nullptr};
    std::unique_ptr<icalrecur_iterator_impl, Free> iterator_;
    DateTime start_;
    /// Below the whole seconds, which libical has not.
    TimeSpan fraction_;
};

} // namespace Brevant
