#include "common/serialization/Converters.h"

#include "common/errors/Exception.h"
#include "common/serialization/EncryptionHelper.h"
#include "common/serialization/JsonUtility.h"
#include "common/settings/AccountSecurityInfo.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <QFile>

namespace Brevant {
namespace {

using JsonUtility::DecodeJson;
using JsonUtility::EncodeJson;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct SecretsTest : testing::Test
{
    TemporaryHome home;
    QString keyFile = Folders::Local() + "/Cipher.key";
};

TEST_F(SecretsTest, TheCipherTextIsTheOneOpensslMakes)
{
    WriteFile(keyFile, "pass-word\nsalt123\n");
    const QString stored = R"({"Password":"<<4JtHek7QlMe/J8Wf54D8BYPGBTKwRtr96GiGvhZVIfg=>>","AutoDiscover":false,)"
                           R"("AuthenticationMethod":3,"AccountSecurityStatus":0})";
    const AccountSecurityInfo info{.Password = "sécret 🎂", .AuthenticationMethod = AuthenticationMethod::NTLM};
    EXPECT_EQ(EncodeJson(info), stored);
    EXPECT_EQ(DecodeJson<AccountSecurityInfo>(stored), info);
}

TEST_F(SecretsTest, NoSecretIsStoredInTheClearAndTheKeyIsPrivate)
{
    const AccountSecurityInfo info{
        .Password = "<<SECRET>>",
        .OAuth2AccessToken = OAuth2AccessToken{"Bearer", 60, "all", "SECRET1", "SECRET2", "SECRET3", "SECRET4"}};
    const QString stored = EncodeJson(info);
    EXPECT_FALSE(stored.contains("SECRET"));
    EXPECT_EQ(DecodeJson<AccountSecurityInfo>(stored), info);
    EXPECT_EQ(QFile::permissions(keyFile).toInt() & 0x7077, 0x6000);

    const TemporaryHome anotherInstallation;
    EXPECT_NE(EncodeJson(info), stored);
}

TEST_F(SecretsTest, PlainValuesAreAcceptedAndBrokenCipherTextsAreNot)
{
    const auto read = [](const QString& json) {
        return DecodeJson<OAuth2AccessToken>("{\"id_token\":" + json + '}').id_token;
    };
    EXPECT_EQ(read(R"("<<abc")"), "<<abc");
    EXPECT_EQ(read("null"), "");
    EXPECT_EQ(read("12"), "");
    for (const char* broken : {R"("<<>>")", R"("<<not base64>>")", R"("<<YWJj>>")"})
        EXPECT_THROW(read(broken), FormatException) << broken;
    EXPECT_THROW(EncryptionHelper::DecryptString("4JtHek7QlMe/J8Wf54D8BYPGBTKwRtr96GiGvhZVIfg=", "wrong", "salt123"),
                 FormatException);
}

TEST_F(SecretsTest, ADamagedKeyFileIsNeverReplaced)
{
    WriteFile(keyFile, "half");
    EXPECT_THAT([] { EncodeJson(AccountSecurityInfo{.Password = "x"}); },
                ThrowsMessage<Exception>(HasSubstr("Cipher.key")));
    EXPECT_EQ(ReadTextFile(keyFile), "half");
}

struct AllDay
{
    std::optional<DateTime> date;

    static void Describe(FieldList<AllDay>& field) { field("date", &AllDay::date).With(DateConverter()); }
};

TEST(DateConverter, TakesExactlyADate)
{
    EXPECT_EQ(EncodeJson(AllDay{At("2021-03-07 23:30Z")}), R"({"date":"2021-03-07"})");
    const DateTime date = DecodeJson<AllDay>(R"({"date":"2021-03-07"})").date.value();
    EXPECT_EQ(std::pair(date, date.Kind()), std::pair(At("2021-03-07"), DateTimeKind::Local));
    EXPECT_THAT([] { DecodeJson<AllDay>(R"({"date":"2021-3-7"})"); },
                ThrowsMessage<Exception>(HasSubstr("illegal date 2021-3-7")));
    EXPECT_THAT([] { DecodeJson<AllDay>(R"({"date":7})"); }, ThrowsMessage<Exception>(HasSubstr("got Integer.")));
}

} // namespace
} // namespace Brevant
