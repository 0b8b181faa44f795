#include "control/StartupMessageService.h"

#include "common/async/Worker.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/http/JsonHttpWebRequest.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/serialization/JsonUtility.h"
#include "common/settings/ApplicationSettings.h"
#include "common/time/Culture.h"
#include "common/web/WebBrowser.h"
#include "platform/DeploymentSettings.h"

#include <algorithm>
#include <future>

namespace Brevant {
namespace {

constexpr auto kTimeout = std::chrono::seconds(10);

struct MessageDto : MessageViewModel
{
    bool IsActive = false;
    /// A language code, a region code, or "*" for everyone.
    QString Language;
    bool ShowAlways = false;

    static void Describe(FieldList<MessageDto>& field)
    {
        field("Id", &MessageDto::Id);
        field("IsActive", &MessageDto::IsActive);
        field("Language", &MessageDto::Language);
        field("ShowAlways", &MessageDto::ShowAlways);
        field("Title", &MessageDto::Title);
        field("MessageText", &MessageDto::MessageText);
        field("ActionText", &MessageDto::ActionText);
        field("ActionLink", &MessageDto::ActionLink);
    }

    bool IsFor(const QString& code) const
    {
        return IsActive && (Language == "*" || (!code.isEmpty() && Language.compare(code, Qt::CaseInsensitive) == 0));
    }
};

struct MessagesDto
{
    std::vector<MessageDto> Messages;

    static void Describe(FieldList<MessagesDto>& field) { field("Messages", &MessagesDto::Messages); }
};

MessagesDto Download(const QString& url)
{
    std::stop_source timeout;
    auto request =
        std::async(std::launch::async, [&] { return JsonHttpWebRequest::Execute(timeout.get_token(), url, "GET"); });
    if (request.wait_for(kTimeout) == std::future_status::timeout)
        timeout.request_stop();
    return JsonUtility::DecodeJson<std::optional<MessagesDto>>(request.get()).value_or(MessagesDto());
}

std::optional<MessageViewModel> ChooseMessage(const std::vector<MessageDto>& messages)
{
    const Setting<QString> lastStartupMessageId("LastMessageId", QString());
    for (const QString& code : {Culture::Name().section('-', 0, 0), RegionHelper::GetHomeRegionAbbreviation()}) {
        const auto message = std::ranges::find_if(messages, [&](const MessageDto& each) { return each.IsFor(code); });
        if (message != messages.end() && (message->ShowAlways || message->Id != lastStartupMessageId())) {
            lastStartupMessageId.Set(message->Id);
            return *message;
        }
    }
    return std::nullopt;
}

} // namespace

QString StartupMessageService::ConfiguredUrl()
{
    const QString host = DeploymentSettings::Get("Maker/StartupMessageHost");
    return host.isEmpty() ? host : host + "/startup_message_config_uwp.json";
}

StartupMessageService::StartupMessageService(QString configUrl) : configUrl_(std::move(configUrl)) {}

QCoro::Task<> StartupMessageService::ShowIfNecessary(Presenter show) const
{
    auto download = OnWorker(nullptr, [service = *this] { return service.GetStartupMessage(); });
    const std::optional<MessageViewModel> message = co_await download;
    if (!message)
        co_return;

    using enum AnalyticsEventAction;
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::Application, ShowStartupMessage, message->Id);
    const bool actionChosen = co_await show(*message);
    if (actionChosen && !message->ActionLink.isEmpty()) {
        WebBrowser::OpenWebAddress(message->ActionLink);
        QuillonAnalytics::TrackEvent(AnalyticsEventCategory::Application, StartupMessageAction, message->Id);
    }
}

std::optional<MessageViewModel> StartupMessageService::GetStartupMessage() const
{
    if (configUrl_.isEmpty())
        return std::nullopt;
    try {
        return ChooseMessage(Download(configUrl_).Messages);
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false);
        return std::nullopt;
    }
}

} // namespace Brevant
