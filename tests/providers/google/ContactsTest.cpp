#include "GoogleFixture.h"

#include <QJsonArray>

namespace Brevant {
namespace {

class ContactsTest : public GoogleFixture
{
protected:
    /// A contact with these primary members; a birthday is "yyyy-mm-dd", 0 for an unknown year.
    void PutPerson(const QString& id, const QString& name, const QString& birthday = {}, const QString& email = {})
    {
        const QJsonObject primary{{"primary", true}};
        QJsonObject person{
            {"resourceName", "people/" + id},
            {"metadata", QJsonObject{{"objectType", "PERSON"},
                                     {"sources", QJsonArray{QJsonObject{{"type", "PROFILE"}, {"id", "p"}},
                                                            QJsonObject{{"type", "CONTACT"}, {"id", id}}}}}},
            {"names", QJsonArray{QJsonObject{{"metadata", primary}, {"displayName", name}}}}};
        if (!birthday.isEmpty()) {
            const QStringList date = birthday.split('-');
            person["birthdays"] = QJsonArray{QJsonObject{
                {"metadata", primary},
                {"date", QJsonObject{{"year", date[0].toInt()}, {"month", date[1].toInt()}, {"day", date[2].toInt()}}},
                {"text", birthday}}};
        }
        if (!email.isEmpty())
            person["emailAddresses"] = QJsonArray{QJsonObject{{"metadata", primary}, {"value", email}}};
        Service.PutPerson(person);
    }

    std::vector<HttpRequest> Reads() { return Service.TakeRequests("/connections"); }
};

TEST_F(ContactsTest, BirthdaysAndAddressesComeFromTheContacts)
{
    PutPerson("a", "Ada", "1990-08-17");
    PutPerson("b", "Bea", "0-08-18");
    PutPerson("c", "Cy", {}, "cy@example.org");
    PutPerson("d", "Di");
    PutPerson("e", "Ed", "1990-00-19");
    QJsonObject group = Json("{'resourceName':'people/g', 'metadata':{'objectType':'GROUP', 'sources':"
                             "[{'type':'CONTACT','id':'g'}]}, 'birthdays':[{'metadata':{'primary':true},"
                             " 'date':{'month':8,'day':20}}]}");
    Service.PutPerson(group);
    QJsonObject secondary = Json("{'resourceName':'people/f', 'metadata':{'objectType':'PERSON', 'sources':"
                                 "[{'type':'CONTACT','id':'f'}]}, 'birthdays':[{'metadata':{'primary':false},"
                                 " 'date':{'month':8,'day':21}}]}");
    Service.PutPerson(secondary);
    Start();

    EXPECT_THAT(Shown(), ElementsAre("17 00:00 🎂 Ada (33)", "18 00:00 🎂 Bea"));
    const auto invitees = Account().SearchMeetingContacts({}, "Cy", 5);
    ASSERT_EQ(invitees.size(), 1);
    EXPECT_EQ(invitees[0].EmailAddress, "cy@example.org");
    EXPECT_THAT(Account().SearchMeetingContacts({}, "Di", 5), IsEmpty());
}

TEST_F(ContactsTest, LaterReadsAskForTheChangesSinceTheToken)
{
    PutPerson("a", "Ada", "1990-08-17");
    PutPerson("b", "Bea", "1991-08-18");
    Connect();
    Sync();
    const HttpRequest first = Reads().at(0);
    EXPECT_EQ(first.Query("pageSize"), "950");
    EXPECT_EQ(first.Query("sources"), "READ_SOURCE_TYPE_CONTACT");
    EXPECT_EQ(first.Query("personFields"), "metadata,names,birthdays,emailAddresses");
    EXPECT_EQ(first.Query("requestSyncToken"), "true");

    Service.RemovePerson("people/a");
    PutPerson("b", "Bea");
    PutPerson("c", "Cy", "1992-08-19");
    Restart();
    Sync();
    const HttpRequest next = Reads().at(0);
    EXPECT_TRUE(next.Query("syncToken"));
    EXPECT_FALSE(next.Query("requestSyncToken"));
    EXPECT_THAT(Shown(), ElementsAre("19 00:00 🎂 Cy (31)"));
}

TEST_F(ContactsTest, ARefusedTokenGivesAFullReadFromTheFirstPage)
{
    PutPerson("a", "A", "1990-08-21");
    PutPerson("b", "B", "1990-08-22");
    PutPerson("c", "C", "1990-08-23");
    Service.MaxPageSize = 2;
    Start();
    EXPECT_EQ(Shown().size(), 3);

    Service.RemovePerson("people/b");
    Service.ForgetSyncTokens();
    // Refused on the second page of the changes, after the first was read.
    int page = 0;
    Service.Intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.Path().endsWith("/connections") && request.Query("syncToken") && ++page == 1)
            return HttpResponse::Json(R"({"connections":[],"nextPageToken":"p2"})");
        return std::nullopt;
    };
    Sync();
    QStringList pages;
    for (const HttpRequest& request : Reads())
        pages +=
            QString(request.Query("syncToken") ? "token" : "full") + ':' + request.Query("pageToken").value_or("-");
    EXPECT_EQ(pages.join(' '), "token:- token:p2 full:-");
    EXPECT_THAT(Shown(), ElementsAre("21 00:00 🎂 A (33)", "23 00:00 🎂 C (33)"));
}

TEST_F(ContactsTest, TwentyFivePagesAreReadAndATwentySixthFailsThePass)
{
    Service.MaxPageSize = 1;
    for (int i = 1; i <= 25; ++i)
        PutPerson(QString("p%1").arg(i), "P", {}, QString("p%1@example.org").arg(i));
    Connect();
    EXPECT_THAT(ErrorsOf(TrySync()), IsEmpty());
    EXPECT_EQ(Reads().size(), 25);

    PutPerson("p26", "P", "1990-08-26");
    Service.ForgetSyncTokens();
    EXPECT_THAT(ErrorsOf(TrySync()), ElementsAre("Google contacts loop detection error 26"));
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(ContactsTest, AContactLeadsToItsPageAtGoogle)
{
    PutPerson("c1", "Ada", "1990-08-17");
    Start();
    const auto items = GetModel().GetCalendarItems(At("2023-08-17 00:00"), At("2023-08-18 00:00"));
    ASSERT_EQ(items.size(), 1);
    const auto details = GetModel().GetCalendarItem(items[0].UniqueModelID).value();
    EXPECT_EQ(std::get<Birthday>(details).Contact.OpenInBrowserUrl, Service.Url("/contact/c1"));
}

} // namespace
} // namespace Brevant
