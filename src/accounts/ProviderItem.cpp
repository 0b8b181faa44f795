/*
 * Carries a service's record through the framework as an untyped pointer beside the description of
 * its type. Reading an id and converting to or from XML and JSON go through the function pointers
 * of that description, so this code knows no provider's types. Whoever pairs a description with a
 * record must make them match, as the casts behind those pointers check nothing.
 */
#include "accounts/ProviderItem.h"

#include "common/errors/Exception.h"
#include "common/serialization/JsonUtility.h"
#include "common/serialization/Serializers.h"

namespace Brevant {

ProviderItem::ProviderItem(const ProviderItemType* type, std::shared_ptr<const void> record)
    : type_(type), record_(std::move(record))
{
}

const void* ProviderItem::RecordOf(const ProviderItemType* expected) const
{
    // `Of` keeps one static description per record type, so comparing addresses is enough to make
    // the cast in `As` valid.
    if (!record_ || type_ != expected)
        throw InvalidOperationException(QString("The service's %1 record is missing.").arg(expected->Name));
    return record_.get();
}

QString ProviderItem::ID() const
{
    // `GetID` is null for a type whose traits leave it out, as a calendar's may.
    return record_ && type_->GetID ? type_->GetID(record_.get()) : QString();
}

QString ProviderItem::LastUpdated() const
{
    return record_ && type_->GetLastUpdated ? type_->GetLastUpdated(record_.get()) : QString();
}

QString ProviderItem::ToXml() const
{
    return record_ ? Serializers::WriteXmlDocument(type_->GetShape(), record_.get(), type_->Name) : QString();
}

QString ProviderItem::ToJson() const
{
    return record_ ? JsonUtility::Encode(type_->GetShape(), record_.get()) : QString();
}

RawXml ProviderItem::ToXmlContent() const
{
    return record_ ? Serializers::WriteXmlContent(type_->GetShape(), record_.get()) : RawXml();
}

QString ProviderItem::ToXmlElement() const
{
    return record_ ? Serializers::WriteXmlElement(type_->GetShape(), record_.get(), type_->Name) : QString();
}

ProviderItem ProviderItem::FromXml(const ProviderItemType* type, const QString& xml)
{
    if (!type || xml.isEmpty())
        return {};
    // The record is writable only while it is being filled; the item then holds it as const.
    auto record = type->New();
    Serializers::ReadXmlDocument(xml.toUtf8(), type->GetShape(), record.get());
    return {type, std::move(record)};
}

ProviderItem ProviderItem::FromJson(const ProviderItemType* type, const QString& json)
{
    if (!type || json.isEmpty())
        return {};
    auto record = type->New();
    JsonUtility::Decode(json.toUtf8(), type->GetShape(), record.get());
    return {type, std::move(record)};
}

ProviderItem ProviderItem::FromXmlContent(const ProviderItemType* type, const RawXml& content)
{
    // Content may be several sibling elements, and a document needs a single root.
    return FromXml(type, "<content>" + content.Text + "</content>");
}

} // namespace Brevant
