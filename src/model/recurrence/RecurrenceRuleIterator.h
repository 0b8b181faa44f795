#pragma once

#include "common/time/DateTime.h"

#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

struct icalrecur_iterator_impl;

namespace Brevant {

/// A received rule may repeat every second: of one that repeats within a day, no calendar keeps more starts than this
/// for one range (hourly for twelve weeks). Those kept are the ones nearest today.
constexpr int kMaxSubDailyRuleStarts = 2'016;
/// Of those, so many may lie before today, when as many more lie after it.
constexpr int kMaxSubDailyRuleStartsBefore = kMaxSubDailyRuleStarts / 8;

/// What expanding received rules may cost while it lives on a thread: the rules expanded there draw their search steps
/// from `steps`, which budgets on other threads may share, and it tells whether a series lost starts to a bound.
/// Without one, each search has only its own bound.
class RuleExpansionBudget
{
public:
    explicit RuleExpansionBudget(std::atomic<qint64>& steps);
    ~RuleExpansionBudget();
    RuleExpansionBudget(const RuleExpansionBudget&) = delete;
    RuleExpansionBudget& operator=(const RuleExpansionBudget&) = delete;

    /// Whether a series expanded under this budget was cut short by a bound, its own or the budget's.
    bool HasCut() const { return hasCut_; }

    /// The budget of this thread, if any.
    static RuleExpansionBudget* Current();
    /// Records a cut in the budget of this thread, if any.
    static void NoteCut();
    /// Up to `wanted` steps, fewer when the budget runs low.
    qint64 Take(qint64 wanted);
    void GiveBack(qint64 unused);

private:
    std::atomic<qint64>& steps_;
    RuleExpansionBudget* outer_;
    bool hasCut_ = false;
};

/// The starts of an RFC 5545 rule as libical expands it, on one wall clock, in ascending order.
///
/// COUNT and UNTIL are left out: the pattern's ending decides where the series stops, so that ending a series early
/// works for these rules as for every other. Extension parts (X-…) mean nothing to the expansion and are left out too.
class RecurrenceRuleIterator
{
public:
    /// The starts from `from` to `until`: none before `from` is handed out, and none after `until` is looked for. A
    /// rule with a fixed interval (up to weeks) begins its walk shortly before `from`, one of months or years at its
    /// start. However far `until` is, a rule that holds only rarely is searched for a bounded
    /// number of steps of its frequency (200,000), so that every second of December is looked for in the first
    /// days after its start only; `IsCut` then tells. Under a `RuleExpansionBudget` the steps are drawn from it, and
    /// fewer may remain. Throws `FormatException` for a rule that libical cannot read or that can produce no start.
    RecurrenceRuleIterator(const QString& rule, DateTime start, DateTime from = DateTime::MinValue(),
                           DateTime until = DateTime::MaxValue());
    ~RecurrenceRuleIterator();
    RecurrenceRuleIterator(const RecurrenceRuleIterator&) = delete;
    RecurrenceRuleIterator& operator=(const RecurrenceRuleIterator&) = delete;

    /// Whether libical can read the rule; its COUNT and UNTIL are not looked at.
    static bool IsReadable(const QString& rule);
    /// The step of a readable rule that repeats within a day (its interval of hours, minutes or seconds); none for any
    /// other rule.
    static std::optional<TimeSpan> SubDailyStep(const QString& rule);

    /// The next start; none after the last, after `until`, after the search's bound and after the last year that
    /// libical reaches.
    std::optional<DateTime> Next();
    /// Whether the search stops before `until`.
    bool IsCut() const { return isCut_; }
    /// How far the search got: every start of the rule up to this has been handed out. A search that begins a second
    /// after it goes on where this one stopped.
    DateTime SearchedTo() const;
    /// Whether the rule repeats within a day: hourly, by the minute or by the second.
    bool IsSubDaily() const { return isSubDaily_; }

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
    /// Starts before this are walked over but not handed out.
    DateTime from_;
    std::optional<DateTime> last_;
    /// The limiting hours, minutes and seconds of a rule that libical expands wrongly with them; checked here.
    std::vector<int> hours_, minutes_, seconds_;
    /// Likewise the weeks of a yearly rule, and the day they begin on (0 for Sunday).
    std::vector<int> weeks_;
    int weekStart_ = 1;
    /// For the budget: where the search began, how long one step is, how many steps it was granted.
    DateTime searchFrom_;
    double secondsPerStep_ = 1;
    qint64 grantedSteps_ = 0;
    qint64 calls_ = 0;
    RuleExpansionBudget* budget_ = nullptr;
    DateTime searchedTo_;
    DateTime searchEnd_;
    bool isCut_ = false;
    bool isSubDaily_ = false;
};

} // namespace Brevant
