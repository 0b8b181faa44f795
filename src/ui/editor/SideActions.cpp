/*
 * Passes addresses, text and files to the browser, the mail program, the clipboard and the disk.
 * Looking up an address and writing the debug file happen on a worker, and the coroutines then
 * continue with the result. Failures are told through `prompts_`: plain methods start the message
 * detached because they cannot wait, while coroutines mostly await it.
 */
#include "ui/editor/SideActions.h"

#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/locks/ReEntryLocker.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/text/Localizer.h"
#include "common/web/EMail.h"
#include "common/web/QuillonUrl.h"
#include "common/web/TarnLauncher.h"
#include "common/web/WebBrowser.h"
#include "control/BrevantApplication.h"
#include "control/appointments/IcsExchange.h"
#include "platform/Clipboard.h"
#include "platform/TextFile.h"
#include "ui/editor/fields/AppointmentPermissions.h"
#include "ui/editor/location/MapAddresses.h"

namespace Brevant {
namespace {

void Track(AnalyticsEventAction action)
{
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, action);
}

QString IcsFileName(QString subject)
{
    // The name is cut after the clean-up, when each character left takes a single byte: 200 and
    // the 4 of ".ics" make 204.
    constexpr int kMaxLength = 200; // File systems take 255 bytes.
    static const QRegularExpression unsafe("[^a-zA-Z0-9 -]");
    subject.remove(unsafe);
    // "Q&A: Müller" becomes "QA Mller.ics". A subject with no allowed characters but spaces would
    // leave no usable name, so it gets a fixed one.
    return (subject.trimmed().isEmpty() ? "appointment" : subject.left(kMaxLength)) + ".ics";
}

// Null ids are left out, so a new appointment without a calendar gives the heading alone.
QString DebugText(const IAppointment& appointment)
{
    const Model& model = BrevantApplication::Instance().GetModel();
    QString text = "DEBUGINFO\n";
    if (!appointment.UniqueModelID.ID.isNull())
        text += "AppointmentInfo:\n" + model.GetAppointmentDebugData(appointment.UniqueModelID) + '\n';
    if (!appointment.Calendar.CalendarID.isNull())
        text += "CalendarInfo:\n" + model.GetCalendarDebugData(appointment.Calendar.CalendarID) + '\n';
    return text;
}

} // namespace

bool SideActions::isWebAddress(const QString& location) const
{
    return WebBrowser::IsWebAddress(location);
}

bool SideActions::openWebAddress(const QString& address)
{
    const bool opened = WebBrowser::OpenWebAddress(address);
    if (!opened)
        StartDetached(prompts_.Tell(Localizer::GetString("AddressNotOpened")));
    // `RespondToInvitation` closes the editor only when this is true.
    return opened;
}

// For the map addresses built here, which go through `OpenUrl` and not through the check for web
// addresses that came with an appointment.
void SideActions::Open(const QString& address)
{
    if (!WebBrowser::OpenUrl(address))
        StartDetached(prompts_.Tell(Localizer::GetString("AddressNotOpened")));
}

void SideActions::copyText(const QString& text)
{
    Clipboard::SetText(text);
}

void SideActions::route(const QString& location)
{
    ReEntryLocker::ExecuteWithExceptionHandling([&] { prompts_.ShowRouteDialog(location); }, "Route");
    Track(AnalyticsEventAction::UIRoute);
}

void SideActions::locate(const QString& location)
{
    Open(MapAddresses::Search(location));
    Track(AnalyticsEventAction::UILocate);
}

void SideActions::navigate(const QString& location)
{
    // The location is copied into the lambda, since the reference may be gone before the task is
    // done.
    ReEntryLocker::ExecuteWithExceptionHandlingAsync([=, this] { return Navigate(location); }, "Navigate");
}

QCoro::Task<> SideActions::Navigate(QString location)
{
    Track(AnalyticsEventAction::UINavigate);
    auto lookUp = OnWorker(this, [location] { return MapAddresses::Navigation(location); });
    // The text for a lookup that finds nothing; an exception replaces it below.
    QString problem = "UnableToDetermineAddress";
    try {
        // Finding an address ends the coroutine here, so the message at the end is reached only
        // without one.
        if (const std::optional<QString> address = co_await lookUp)
            co_return Open(*address);
    } catch (const OperationCanceledException&) {
        // A cancelled lookup goes on to the caller and gets no message.
        throw;
    } catch (const std::exception& error) {
        GlobalExceptionHandler::LogExceptionInfo(error);
        problem = "UnexpectedErrorOccured";
    }
    // Stands after the handlers because C++ allows no `co_await` inside a catch block.
    co_await prompts_.Tell(Localizer::GetString(problem));
}

QCoro::Task<> SideActions::Share(IAppointment appointment)
{
    Track(AnalyticsEventAction::ShareIcs);
    // Changes only this coroutine's own copy; the file gets plain text where the description was
    // HTML.
    appointment.Description = PlainDescription(appointment.Description);
    const QByteArray data = GetIcsData(appointment.UniqueModelID.ToString(), appointment);
    const QString fileName = IcsFileName(appointment.Subject);

    const QStringList ways{Localizer::GetString("ShareByMail"), Localizer::GetString("ShareAsFile"),
                           Localizer::GetString("Cancel")};
    auto question =
        prompts_.Ask(Localizer::GetString("ShareQuestion", fileName), Localizer::GetString("ShareAppointment"), ways);
    const std::optional<int> way = co_await question;
    // 0 mails, 1 saves, and both "Cancel" and a dismissed question do nothing.
    if (way == 0 && !TarnLauncher::ShareIcs(fileName, data))
        co_await prompts_.Tell(Localizer::GetString("MailNotOpened"));
    else if (way == 1)
        co_await SaveFile(fileName, data);
}

QCoro::Task<> SideActions::SaveFile(QString fileName, QByteArray data)
{
    const QString path = co_await prompts_.AskSavePath(fileName);
    try {
        // An empty path means that the user declined, which is no error.
        if (!path.isEmpty())
            WriteFile(path, data);
    } catch (const std::exception& error) {
        // Started detached because a catch block cannot await.
        StartDetached(prompts_.Tell(Localizer::GetString("FileNotSaved", QString(error.what()))));
    }
}

QCoro::Task<> SideActions::MailDebugData(IAppointment appointment)
{
    auto write = OnWorker(
        this, [appointment] { return TarnLauncher::WriteTemporaryFile("debug.txt", DebugText(appointment).toUtf8()); });
    const QString path = co_await write;
    // The path is in the text as well as in the attachment argument, so the user can attach the
    // file by hand if the mail program leaves it out.
    const QString body = "If attachment is missing please attach file: " + path + "\n\n" + EMail::GetBodySupportInfo();
    if (!EMail::StartEMailClient(QuillonUrl::SupportEMail(), "Quillon Debugdata", body, path))
        co_await prompts_.Tell(Localizer::GetString("MailNotOpened"));
}

} // namespace Brevant
