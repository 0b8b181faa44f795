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
    /// The starts from `from` to `until`: those before `from` are not walked, unless the rule starts later, and none
    /// after `until` is looked for. However far `until` is, a rule that holds only rarely is searched for a bounded
    /// number of steps of its frequency (200,000), so that every second of December is looked for in the first
    /// days after its start only; `IsCut` then tells. Throws `FormatException` for a rule that libical cannot read
    /// or that can produce no start.
    RecurrenceRuleIterator(const QString& rule, DateTime start, DateTime from = DateTime::MinValue(),
                           DateTime until = DateTime::MaxValue());
    ~RecurrenceRuleIterator();
    RecurrenceRuleIterator(const RecurrenceRuleIterator&) = delete;
    RecurrenceRuleIterator& operator=(const RecurrenceRuleIterator&) = delete;

    /// Whether libical can read the rule; its COUNT and UNTIL are not looked at.
    static bool IsReadable(const QString& rule);

    /// The next start; none after the last, after `until`, after the search's bound and after the last year that
    /// libical reaches.
    std::optional<DateTime> Next();
    /// Whether the search stops before `until`.
    bool IsCut() const { return isCut_; }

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
    bool isCut_ = false;
};

} // namespace Brevant
