#include "Commands.h"

#include "common/serialization/JsonUtility.h"
#include "common/settings/ApplicationSettings.h"
#include "control/AccountFactory.h"
#include "control/BrevantApplication.h"
#include "providers/caldav/CaldavAccountOptions.h"

#include <algorithm>
#include <iostream>

namespace Brevant::Drive {
namespace {

const QString kDateFormat = "yyyy-MM-dd";
const QString kTimeFormat = "yyyy-MM-ddTHH:mm:ss";

/// A line of `list`.
struct ListedItem
{
    QString Id;
    QString Subject;
    QString Start;
    QString End;
    bool AllDay = false;

    static void Describe(FieldList<ListedItem>& field)
    {
        field("id", &ListedItem::Id);
        field("subject", &ListedItem::Subject);
        field("start", &ListedItem::Start);
        field("end", &ListedItem::End);
        field("allDay", &ListedItem::AllDay);
    }
};

void Print(const QString& line)
{
    std::cout << line.toStdString() << '\n';
}

DateTime ParseLocal(const QString& text, const QString& format)
{
    if (const auto value = DateTime::TryParseExact(text, format))
        return value->WithKind(DateTimeKind::Local);
    throw FormatException(text + " is not in the form " + format);
}

IAppointment Find(const Model& model, const QString& id)
{
    if (auto appointment = model.GetAppointment(UniqueModelID::Parse(id)))
        return std::move(*appointment);
    throw ArgumentException("There is no appointment " + id);
}

void Connect(Model& model, AccountType type, const AccountSecurityInfo& securityInfo,
             const IAccountOptions& options = {})
{
    if (securityInfo.ServerUrl.startsWith("http://", Qt::CaseInsensitive))
        ApplicationSettings::Instance().HttpsOnly.Set(false);
    const auto account = AccountFactory::CreateAccount({}, type, securityInfo, options);
    model.AddNewAccount(account);

    // Colours far enough apart to tell the calendars of a demonstration from each other.
    constexpr std::array kCategories{7, 15, 4, 8};
    std::vector<ICalendar> calendars = account->GetCalendars();
    std::ranges::sort(calendars, {}, &ICalendar::Name);
    for (std::size_t index = 0; const ICalendar& calendar : calendars) {
        if (!calendar.Display)
            model.SetCalendarDisplay(calendar.CalendarID, true);
        model.SetCalendarCategoryID(calendar.CalendarID, kCategories[index++ % kCategories.size()]);
    }
}

void ConnectCalDav(Model& model, const QStringList& operands)
{
    AccountSecurityInfo securityInfo;
    securityInfo.ServerUrl = operands[0];
    securityInfo.UserName = operands[1];
    securityInfo.Password = operands[2];
    CaldavAccountOptions options;
    options.WriteTimeZones = !operands.contains("--no-time-zones");
    Connect(model, AccountType::CalDAV, securityInfo, options);
}

void ConnectWebCal(Model& model, const QStringList& operands)
{
    AccountSecurityInfo securityInfo;
    securityInfo.ServerUrl = operands[0];
    Connect(model, AccountType::WebCal, securityInfo);
}

void Sync(Model& model, const QStringList&)
{
    const auto results = model.Sync({}, SyncParam(SyncReason::UserRefresh));
    if (!results)
        throw Exception("The synchronisation failed; the log says why");
    for (const SyncResultError& message : results->AllMessages())
        std::cerr << qPrintable(message.SyncResultName + ": " + message.ErrorMessage) << '\n';
    if (results->AllSyncResultCode == AllSyncResultCode::Succes)
        return;
    QStringList reasons{"The synchronisation ended with " + EnumName(results->AllSyncResultCode)};
    for (const SyncResultError& error : results->AllErrors())
        reasons += error.SyncResultName + ": " + error.ErrorMessage;
    throw Exception(reasons.join(u'\n'));
}

void List(Model& model, const QStringList& operands)
{
    auto items = model.GetCalendarItems(ParseLocal(operands[0], kDateFormat), ParseLocal(operands[1], kDateFormat));
    std::ranges::stable_sort(items, {}, &ICalendarItem::StartDateTime);
    for (const ICalendarItem& item : items) {
        Print(JsonUtility::EncodeJson(ListedItem{item.UniqueModelID.ToString(), item.Subject,
                                                 item.StartDateTime.ToString(kTimeFormat),
                                                 item.EndDateTime.ToString(kTimeFormat), item.IsAllDay}));
    }
}

void Add(Model& model, const QStringList& operands)
{
    IAppointmentFields fields;
    fields.Subject = operands[0];
    fields.StartDateTime = ParseLocal(operands[1], kTimeFormat);
    fields.EndDateTime = ParseLocal(operands[2], kTimeFormat);
    if (fields.EndDateTime < fields.StartDateTime)
        throw ArgumentException("The end lies before the start");

    const std::vector<CalendarView> writable = BrevantApplication::Instance().GetAddNewCalendars();
    if (writable.empty())
        throw InvalidOperationException("No calendar takes new appointments");
    UniqueModelID id;
    model.AddAppointment(writable.front().Calendar, fields, id);
    Print(id.ToString());
}

void Rename(Model& model, const QStringList& operands)
{
    IAppointment appointment = Find(model, operands[0]);
    appointment.Subject = operands[1];
    model.UpdateAppointment(appointment.UniqueModelID, appointment);
}

void Move(Model& model, const QStringList& operands)
{
    IAppointment appointment = Find(model, operands[0]);
    const TimeSpan length = appointment.EndDateTime - appointment.StartDateTime;
    appointment.StartDateTime = ParseLocal(operands[1], kTimeFormat);
    appointment.EndDateTime = appointment.StartDateTime + length;
    appointment.IsAllDay &= appointment.StartDateTime == appointment.StartDateTime.Date();
    model.UpdateAppointment(appointment.UniqueModelID, appointment);
}

void Delete(Model& model, const QStringList& operands)
{
    model.DeleteAppointment(Find(model, operands[0]).UniqueModelID);
}

struct Command
{
    QStringList Words;
    QStringList Operands;
    void (*Run)(Model& model, const QStringList& operands);
    const char* Help;
    /// Options that may follow the operands; `Run` finds those given after the operands.
    QStringList Options = {};

    bool Takes(const QStringList& arguments) const
    {
        const qsizetype fixed = Words.size() + Operands.size();
        const QStringList options = arguments.mid(fixed);
        return arguments.size() >= fixed && arguments.first(Words.size()) == Words &&
               std::ranges::all_of(options, [&](const QString& option) { return Options.contains(option); });
    }
};

const Command kCommands[] = {
    {{"connect", "caldav"},
     {"URL", "USER", "PASSWORD"},
     ConnectCalDav,
     "add an account; an http URL turns HttpsOnly off; zone definitions are sent unless --no-time-zones",
     {"--time-zones", "--no-time-zones"}},
    {{"connect", "webcal"}, {"URL"}, ConnectWebCal, "subscribe to a feed; likewise"},
    {{"sync"}, {}, Sync, "synchronise all accounts; messages for the user go to stderr"},
    {{"list"}, {"FROM", "TO"}, List, "a JSON object a line; TO is exclusive"},
    {{"add"}, {"SUBJECT", "START", "END"}, Add, "into the first writable calendar; prints the id"},
    {{"rename"}, {"ID", "SUBJECT"}, Rename, "change the subject"},
    {{"move"}, {"ID", "START"}, Move, "keeps the length"},
    {{"delete"}, {"ID"}, Delete, "an appointment, a series or an occurrence"},
};

QString Usage()
{
    QStringList lines{"Usage:"};
    for (const Command& command : kCommands) {
        QStringList options;
        for (const QString& option : command.Options)
            options += '[' + option + ']';
        lines += "  quillon-drive " + (command.Words + command.Operands + options).join(u' ').leftJustified(48) +
                 command.Help;
    }
    lines +=
        "Dates are " + kDateFormat + " and times " + kTimeFormat + ", both local. Edits are only stored until sync.";
    return lines.join(u'\n');
}

} // namespace

void Run(const QStringList& arguments)
{
    const auto command =
        std::ranges::find_if(kCommands, [&](const Command& candidate) { return candidate.Takes(arguments); });
    if (command == std::end(kCommands))
        throw ArgumentException(Usage());

    TimeoutLogger launchMessages;
    BrevantApplication::Init(launchMessages, false);
    BrevantApplication::Instance().LoadAccounts();
    command->Run(BrevantApplication::Instance().GetModel(), arguments.mid(command->Words.size()));
}

} // namespace Brevant::Drive
