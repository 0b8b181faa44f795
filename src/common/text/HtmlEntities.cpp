/*
 * Replaces HTML character references in a single pass from left to right. At each "&" the decoder
 * looks a short way ahead for a ";" and resolves what stands between: a number after "#",
 * otherwise a name found by binary search in a sorted table. A reference that cannot be resolved
 * is copied through as plain text. Names are matched with their case, so "Dagger" and "dagger"
 * give different characters.
 */
#include "common/text/HtmlEntities.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace Brevant {
namespace {

struct Entity
{
    std::u16string_view Name;
    // One UTF-16 unit is enough, since the largest value in the table is 9830.
    char16_t Character;
};

/// The names of HTML 4, and "apos".
// clang-format off
constexpr Entity kEntities[] = {
    {u"AElig", 198}, {u"Aacute", 193}, {u"Acirc", 194}, {u"Agrave", 192}, {u"Alpha", 913}, {u"Aring", 197},
    {u"Atilde", 195}, {u"Auml", 196}, {u"Beta", 914}, {u"Ccedil", 199}, {u"Chi", 935}, {u"Dagger", 8225},
    {u"Delta", 916}, {u"ETH", 208}, {u"Eacute", 201}, {u"Ecirc", 202}, {u"Egrave", 200}, {u"Epsilon", 917},
    {u"Eta", 919}, {u"Euml", 203}, {u"Gamma", 915}, {u"Iacute", 205}, {u"Icirc", 206}, {u"Igrave", 204}, {u"Iota", 921},
    {u"Iuml", 207}, {u"Kappa", 922}, {u"Lambda", 923}, {u"Mu", 924}, {u"Ntilde", 209}, {u"Nu", 925}, {u"OElig", 338},
    {u"Oacute", 211}, {u"Ocirc", 212}, {u"Ograve", 210}, {u"Omega", 937}, {u"Omicron", 927}, {u"Oslash", 216},
    {u"Otilde", 213}, {u"Ouml", 214}, {u"Phi", 934}, {u"Pi", 928}, {u"Prime", 8243}, {u"Psi", 936}, {u"Rho", 929},
    {u"Scaron", 352}, {u"Sigma", 931}, {u"THORN", 222}, {u"Tau", 932}, {u"Theta", 920}, {u"Uacute", 218},
    {u"Ucirc", 219}, {u"Ugrave", 217}, {u"Upsilon", 933}, {u"Uuml", 220}, {u"Xi", 926}, {u"Yacute", 221},
    {u"Yuml", 376}, {u"Zeta", 918}, {u"aacute", 225}, {u"acirc", 226}, {u"acute", 180}, {u"aelig", 230},
    {u"agrave", 224}, {u"alefsym", 8501}, {u"alpha", 945}, {u"amp", 38}, {u"and", 8743}, {u"ang", 8736}, {u"apos", 39},
    {u"aring", 229}, {u"asymp", 8776}, {u"atilde", 227}, {u"auml", 228}, {u"bdquo", 8222}, {u"beta", 946},
    {u"brvbar", 166}, {u"bull", 8226}, {u"cap", 8745}, {u"ccedil", 231}, {u"cedil", 184}, {u"cent", 162}, {u"chi", 967},
    {u"circ", 710}, {u"clubs", 9827}, {u"cong", 8773}, {u"copy", 169}, {u"crarr", 8629}, {u"cup", 8746},
    {u"curren", 164}, {u"dArr", 8659}, {u"dagger", 8224}, {u"darr", 8595}, {u"deg", 176}, {u"delta", 948},
    {u"diams", 9830}, {u"divide", 247}, {u"eacute", 233}, {u"ecirc", 234}, {u"egrave", 232}, {u"empty", 8709},
    {u"emsp", 8195}, {u"ensp", 8194}, {u"epsilon", 949}, {u"equiv", 8801}, {u"eta", 951}, {u"eth", 240}, {u"euml", 235},
    {u"euro", 8364}, {u"exist", 8707}, {u"fnof", 402}, {u"forall", 8704}, {u"frac12", 189}, {u"frac14", 188},
    {u"frac34", 190}, {u"frasl", 8260}, {u"gamma", 947}, {u"ge", 8805}, {u"gt", 62}, {u"hArr", 8660}, {u"harr", 8596},
    {u"hearts", 9829}, {u"hellip", 8230}, {u"iacute", 237}, {u"icirc", 238}, {u"iexcl", 161}, {u"igrave", 236},
    {u"image", 8465}, {u"infin", 8734}, {u"int", 8747}, {u"iota", 953}, {u"iquest", 191}, {u"isin", 8712},
    {u"iuml", 239}, {u"kappa", 954}, {u"lArr", 8656}, {u"lambda", 955}, {u"lang", 9001}, {u"laquo", 171},
    {u"larr", 8592}, {u"lceil", 8968}, {u"ldquo", 8220}, {u"le", 8804}, {u"lfloor", 8970}, {u"lowast", 8727},
    {u"loz", 9674}, {u"lrm", 8206}, {u"lsaquo", 8249}, {u"lsquo", 8216}, {u"lt", 60}, {u"macr", 175}, {u"mdash", 8212},
    {u"micro", 181}, {u"middot", 183}, {u"minus", 8722}, {u"mu", 956}, {u"nabla", 8711}, {u"nbsp", 160},
    {u"ndash", 8211}, {u"ne", 8800}, {u"ni", 8715}, {u"not", 172}, {u"notin", 8713}, {u"nsub", 8836}, {u"ntilde", 241},
    {u"nu", 957}, {u"oacute", 243}, {u"ocirc", 244}, {u"oelig", 339}, {u"ograve", 242}, {u"oline", 8254},
    {u"omega", 969}, {u"omicron", 959}, {u"oplus", 8853}, {u"or", 8744}, {u"ordf", 170}, {u"ordm", 186},
    {u"oslash", 248}, {u"otilde", 245}, {u"otimes", 8855}, {u"ouml", 246}, {u"para", 182}, {u"part", 8706},
    {u"permil", 8240}, {u"perp", 8869}, {u"phi", 966}, {u"pi", 960}, {u"piv", 982}, {u"plusmn", 177}, {u"pound", 163},
    {u"prime", 8242}, {u"prod", 8719}, {u"prop", 8733}, {u"psi", 968}, {u"quot", 34}, {u"rArr", 8658}, {u"radic", 8730},
    {u"rang", 9002}, {u"raquo", 187}, {u"rarr", 8594}, {u"rceil", 8969}, {u"rdquo", 8221}, {u"real", 8476},
    {u"reg", 174}, {u"rfloor", 8971}, {u"rho", 961}, {u"rlm", 8207}, {u"rsaquo", 8250}, {u"rsquo", 8217},
    {u"sbquo", 8218}, {u"scaron", 353}, {u"sdot", 8901}, {u"sect", 167}, {u"shy", 173}, {u"sigma", 963},
    {u"sigmaf", 962}, {u"sim", 8764}, {u"spades", 9824}, {u"sub", 8834}, {u"sube", 8838}, {u"sum", 8721},
    {u"sup", 8835}, {u"sup1", 185}, {u"sup2", 178}, {u"sup3", 179}, {u"supe", 8839}, {u"szlig", 223}, {u"tau", 964},
    {u"there4", 8756}, {u"theta", 952}, {u"thetasym", 977}, {u"thinsp", 8201}, {u"thorn", 254}, {u"tilde", 732},
    {u"times", 215}, {u"trade", 8482}, {u"uArr", 8657}, {u"uacute", 250}, {u"uarr", 8593}, {u"ucirc", 251},
    {u"ugrave", 249}, {u"uml", 168}, {u"upsih", 978}, {u"upsilon", 965}, {u"uuml", 252}, {u"weierp", 8472},
    {u"xi", 958}, {u"yacute", 253}, {u"yen", 165}, {u"yuml", 255}, {u"zeta", 950}, {u"zwj", 8205}, {u"zwnj", 8204},
};
// clang-format on
static_assert(std::ranges::is_sorted(kEntities, {}, &Entity::Name));

/// Longer than any name or number that can be meant.
constexpr qsizetype kMaxReferenceLength = 16;

// Takes what follows the "#": "8364" and "x20AC" both give 8364, the euro sign.
std::optional<char32_t> FromNumber(QStringView digits)
{
    const bool hexadecimal = digits.startsWith('x', Qt::CaseInsensitive);
    // toUInt returns 0 for empty, malformed or too large input, so all of these are caught by the
    // test for 0 below.
    const char32_t code = hexadecimal ? digits.sliced(1).toUInt(nullptr, 16) : digits.toUInt();
    // Surrogates and values above 10FFFF are not characters on their own. Without this check
    // "&#xD83D;" would put half a pair into the text; as it is, the reference stays as written.
    if (code == 0 || code > QChar::LastValidCodePoint || QChar::isSurrogate(code))
        return std::nullopt;
    return code;
}

/// `reference` is what stands between "&" and ";".
std::optional<char32_t> Resolve(QStringView reference)
{
    if (reference.startsWith('#'))
        return FromNumber(reference.sliced(1));
    const std::u16string_view name(reference.utf16(), reference.size());
    // Gives the first name that is not less than the one sought, which may be another name or the
    // end of the table. "bogus" lands on "brvbar", and only the comparison below turns it down.
    // The search depends on the order that the static_assert checks.
    const auto* found = std::ranges::lower_bound(kEntities, name, {}, &Entity::Name);
    if (found == std::end(kEntities) || found->Name != name)
        return std::nullopt;
    return found->Character;
}

} // namespace

QString DecodeHtmlEntities(QStringView text)
{
    QString decoded;
    // Enough for the whole result, because a reference is longer than the one or two units that
    // replace it.
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The limited window keeps a text with many bare ampersands from being searched to its end
        // for each of them. The ";" must be among the next 16 units: for "&copy;" it is found at
        // 4, which is also the length of the name. An empty reference, "&;", gives 0 and is left
        // alone, as is a missing ";", which gives -1.
        const qsizetype length = text[i] == '&' ? text.mid(i + 1, kMaxReferenceLength).indexOf(';') : -1;
        if (const auto code = length > 0 ? Resolve(text.sliced(i + 1, length)) : std::nullopt) {
            // A code above FFFF becomes a surrogate pair here: "&#128512;" adds two units.
            decoded += QStringView(QChar::fromUcs4(*code));
            // With the loop's own increment this passes the "&", the name and the ";": for "&amp;"
            // at 0, i becomes 4 and then 5. The output is not scanned again, so "&amp;lt;" yields
            // "&lt;" and not "<".
            i += length + 1;
        } else {
            // Only this one character is copied, and the scan resumes right after it. In "&&lt;"
            // the first "&" fails with the reference "&lt", yet the second is still decoded,
            // giving "&<".
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace Brevant
