#include "support/microsoft/Mailbox.h"

#include "common/time/TimeZoneHelper.h"
#include "common/time/Zone.h"

namespace Brevant {
namespace {

DateTime WallTimeOf(const QJsonValue& time)
{
    return DateTime::TryParseIso(time["dateTime"].toString()).value();
}

QJsonObject InUtc(DateTime time)
{
    return {{"dateTime", time.ToString("yyyy-MM-dd'T'HH:mm:ss.fffffff")}, {"timeZone", "UTC"}};
}

/// The service keeps times in UTC, except those of an all-day event, which belong to no zone.
QJsonObject WithUtcTimes(QJsonObject item)
{
    for (const QString key : {"start", "end"}) {
        const QJsonValue time = item.value(key);
        if (const Zone* zone = time.isObject() ? TimeZoneHelper::FindTimeZone(time["timeZone"].toString()) : nullptr)
            item[key] = InUtc(item.value("isAllDay").toBool() ? WallTimeOf(time) : zone->ToUtc(WallTimeOf(time)));
    }
    return item;
}

QString IdOf(const QJsonObject& item)
{
    return item["id"].toString();
}

} // namespace

void Mailbox::Put(const QString& folder, const QJsonObject& item)
{
    entries_[IdOf(item)] = {folder, item, ++version_};
}

QJsonObject Mailbox::Create(const QString& folder, QJsonObject item)
{
    if (!item.contains("id"))
        item["id"] = QString("AAMk%1=").arg(version_);
    Put(folder, {{"id", IdOf(item)}});
    return Update(IdOf(item), item);
}

QJsonObject Mailbox::Update(const QString& id, const QJsonObject& patch)
{
    const Entry before = entries_.at(id);
    QJsonObject item = before.Item;
    for (const QString& key : patch.keys())
        item[key] = patch[key];
    item = WithUtcTimes(item);

    if (before.Folder != "events") {
        Put(before.Folder, item);
    } else if (const QString masterId = item.value("seriesMasterId").toString(); !masterId.isEmpty()) {
        QJsonObject exception = Get(masterId);
        exception.remove("recurrence");
        exception["originalStart"] = WallTimeOf(before.Item["start"]).ToIso() + 'Z';
        for (const QString& key : item.keys())
            exception[key] = item.value(key);
        exception["type"] = "exception";
        Put("events", exception);
        TouchSeries(masterId);
    } else {
        item["type"] = item.value("recurrence").isObject() ? "seriesMaster" : "singleInstance";
        Put("events", item);
        if (item.value("start") != before.Item["start"] || !item.value("recurrence").isObject())
            ExpandSeries(item);
        TouchSeries(id);
    }
    return Get(id);
}

void Mailbox::Remove(const QString& id)
{
    Entry& entry = entries_.at(id);
    if (const QString masterId = entry.Item.value("seriesMasterId").toString(); !masterId.isEmpty()) {
        entries_.erase(id);
        TouchSeries(masterId);
        return;
    }
    entry.IsRemoved = true;
    entry.Version = ++version_;
    ExpandSeries({{"id", id}});
}

QJsonObject Mailbox::Get(const QString& id) const
{
    const auto entry = entries_.find(id);
    return entry == entries_.end() || entry->second.IsRemoved ? QJsonObject() : entry->second.Item;
}

std::vector<Mailbox::Entry> Mailbox::ChangesSince(const QString& folder, int version) const
{
    std::vector<Entry> changes;
    for (const auto& [id, entry] : entries_) {
        if (entry.Folder == folder && entry.Version > version && (version > 0 || !entry.IsRemoved))
            changes.push_back(entry);
    }
    std::ranges::sort(changes, {}, &Entry::Version);
    return changes;
}

/// Replaces the instances. Like Graph's, they tell nothing but their times.
void Mailbox::ExpandSeries(const QJsonObject& master)
{
    const QString id = IdOf(master);
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.Item.value("seriesMasterId") == id; });
    for (int day = 0; day < master["recurrence"]["range"]["numberOfOccurrences"].toInt(); ++day) {
        Put("events", {{"id", id + '.' + QString::number(day + 1)},
                       {"type", "occurrence"},
                       {"seriesMasterId", id},
                       {"start", InUtc(WallTimeOf(master["start"]).AddDays(day))},
                       {"end", InUtc(WallTimeOf(master["end"]).AddDays(day))}});
    }
}

void Mailbox::TouchSeries(const QString& masterId)
{
    entries_.at(masterId).Version = ++version_;
    for (auto& [id, entry] : entries_) {
        if (entry.Item.value("seriesMasterId") == masterId)
            entry.Version = ++version_;
    }
}

} // namespace Brevant
