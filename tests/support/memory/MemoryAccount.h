#pragma once

#include "accounts/AccountFactoryProviderBase.h"
#include "support/memory/MemoryService.h"

namespace Brevant {

/// The calendar provider of a `MemoryService`: the real engine and the real store without a network.
///
///     const auto service = std::make_shared<MemoryService>();
///     service->Put({Appointment("Lunch", "2024-03-18 12:00")});
///     const auto account = MemoryAccountFactory(service).Connect();
class MemoryAccountFactory final : public AccountFactoryProviderBase
{
public:
    explicit MemoryAccountFactory(std::shared_ptr<MemoryService> service, AccountType type = AccountType::CalDAV);

    AccountAuthorizationMode AuthorizationMode() const override;

    /// A new account of that user, not yet stored: call its `Init` or give it to a model.
    std::shared_ptr<ICalendarAccount> Connect(const QString& userName = "anna") const;

private:
    std::shared_ptr<AccountProviderBase> New() const override;

    std::shared_ptr<MemoryService> service_;
    AccountType type_;
};

/// The appointment class of that provider.
class CachedMemoryAppointment final : public CachedAppointment
{
public:
    CachedAppointmentFields MapToAppointmentFieldValues(const Brevant::ProviderItem& item) const override;
    std::vector<ModifiedAppointmentOccurence> GetModifiedOccurrences() const override;
    std::vector<DateTime> GetDeletedOccurrences() const override;

private:
    QString StartTimeZoneId() const override;
    Brevant::ProviderItem Anonymise(const Brevant::ProviderItem& item, bool isOccurrence) const override;
};

/// The account check of both in-memory providers.
ProviderAccountInfo SignIn(RequestLog& requests, const AccountSecurityInfo& securityInfo);

} // namespace Brevant
