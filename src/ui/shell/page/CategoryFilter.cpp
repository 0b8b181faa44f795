#include "ui/shell/page/CategoryFilter.h"

#include "common/async/Worker.h"
#include "common/colors/Category.h"
#include "common/locks/ReEntryLocker.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/text/Localizer.h"
#include "control/BrevantApplication.h"

namespace Brevant {
namespace {

QString NamesOf(int categoryId, const std::vector<CalendarView>& calendars)
{
    QStringList names;
    for (const CalendarView& view : calendars) {
        if (view.Calendar.Display && view.Calendar.CategoryID == categoryId)
            names << view.Calendar.Name;
    }
    if (categoryId == Category::BirthdayCategoryID)
        names << Localizer::GetString("Birthdays");
    if (categoryId == Category::TaskCategoryID)
        names << Localizer::GetString("Tasks");
    return names.join('\n');
}

QVariantList ReadRows(BrevantApplication& application)
{
    const Model& model = application.GetModel();
    std::vector<int> ids = model.GetUsedCategories();
    std::ranges::sort(ids);
    const std::vector<CalendarView> calendars = application.GetCalendars();

    QVariantList rows;
    for (const int id : ids) {
        rows << QVariantMap{{"categoryId", id},
                            {"names", NamesOf(id, calendars)},
                            {"color", Category::GetColor(id)},
                            {"isChecked", model.ViewSettings().IsChecked(id)}};
    }
    return rows;
}

} // namespace

CategoryFilter::CategoryFilter(BrevantApplication& application)
    : application_(application),
      filterChanged_(SubscribeOnGui(application.GetModel().ViewSettings().ExcludedCategoriesChanged, this,
                                    [this] { Q_EMIT isActiveChanged(); }))
{
}

bool CategoryFilter::IsActive() const
{
    return !application_.GetModel().ViewSettings().ExcludedCategories().empty();
}

void CategoryFilter::load()
{
    ReEntryLocker::ExecuteWithExceptionHandlingAsync([this] { return LoadRows(); }, "OnFilterClicked", false);
}

QCoro::Task<> CategoryFilter::LoadRows()
{
    auto read = OnWorker(this, [&application = application_] { return ReadRows(application); });
    rows_ = co_await read;
    Q_EMIT loaded();
}

void CategoryFilter::setChecked(int categoryId, bool checked)
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [&] {
            application_.GetModel().ViewSettings().SetState(categoryId, checked);
            QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::UIFilter);
        },
        "Filter");
}

} // namespace Brevant
