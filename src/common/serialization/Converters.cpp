/*
 * Turns two kinds of field value into text and back for the serializers: a date without its time,
 * and a secret text stored encrypted. The encrypting converter takes its password and salt from a
 * key file in the local folder, which is created on first use and read again for each value that
 * is encrypted or decrypted. Callers get both converters as references to single shared objects.
 */
#include "common/serialization/Converters.h"

#include "common/errors/Exception.h"
#include "common/serialization/EncryptionHelper.h"
#include "common/time/DateTime.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <array>

namespace Brevant {
namespace {

class DateOnly final : public Converter
{
    static constexpr QStringView kDateFormat = u"yyyy-MM-dd";

    QString Write(const void* value) const override
    {
        return static_cast<const DateTime*>(value)->ToString(kDateFormat);
    }

    bool Read(const QString& text, QLatin1String token, void* value) const override
    {
        if (token != QLatin1String("String"))
            throw FormatException("DateConverter unexpected token parsing date. Expected string, got " + token + '.');
        const auto date = DateTime::TryParseExact(text, kDateFormat);
        if (!date)
            throw FormatException("DateConverter, illegal date " + text);
        *static_cast<DateTime*>(value) = date->WithKind(DateTimeKind::Local);
        return true;
    }
};

struct CipherKey
{
    QString Password;
    QString Salt;
};

// Six 32-bit numbers make 24 bytes, which Base64 turns into 32 characters without padding.
QByteArray RandomLine()
{
    std::array<quint32, 6> bits;
    QRandomGenerator::system()->generate(bits.begin(), bits.end());
    return QByteArray(reinterpret_cast<const char*>(bits.data()), sizeof bits).toBase64() + '\n';
}

/// Made on first use and kept apart from the database, so that a copy of the database gives no secret away.
CipherKey InstallationKey()
{
    const QString path = Folders::Local() + "/Cipher.key";
    if (!QFile::exists(path))
        CreatePrivateFileOnce(path, RandomLine() + RandomLine());
    // Also done right after creation, so the values used are those the file holds. The first line
    // is the password, the second the salt.
    const QStringList lines = ReadTextFile(path).split('\n', Qt::SkipEmptyParts);
    if (lines.size() != 2)
        throw FormatException("The key file " + path + " is damaged");
    return {lines[0], lines[1]};
}

class Encrypted final : public Converter
{
    static constexpr QLatin1String kPrefix{"<<"};
    static constexpr QLatin1String kPostfix{">>"};

    QString Write(const void* value) const override
    {
        const auto [password, salt] = InstallationKey();
        return kPrefix + EncryptionHelper::EncryptString(*static_cast<const QString*>(value), password, salt) +
               kPostfix;
    }

    bool Read(const QString& text, QLatin1String token, void* value) const override
    {
        // Any other token, null included, and an empty text leave the value absent.
        if (token != QLatin1String("String") || text.isEmpty())
            return false;
        *static_cast<QString*>(value) = text.startsWith(kPrefix) && text.endsWith(kPostfix) ? Decrypt(text) : text;
        return true;
    }

    static QString Decrypt(const QString& text)
    {
        const auto [password, salt] = InstallationKey();
        // "<<abc>>" loses two characters at each end and leaves "abc".
        return EncryptionHelper::DecryptString(text.sliced(kPrefix.size()).chopped(kPostfix.size()), password, salt);
    }
};

} // namespace

const Converter& DateConverter()
{
    // Field::With keeps only a pointer, so the converter has to outlive the shapes that refer to
    // it.
    static const DateOnly converter;
    return converter;
}

const Converter& EncryptedConverter()
{
    static const Encrypted converter;
    return converter;
}

} // namespace Brevant
