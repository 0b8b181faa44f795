#include "ui/editor/people/ContactPicker.h"

#include "common/async/Detached.h"
#include "control/BrevantApplication.h"
#include "ui/kit/screens/ScreenHost.h"

namespace Brevant {
namespace {

constexpr int kMaxContacts = 1000;

} // namespace

ContactPicker::ContactPicker(QUuid preferredCalendarID)
    : Screen(Fennick::QmlFile("Quillon.Editor", "ContactPickerView")), preferredCalendarID_(preferredCalendarID)
{
    search({});
}

QStringList ContactPicker::TickedAddresses() const
{
    QStringList addresses;
    for (const MeetingPerson& person : ticked_)
        addresses << person.EmailAddress;
    return addresses;
}

void ContactPicker::search(const QString& text)
{
    auto searching = contacts_.Search(contacts_.Current(), [text, calendarID = preferredCalendarID_] {
        const Model& model = BrevantApplication::Instance().GetModel();
        SuggestionList::Entries entries;
        for (const MeetingPerson& person : model.SearchMeetingContacts(calendarID, text.trimmed(), kMaxContacts))
            entries.push_back({person.DisplayName, person.EmailAddress});
        std::ranges::sort(entries, [](const Suggestion& first, const Suggestion& second) {
            return first.Text.toCaseFolded().localeAwareCompare(second.Text.toCaseFolded()) < 0;
        });
        return entries;
    });
    StartDetached(std::move(searching));
}

void ContactPicker::toggle(int index)
{
    const Suggestion& contact = contacts_.Current().at(index);
    if (!std::erase_if(ticked_, [&](const MeetingPerson& person) { return person.EmailAddress == contact.Detail; }))
        ticked_.push_back({contact.Text, contact.Detail});
    Q_EMIT TicksChanged();
}

void ContactPicker::accept()
{
    isAccepted_ = true;
    close();
}

} // namespace Brevant
