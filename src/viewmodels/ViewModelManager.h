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
    /// logged and reported under the caller's name, and the view model keeps what it holds. Only the error of a fill
    /// that the user asked for, such as a search, is also shown; a refill is not.
    void FillInBackground(std::function<Store()> build, std::source_location caller = std::source_location::current())
    {
        Fill(std::move(build), false, caller);
    }
    void FillAskedFor(std::function<Store()> build, std::source_location caller = std::source_location::current())
    {
        Fill(std::move(build), true, caller);
    }

    Model& model_;

private:
    void Fill(std::function<Store()> build, bool showErrors, std::source_location caller);
    QCoro::Task<> RunFills(std::source_location caller);

    std::function<Store()> nextFill_;
    bool nextShowsErrors_ = false;
    bool filling_ = false;
    std::vector<EventSubscription> subscriptions_;
};

} // namespace Brevant
