#include "dav/CardDavServer.h"

#include "dav/CalDavNames.h"
#include "dav/DavException.h"
#include "formats/lines/ParseException.h"

namespace Brevant::Dav {

using namespace CalDavNames;

CardDavServerAddressbook::CardDavServerAddressbook(DavCommon common, QUrl url)
    : DavCollection(std::move(common), std::move(url))
{
    const DavResponse own = ReadProperties({Resourcetype, Displayname, SyncToken, SupportedPrivilegeSet}, Addressbook,
                                           "This server does not appear to support CARDDAV");
    if (own.Text(SyncToken).isEmpty())
        throw DavException("CalDav Server does not support sync-token");
}

std::vector<DavResource> CardDavServerAddressbook::GetAllContactContent(const QStringList& hrefs) const
{
    return Multiget(AddressbookMultiget, Dav::Prop({AddressData}), AddressData, hrefs);
}

std::optional<VCard> CardDavServerAddressbook::Decode(const DavResource& resource)
{
    if (resource.Data && resource.Data->isEmpty())
        return std::nullopt;
    try {
        VCard card = VCard::Deserialize(resource.Data.value_or(QString()));
        card.HRef = resource.HRef;
        return card;
    } catch (const ParseException&) {
        throw DavException("CardDav error in decoding data", resource.HRef + u'\n' + resource.Data.value_or(QString()),
                           std::current_exception());
    }
}

CardDavServer::CardDavServer(std::shared_ptr<DavConnection> connection)
    : common_(std::move(connection)), home_(common_.FindHome(AddressbookHomeSet).Url)
{
}

std::optional<CardDavServerAddressbook> CardDavServer::GetFirstAddressbook() const
{
    const Dav::Multistatus books = common_.ListHome(home_, Addressbook, {Resourcetype});
    if (books.Responses.empty())
        return std::nullopt;
    return CardDavServerAddressbook(common_, ResolvedHRef(books.Url, books.Responses.front().HRef));
}

} // namespace Brevant::Dav
