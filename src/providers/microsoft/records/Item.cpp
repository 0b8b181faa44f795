#include "providers/microsoft/records/Item.h"

#include "common/errors/Exception.h"
#include "common/text/HtmlToText.h"
#include "common/time/DateTimeExtensions.h"

namespace Brevant::Microsoft {
namespace {

class WallClock final : public Converter
{
public:
    explicit WallClock(bool isDateOnly) : isDateOnly_(isDateOnly) {}

    QString Write(const void* value) const override
    {
        const DateTime time = *static_cast<const DateTime*>(value);
        return isDateOnly_ ? time.ToString("yyyy-MM-dd") : time.ToIso();
    }

    bool Read(const QString& text, QLatin1String, void* value) const override
    {
        if (text.isEmpty())
            return false;
        const auto time = DateTime::TryParseIso(text);
        if (!time)
            throw FormatException("Expected date object value.");
        *static_cast<DateTime*>(value) = *time;
        return true;
    }

private:
    bool isDateOnly_;
};

} // namespace

void Removed::Describe(FieldList<Removed>& field)
{
    field("Reason", &Removed::Reason).OmitEmpty();
}

QString ItemBody::ToPlainText() const
{
    return ContentType.compare("HTML", Qt::CaseInsensitive) == 0 ? HtmlToText::Convert(Content) : Content;
}

void ItemBody::Describe(FieldList<ItemBody>& field)
{
    field("ContentType", &ItemBody::ContentType).OmitEmpty();
    field("Content", &ItemBody::Content);
}

void EmailAddress::Describe(FieldList<EmailAddress>& field)
{
    field("Address", &EmailAddress::Address).OmitEmpty();
    field("Name", &EmailAddress::Name).OmitEmpty();
}

bool IsSameText(QString edited, QString shown)
{
    return edited.replace("\r\n", "\n").trimmed() == shown.replace("\r\n", "\n").trimmed();
}

const Converter& LocalDateTimeConverter()
{
    static const WallClock converter(false);
    return converter;
}

const Converter& LocalDateConverter()
{
    static const WallClock converter(true);
    return converter;
}

QString LastUpdatedText(std::optional<DateTime> lastModified)
{
    return lastModified && lastModified->Year() > 1 ? ToRfc3339String(*lastModified) : QString();
}

} // namespace Brevant::Microsoft
