#include "model/items/UniqueModelID.h"

#include "common/errors/Exception.h"
#include "common/time/DateTimeExtensions.h"

namespace Brevant {

UniqueModelID UniqueModelID::Parse(const QString& text)
{
    constexpr qsizetype kBareGuidLength = 36;
    constexpr qsizetype kBracedGuidLength = 38;

    const qsizetype bar = text.indexOf('|');
    const QStringView guid = QStringView(text).left(bar);
    UniqueModelID id{QUuid::fromString(guid), std::nullopt};
    // QUuid gives the null id for malformed text, and ignores whatever follows a good one.
    const bool isGuid = id.ID.isNull() ? guid == QUuid().toString(QUuid::WithoutBraces)
                                       : guid.size() == (guid[0] == '{' ? kBracedGuidLength : kBareGuidLength);
    if (!isGuid)
        throw FormatException("Not a model id: " + text);

    if (bar >= 0) {
        const qsizetype nextBar = text.indexOf('|', bar + 1);
        id.InstanceID = FromRfc3339String(text.mid(bar + 1, nextBar < 0 ? -1 : nextBar - bar - 1));
    }
    return id;
}

QString UniqueModelID::ToString() const
{
    const QString guid = ID.toString(QUuid::WithoutBraces);
    return InstanceID ? guid + '|' + ToUtcString(*InstanceID) : guid;
}

void UniqueModelID::Describe(FieldList<UniqueModelID>& field)
{
    field("ID", &UniqueModelID::ID);
    field("InstanceID", &UniqueModelID::InstanceID).KeepNull();
}

} // namespace Brevant
