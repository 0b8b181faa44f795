#pragma once

#include <QJsonObject>
#include <map>
#include <vector>

namespace Brevant {

/// What a Microsoft service stores, in Graph's spelling, with the history that following changes needs.
///
/// Its folders are "events", "contacts", "lists", "subscriptions", and one named by the id of each list. Of all rules
/// it expands only a daily one with a number of occurrences.
class Mailbox
{
public:
    struct Entry
    {
        QString Folder;
        QJsonObject Item;
        int Version = 0;
        bool IsRemoved = false;
    };

    /// Stores the item as it is, in place of the one with its id.
    void Put(const QString& folder, const QJsonObject& item);

    /// These three do what a client's request does: a change to a series or an instance changes all of the series.
    QJsonObject Create(const QString& folder, QJsonObject item);
    QJsonObject Update(const QString& id, const QJsonObject& patch);
    void Remove(const QString& id);

    /// Empty when there is no such item.
    QJsonObject Get(const QString& id) const;
    /// In the order of the changes. Since version 0 there are no removals.
    std::vector<Entry> ChangesSince(const QString& folder, int version) const;
    int Version() const { return version_; }

private:
    void ExpandSeries(const QJsonObject& master);
    void TouchSeries(const QString& masterId);

    std::map<QString, Entry> entries_;
    int version_ = 0;
};

} // namespace Brevant
