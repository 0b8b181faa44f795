#include "common/web/NotificationServerClient.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/http/JsonHttpWebRequest.h"
#include "common/serialization/JsonUtility.h"
#include "common/settings/ApplicationSettings.h"
#include "platform/DeploymentSettings.h"
#include "platform/PushChannel.h"

namespace Brevant {

SubscribeException::SubscribeException(const std::exception_ptr& inner)
    : Exception("Fout bij Subscribing: " + MessageOf(inner), inner)
{
}

namespace NotificationServerClient {
namespace {

struct RegisterDeviceData
{
    QUuid DeviceID;
    QString ChannelUri;

    static void Describe(FieldList<RegisterDeviceData>& field)
    {
        field("DeviceID", &RegisterDeviceData::DeviceID);
        field("ChannelUri", &RegisterDeviceData::ChannelUri);
    }
};

struct RegisterSubscriptionData
{
    int AccountType = 0;
    QString AccountID;
    std::optional<QString> CalendarID;
    RegisterDeviceData Device;

    static void Describe(FieldList<RegisterSubscriptionData>& field)
    {
        field("AccountType", &RegisterSubscriptionData::AccountType);
        field("AccountID", &RegisterSubscriptionData::AccountID);
        field("CalendarID", &RegisterSubscriptionData::CalendarID);
        field("Device", &RegisterSubscriptionData::Device);
    }
};

RegisterDeviceData ThisDevice()
{
    const QString applicationID = ApplicationSettings::Instance().ApplicationID();
    const QUuid deviceID = QUuid::fromString(applicationID);
    if (deviceID.isNull())
        ThrowMalformedSetting("ApplicationID");
    return {deviceID, PushChannel::Address(applicationID)};
}

QString Post(std::stop_token stop, const QString& path, const auto& record)
{
    return JsonHttpWebRequest::Execute(std::move(stop), GetServerUrl() + path, HttpMethod::Post, "application/json",
                                       JsonUtility::EncodeJson(record));
}

} // namespace

QString GetServerUrl()
{
    return DeploymentSettings::GetUrl("Relay/HostUrl");
}

bool IsConfigured()
{
    return !GetServerUrl().isEmpty();
}

void RegisterDevice(std::stop_token stop)
{
    try {
        if (!IsConfigured())
            return;
        const RegisterDeviceData device = ThisDevice();
        const auto& registeredChannel = ApplicationSettings::Instance().ChannelUri;
        if (registeredChannel() == device.ChannelUri)
            return;
        Post(std::move(stop), "/registrations/registerdevice", device);
        registeredChannel.Set(device.ChannelUri);
    } catch (const OperationCanceledException&) {
        // The application is ending; its next start registers.
    } catch (const HttpException& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false, "SendDeviceRegistration");
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false);
    }
}

QUuid RegisterSubscription(std::stop_token stop, std::uint8_t accountType, const QString& accountID,
                           const std::optional<QString>& calendarID)
{
    const RegisterSubscriptionData subscription{accountType, accountID, calendarID, ThisDevice()};
    const auto id =
        JsonUtility::DecodeJson<QUuid>(Post(std::move(stop), "/registrations/registersubscription", subscription));
    if (id.isNull())
        throw FormatException("The notification relay gave no subscription id");
    return id;
}

} // namespace NotificationServerClient
} // namespace Brevant
