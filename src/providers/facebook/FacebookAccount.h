#pragma once

#include "accounts/AccountFactoryProviderBase.h"
#include "providers/facebook/FacebookApi.h"

namespace Brevant::Facebook {

/// The user's events, read-only, in one calendar. An event is listed by the user's answer to it, and each answer but
/// "interested" is read.
class FacebookAccount final : public AccountProviderBase
{
public:
    FacebookAccount();

    Brevant::AccountType AccountType() const override { return Brevant::AccountType::Facebook; }

    static constexpr auto kCalendarID = "DefaultEventsCalendarID";
    /// A start-up comes this soon after the last read only when the user restarts, so it reads nothing.
    static constexpr int kStartupPauseMinutes = 15;

private:
    ProviderAccountInfo CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo) override;

    std::unique_ptr<CachedAppointment> NewAppointment() const override;
    CalendarFeatures GetCalendarFeatures(const ProviderItem& calendar) const override;
    /// The calendar is always the same one.
    bool HasChanged(const ProviderItem&, const ProviderItem&) const override { return false; }

    ProviderCalendarList GetProviderCalendarList() override;
    bool IsSyncReceiveCalendarAllowed(const CachedCalendar& calendar, SyncReason syncReason) const override;
    void SyncReceiveCalendarFromProvider(CalendarReceiver& receiver) override;
    /// The relay is told of the account once; no calendar has a subscription of its own.
    void SubscribeAccountNotificationsProvider() override;

    FacebookApi Api(const Brevant::AccountSecurityInfo& securityInfo);
};

class FacebookAccountFactory final : public AccountFactoryProviderBase
{
public:
    AccountAuthorizationMode AuthorizationMode() const override { return AccountAuthorizationMode::OAuth; }
    std::shared_ptr<IOAuth2Signin> OAuth2Signin() const override;

private:
    std::shared_ptr<AccountProviderBase> New() const override { return std::make_shared<FacebookAccount>(); }
};

} // namespace Brevant::Facebook
