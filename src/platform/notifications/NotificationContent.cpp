/*
 * Turns the XML of toasts, tiles and badges into plain text and a number. Each entry point parses
 * its document afresh and walks down by element name. pugixml gives a null handle for a node or
 * attribute that is missing, and that reads as empty text or 0, so nothing here has to test for
 * one.
 */
#include "platform/notifications/NotificationContent.h"

#include <pugixml.hpp>

namespace Brevant {
namespace {

pugi::xml_document Parse(const QString& document)
{
    pugi::xml_document xml;
    xml.load_string(document.toUtf8().constData());
    return xml;
}

QStringList TextsIn(pugi::xml_node element)
{
    QStringList texts;
    // Including the element itself lets a tile row that is a bare text element count.
    for (const pugi::xpath_node& text : element.select_nodes("descendant-or-self::text"))
        texts << text.node().text().get();
    texts.removeAll(QString());
    return texts;
}

} // namespace

ToastContent ToastContent::FromXml(const QString& document)
{
    const pugi::xml_document xml = Parse(document);
    const QStringList texts = TextsIn(xml.child("toast").child("visual"));
    // Texts A, B and C give the title A and the body B and C on two lines; without texts both are
    // empty.
    return {texts.value(0), texts.mid(1).join('\n'), xml.child("toast").attribute("launch").value()};
}

TileContent TileContent::FromXml(const QString& document)
{
    const pugi::xml_document xml = Parse(document);
    const pugi::xml_node visual = xml.child("tile").child("visual");
    const pugi::xml_node large = visual.find_child_by_attribute("template", "TileLarge");
    const pugi::xml_node wide = visual.find_child_by_attribute("template", "TileWide");

    TileContent content{large.attribute("displayName").value()};
    // A row without text is kept as an empty string, unlike an empty status below, since it serves
    // as the separator.
    for (const pugi::xml_node row : large.children())
        content.Rows << TextsIn(row).join("  ");
    for (const char* name : {"hint-lockDetailedStatus1", "hint-lockDetailedStatus2", "hint-lockDetailedStatus3"})
        content.Status << wide.attribute(name).value();
    content.Status.removeAll(QString());
    return content;
}

int BadgeValueFromXml(const QString& document)
{
    return Parse(document).child("badge").attribute("value").as_int();
}

} // namespace Brevant
