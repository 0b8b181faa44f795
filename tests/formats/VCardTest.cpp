#include "formats/vcard/VCard.h"

#include "formats/lines/ParseException.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

TEST(VCard, ReadsWhatABirthdayNeeds)
{
    const VCard card =
        VCard::Deserialize(u"BEGIN:VCARD\r\nUID:1\r\nFN:Doe\\, An\r\n na\r\nEMAIL:second@x\r\n"
                           "EMAIL;type=INTERNET;type=pref:first@x\r\nitem1.EMAIL:grouped@x\r\n"
                           "BDAY:1990-05-17\r\nBDAY:--0101\r\nREV:20240315T083000Z\r\nEND:VCARD\r\nFN:Other");
    EXPECT_EQ(card.Name, "Doe, Anna");
    EXPECT_EQ(card.EMails, QStringList({"first@x", "second@x"}));
    EXPECT_EQ(card.BirthDay, At("1990-05-17"));
    EXPECT_EQ(card.LastModified, At("2024-03-15 08:30Z"));
    ASSERT_EQ(card.Properties.size(), 1u);
    EXPECT_EQ(card.Properties[0].Name, "ITEM1.EMAIL");
}

TEST(VCard, RefusesOtherText)
{
    const std::pair<QString, const char*> cases[] = {
        {"", "Empty"}, {"BEGIN:VCALENDAR", "VCard expected"}, {"BEGIN:VCARD\nFN:A", "Unexpected end of VCard"}};
    for (const auto& c : cases)
        EXPECT_THAT([&] { VCard::Deserialize(c.first); },
                    testing::ThrowsMessage<ParseException>(testing::StrEq(c.second)));
}

} // namespace
} // namespace Brevant
