#pragma once

#include "accounts/sync/ChangeReceiver.h"
#include "providers/microsoft/records/Item.h"
#include "providers/microsoft/rest/MicrosoftApi.h"

#include <QSet>

namespace Brevant::Microsoft {

/// Reads what has changed in a feed since a cursor, page by page, committing each to a receiver.
///
/// Graph's cursor is a link to follow as it is; Outlook's is a token cut from such a link, to add to the feed's path.
class ChangeReader
{
public:
    /// `arguments` fill the feed's path, and `selection` ends its query.
    ChangeReader(const MicrosoftApi& api, ChangeReceiver& receiver, const Feed& feed, const QStringList& arguments = {},
                 QString selection = {});

    /// Without a cursor, or with one that the service has forgotten, it reads everything. Returns the next cursor. An
    /// entry that does not fit the record is recorded as an error and left out.
    template <class Record>
    QString Read(const QString& cursor, const std::function<void(std::vector<Record>)>& onPage)
    {
        return ReadPages(cursor, [&](const std::vector<RawJson>& entries) {
            std::vector<Record> records;
            for (const RawJson& entry : entries) {
                hasUnreadable_ |= !receiver_.GuardItem([&] {
                    Record& record = records.emplace_back(JsonUtility::DecodeJson<Record>(entry.Text));
                    record.Id = StripID(record.Id);
                    Remember(record);
                });
            }
            onPage(std::move(records));
        });
    }

    /// Whether the current page is part of a read of everything.
    bool IsFullRead() const { return isFullRead_; }

    /// After a read that had to start again from nothing: the ids of everything that the service still holds. What
    /// was removed meanwhile is in no page, so what is stored and not among these is gone. None after any other read,
    /// and after one with an entry that could not be read.
    std::optional<QSet<QString>> GetListingAfterRestart() const
    {
        return hasRestarted_ && !hasUnreadable_ ? std::optional(listed_) : std::nullopt;
    }

private:
    struct Page;

    template <class Record>
    void Remember(const Record& record)
    {
        if (record.IsDeleted())
            return;
        listed_ += record.Id;
        // An instance stands for its series too.
        if constexpr (requires { record.SeriesMasterId; }) {
            if (!record.SeriesMasterId.isEmpty())
                listed_ += record.SeriesMasterId;
        }
    }

    QString ReadPages(const QString& cursor, const std::function<void(const std::vector<RawJson>&)>& onPage);
    Page GetPage(bool mayRestart);
    Page Request() const;
    void Advance(const Page& page);
    bool HasMore() const;
    QString StripID(const QString& id) const;

    const MicrosoftApi& api_;
    const Dialect& dialect_;
    ChangeReceiver& receiver_;
    const Feed& feed_;
    const QString path_;
    const QString selection_;

    /// Where the next cycle of changes starts, and where the next page of this one does.
    QString delta_;
    QString next_;
    bool isFullRead_ = false;
    bool hasRestarted_ = false;
    /// Since the read last started from nothing.
    QSet<QString> listed_;
    bool hasUnreadable_ = false;
};

} // namespace Brevant::Microsoft
