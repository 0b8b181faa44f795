#pragma once

#include "common/async/Event.h"

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <source_location>
#include <vector>

namespace Brevant {

class Model;
class UpdateRange;

/// Stands between a view model and the model: fills it from a worker and keeps it current. Lives on the GUI thread.
class ViewModelManager : public QObject
{
protected:
    /// The second half of a fill: stores what was built in the view model, on the GUI thread.
    using Store = std::function<void()>;

    /// Follows the model's updates, the category filter, and the birthday and task colours.
    explicit ViewModelManager(Model& model);

    virtual bool IsAffectedBy(const UpdateRange& range) const = 0;
    /// What the view model holds is out of date.
    virtual void InvalidateCalendarItems() = 0;

    /// Runs `build` on a worker, where it must not touch this manager, and then the `Store` it returns, which may.
    /// The newest fill wins: one runs at a time, and one that another has overtaken stores nothing. An error is
    /// logged and reported under the caller's name, and the view model keeps what it holds. The error is also shown
    /// while the view model has never been filled, which would otherwise look empty as if nothing were in it, and
    /// for a fill that the user asked for, such as a search; a refill of what it shows is not.
    void FillInBackground(std::function<Store()> build, std::source_location caller = std::source_location::current())
    {
        Fill(std::move(build), Errors::UntilFilled, caller);
    }
    void FillAskedFor(std::function<Store()> build, std::source_location caller = std::source_location::current())
    {
        Fill(std::move(build), Errors::Shown, caller);
    }
    /// For a figure beside what the user sees, such as a count on a badge: its errors are never shown.
    void FillQuietly(std::function<Store()> build, std::source_location caller = std::source_location::current())
    {
        Fill(std::move(build), Errors::Quiet, caller);
    }

    /// After a fill failed while the view model had never been filled.
    virtual void FirstFillFailed() {}

    Model& model_;

private:
    enum class Errors { Quiet, UntilFilled, Shown };

    void Fill(std::function<Store()> build, Errors errors, std::source_location caller);
    QCoro::Task<> RunFills(std::source_location caller);

    std::function<Store()> nextFill_;
    Errors nextErrors_ = Errors::Quiet;
    bool filling_ = false;
    bool hasStored_ = false;
    std::vector<EventSubscription> subscriptions_;
};

} // namespace Brevant
