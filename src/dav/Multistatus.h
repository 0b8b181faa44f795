#pragma once

#include "dav/XElement.h"

#include <QUrl>
#include <optional>

namespace Brevant::Dav {

/// A status line inside a multistatus answer.
struct ResponseStatus
{
    /// Throws `DavException` for a line without a code.
    explicit ResponseStatus(const QString& line);

    bool IsSucces() const { return StatusCode >= 200 && StatusCode < 300; }
    bool IsNotFound() const { return StatusCode == 404; }
    bool IsInSufficientStorage() const { return StatusCode == 507; }

    int StatusCode = 0;
};

/// What a multistatus answer says of one resource.
struct DavResponse
{
    /// Properties that share a status.
    struct PropStat
    {
        std::optional<ResponseStatus> Status;
        XElement Prop;
    };

    /// As the server wrote it; compare by `ResourcePath`.
    QString HRef;
    /// Of the resource as a whole. One that lists properties has none.
    std::optional<ResponseStatus> Status;
    std::vector<PropStat> PropStats;

    /// Null unless the server has delivered the property.
    const XElement* Property(XName name) const;
    /// Empty unless the server has delivered the property.
    QString Text(XName name) const;
    /// Whether the resource, or that property of it, is reported as not found.
    bool Lacks(XName name) const;
    /// Why the server did not deliver the property: the first status other than a success or "not found" that it gave
    /// the resource or any of its properties. None when it delivered the property or gave no such status.
    std::optional<ResponseStatus> FailureFor(XName name) const;
    bool HasResourceType(XName type) const;
};

/// The answer to PROPFIND and REPORT (RFC 4918, 13).
struct Multistatus
{
    std::vector<DavResponse> Responses;
    std::optional<QString> SyncToken;
    /// The address that gave the answer, after any redirects; its relative hrefs resolve against it.
    QUrl Url;

    /// Throws `DavException` for anything else, so that a proxy's page never passes for an empty collection.
    static Multistatus Parse(const QString& xml);

    /// Of the first resource that has it; null when none does.
    const XElement* Property(XName name) const;
};

/// What identifies a resource: the path of its href, percent-decoded, as servers do not keep the escapes they are sent.
/// A "%" that starts no escape stands for itself, as servers that list their hrefs unescaped write it.
QString ResourcePath(const QString& href);
/// The one form in which an href is sent: its path decoded, then every character but "/" and those that RFC 3986 leaves
/// unreserved percent-encoded. Servers list a member's href in one form or another, some unescaped, and some know the
/// member only by its encoded form; "%2F" stays as it is, as a "/" within a name.
QString NormalisedHRef(const QString& href);
/// An href, sent in that form, resolved against the address of the answer that gave it.
QUrl ResolvedHRef(const QUrl& base, const QString& href);

} // namespace Brevant::Dav
