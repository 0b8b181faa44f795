#pragma once

#include "common/serialization/EnumNames.h"

#include <QUrl>

namespace Brevant::QuillonTheming {

QUILLON_NAMED_ENUM(BackgroundPicture, None, CherryBlossom, Water, Temple, Turtle, Surfer, Frog, Dandelions, Impala,
                   Autumn, Glitter, Clock, Bridge, Planet, Flowers)

/// "qrc:/backgrounds/Water.svg"; empty for `None`. One drawing serves every shape of window.
QUrl GetBackgroundUri(BackgroundPicture picture);

/// The picture of exactly that name, otherwise `None`.
BackgroundPicture ParseBackground(const QString& name);

} // namespace Brevant::QuillonTheming
