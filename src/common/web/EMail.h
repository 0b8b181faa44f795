#pragma once

#include <QString>

namespace Brevant::EMail {

/// Opens a new message in the user's mail program; false when there is none. The recipient may be empty.
bool StartEMailClient(const QString& recipient, const QString& subject, const QString& body = {},
                      const QString& attachmentPath = {});

/// Texts that describe this installation in a mail to the maker.
QString GetSubjectSupportInfo();
QString GetBodySupportInfo();
QString GetTranslationInfo();

bool IsValidEMail(const QString& text);

} // namespace Brevant::EMail
