#include "common/errors/Exception.h"

#include <cxxabi.h>

#include <algorithm>
#include <memory>

namespace Brevant {

Exception::Exception(QString message, std::exception_ptr inner)
    : message_(std::move(message)), utf8Message_(message_.toUtf8()), inner_(std::move(inner))
{
}

void Exception::AddData(const QString& key, const QString& value)
{
    if (std::ranges::find(data_, key, &DataTable::value_type::first) == data_.end())
        data_.emplace_back(key, value);
}

QString Exception::ToString() const
{
    const QString text = TypeNameOf(*this) + ": " + message_;
    return inner_ ? text + " ---> " + FullTextOf(inner_) : text;
}

void ThrowIfCancelled(const std::stop_token& stop)
{
    if (stop.stop_requested())
        throw OperationCanceledException();
}

QString TypeNameOf(const std::exception& error)
{
    const char* mangled = typeid(error).name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString(name ? name.get() : mangled).section("::", -1);
}

QString MessageOf(const std::exception_ptr& error)
{
    if (const auto* known = ErrorAs<std::exception>(error))
        return known->what();
    return error ? "Unknown error" : QString();
}

QString FullTextOf(const std::exception_ptr& error)
{
    if (const auto* ours = ErrorAs<Exception>(error))
        return ours->ToString();
    if (const auto* known = ErrorAs<std::exception>(error))
        return TypeNameOf(*known) + ": " + known->what();
    return MessageOf(error);
}

} // namespace Brevant
