#include "formats/lines/ContentLine.h"

#include "formats/lines/ContentLineWriter.h"
#include "formats/lines/ParseException.h"
#include "formats/lines/Values.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

using Items = std::vector<XNameValueCollection::Item>;

QStringList WrittenLines(const QString& value)
{
    ContentLineWriter writer;
    writer.Text("X", value);
    return writer.Result().chopped(2).split("\r\n");
}

TEST(ContentLineReader, UnfoldsWhateverTheLineEnds)
{
    const QString text = "\uFEFFA:one\r\n  two\n\tthree\r\r\n \n\nB:\rC:last";
    ContentLineReader reader(text);
    QStringList lines;
    while (const auto line = reader.Next())
        lines += line->Text().toString();
    EXPECT_EQ(lines, QStringList({"A:one twothree", "B:", "C:last"}));
}

TEST(ContentLine, SplitsOnlyOutsideQuotes)
{
    const struct
    {
        QString Line;
        Items Parameters;
        QString Value;
    } cases[] = {
        {"URL:http://a;b", {}, "http://a;b"},
        {R"(A;CN="Doe; John, Jr.";RSVP=TRUE:mailto:j@x)", {{"CN", "Doe; John, Jr."}, {"RSVP", "TRUE"}}, "mailto:j@x"},
        {R"x(A;TZID="(UTC+01:00) X":2024)x", {{"TZID", "(UTC+01:00) X"}}, "2024"},
        {R"(A;MEMBER="mailto:a","mailto:b";X=1:v)", {{"MEMBER", R"("mailto:a","mailto:b")"}, {"X", "1"}}, "v"},
        {R"(A;CN=5" disk:v)", {{"CN", R"(5" disk)"}}, "v"},
        {"A;x=1;Y=;X=2;:v", {{"x", "2"}, {"Y", ""}}, "v"},
    };
    for (const auto& c : cases) {
        const ContentLine line(c.Line);
        EXPECT_EQ(line.Parameters().Items, c.Parameters) << c.Line.toStdString();
        EXPECT_EQ(line.RawValue().toString(), c.Value);
    }
    EXPECT_THROW(ContentLine(u"A;B:v").Parameters(), ParseException);
    EXPECT_THROW(ContentLine(u"A;B=\"open:v").Parameters(), ParseException);
}

TEST(ContentLine, DecodesEscapes)
{
    EXPECT_EQ(DecodeText(uR"(a\,b\;c\\n\N\r\:)"), "a,b;c\\n\n\r:");
    EXPECT_THROW(DecodeText(u"a\\"), ParseException);
}

TEST(ContentLineWriter, FoldsAt75OctetsButNeverInsideACharacter)
{
    const auto octets = [](const QString& value) {
        std::vector<qsizetype> result;
        for (const QString& line : WrittenLines(value))
            result.push_back(line.toUtf8().size());
        return result;
    };
    EXPECT_THAT(octets(QString(73, u'a')), testing::ElementsAre(75));
    EXPECT_THAT(octets(QString(74, u'a')), testing::ElementsAre(75, 2));
    EXPECT_THAT(octets(QString(198, u'a')), testing::ElementsAre(75, 75, 52));
    EXPECT_THAT(octets(QString(36, u'\u00e9')), testing::ElementsAre(74));
    EXPECT_THAT(octets(QString(37, u'\u00e9')), testing::ElementsAre(74, 3));
    EXPECT_THAT(octets(QString(30, u'\u20ac')), testing::ElementsAre(74, 19));
    EXPECT_EQ(WrittenLines(QString(72, u'a') + "🎂").last(), " 🎂");

    // Of any mix of one- to four-octet characters, each line is whole UTF-8, and unfolding gives the text back.
    const QString mixed = QString("Grüße € 🎂 ").repeated(40);
    const QStringList lines = WrittenLines(mixed);
    for (const QString& line : lines) {
        EXPECT_LE(line.toUtf8().size(), 75);
        EXPECT_EQ(QString::fromUtf8(line.toUtf8()), line);
        EXPECT_FALSE(line.back().isHighSurrogate());
    }
    EXPECT_EQ(lines.join("\r\n").replace("\r\n ", ""), "X:" + mixed);
}

TEST(ContentLineWriter, LetsNoValueAddLinesOrParameters)
{
    EXPECT_EQ(WrittenLines("a\r\nb\rc\nd;e,f\\"), QStringList(R"(X:a\nb\nc\nd\;e\,f\\)"));
    EXPECT_EQ(FormatLine("RRULE", "FREQ=DAILY\r\nATTENDEE:x", {}), R"(RRULE:FREQ=DAILY\nATTENDEE:x)");
    EXPECT_EQ(FormatLine("A", "v", {{{"CN", "Eve\";ROLE=\"CHAIR\r\nX:y"}}}), R"(A;CN="Eve;ROLE=CHAIRX:y":v)");
    EXPECT_EQ(FormatLine("A", "v", {{{"CN", R"("a","b";X="c")"}}}), R"(A;CN="a,b;X=c":v)");
}

TEST(Values, Durations)
{
    EXPECT_EQ(Values::GetDuration(u"P1W"), TimeSpan::FromDays(7));
    EXPECT_EQ(Values::GetDuration(u"+PT1H30M"), TimeSpan::FromMinutes(90));
    EXPECT_EQ(Values::GetDuration(u"-p1dt2h"), TimeSpan::FromHours(26));
    for (const QString text : {"", "1H", "PT1.5H", "PTH", "PT15", "PT99999999999S"})
        EXPECT_THROW(Values::GetDuration(text), ParseException) << text.toStdString();

    const std::pair<QString, QString> triggers[] = {
        {"-P1W", "-P7D"}, {"PT0S", "P0D"}, {"+PT90S", "PT1M30S"}, {"-PT26H", "-P1DT2H"}, {"PTM", "P0D"}};
    for (const auto& [read, written] : triggers)
        EXPECT_EQ(Values::FormatDuration(Values::GetSignedDuration(read)), written);
}

TEST(Values, Offsets)
{
    const std::pair<QString, QString> readable[] = {{"+0100", "+0100"},   {"-0530", "-0530"},   {"+05:30", "+0530"},
                                                    {"+010000", "+0100"}, {"-000115", "-0001"}, {"+01", "+0100"},
                                                    {"2359", "+2359"},    {" -2300 ", "-2300"}};
    for (const auto& [read, written] : readable)
        EXPECT_EQ(Values::FormatOffset(Values::ToOffset(read).value()), written) << read.toStdString();
    // Another digit or a field out of range would make it another offset.
    for (const QString text :
         {"", "+", "+1", "+130", "-10037", "+0100000", "+2400", "+0160", "+010060", "+5744", "+01:0", "+0100Z", "one"})
        EXPECT_EQ(Values::ToOffset(text), std::nullopt) << text.toStdString();
}

TEST(Values, TimeStamps)
{
    for (const QString text : {"20240315T083000Z", "20240315083000z", "2024-03-15T08:30:00Z", "20240315T093000+0100"})
        EXPECT_EQ(Values::FormatDate(Values::ToDateTime(text).value()), "20240315T083000Z") << text.toStdString();
    EXPECT_EQ(Values::ToDateTime(u"20240315"), At("2024-03-15"));
    EXPECT_EQ(Values::ToDateTime(u"20241315T083000Z"), std::nullopt);
}

} // namespace
} // namespace Brevant
