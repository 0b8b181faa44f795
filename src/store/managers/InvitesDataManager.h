#pragma once

#include "model/DataManagers.h"

namespace Brevant {

/// Reads invitations from the appointment rows, so also those beyond the expansion window.
class InvitesDataManager final : public IInvitesDataManager
{
public:
    std::vector<IInviteData> GetUnanswered(const ViewSettings& viewSettings) const override;
    int GetUnansweredCount() const override;
    std::vector<IInviteData> GetDeclined(const ViewSettings& viewSettings) const override;
};

} // namespace Brevant
