#include "providers/microsoft/Dialect.h"

#include "common/errors/Exception.h"
#include "common/logging/AnalyticsNames.h"
#include "platform/DeploymentSettings.h"
#include "providers/microsoft/rest/OAuth2Microsoft.h"

namespace Brevant::Microsoft {
namespace {

/// Far more than any mailbox needs; it only ends a read that would go on for ever.
constexpr int kMaxOutlookPages = 2000;

constexpr auto kOutlookTasksPrefer = R"(odata.track-changes, odata.maxpagesize=250, outlook.timezone="{0}")";
constexpr auto kGraphTasksPrefer = R"(odata.maxpagesize=250, outlook.timezone="{0}")";

constexpr Dialect kOutlook{
    .AccountType = AccountType::Microsoft,
    .HostSetting = kOutlookHostSetting,
    .ApiPath = "/api/v2.0",
    .CalendarSignIn = OutlookCalendarSignIn,
    .TasksSignIn = OutlookTasksSignIn,
    .Events = {"/me/calendars/{0}/calendarview?startDateTime={1}&endDateTime={2}",
               "odata.track-changes, odata.maxpagesize=50", kMaxOutlookPages, "Outlook calendar events"},
    .Contacts = {"/me/contacts?$select=EmailAddresses,DisplayName,Birthday,LastModifiedDateTime",
                 "odata.track-changes, odata.maxpagesize=250", kMaxOutlookPages, "Outlook contacts"},
    .TaskLists = {"/me/TaskFolders", kOutlookTasksPrefer, kMaxOutlookPages, "Outlook tasklists"},
    .Tasks = {"/me/TaskFolders/'{0}'/Tasks", kOutlookTasksPrefer, kMaxOutlookPages, "Outlook taskitems"},
    .TaskPaths = {.Lists = "/me/taskfolders",
                  .List = "/me/taskfolders('{0}')",
                  .Tasks = "/me/taskfolders('{0}')/tasks",
                  .TaskToUpdate = "/me/tasks/{1}",
                  .TaskToDelete = "/me/tasks('{1}')"},
    .SyncStateGone = AnalyticsEventAction::MicrosoftSyncStateGone,
    .IsCamelCase = false,
    .CanEditByDefault = false,
    .KeepsContactsWithEmptyAddressList = true,
};

constexpr Dialect kGraph{
    .AccountType = AccountType::MicrosoftGraph,
    .HostSetting = "Microsoft/GraphUrl",
    .ApiPath = "/v1.0",
    .CalendarSignIn = GraphCalendarSignIn,
    .TasksSignIn = GraphTasksSignIn,
    .Events = {"/me/calendars/{0}/calendarview/delta?startDateTime={1}&endDateTime={2}",
               "odata.maxpagesize=250, outlook.body-content-type=text", 100, "Outlook graph calendar events"},
    .Contacts = {"/me/contacts/delta?$select=EmailAddresses,DisplayName,Birthday,LastModifiedDateTime",
                 "odata.maxpagesize=250", 40, "Outlook graph contacts"},
    .TaskLists = {"/me/todo/lists/delta", kGraphTasksPrefer, 100, "Outlook graph tasklists"},
    .Tasks = {"/me/todo/lists/{0}/tasks/delta", kGraphTasksPrefer, 100, "Outlook graph taskitems"},
    .TaskPaths = {.Lists = "/me/todo/lists",
                  .List = "/me/todo/lists/{0}",
                  .Tasks = "/me/todo/lists/{0}/tasks",
                  .TaskToUpdate = "/me/todo/lists/{0}/tasks/{1}",
                  .TaskToDelete = "/me/todo/lists/{0}/tasks/{1}"},
    .SyncStateGone = AnalyticsEventAction::MicrosoftGraphSyncStateGone,
    .IsCamelCase = true,
    .CanEditByDefault = true,
    .KeepsContactsWithEmptyAddressList = false,
};

} // namespace

const Dialect& Dialect::Of(Brevant::AccountType accountType)
{
    for (const Dialect* dialect : {&kGraph, &kOutlook}) {
        if (dialect->AccountType == accountType)
            return *dialect;
    }
    throw ArgumentException(EnumName(accountType) + " is no Microsoft account.");
}

QString Dialect::BaseApiUrl() const
{
    return DeploymentSettings::GetUrl(HostSetting, ApiPath);
}

QString Dialect::Spell(QString name) const
{
    if (IsCamelCase && !name.isEmpty())
        name.front() = name.front().toLower();
    return name;
}

QString Dialect::NameOf(QString text) const
{
    if (text.isEmpty() || text.front().isLower() != IsCamelCase)
        return {};
    text.front() = text.front().toUpper();
    return text;
}

} // namespace Brevant::Microsoft
