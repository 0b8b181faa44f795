#pragma once

#include "model/items/UniqueModelID.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace Brevant {

/// A person from an account's address book: the source of birthdays and of invitee suggestions.
struct IContact
{
    Brevant::UniqueModelID UniqueModelID;
    QUuid AccountID;
    QString DisplayName;
    bool HasBirthDate = false;
    int BirthDateMonth = 0;
    int BirthDateDay = 0;
    /// None or 0 when the year is unknown.
    std::optional<int> BirthDateYear;
    QString EmailAddress;
    QString PersonalWebsiteUrl;
    QString OpenInBrowserUrl;
    QByteArray ThumbnailPhoto;

    bool operator==(const IContact&) const = default;
};

} // namespace Brevant
