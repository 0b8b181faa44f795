#pragma once

#include <QByteArray>
#include <QString>

/// The password-based cipher of stored secrets: UTF-16LE text under AES-256-CBC, with key and
/// initialisation vector from PBKDF2-HMAC-SHA1. The same text always gives the same bytes.
namespace Brevant::EncryptionHelper {

QByteArray Encrypt(const QString& plainText, const QString& password, const QString& salt);
/// Throws when the bytes were not made with this password and salt.
QString Decrypt(const QByteArray& encryptedData, const QString& password, const QString& salt);

/// The same with the bytes as Base64 text.
QString EncryptString(const QString& plainText, const QString& password, const QString& salt);
QString DecryptString(const QString& encryptedString, const QString& password, const QString& salt);

} // namespace Brevant::EncryptionHelper
