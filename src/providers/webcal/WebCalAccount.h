#pragma once

#include "accounts/AccountFactoryProviderBase.h"
#include "formats/feed/VCalendar.h"

namespace Brevant {

/// A subscription to one published calendar. It is read-only: each synchronisation makes the store match the feed.
class WebCalAccount final : public AccountProviderBase
{
public:
    WebCalAccount();

    Brevant::AccountType AccountType() const override { return Brevant::AccountType::WebCal; }

private:
    ProviderAccountInfo CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo) override;
    void EndOperation() noexcept override { feed_.reset(); }
    std::optional<int> BackgroundSyncIntervalInMinutes() const override;

    std::unique_ptr<CachedAppointment> NewAppointment() const override;
    CalendarFeatures GetCalendarFeatures(const ProviderItem& calendar) const override;
    bool HasChanged(const ProviderItem& storedCalendar, const ProviderItem& listedCalendar) const override;

    ProviderCalendarList GetProviderCalendarList() override;
    void SyncReceiveCalendarFromProvider(CalendarReceiver& receiver) override;

    /// Downloaded by the account check, which opens every operation.
    std::optional<ICal::VCalendar> feed_;
};

class WebCalAccountFactory final : public AccountFactoryProviderBase
{
public:
    AccountAuthorizationMode AuthorizationMode() const override { return AccountAuthorizationMode::WebCal; }

private:
    std::shared_ptr<AccountProviderBase> New() const override { return std::make_shared<WebCalAccount>(); }
};

} // namespace Brevant
