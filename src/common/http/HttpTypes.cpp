#include "common/http/HttpTypes.h"

#include <QStringList>
#include <algorithm>
#include <ranges>

namespace Brevant {
namespace {

auto IsNamed(const QString& name)
{
    return [&name](const HttpHeaders::Field& field) { return field.first.compare(name, Qt::CaseInsensitive) == 0; };
}

} // namespace

void HttpHeaders::Add(const QString& name, const QString& value)
{
    fields_.emplace_back(name, value);
}

void HttpHeaders::Set(const QString& name, const QString& value)
{
    Remove(name);
    Add(name, value);
}

void HttpHeaders::Remove(const QString& name)
{
    std::erase_if(fields_, IsNamed(name));
}

bool HttpHeaders::Contains(const QString& name) const
{
    return std::ranges::any_of(fields_, IsNamed(name));
}

std::optional<QString> HttpHeaders::Get(const QString& name) const
{
    QStringList values;
    for (const auto& field : fields_ | std::views::filter(IsNamed(name)))
        values << field.second;
    return values.isEmpty() ? std::nullopt : std::optional(values.join(", "));
}

QString HttpCredential::QualifiedUserName() const
{
    return Domain.isEmpty() ? UserName : Domain + '\\' + UserName;
}

} // namespace Brevant
