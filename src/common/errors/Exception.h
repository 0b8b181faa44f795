#pragma once

#include <QString>
#include <exception>
#include <stop_token>
#include <utility>
#include <vector>

namespace Brevant {

/// The base of every error that Quillon throws: a message, its cause, and named details for the error report.
class Exception : public std::exception
{
public:
    using DataTable = std::vector<std::pair<QString, QString>>;

    explicit Exception(QString message, std::exception_ptr inner = nullptr);

    const char* what() const noexcept override { return utf8Message_.constData(); }
    const QString& Message() const { return message_; }
    const std::exception_ptr& InnerException() const { return inner_; }

    const DataTable& Data() const { return data_; }
    /// Keeps the first value given for a key.
    void AddData(const QString& key, const QString& value);

    /// "Type: message", followed by the same for each cause.
    virtual QString ToString() const;

private:
    QString message_;
    QByteArray utf8Message_;
    std::exception_ptr inner_;
    DataTable data_;
};

struct ArgumentException : Exception
{
    using Exception::Exception;
};

struct InvalidOperationException : Exception
{
    using Exception::Exception;
};

/// Text that is not in the form it should have: a date, a number, XML, JSON.
struct FormatException : Exception
{
    using Exception::Exception;
};

struct OperationCanceledException : Exception
{
    OperationCanceledException() : Exception("The operation was canceled.") {}
    using Exception::Exception;
};

void ThrowIfCancelled(const std::stop_token& stop);

/// The class name of an error without its namespaces.
QString TypeNameOf(const std::exception& error);

/// `Message` and `ToString` of any error, ours or not; empty for none.
QString MessageOf(const std::exception_ptr& error);
QString FullTextOf(const std::exception_ptr& error);

/// The error as a `T`, or null when it is something else. The result lives as long as `error`.
template <class T>
T* ErrorAs(const std::exception_ptr& error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (T& match) {
        return &match;
    } catch (...) {
    }
    return nullptr;
}

} // namespace Brevant
