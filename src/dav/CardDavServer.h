#pragma once

#include "dav/DavCollection.h"
#include "formats/vcard/VCard.h"

namespace Brevant::Dav {

/// One address book (RFC 6352). It is only ever read.
class CardDavServerAddressbook : public DavCollection
{
public:
    /// Throws unless the collection is an address book with sync tokens.
    CardDavServerAddressbook(DavCommon common, QUrl url);

    std::vector<DavResource> GetAllContactContent(const QStringList& hrefs) const;
    /// None for an empty resource. Throws `DavException` for one that is unreadable.
    static std::optional<VCard> Decode(const DavResource& resource);
};

/// A user's address books on a CardDAV server.
class CardDavServer
{
public:
    /// Finds the user's address book home from the connection's address.
    explicit CardDavServer(std::shared_ptr<DavConnection> connection);

    /// None when the user has no address book.
    std::optional<CardDavServerAddressbook> GetFirstAddressbook() const;

private:
    DavCommon common_;
    QUrl home_;
};

} // namespace Brevant::Dav
