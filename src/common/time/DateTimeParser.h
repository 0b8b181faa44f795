#pragma once

#include "common/errors/Exception.h"
#include "common/time/DateTime.h"

#include <QStringList>

namespace Brevant {

/// Makes dates from outside input; the error names that input.
namespace DateTimeParser {

class ParseDateTimeException : public FormatException
{
public:
    using FormatException::FormatException;
};

/// Midnight of the date, of unspecified kind.
DateTime Create(int year, int month, int day);

/// Reads the text with the first of the formats (see `DateTime::TryParseExact`) that fits it.
DateTime ParseExact(const QString& text, const QStringList& formats);
std::optional<DateTime> TryParseExact(const QString& text, const QStringList& formats);

} // namespace DateTimeParser
} // namespace Brevant
