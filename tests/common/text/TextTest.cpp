#include "common/text/HtmlToText.h"
#include "common/text/StringExtensions.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

TEST(HtmlToText, GivesReadableText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<p>a</p><P>b</P>", "a\r\n\r\nb\r\n"},
        {"a<br><br/><br />b", "a\r\n\r\nb\r\n"},
        {" a \r\n\t b ", "a b\r\n"},
        {"<table><tr><td>1</td><td>2</td></tr></table>", "1 2\r\n\r\n"},
        {"<title>no</title><body>yes</body>no", "yes\r\n"},
        {"<pre> \n  a\n  b</pre>", "  a\n  b\r\n"},
        {"<a title='1 > 0'>link</a>", "link\r\n"},
        {"a<div", "a\r\n"},
        {"a<br>&nbsp;<br>&nbsp;<br>b", "a\r\n\u00A0\r\nb\r\n"},
        {"&lt;b&gt; &amp;lt; &eacute;&#8364;&#x1F382; &no; &#0; &#xD800; a&b",
         "<b> &lt; é€🎂 &no; &#0; &#xD800; a&b\r\n"},
        {"<!-- 1 -->a<!-- <p> -->b", "ab\r\n"},
        {"a<script>if (x<y && z<</script>b", "ab\r\n"},
        {"a<noscript><img src=x><p>no</p></NOSCRIPT >b", "ab\r\n"},
        {"a<object><object>no</object>no</object>b", "ab\r\n"},
        {"a<style/>b", "ab\r\n"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(HtmlToText::Convert(html), text) << html;
}

TEST(HtmlToText, SurvivesHostileInput)
{
    for (const char* piece : {"<object>", "<!--", "<", "<a '"})
        EXPECT_EQ(HtmlToText::Convert("a" + QString(piece).repeated(200'000)), "a\r\n") << piece;
    EXPECT_EQ(HtmlToText::Convert(QString(200'000, '&')).size(), 200'002);
}

TEST(StringExtensions, FiltersWhatXmlForbids)
{
    EXPECT_EQ(FilterValidXmlCharacters(QString("a\tb\v\r\n🎂é") + QChar(0xFFFE)), "a\tb\r\né");
}

} // namespace
} // namespace Brevant
