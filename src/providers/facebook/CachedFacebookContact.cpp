/*
 * Turns a friend record into a contact, with a link to the person's page made from the uid and the
 * birthday read from its text part by part.
 */
#include "providers/facebook/CachedFacebookContact.h"

#include "platform/DeploymentSettings.h"
#include "providers/facebook/OAuth2Facebook.h"

namespace Brevant::Facebook {
namespace {

/// A part of "month/day/year"; none when it is missing or no number.
std::optional<int> GetBirthDayPart(const QString& birthday, int index)
{
    const QStringList parts = birthday.split('/');
    bool isNumber = false;
    // An index past the last part counts as no number, so "12/25" gives no year.
    const int value = index < parts.size() ? parts[index].toInt(&isNumber) : 0;
    return isNumber ? std::optional(value) : std::nullopt;
}

} // namespace

IContact ToContact(const Friend& person)
{
    const QString uid = QString::number(person.uid);
    IContact contact{.DisplayName = person.name,
                     .PersonalWebsiteUrl = DeploymentSettings::GetUrl(kWebUrlSetting, '/' + uid)};
    const auto month = GetBirthDayPart(person.birthday_date, 0);
    const auto day = GetBirthDayPart(person.birthday_date, 1);
    // Month and day must both be numbers, or the contact has no birthday; the year stays optional.
    // "12/25" gives month 12, day 25 and no year, and an empty text gives no birthday.
    contact.HasBirthDate = month && day;
    if (contact.HasBirthDate) {
        contact.BirthDateMonth = *month;
        contact.BirthDateDay = *day;
        contact.BirthDateYear = GetBirthDayPart(person.birthday_date, 2);
    }
    return contact;
}

} // namespace Brevant::Facebook
