/*
 * Turns a value into XML text by walking its Shape and appending to one string. Element writes a
 * tag with what is inside it, Content only the inside, and the two call each other down the tree
 * until Plain escapes a single value. The default namespace in force travels along as an argument,
 * so that a tag declares one only where it changes. The functions at the end choose the starting
 * point: a document with its declaration, a bare element, or content without a tag.
 */
#include "common/serialization/Serializers.h"

namespace Brevant::Serializers {
namespace {

using Kind = Shape::Kind;

// Fits a QString, which holds UTF-16 units.
constexpr QLatin1String kDeclaration(R"(<?xml version="1.0" encoding="utf-16"?>)");
// Begins with a space because Open appends it directly behind the element name.
constexpr QLatin1String kSchemaNamespaces(R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema")"
                                          R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")");

void AppendEscaped(QString& out, QStringView text, bool inAttribute)
{
    // Line feeds and tabs may stand in content, but a parser would turn them into spaces in an
    // attribute, so there they are escaped. A carriage return is escaped in both places, since a
    // parser would read it as a line feed.
    const auto isPlain = [inAttribute](QChar c) {
        if (c < u' ')
            return !inAttribute && (c == u'\n' || c == u'\t');
        return c != u'&' && c != u'<' && c != u'>' && (c != u'"' || !inAttribute);
    };
    // Most texts need no escape at all: copy the runs between escapes whole.
    while (!text.isEmpty()) {
        // For "a&b" the run is 1 long: "a" is copied, the ampersand is escaped, and "b" is left
        // for the next round, where the run reaches the end and the function returns.
        const qsizetype plain = std::find_if_not(text.begin(), text.end(), isPlain) - text.begin();
        out += text.first(plain);
        if (plain == text.size())
            return;
        // A null character falls through the cases below and is dropped. Other control characters
        // become hexadecimal references, so a line feed, 10, is written with the digit A.
        const QChar c = text[plain];
        if (c == u'&')
            out += u"&amp;";
        else if (c == u'<')
            out += u"&lt;";
        else if (c == u'>')
            out += u"&gt;";
        else if (c == u'"')
            out += u"&quot;";
        else if (!c.isNull())
            out += "&#x" + QString::number(c.unicode(), 16).toUpper() + ';';
        text = text.sliced(plain + 1);
    }
}

/// Where an element goes: its name, its namespace, and the default namespace in force around it.
struct Slot
{
    const char* Name;
    const char* Namespace;
    // Open compares this with Namespace; when they are equal, the tag needs no xmlns.
    const char* Surrounding;
    // Filled for the root alone; the slots of inner elements leave it empty.
    QLatin1String ExtraAttributes;
};

class XmlWriter
{
public:
    explicit XmlWriter(QLatin1String prologue = {}) : out_(prologue) { out_.reserve(1024); }

    // Moves the text out, so it has to be the last call on a writer. Squeezing first gives back
    // reserved room that was not used.
    QString Take()
    {
        out_.squeeze();
        return std::move(out_);
    }

    // Wrappers come off before a tag is opened: StoredAs and a filled optional call Element again
    // with the same slot and leave no trace of their own in the XML.
    void Element(const Slot& slot, const Shape& shape, const void* value, const Field* field)
    {
        if (shape.Is == Kind::StoredAs) {
            shape.WriteStored(value, [&](const void* stored) { Element(slot, shape.Inner(), stored, field); });
        } else if (shape.Is == Kind::Optional && shape.Count(value) > 0) {
            Element(slot, shape.Inner(), shape.Item(value, 0), field);
        } else if (shape.Is == Kind::Optional) {
            Open(slot);
            // The xsi prefix is the one that kSchemaNamespaces declares on the root of a document.
            out_ += uR"( xsi:nil="true" />)";
        } else if (shape.Is == Kind::List && field && field->IsRepeated) {
            // Writes one sibling per item under the field's own name with no tag around them, so
            // an empty list writes nothing.
            for (size_t i = 0; i < shape.Count(value); ++i)
                Element(slot, shape.Inner(), shape.Item(value, i), field);
        } else {
            // Open leaves the start tag unfinished so that attributes can follow. If Content does
            // not change the length, the element is empty and Close shortens it to a single tag.
            Open(slot);
            Attributes(shape, value);
            out_ += '>';
            const qsizetype contentStart = out_.size();
            Content(slot.Namespace, shape, value, field);
            Close(slot, out_.size() == contentStart);
        }
    }

    void Content(const char* space, const Shape& shape, const void* value, const Field* field)
    {
        if (shape.Is == Kind::Record) {
            Children(space, shape, value);
        } else if (shape.Is == Kind::StoredAs) {
            shape.WriteStored(value, [&](const void* stored) { Content(space, shape.Inner(), stored, field); });
        } else if (shape.Is == Kind::List) {
            const Shape& item = shape.Inner();
            // The field's item name wins over the name of the item type. An item type without a
            // namespace stays in that of the element around it.
            const Slot slot{field && field->ItemName ? field->ItemName : item.XmlName,
                            item.XmlNamespace ? item.XmlNamespace : space, space};
            for (size_t i = 0; i < shape.Count(value); ++i)
                Element(slot, item, shape.Item(value, i), field);
        } else if (shape.Is == Kind::Xml) {
            // This is markup already; escaping it would turn its tags into text.
            out_ += shape.ToText(value, field);
        } else {
            Plain(shape, value, field, false);
        }
    }

private:
    void Open(const Slot& slot)
    {
        out_ += '<';
        out_ += QLatin1String(slot.Name);
        out_ += slot.ExtraAttributes;
        if (qstrcmp(slot.Namespace, slot.Surrounding) != 0)
            out_ += " xmlns=\"" + QLatin1String(slot.Namespace) + '"';
    }

    void Close(const Slot& slot, bool isEmpty)
    {
        if (isEmpty) {
            // Takes back the bracket that Element has just written, which works only while it is
            // the last character.
            out_.chop(1);
            out_ += u" />";
        } else {
            out_ += u"</";
            out_ += QLatin1String(slot.Name);
            out_ += '>';
        }
    }

    void Attributes(const Shape& shape, const void* record)
    {
        for (const Field& field : shape.Fields) {
            if (field.XmlPlace != Field::Place::Attribute || field.IsLeftOut(record))
                continue;
            out_ += ' ' + QLatin1String(field.NameInXml) + "=\"";
            // An empty optional that is not left out writes nothing here, so the attribute stays,
            // with an empty text.
            Plain(field.GetShape(), field.In(record), &field, true);
            out_ += '"';
        }
    }

    void Children(const char* space, const Shape& shape, const void* record)
    {
        // The namespace of the record type applies to its child elements, not to the tag around
        // them, which is already written. Where the two differ, a child whose field names no
        // namespace declares the type's one itself.
        const char* ownSpace = shape.XmlNamespace ? shape.XmlNamespace : space;
        for (const Field& field : shape.Fields) {
            if (!field.InXml || field.XmlPlace == Field::Place::Attribute || field.IsLeftOut(record))
                continue;
            if (field.XmlPlace == Field::Place::Text) {
                Content(space, field.GetShape(), field.In(record), &field);
            } else {
                const Slot slot{field.NameInXml, field.XmlNamespace ? field.XmlNamespace : ownSpace, space};
                Element(slot, field.GetShape(), field.In(record), &field);
            }
        }
    }

    void Plain(const Shape& shape, const void* value, const Field* field, bool inAttribute)
    {
        if (shape.Is == Kind::StoredAs)
            shape.WriteStored(value, [&](const void* stored) { Plain(shape.Inner(), stored, field, inAttribute); });
        else if (shape.Is != Kind::Optional)
            AppendEscaped(out_, shape.ToText(value, field), inAttribute);
        else if (shape.Count(value) > 0)
            Plain(shape.Inner(), shape.Item(value, 0), field, inAttribute);
    }

    QString out_;
};

QString WriteRoot(const Shape& shape, const void* value, const char* name, QLatin1String prologue,
                  QLatin1String attributes)
{
    XmlWriter writer(prologue);
    // Nothing surrounds the root, so it declares whatever namespace it has; a missing one counts
    // as empty and is not declared.
    const Slot root{name ? name : shape.XmlName, shape.XmlNamespace ? shape.XmlNamespace : "", "", attributes};
    writer.Element(root, shape, value, nullptr);
    return writer.Take();
}

} // namespace

QString WriteXmlDocument(const Shape& shape, const void* value, const char* rootName)
{
    return WriteRoot(shape, value, rootName, kDeclaration, kSchemaNamespaces);
}

QString WriteXmlElement(const Shape& shape, const void* value, const char* name)
{
    return WriteRoot(shape, value, name, {}, {});
}

RawXml WriteXmlContent(const Shape& shape, const void* value)
{
    XmlWriter writer;
    // Passes the type's namespace as already in force, so the element that the caller puts around
    // the content has to declare it. With no tag to carry them, a record's attribute fields are
    // not written.
    writer.Content(shape.XmlNamespace ? shape.XmlNamespace : "", shape, value, nullptr);
    return {writer.Take()};
}

QString EscapeXml(QStringView text)
{
    QString escaped;
    // The attribute rules escape more than content needs, so the result fits both places. In an
    // attribute it belongs between double quotes, because single quotes are not escaped.
    AppendEscaped(escaped, text, true);
    return escaped;
}

} // namespace Brevant::Serializers
