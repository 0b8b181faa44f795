#include "dav/XElement.h"

#include "dav/DavException.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>

namespace Brevant::Dav {
namespace {

/// No DAV answer nests anywhere near this deep; a hostile one must not exhaust the stack.
constexpr int kMaxDepth = 64;

/// The namespace declarations of one element, chained to those around it.
struct Scope
{
    const Scope* Outer;
    std::map<std::string_view, std::string_view> Namespaces;

    std::string_view Resolve(std::string_view prefix) const
    {
        if (const auto found = Namespaces.find(prefix); found != Namespaces.end())
            return found->second;
        return Outer ? Outer->Resolve(prefix) : std::string_view();
    }
};

XElement Read(pugi::xml_node node, const Scope* outer, int depth)
{
    if (depth > kMaxDepth)
        throw DavException("The server's answer is nested too deeply");

    XElement element;
    Scope scope{outer, {}};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "name")
            element.NameAttribute = QString::fromUtf8(attribute.value());
        else if (name == "xmlns" || name.starts_with("xmlns:"))
            scope.Namespaces[name == "xmlns" ? "" : name.substr(name.find(':') + 1)] = attribute.value();
    }

    const std::string_view name = node.name();
    const size_t colon = name.find(':');
    element.Namespace = scope.Resolve(colon == name.npos ? "" : name.substr(0, colon));
    element.LocalName = colon == name.npos ? name : name.substr(colon + 1);

    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            element.Children.push_back(Read(child, &scope, depth + 1));
        else
            element.Text += QString::fromUtf8(child.value());
    }
    return element;
}

void Write(const XElement& element, std::string_view outerNamespace, QString& xml)
{
    const QString name = QString::fromStdString(element.LocalName);
    xml += u'<' + name;
    if (element.Namespace != outerNamespace)
        xml += " xmlns=\"" + QString::fromStdString(element.Namespace).toHtmlEscaped() + u'"';
    if (!element.NameAttribute.isEmpty())
        xml += " name=\"" + element.NameAttribute.toHtmlEscaped() + u'"';
    if (element.Text.isEmpty() && element.Children.empty()) {
        xml += " />";
        return;
    }
    xml += u'>' + element.Text.toHtmlEscaped();
    for (const XElement& child : element.Children)
        Write(child, element.Namespace, xml);
    xml += "</" + name + u'>';
}

} // namespace

const XElement* XElement::Child(XName name) const
{
    const auto found = std::ranges::find_if(Children, [&](const XElement& child) { return child.Is(name); });
    return found == Children.end() ? nullptr : &*found;
}

const XElement* XElement::Descendant(XName name) const
{
    for (const XElement& child : Children) {
        if (const XElement* found = child.Is(name) ? &child : child.Descendant(name))
            return found;
    }
    return nullptr;
}

QString XElement::ToString() const
{
    QString xml;
    Write(*this, {}, xml);
    return xml;
}

XElement XElement::Parse(const QString& xml)
{
    QByteArray utf8 = xml.toUtf8();
    pugi::xml_document document;
    const auto result =
        document.load_buffer_inplace(utf8.data(), size_t(utf8.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw DavException(QString("The server's answer is not XML: ") + result.description());
    return Read(document.document_element(), nullptr, 0);
}

XElement Element(XName name, std::vector<XElement> children)
{
    return {std::string(name.Namespace), std::string(name.LocalName), {}, {}, std::move(children)};
}

XElement TextElement(XName name, const QString& text)
{
    XElement element = Element(name);
    element.Text = text;
    return element;
}

} // namespace Brevant::Dav
