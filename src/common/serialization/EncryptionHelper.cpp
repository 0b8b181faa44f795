/*
 * Encrypts and decrypts texts with OpenSSL, under a key derived from a password and salt. The text
 * goes to UTF-16 bytes, through RunCipher and on to Base64, and decryption takes the same path
 * backwards. RunCipher serves both directions and reports failure as an empty optional, which the
 * public functions turn into exceptions. Derived keys stay in a process-wide cache behind a mutex.
 */
#include "common/serialization/EncryptionHelper.h"

#include "common/errors/Exception.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <QHash>
#include <QStringConverter>
#include <array>
#include <memory>
#include <mutex>

namespace Brevant::EncryptionHelper {
namespace {

// The count is part of the stored format: another one gives another key, and secrets already
// stored could not be read.
constexpr int kIterations = 1000;

// The values 0 and 1 are what EVP_CipherInit_ex expects for decryption and encryption.
enum Direction { kDecrypt, kEncrypt };

using Key = std::array<unsigned char, 32>;

const unsigned char* Bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

QByteArray ToUtf16(const QString& text)
{
    return QStringEncoder(QStringEncoder::Utf16LE).encode(text);
}

[[noreturn]] void ThrowUndecipherable()
{
    throw FormatException("A stored secret cannot be decrypted");
}

std::optional<Key> Derive(const QString& password, const QString& salt)
{
    // The password goes in as UTF-8 but the salt as UTF-16; changing either encoding can change
    // the key.
    const QByteArray passwordBytes = password.toUtf8();
    const QByteArray saltBytes = ToUtf16(salt);
    Key key;
    if (!PKCS5_PBKDF2_HMAC_SHA1(passwordBytes, int(passwordBytes.size()), Bytes(saltBytes), int(saltBytes.size()),
                                kIterations, key.size(), key.data()))
        return std::nullopt;
    return key;
}

/// The derivation is slow by design, and an installation has one password and salt: each pair is derived once.
std::optional<Key> KeyFor(const QString& password, const QString& salt)
{
    static std::mutex mutex;
    static QHash<std::pair<QString, QString>, Key> keys;
    // Held during the derivation too, so a second thread that needs the same pair waits and finds
    // it made.
    const std::scoped_lock lock(mutex);
    if (const auto found = keys.constFind({password, salt}); found != keys.cend())
        return *found;
    const auto key = Derive(password, salt);
    if (key)
        keys.insert({password, salt}, *key);
    return key;
}

/// None when the cipher refuses its input.
std::optional<QByteArray> RunCipher(Direction direction, const QByteArray& input, const QString& password,
                                    const QString& salt)
{
    const std::optional<Key> key = KeyFor(password, salt);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);

    // Padding adds 1 to 16 bytes when encrypting: five characters are 10 bytes and become 16,
    // eight are 16 and become 32. The spare block leaves room for this.
    QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int length = 0;
    int finalLength = 0;
    // The stored format takes the first half of the key as its initialisation vector.
    const bool done =
        key && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key->data(), key->data(), direction) &&
        EVP_CipherUpdate(cipher.get(), out, &length, Bytes(input), int(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), out + length, &finalLength);
    // What stays in OpenSSL's error queue would be blamed on this thread's next TLS connection.
    ERR_clear_error();
    return done ? std::optional(output.first(length + finalLength)) : std::nullopt;
}

} // namespace

QByteArray Encrypt(const QString& plainText, const QString& password, const QString& salt)
{
    if (const auto encrypted = RunCipher(kEncrypt, ToUtf16(plainText), password, salt))
        return *encrypted;
    throw Exception("A secret cannot be encrypted");
}

QString Decrypt(const QByteArray& encryptedData, const QString& password, const QString& salt)
{
    const auto plain = RunCipher(kDecrypt, encryptedData, password, salt);
    // UTF-16 takes two bytes a unit, so an odd count cannot be text.
    if (!plain || plain->size() % 2 != 0)
        ThrowUndecipherable();
    // The flag keeps a leading U+FEFF as part of the text instead of dropping it as a byte order
    // mark.
    return QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::ConvertInitialBom).decode(*plain);
}

QString EncryptString(const QString& plainText, const QString& password, const QString& salt)
{
    return Encrypt(plainText, password, salt).toBase64();
}

QString DecryptString(const QString& encryptedString, const QString& password, const QString& salt)
{
    // Without the flag Qt would skip invalid characters and decode the rest.
    const auto data =
        QByteArray::fromBase64Encoding(encryptedString.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!data)
        ThrowUndecipherable();
    return Decrypt(*data, password, salt);
}

} // namespace Brevant::EncryptionHelper
