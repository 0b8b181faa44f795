#include "ui/shell/launch/Activation.h"

#include "common/async/Worker.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/logging/TimeoutLogger.h"
#include "common/text/Localizer.h"
#include "control/appointments/IcsExchange.h"
#include "formats/feed/iCalendarParser.h"
#include "ui/kit/screens/QuillonMessageDialog.h"
#include "ui/shell/page/MainPage.h"

#include <QFile>

namespace Brevant {
namespace {

void Track(AnalyticsEventAction action)
{
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::Application, action);
}

QCoro::Task<> Tell(QString key)
{
    return Fennick::QuillonMessageDialog::ShowOKDialog(Localizer::GetString(key));
}

QCoro::Task<> OpenToastItem(QString id, MainPage& page)
{
    auto open = page.OpenCalendarItem(UniqueModelID::Parse(id));
    if (const std::optional<DateTime> start = co_await open)
        page.Views().NavigateToDate(*start);
}

std::vector<ICal::VEvent> ReadEvents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("Cannot read " + path + ": " + file.errorString());
    return ICal::iCalendarParser::ParseBytes(file.readAll()).Events;
}

QCoro::Task<> ImportIcsFile(QString path, MainPage& page)
{
    auto read = OnWorker(&page, [path] { return ReadEvents(path); });
    const std::vector<ICal::VEvent> events = co_await read;
    if (events.empty())
        co_return;
    if (events.size() > 1)
        co_await Tell("MultipleEventsInIcsFileNotSupported");
    if (events.front().IsSeries())
        co_await Tell("RecurrenceInIcsFileNotSupported");
    auto open = page.NavigateToNewAppointment(GetNewAppointment(events.front()));
    co_await open;
}

} // namespace

QCoro::Task<> HandleActivation(LaunchParameters parameters, MainPage& page, TimeoutLogger& steps)
{
    using enum LaunchParameters::LaunchMethod;
    try {
        switch (parameters.Method) {
        case FromToast:
            steps.AddMessage("FromToast");
            co_await OpenToastItem(parameters.AppointmentIDFromToast, page);
            break;
        case FromProtocolWebCal:
            steps.AddMessage("FromProtocolWebCal");
            Track(AnalyticsEventAction::SubscribeToWebCal);
            page.GetDestinations().ShowWebCalDialog(parameters.ProtocolUri);
            break;
        case FromProtocolOAuth:
            steps.AddMessage("FromProtocolOAuth");
            Track(AnalyticsEventAction::OAuthUriSchemendOpenedAction);
            page.GetDestinations().FinishOAuthSignIn(parameters.ProtocolUri);
            break;
        case FromIcsFile:
            steps.AddMessage("FromIcsFile");
            Track(AnalyticsEventAction::ImportICS);
            co_await ImportIcsFile(parameters.IcsFile, page);
            break;
        case Default: break;
        }
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), false, "OnAppLaunched");
    }
}

} // namespace Brevant
