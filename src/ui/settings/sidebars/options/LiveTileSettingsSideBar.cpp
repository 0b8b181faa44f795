#include "ui/settings/sidebars/options/LiveTileSettingsSideBar.h"

#include "common/async/Worker.h"
#include "common/colors/Category.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "control/BrevantApplication.h"
#include "ui/settings/sidebars/menus/AccountsSettingsSideBar.h"

namespace Brevant {
namespace {

struct AccountCalendars
{
    QString AccountName;
    std::vector<ICalendar> Calendars;
};

SettingRow::FollowUp Rescheduling(BrevantApplication& application)
{
    return [&application](int) -> QCoro::Task<> {
        auto rescheduled = OnWorker(nullptr, [&application] { application.UpdateScheduling(); });
        co_await rescheduled;
    };
}

} // namespace

LiveTileSettingsSideBar::LiveTileSettingsSideBar(BrevantApplication& application)
    : SettingsSideBar("LiveTile"), application_(application)
{
    AddCommonRows();
}

void LiveTileSettingsSideBar::AddCommonRows()
{
    auto& settings = ApplicationSettings::Instance();
    for (const auto& [name, textKey, hidden] :
         {std::tuple{"TaskCheckBox", "Tasks", &settings.HideTasksOnLiveTile},
          std::tuple{"BirthdayCheckBox", "Birthday", &settings.HideBirthdaysOnLiveTile}}) {
        AddRow(SettingRow::Switch(
                   name, Localizer::GetString(textKey), [hidden] { return !(*hidden)(); },
                   [hidden](bool shown) { hidden->Set(!shown); }))
            .InSection(Localizer::GetString("LiveTileOther"))
            .EveryTime()
            .ThenAwait(Rescheduling(application_), false);
    }
}

QCoro::Task<> LiveTileSettingsSideBar::Load()
{
    co_await SettingsSideBar::Load();
    auto read = OnWorker(this, [&model = application_.GetModel()] {
        auto accounts = model.CalendarAccounts();
        AccountsSettingsSideBar::SortByType(accounts);
        std::vector<AccountCalendars> shown;
        for (const auto& account : accounts) {
            std::vector<ICalendar> calendars = account->GetCalendars();
            std::erase_if(calendars, [](const ICalendar& calendar) {
                return !calendar.Display || calendar.CategoryID == Category::BirthdayCategoryID;
            });
            if (!calendars.empty())
                shown.push_back({AccountsSettingsSideBar::DisplayName(*account), std::move(calendars)});
        }
        return shown;
    });
    const std::vector<AccountCalendars> accounts = co_await read;

    // The calendars come first.
    ClearRows();
    for (const AccountCalendars& account : accounts) {
        for (const ICalendar& calendar : account.Calendars) {
            auto shown = std::make_shared<bool>(!calendar.HideOnLiveTile);
            const QUuid id = calendar.CalendarID;
            AddRow(
                SettingRow::Switch(
                    "CalendarCheckBox", calendar.Name, [shown] { return *shown; }, [shown](bool on) { *shown = on; }))
                .InSection(account.AccountName)
                .EveryTime()
                .ThenAwait(
                    [&application = application_, id](int index) -> QCoro::Task<> {
                        auto stored = OnWorker(nullptr, [&application, id, hide = index == 0] {
                            application.GetModel().SetCalendarHideOnLiveTile(id, hide);
                            application.UpdateScheduling();
                        });
                        co_await stored;
                    },
                    false);
        }
    }
    AddCommonRows();
    co_await SettingsSideBar::Load();
}

} // namespace Brevant
