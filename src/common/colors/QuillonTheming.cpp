#include "common/colors/QuillonTheming.h"

namespace Brevant::QuillonTheming {

QUrl GetBackgroundUri(BackgroundPicture picture)
{
    return picture == BackgroundPicture::None ? QUrl() : QUrl("qrc:/backgrounds/" + EnumName(picture) + ".svg");
}

BackgroundPicture ParseBackground(const QString& name)
{
    return ParseEnum<BackgroundPicture>(name).value_or(BackgroundPicture::None);
}

} // namespace Brevant::QuillonTheming
