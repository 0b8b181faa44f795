#include "ui/kit/theme/PictureTones.h"

#include <QImage>
#include <QImageReader>
#include <array>
#include <optional>

namespace Fennick {
namespace {

using Brevant::QuillonTheming::BackgroundPicture;

/// The window draws a picture this wide and scales that, which blends its pixels but makes none darker or lighter.
constexpr int kDrawnWidth = 1920;

PictureTones Read(BackgroundPicture picture)
{
    QImageReader reader(":" + Brevant::QuillonTheming::GetBackgroundUri(picture).path());
    const QSize size = reader.size();
    if (size.isEmpty())
        return {};
    reader.setScaledSize(QSize(kDrawnWidth, kDrawnWidth * size.height() / size.width()));
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return {};
    std::array<int, 3> least{255, 255, 255}, most{0, 0, 0};
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const std::array<int, 3> channels{qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            for (size_t c = 0; c < channels.size(); ++c) {
                least[c] = std::min(least[c], channels[c]);
                most[c] = std::max(most[c], channels[c]);
            }
        }
    }
    return {QColor(least[0], least[1], least[2]), QColor(most[0], most[1], most[2])};
}

} // namespace

const PictureTones& PictureTones::Of(BackgroundPicture picture)
{
    static std::array<std::optional<PictureTones>, size_t(BackgroundPicture::Flowers) + 1> read;
    std::optional<PictureTones>& tones = read.at(size_t(picture));
    if (!tones)
        tones = picture == BackgroundPicture::None ? PictureTones() : Read(picture);
    return *tones;
}

} // namespace Fennick
