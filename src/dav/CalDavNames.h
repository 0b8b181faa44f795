#pragma once

#include "dav/XElement.h"

/// The elements that the client writes or reads.
namespace Brevant::Dav::CalDavNames {

inline constexpr std::string_view xDav = "DAV:";
inline constexpr std::string_view xCalDav = "urn:ietf:params:xml:ns:caldav";
inline constexpr std::string_view xCardDav = "urn:ietf:params:xml:ns:carddav";
inline constexpr std::string_view xCalendarServer = "http://calendarserver.org/ns/";

inline constexpr XName Propfind{xDav, "propfind"};
inline constexpr XName Prop{xDav, "prop"};
inline constexpr XName Propstat{xDav, "propstat"};
inline constexpr XName Multistatus{xDav, "multistatus"};
inline constexpr XName CurrentUserPrincipal{xDav, "current-user-principal"};
inline constexpr XName Resourcetype{xDav, "resourcetype"};
inline constexpr XName Response{xDav, "response"};
inline constexpr XName Href{xDav, "href"};
inline constexpr XName Displayname{xDav, "displayname"};
inline constexpr XName Collection{xDav, "collection"};
inline constexpr XName SyncToken{xDav, "sync-token"};
inline constexpr XName SyncLevel{xDav, "sync-level"};
inline constexpr XName SyncCollection{xDav, "sync-collection"};
inline constexpr XName ValidSyncToken{xDav, "valid-sync-token"};
inline constexpr XName Getetag{xDav, "getetag"};
inline constexpr XName Status{xDav, "status"};
inline constexpr XName Limit{xDav, "limit"};
inline constexpr XName Nresults{xDav, "nresults"};
inline constexpr XName SupportedPrivilegeSet{xDav, "current-user-privilege-set"};
inline constexpr XName Privilege{xDav, "privilege"};
inline constexpr XName NumberOfMatchesWithinLimits{xDav, "number-of-matches-within-limits"};

inline constexpr XName SupportedCalendarComponentSet{xCalDav, "supported-calendar-component-set"};
inline constexpr XName CalendarHomeSet{xCalDav, "calendar-home-set"};
inline constexpr XName CalendarUserAddressSet{xCalDav, "calendar-user-address-set"};
inline constexpr XName Calendar{xCalDav, "calendar"};
inline constexpr XName Comp{xCalDav, "comp"};
inline constexpr XName CalendarDescription{xCalDav, "calendar-description"};
inline constexpr XName CalendarData{xCalDav, "calendar-data"};
inline constexpr XName CalendarMultiget{xCalDav, "calendar-multiget"};
inline constexpr XName CalendarQuery{xCalDav, "calendar-query"};
inline constexpr XName Filter{xCalDav, "filter"};
inline constexpr XName CompFilter{xCalDav, "comp-filter"};

inline constexpr XName AddressbookHomeSet{xCardDav, "addressbook-home-set"};
inline constexpr XName Addressbook{xCardDav, "addressbook"};
inline constexpr XName AddressData{xCardDav, "address-data"};
inline constexpr XName AddressbookMultiget{xCardDav, "addressbook-multiget"};

inline constexpr XName Getctag{xCalendarServer, "getctag"};

} // namespace Brevant::Dav::CalDavNames
