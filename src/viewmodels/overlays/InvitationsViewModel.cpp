#include "viewmodels/overlays/InvitationsViewModel.h"

#include "common/colors/Category.h"
#include "common/text/Localizer.h"
#include "common/time/DateTimeExtensions.h"
#include "viewmodels/layout/AppointmentBorderConfiguration.h"

namespace Brevant {
namespace {

QVariantList BuildVMInvites(const std::vector<IInviteData>& invites)
{
    QVariantList cards;
    for (const IInviteData& invite : invites)
        cards << QVariant::fromValue(Invitation::From(invite));
    return cards;
}

QString FormatHeaderText(const QString& key, qsizetype count)
{
    const QString header = Localizer::GetString(key);
    return count == 0 ? header : FormatText("{0} ({1})", {header, QString::number(count)});
}

} // namespace

Invitation Invitation::From(const IInviteData& invite)
{
    const DateTime start = invite.StartDateTime;
    return {
        .UniqueModelID = invite.UniqueModelID,
        .StartDateTime = start,
        .EndDateTime = invite.EndDateTime,
        .Subject = invite.Subject,
        .FormattedDateTime = IsWholeDay(start) ? ToApplicationLongDateWithDay(start) : ToLongDateShortTime(start),
        .Location = invite.Location,
        .Organizer = invite.OrganizerName,
        .Url = invite.RespondUrl.trimmed(),
        .Color = Category::GetColor(invite.CategoryID),
        .IsRecurring = invite.IsRecurrence,
        .IsDeclineEnabled = invite.RsvpStatus != RsvpType::Decline,
        .BorderCornerRadius = AppointmentBorderConfiguration::DefaultCornerRadius(),
    };
}

void InvitationsViewModel::SetInvitations(const std::vector<IInviteData>& unanswered,
                                          const std::vector<IInviteData>& declined)
{
    const QVariantList newCards = BuildVMInvites(unanswered);
    const QVariantList declinedCards = BuildVMInvites(declined);
    if (loaded_ && newCards == new_ && declinedCards == declined_)
        return;

    Q_EMIT aboutToChange();
    new_ = newCards;
    declined_ = declinedCards;
    loaded_ = true;
    Q_EMIT changed();
}

QString InvitationsViewModel::HeaderTextNew() const
{
    return FormatHeaderText("pivotItemNew\\HeaderText", new_.size());
}

QString InvitationsViewModel::HeaderTextDeclined() const
{
    return FormatHeaderText("pivotItemDeclined\\HeaderText", declined_.size());
}

} // namespace Brevant
