#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace Brevant {

/// The parameters in an address's query and fragment; a bare form body will do
/// too. Names are compared without case, and the last value of a name counts.
class UrlParam
{
public:
    explicit UrlParam(const QString& url);

    bool Contains(const QString& name) const;
    std::optional<QString> Get(const QString& name) const;

private:
    QHash<QString, QString> parameters_;
};

/// A text as the value of a form field or query parameter: a blank becomes "+".
QString FormEncode(const QString& value);
QString FormDecode(const QString& value);

} // namespace Brevant
