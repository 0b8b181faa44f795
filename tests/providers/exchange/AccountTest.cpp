/*
 * Tests an Exchange account from connecting to subscribing, against a local service that plays the
 * mailbox. Some tests drive the whole account through the device with Connect and Sync; others put
 * an ExchangeClient or a bare EwsClient on the service's URL to see the exceptions themselves. The
 * service records what it receives for TakeRequests, and its Fail and Intercept hooks decide how
 * it answers. Two tests turn to the service itself and check that it refuses malformed requests.
 */
#include "ExchangeFixture.h"
#include "accounts/AccountExceptions.h"
#include "common/http/HttpException.h"
#include "common/settings/ApplicationSettings.h"
#include "providers/exchange/ExchangeClient.h"

namespace Brevant {
namespace {

using Exchange::ExchangeClient;

class AccountTest : public ExchangeFixture
{
};

TEST_F(AccountTest, ConnectsWithTheMailboxAndListsItsCalendars)
{
    // F2 is a tasks folder, so it must turn up neither in the calendar list nor among the folders
    // synchronised below.
    Service.Folders = {
        {"F1", "CalendarFolder", "Team"}, {"F2", "TasksFolder", "Chores"}, {"F3", "CalendarFolder", "Trips"}};
    Connect();
    // Connecting makes a single out-of-office query for the mailbox address, which shows that the
    // account can sign in.
    const auto checks = Service.TakeRequests("GetUserOofSettings");
    ASSERT_EQ(checks.size(), 1);
    EXPECT_EQ(checks[0].Texts("Address"), QStringList{ExchangeService::kAddress});
    EXPECT_EQ(Account().ProviderAccountID(), ExchangeService::kAddress);
    EXPECT_EQ(Account().AccountDescription(), "Exchange");

    QStringList calendars;
    for (const ICalendar& calendar : Account().GetCalendars())
        calendars += calendar.ProviderCalendarID + ' ' + calendar.Name;
    // The default calendar comes first under a fixed ID of its own; the folders found on the
    // server follow in their order.
    EXPECT_THAT(calendars, ElementsAre("DefaultCalendarID Calendar", "F1 Team", "F3 Trips"));
    EXPECT_EQ(Account().GetCalendars().at(0).CategoryID, 4);
    EXPECT_FALSE(Account().SupportedFeatures().BirthdaysFromContacts);

    // The item goes into F1, so seeing it later proves that a calendar other than the default one
    // is synchronised.
    Service.Put(Single("Offsite", 21), "F1");
    Sync();
    QStringList folders;
    // A request names its folder in one of two ways: the default calendar by
    // DistinguishedFolderId, the others by FolderId. Joining both lists gives one entry for each
    // request, in the order sent.
    for (const SentRequest& request : Service.TakeRequests("SyncFolderItems"))
        folders += request.Attributes("DistinguishedFolderId", "Id") + request.Attributes("FolderId", "Id");
    EXPECT_THAT(folders, ElementsAre("calendar", "F1", "F3"));
    // Single puts the item at 10:00 UTC, which is 12:00 in Amsterdam in August, and Shown cuts off
    // "2023-08-".
    EXPECT_THAT(Shown(), ElementsAre("21 12:00 Offsite"));
}

TEST_F(AccountTest, AMissingPasswordFailsBeforeAnyRequest)
{
    AccountSecurityInfo credentials = Service.Credentials();
    credentials.Password.clear();
    // The call is qualified because the fixture's own Connect, which takes no arguments, hides the
    // one of Device.
    EXPECT_THROW(Device::Connect(std::make_shared<ExchangeAccountFactory>(), credentials),
                 AccountAuthorizationException);
    // The empty list shows that the password is checked on the device, before anything is sent.
    EXPECT_THAT(Service.TakeRequests(), IsEmpty());
}

TEST_F(AccountTest, TheUserNameDefaultsToTheAddress)
{
    // The wrong name comes first to show that the service does look at the user name. Without
    // that, success with an empty name would prove nothing.
    AccountSecurityInfo credentials = Service.Credentials();
    credentials.UserName = "someone-else";
    EXPECT_THROW(Device::Connect(std::make_shared<ExchangeAccountFactory>(), credentials),
                 AccountAuthorizationException);
    credentials.UserName.clear();
    Device::Connect(std::make_shared<ExchangeAccountFactory>(), credentials);
    EXPECT_TRUE(Service.TakeRequests().at(0).IsSignedIn);
}

TEST_F(AccountTest, RefusalsOfTheAccountAskForRepair)
{
    Start();
    // A case fails either on the HTTP level, through Intercept, or with a response code inside a
    // regular answer, through Code.
    struct Case
    {
        const char* Name;
        std::function<std::optional<HttpResponse>(const SentRequest&)> Intercept;
        // When empty, Fail returns nothing and so names no error.
        std::optional<QString> Code;
        AccountSyncResultCode Expected;
    };
    const auto unauthorized = [](const SentRequest&) -> std::optional<HttpResponse> {
        return HttpResponse::Text("No", 401);
    };
    // A denied access is the counterexample: it is reported as a plain error, while the four
    // others mean that the sign-in itself needs attention.
    const Case cases[] = {
        {"401", unauthorized, {}, AccountSyncResultCode::AuthorizationError},
        {"disabled", nullptr, "ErrorAccountDisabled", AccountSyncResultCode::AuthorizationError},
        {"expired", nullptr, "ErrorPasswordExpired", AccountSyncResultCode::AuthorizationError},
        {"change", nullptr, "ErrorPasswordChangeRequired", AccountSyncResultCode::AuthorizationError},
        {"access denied", nullptr, "ErrorAccessDenied", AccountSyncResultCode::Errors},
    };
    for (const Case& c : cases) {
        // Both hooks are set anew in each round. The null Intercept of the later cases removes the
        // 401 of the first, which would otherwise stay in force.
        Service.Intercept = c.Intercept;
        Service.Fail = [&](const SentRequest&) { return c.Code; };
        EXPECT_EQ(AccountResult(TrySync()).AccountSyncResultCode, c.Expected) << c.Name;
    }
}

TEST_F(AccountTest, ErrorsCarryTheirResponseCode)
{
    // The client is built directly on the service because a synchronisation would turn the
    // exception into a result code.
    ExchangeClient client(Ews::EwsClient({}, Service.Url(), ExchangeService::kAddress, ExchangeService::kPassword, {}));
    Service.Fail = [](const SentRequest&) -> std::optional<QString> { return "ErrorAccessDenied"; };
    try {
        client.DeleteItemAsync({});
        FAIL() << "No error";
    } catch (const AccountRequestException& error) {
        // The response code travels as a key and value in the data of the exception, beside the
        // URL and the body of the request that failed.
        EXPECT_THAT(error.Data(), testing::Contains(std::pair<QString, QString>("ResponseCode", "ErrorAccessDenied")));
        EXPECT_EQ(error.RequestUrl, Service.Url());
        EXPECT_THAT(error.RequestData.toStdString(), testing::HasSubstr("<DeleteItem"));
    }

    // A SOAP fault with status 500 keeps its text in the cause.
    Service.Intercept = [](const SentRequest&) -> std::optional<HttpResponse> {
        return HttpResponse::Xml("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
                                 "<faultstring>Schema validation failed</faultstring></s:Fault></s:Body></s:Envelope>",
                                 500);
    };
    try {
        // Fail is still set, but the intercepted answer goes out in its place.
        client.SyncFolderItemsAsync({});
        FAIL() << "No error";
    } catch (const AccountRequestException& error) {
        EXPECT_TRUE(error.HasHttpStatusCode(HttpStatusCode::InternalServerError));
        // The status can be asked of the outer exception, but the text of the answer is only
        // checked on the HttpException inside it. The assertion after this stops the test before a
        // null pointer is read.
        const auto* http = ErrorAs<HttpException>(error.InnerException());
        ASSERT_TRUE(http);
        EXPECT_THAT(http->ResponseContent.toStdString(), testing::HasSubstr("Schema validation failed"));
    }

    // A fault with status 200 has no answer of the operation.
    Service.Intercept = [](const SentRequest&) -> std::optional<HttpResponse> {
        return HttpResponse::Xml("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault />"
                                 "</s:Body></s:Envelope>");
    };
    // HTTP reports success here, so the exception has to come from reading the body.
    EXPECT_THROW(client.FindFolderAsync({}), AccountRequestException);
}

TEST_F(AccountTest, TheMailboxRefusesRequestsOutOfSchemaOrder)
{
    // Servers check a request against the schema before they read it; so does the stand-in, for every test.
    const Ews::EwsClient client({}, Service.Url(), ExchangeService::kAddress, ExchangeService::kPassword, {});
    // Builds the envelope from raw XML, so that the item can break the schema at will. The folder
    // element is a parameter because one case replaces its name; %3 puts it into both the opening
    // and the closing tag.
    const auto create = [&](const QString& item, const QString& folderElement = "SavedItemFolderId") {
        return client.CreateEwsSoapRequest(
            QString(R"(<CreateItem xmlns="%1" SendMeetingInvitations="SendToNone"><%3><DistinguishedFolderId )"
                    R"(xmlns="%2" Id="calendar" /></%3><Items><CalendarItem xmlns="%2">%4</CalendarItem></Items>)"
                    R"(</CreateItem>)")
                .arg(Ews::kMessagesNamespace, Ews::kTypesNamespace, folderElement, item));
    };
    // Declared on the Items element, this moves it from the messages namespace to the types
    // namespace. The closing tag needs no change.
    const auto types = QString(" xmlns=\"%1\"").arg(Ews::kTypesNamespace);
    // Each case breaks one rule: Start before Subject, a member that does not exist, a Mailbox
    // without its Attendee, Items in the wrong namespace, and ParentFolderId where
    // SavedItemFolderId belongs.
    const std::pair<const char*, QString> refused[] = {
        {"out of order", create("<Start>2023-08-21T10:00:00Z</Start><Subject>Late</Subject>")},
        {"unknown", create("<Subject>S</Subject><Colour>red</Colour>")},
        {"not in a list", create("<RequiredAttendees><Mailbox /></RequiredAttendees>")},
        {"wrong namespace", create("<Subject>S</Subject>").replace("<Items>", "<Items" + types + '>')},
        {"misnamed member", create("<Subject>S</Subject>", "ParentFolderId")},
    };
    for (const auto& [name, envelope] : refused) {
        try {
            // Execute lets the HttpException through as it is, whereas ExchangeClient wraps it in
            // an AccountRequestException.
            client.Execute("CreateItem", envelope);
            ADD_FAILURE() << name;
        } catch (const HttpException& error) {
            EXPECT_TRUE(error.HasHttpStatusCode(HttpStatusCode::InternalServerError)) << name;
            EXPECT_THAT(error.ResponseContent.toStdString(), testing::HasSubstr("ErrorSchemaValidation")) << name;
        }
    }
    // The same builder with Subject, Start and End in schema order gets an answer. Without this
    // check, a service that refused everything would pass.
    EXPECT_TRUE(client
                    .Execute("CreateItem", create("<Subject>S</Subject><Start>2023-08-21T10:00:00Z</Start>"
                                                  "<End>2023-08-21T11:00:00Z</End>"))
                    .CreateItemResponse);
}

TEST_F(AccountTest, TheMailboxRefusesAChangeThatSetsAnotherMember)
{
    const QString id = Service.Put(Single("Plan", 21));
    const ExchangeClient client(
        Ews::EwsClient({}, Service.Url(), ExchangeService::kAddress, ExchangeService::kPassword, {}));
    // Wraps the changes in a request for the one stored item, with no change key given.
    const auto update = [&](std::vector<Ews::SetItemFieldType> changes) {
        Ews::UpdateItemType request;
        request.ItemChanges.push_back({{Ews::ItemIdType{id, {}}, std::nullopt}, {std::move(changes), {}}});
        return request;
    };
    // The field named is the subject, but the value given is a location.
    Ews::SetItemFieldType mismatch{{"item:Subject"}, {}};
    mismatch.CalendarItem.Location = "Elsewhere";
    // Here the named field is set, but a second member comes with it. One change may carry one
    // property only.
    Ews::SetItemFieldType two{{"item:Subject"}, {}};
    two.CalendarItem.Subject = "Lunch";
    two.CalendarItem.Location = "Elsewhere";
    const std::pair<Ews::SetItemFieldType, const char*> cases[] = {
        {mismatch, "ErrorUpdatePropertyMismatch"},
        {two, "ErrorIncorrectUpdatePropertyCount"},
    };
    for (const auto& [change, code] : cases) {
        try {
            client.UpdateItemAsync(update({change}));
            ADD_FAILURE() << code;
        } catch (const AccountRequestException& error) {
            EXPECT_THAT(error.Data(), testing::Contains(std::pair<QString, QString>("ResponseCode", code)));
        }
    }
    // The subject is still "Plan". Had the second change been taken in part, it would read
    // "Lunch".
    EXPECT_THAT(Service.ItemXml(id).toStdString(), testing::HasSubstr("<Subject>Plan</Subject>"));
}

TEST_F(AccountTest, SubscribesEachCalendarThroughTheRelay)
{
    constexpr auto kRelayID = "0f8fad5b-d9cb-469f-a165-70867728950e";
    // The relay answers every request with the same ID as a JSON string. The ID has to come back
    // in the callback URL that the mailbox is given.
    LoopbackServer relay([](const HttpRequest&) { return HttpResponse::Json(QString("\"%1\"").arg(kRelayID)); });
    // The settings are in place before Connect, so the account finds them from its first
    // synchronisation on.
    ApplicationSettings::Instance().BackgroundSyncIntervalInMinutes.Set(0);
    ApplicationSettings::Instance().ApplicationID.Set(QUuid::createUuid().toString(QUuid::WithoutBraces));
    Home.SetDeploymentSetting("Relay/HostUrl", relay.Url());
    Connect();
    Sync();
    Time.Advance(TimeSpan::FromDays(4));
    Restart();
    Sync();

    const auto subscriptions = Service.TakeRequests("Subscribe");
    // How many subscriptions were made is left open; the checks below read the first.
    ASSERT_FALSE(subscriptions.empty());
    const SentRequest& subscription = subscriptions.front();
    EXPECT_EQ(subscription.Texts("URL"), QStringList{relay.Url("/Exchange/NotificationService.asmx?id=") + kRelayID});
    EXPECT_EQ(subscription.Texts("EventType"),
              QStringList({"CreatedEvent", "CopiedEvent", "ModifiedEvent", "DeletedEvent", "MovedEvent"}));
    EXPECT_EQ(subscription.Texts("StatusFrequency"), QStringList{"480"});
    EXPECT_EQ(subscription.Attributes("DistinguishedFolderId", "Id"), QStringList{"calendar"});
    // The relay has to learn which mailbox it is registered for, so its first request must contain
    // the address.
    EXPECT_THAT(relay.Requests().at(0).Text().toStdString(), testing::HasSubstr(ExchangeService::kAddress));
}

TEST_F(AccountTest, ACancellationStaysACancellation)
{
    std::stop_source stop;
    // Stopped before the call, so the outcome does not depend on timing.
    stop.request_stop();
    ExchangeClient client(
        Ews::EwsClient(stop.get_token(), Service.Url(), ExchangeService::kAddress, ExchangeService::kPassword, {}));
    // Other failures of this client come out as AccountRequestException. A cancellation must keep
    // its own type, or callers would take it for an error of the account.
    EXPECT_THROW(client.SyncFolderItemsAsync({}), OperationCanceledException);
}

} // namespace
} // namespace Brevant
