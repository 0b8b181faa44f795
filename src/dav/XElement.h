#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace Brevant::Dav {

/// A qualified XML name.
struct XName
{
    std::string_view Namespace;
    std::string_view LocalName;
};

/// An element of a request body or an answer. Prefixes are resolved, since every server picks its own.
struct XElement
{
    std::string Namespace;
    std::string LocalName;
    QString Text;
    /// The attribute "name", the only one that DAV calendars use.
    QString NameAttribute;
    std::vector<XElement> Children;

    bool Is(XName name) const { return LocalName == name.LocalName && Namespace == name.Namespace; }
    /// The first direct child of that name, or null.
    const XElement* Child(XName name) const;
    /// The first element of that name at any depth below this one, or null.
    const XElement* Descendant(XName name) const;

    /// Without declaration, prefixes or indentation (Xandikos refuses white space inside `limit`).
    QString ToString() const;
    /// The root element. Throws `DavException` unless the text is well-formed.
    static XElement Parse(const QString& xml);
};

XElement Element(XName name, std::vector<XElement> children = {});
XElement TextElement(XName name, const QString& text);

} // namespace Brevant::Dav
