#pragma once

#include <QString>

namespace Brevant {

/// The maker's pages and mail addresses. Each is empty when the deployment does not set it.
namespace QuillonUrl {

QString Website();
QString Uservoice();
QString PrivacyPolicy();
QString Faq();
QString FaqConfiguringExchange();
QString FaqMultipleGoogleAccounts();
QString FaqFacebookBirthdays();
/// The help page for a kind of account, given by the name of its `AccountType`.
QString FaqConfiguring(const QString& accountTypeName);
QString FaqUpgradeMicrosoftApi();
QString SetLockscreen();
QString ReviewAppUrl();
QString UpdateAppUrl();

QString InfoEMail();
QString SupportEMail();
QString TranslationEMail();

} // namespace QuillonUrl

namespace OAuthProtocol {

/// The URI scheme through which a sign-in in the browser comes back to the application.
QString QuillonScheme();

} // namespace OAuthProtocol
} // namespace Brevant
