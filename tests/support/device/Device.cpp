#include "support/device/Device.h"

#include "store/Database.h"
#include "store/managers/DebugDataManager.h"
#include "store/managers/ExpandedDataManager.h"
#include "store/managers/InvitesDataManager.h"
#include "support/base/Testing.h"

namespace Brevant {

Device::Device()
{
    Database::CreateDatabaseStructure();
    NewModel();
}

void Device::NewModel()
{
    model_ = std::make_unique<Model>();
    model_->Init(std::make_shared<ExpandedDataManager>(), std::make_shared<InvitesDataManager>(),
                 std::make_shared<DebugDataManager>());
}

void Device::Connect(std::shared_ptr<IAccountFactory> factory, const AccountSecurityInfo& securityInfo,
                     const IAccountOptions& options)
{
    factory_ = std::move(factory);
    model_->AddNewAccount(std::dynamic_pointer_cast<ICalendarAccount>(factory_->Create({}, securityInfo, options)));
}

void Device::Restart()
{
    const QUuid accountID = Account().AccountID();
    NewModel();
    model_->Load({factory_->Load(accountID)});
}

AllSyncResults Device::TrySync()
{
    return model_->Sync({}, SyncParam(SyncReason::UserRefresh)).value();
}

AllSyncResults Device::Sync()
{
    AllSyncResults results = TrySync();
    EXPECT_EQ(results.AllSyncResultCode, AllSyncResultCode::Succes) << ErrorsOf(results).join(u'\n').toStdString();
    return results;
}

QStringList Device::Agenda(const char* from, const char* to)
{
    QStringList lines;
    for (const ICalendarItem& item : model_->GetCalendarItems(At(from), At(to)))
        lines += item.StartDateTime.ToString("yyyy-MM-dd HH:mm ") + item.Subject;
    lines.sort();
    return lines;
}

IAppointment Device::StartingAt(const char* start)
{
    for (const ICalendarItem& item : model_->GetCalendarItems(At(start).Date(), At(start).Date().AddDays(1))) {
        if (item.StartDateTime == At(start))
            return model_->GetAppointment(item.UniqueModelID).value();
    }
    throw std::out_of_range(std::string("Nothing starts at ") + start);
}

IAppointment Device::SeriesAt(const char* start)
{
    return model_->GetAppointment(StartingAt(start).UniqueModelID.GetSeriesId()).value();
}

UniqueModelID Device::Add(const IAppointmentFields& fields)
{
    UniqueModelID id;
    model_->AddAppointment(Account().GetCalendars().at(0), fields, id);
    return id;
}

void Device::Save(const IAppointment& appointment)
{
    model_->UpdateAppointment(appointment.UniqueModelID, appointment);
}

QString CountsOf(const SyncResult& result)
{
    return QString("%1,%2,%3").arg(result.Added).arg(result.Updated).arg(result.Deleted);
}

QStringList ErrorsOf(const SyncResult& result)
{
    QStringList messages;
    for (const SyncResultError& error : result.AllErrors())
        messages += error.ErrorMessage;
    return messages;
}

} // namespace Brevant
