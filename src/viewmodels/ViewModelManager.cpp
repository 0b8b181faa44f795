#include "viewmodels/ViewModelManager.h"

#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/colors/Category.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "model/Model.h"

namespace Brevant {

ViewModelManager::ViewModelManager(Model& model) : model_(model)
{
    subscriptions_.push_back(SubscribeOnGui(model.ModelUpdated, this, [this](const UpdateRange& range) {
        if (IsAffectedBy(range))
            InvalidateCalendarItems();
    }));
    for (Event<>* event : {&model.ViewSettings().ExcludedCategoriesChanged, &Category::BirthdayColorChanged,
                           &Category::TaskColorChanged})
        subscriptions_.push_back(SubscribeOnGui(*event, this, [this] { InvalidateCalendarItems(); }));
}

void ViewModelManager::Fill(std::function<Store()> build, Errors errors, std::source_location caller)
{
    nextFill_ = std::move(build);
    nextErrors_ = errors;
    if (!filling_)
        StartDetached(RunFills(caller));
}

QCoro::Task<> ViewModelManager::RunFills(std::source_location caller)
{
    const QPointer<QObject> alive = this;
    filling_ = true;
    while (alive && nextFill_) {
        const Errors errors = nextErrors_;
        try {
            auto fill = OnWorker(this, std::exchange(nextFill_, nullptr));
            const Store store = co_await fill;
            if (!nextFill_) {
                store();
                hasStored_ = true;
            }
        } catch (const std::exception& error) {
            // The page keeps what it shows, and the next refill tries again.
            if (alive) {
                const bool isFirst = !hasStored_;
                GlobalExceptionHandler::HandleUnexpectedError(
                    error, errors == Errors::Shown || (errors == Errors::UntilFilled && isFirst), caller);
                if (isFirst)
                    FirstFillFailed();
            }
        }
    }
    if (alive)
        filling_ = false;
}

} // namespace Brevant
