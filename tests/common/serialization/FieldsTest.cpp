#include "common/errors/Exception.h"
#include "common/serialization/JsonUtility.h"
#include "common/serialization/Serializers.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

using namespace JsonUtility;
using namespace Serializers;

struct Note
{
    static constexpr auto kXmlName = "Note";

    std::optional<QString> Id;
    std::optional<QString> Subject;
    Nullable<int> Color;
    std::optional<DateTime> Due;
    DayOfWeek Day = DayOfWeek::Sunday;
    QStringList Tags;
    std::vector<Note> Replies;
    std::optional<RawXml> Extra;

    bool operator==(const Note&) const = default;

    static void Describe(FieldList<Note>& field)
    {
        field("id", &Note::Id).Attribute();
        field("subject", &Note::Subject);
        field("color", &Note::Color);
        field("due", &Note::Due);
        field("day", &Note::Day);
        field("tags", &Note::Tags).OmitEmpty().Namespace("urn:tags");
        field("replies", &Note::Replies).OmitEmpty().XmlName("reply").Repeated();
        field("extra", &Note::Extra).XmlOnly();
    }
};

TEST(Fields, JsonTellsAbsentNullAndEmptyApart)
{
    const ScopedClock clock("Europe/Berlin");
    const Note note{.Subject = "", .Color = Null<int>(), .Due = At("2024-03-05 09:30"), .Tags = {"a"}};
    const QString json = R"({"subject":"","color":null,"due":"2024-03-05T09:30:00+01:00","day":0,"tags":["a"]})";
    EXPECT_EQ(EncodeJson(note), json);
    EXPECT_EQ(DecodeJson<Note>(json), note);
}

TEST(Fields, JsonIsReadInAnyCaseAndUnknownMembersAreSkipped)
{
    const Note expected{.Id = "7", .Color = 3, .Day = DayOfWeek::Friday};
    EXPECT_EQ(DecodeJson<Note>(R"({"ID":7,"Color":"3","other":{"a":[1]},"day":"friday","tags":null})"), expected);
}

TEST(Fields, XmlFollowsTheOptions)
{
    const Note note{.Id = "a\"b", .Subject = "", .Tags = {"x<y"}, .Replies = {{}, {}}};
    EXPECT_EQ(SerializeXmlElement(note),
              R"(<Note id="a&quot;b"><subject /><day>Sunday</day><tags xmlns="urn:tags"><string>x&lt;y</string></tags>)"
              R"(<reply><day>Sunday</day></reply><reply><day>Sunday</day></reply></Note>)");
    EXPECT_EQ(DeserializeXml<Note>(R"(<t:N xmlns:t="t"><t:day>Monday</t:day><t:new/><t:subject>s</t:subject></t:N>)"),
              (Note{.Subject = "s", .Day = DayOfWeek::Monday}));
}

TEST(Fields, AnyTextSurvivesXmlEvenInsideRawContent)
{
    for (const QString text : {"\x01 control", "a\r\nb\rc", "  ", " <&>\" ", "🎂"}) {
        const Note inner{.Subject = text, .Color = Null<int>()};
        const Note note{.Id = text, .Subject = text, .Extra = SerializeXmlContent(inner)};
        const auto read = DeserializeXml<Note>(SerializeXml(note));
        EXPECT_EQ(read.Id, text);
        EXPECT_EQ(read.Subject, text);
        EXPECT_EQ(DeserializeXmlContent<Note>(read.Extra.value()), inner);
    }
}

TEST(Fields, XmlEscapesWhatItMustAndKeepsTheRest)
{
    // Text, as an element's content, as an attribute.
    const std::tuple<QString, QString, QString> cases[] = {
        {"plain text, long enough to be copied whole", "plain text, long enough to be copied whole",
         "plain text, long enough to be copied whole"},
        {R"( <&>" )", R"( &lt;&amp;&gt;" )", R"( &lt;&amp;&gt;&quot; )"},
        {"a\n\tb\x01"
         "c",
         "a\n\tb&#x1;c", "a&#xA;&#x9;b&#x1;c"},
        {QString("x") + QChar(0) + "y\x1F", "xy&#x1F;", "xy&#x1F;"},
        {"&&", "&amp;&amp;", "&amp;&amp;"},
        {"🎂 Zoë", "🎂 Zoë", "🎂 Zoë"},
    };
    for (const auto& [text, content, attribute] : cases) {
        EXPECT_EQ(SerializeXmlElement(Note{.Subject = text}),
                  "<Note><subject>" + content + "</subject><day>Sunday</day></Note>");
        EXPECT_EQ(EscapeXml(text), attribute);
    }
}

TEST(Fields, BadInputIsAnErrorAndEntitiesAreNotExpanded)
{
    for (const QString& json : QStringList{"", "null", "[]", "{", R"({"color":"red"})", R"({"color":99999999999})",
                                           R"({"subject":{}})", QString("[").repeated(100'000)})
        EXPECT_THROW(DecodeJson<Note>(json), FormatException) << json.left(30).toStdString();
    for (const QString& xml : QStringList{"", "<a><b></a>", "<a><day>Someday</day></a>",
                                          QString("<reply>").repeated(50'000) + QString("</reply>").repeated(50'000)})
        EXPECT_THROW(DeserializeXml<Note>(xml), FormatException) << xml.left(30).toStdString();
    EXPECT_EQ(DeserializeXml<Note>(R"(<!DOCTYPE a [<!ENTITY e "boom">]><a><subject>&e;</subject></a>)").Subject, "&e;");
}

} // namespace
} // namespace Brevant
