#include "store/managers/InvitesDataManager.h"

#include "common/settings/ViewSettings.h"
#include "store/UnitOfWork.h"

namespace Brevant {
namespace {

std::vector<IInviteData> GetInvites(RsvpType rsvpStatus, const ViewSettings& viewSettings)
{
    return UnitOfWork("GetInvites").AppointmentItems.GetInvitesList(rsvpStatus, viewSettings.ExcludedCategories());
}

} // namespace

std::vector<IInviteData> InvitesDataManager::GetUnanswered(const ViewSettings& viewSettings) const
{
    return GetInvites(RsvpType::NotReplied, viewSettings);
}

int InvitesDataManager::GetUnansweredCount() const
{
    return UnitOfWork("GetUnansweredCount").AppointmentItems.GetCount(RsvpType::NotReplied);
}

std::vector<IInviteData> InvitesDataManager::GetDeclined(const ViewSettings& viewSettings) const
{
    return GetInvites(RsvpType::Decline, viewSettings);
}

} // namespace Brevant
