#pragma once

#include "accounts/AccountExceptions.h"
#include "dav/XElement.h"

namespace Brevant::Dav {

/// An answer that arrived but cannot be used.
class DavException : public Exception
{
public:
    explicit DavException(QString message, QString objectData = {}, std::exception_ptr inner = nullptr);

    QString ToString() const override;

    /// What could not be decoded.
    QString ObjectData;
};

/// A request that did not succeed.
struct DavAccountRequestException : AccountRequestException
{
    using AccountRequestException::AccountRequestException;

    /// Whether the answer names that precondition (RFC 4918, 16) as the reason.
    bool NamesCondition(XName condition) const;
};

} // namespace Brevant::Dav
