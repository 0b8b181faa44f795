#pragma once

#include "accounts/sync/ChangeReceiver.h"
#include "providers/microsoft/records/Item.h"
#include "providers/microsoft/rest/MicrosoftApi.h"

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
                receiver_.GuardItem([&] {
                    Record& record = records.emplace_back(JsonUtility::DecodeJson<Record>(entry.Text));
                    record.Id = StripID(record.Id);
                });
            }
            onPage(std::move(records));
        });
    }

    /// Whether the current page is part of a read of everything.
    bool IsFullRead() const { return isFullRead_; }

private:
    struct Page;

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
};

} // namespace Brevant::Microsoft
