#include "ui/accounts/connect/ConnectInput.h"

#include "accounts/AccountExceptions.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

using enum AccountType;

TEST(ConnectInput, CompletesOnlyWhatACalDavAddressLacks)
{
    const struct
    {
        AccountType Type;
        const char *Typed, *User, *Expected;
    } cases[] = {
        {Synology, "nas", "ann", "https://nas:5001/caldav.php/ann"},
        {Nextcloud, "host", "ann", "https://host:443/remote.php/dav/calendars/ann"},
        {OwnCloud, "host", "ann", "https://host:443/remote.php/dav/principals/users/ann/"},
        {Nextcloud, "host:8443", "ann", "https://host:8443/remote.php/dav/calendars/ann"},
        {Nextcloud, "host/cloud", "ann", "https://host:443/cloud"},
        {Nextcloud, "https://host/", "ann", "https://host/remote.php/dav/calendars/ann"},
        {Synology, "HTTP://nas:5000", "ann", "http://nas:5000/caldav.php/ann"},
        {Synology, "httpbox", "ann", "https://httpbox:5001/caldav.php/ann"},
        {Synology, "[::1]", "ann", "https://[::1]:5001/caldav.php/ann"},
        {Synology, "nas", "a/b c?d#e%41@x", "https://nas:5001/caldav.php/a%2Fb%20c%3Fd%23e%2541@x"},
        {CalDAV, "host/dav", "ann", "https://host/dav"},
        {CalDAV, "httpd.example.org", "ann", "https://httpd.example.org"},
        {CalDAV, "http://host", "ann", "http://host"},
    };
    for (const auto& [type, typed, user, expected] : cases)
        EXPECT_EQ(CompleteCaldavServer(type, typed, user), expected) << typed;

    for (const char* typed : {"my server", "https://", "ftp://host", "host:port"})
        EXPECT_THROW(CompleteCaldavServer(Nextcloud, typed, "ann"), AccountConnectionException) << typed;
}

TEST(ConnectInput, CompletesAnExchangeServer)
{
    const std::pair<const char*, const char*> cases[] = {
        {"mail.x", "https://mail.x/EWS/Exchange.asmx"},
        {"httpmail.x/", "https://httpmail.x/EWS/Exchange.asmx"},
        {"https://host/ews", "https://host/ews/EWS/Exchange.asmx"},
        {"HTTP://host/ews/exchange.asmx", "HTTP://host/ews/exchange.asmx"},
        {"", ""},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(CompleteExchangeServer(typed), expected);
}

TEST(ConnectInput, KnowsAnAppSpecificPassword)
{
    EXPECT_EQ(FormatIcloudPassword("abcdefghijklmnop"), "abcd-efgh-ijkl-mnop");
    EXPECT_TRUE(IsIcloudPassword("abcd-efgh-ijkl-mnop"));
    for (const char* typed : {"abcdefghijklmnoP", "abcdefghijklmnopq", "abcd-efgh_ijkl-mnop", ""})
        EXPECT_FALSE(IsIcloudPassword(FormatIcloudPassword(typed))) << typed;
}

} // namespace
} // namespace Brevant
