#include "common/text/Emoji.h"

#include <unicode/uchar.h>

namespace Brevant {
namespace {

bool IsRecommendedEmoji(const QString& text)
{
    return u_stringHasBinaryProperty(reinterpret_cast<const UChar*>(text.utf16()), int(text.size()), UCHAR_RGI_EMOJI);
}

} // namespace

bool IsSingleEmoji(const QString& text)
{
    // Keyboards differ in whether they send the selector that asks for the coloured form.
    constexpr QChar kEmojiSelector(0xFE0F);
    return IsRecommendedEmoji(text) || IsRecommendedEmoji(text + kEmojiSelector) ||
           IsRecommendedEmoji(QString(text).remove(kEmojiSelector));
}

} // namespace Brevant
