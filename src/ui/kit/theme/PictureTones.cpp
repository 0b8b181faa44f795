/*
 * Finds the darkest and lightest pixel of a background picture and keeps them for later calls. Of
 * looks into a table with one slot per picture and calls Read when the slot is empty. Read scales
 * the picture to its drawn width and compares the luminance of each pixel.
 */
#include "ui/kit/theme/PictureTones.h"

#include <QImage>
#include <QImageReader>
#include <array>
#include <cmath>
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
    // Also keeps the division below from dividing by zero. The default tones, black and white, are
    // the widest range there is.
    if (size.isEmpty())
        return {};
    // The height follows the proportions: 3840 by 2160 becomes 1920 by 1080.
    reader.setScaledSize(QSize(kDrawnWidth, kDrawnWidth * size.height() / size.width()));
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // Relative luminance, from a table of the channels' linear values.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> values{};
        for (size_t i = 0; i < values.size(); ++i) {
            const double c = double(i) / 255;
            values[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    const auto luminance = [](QRgb pixel) {
        return 0.2126 * linear[qRed(pixel)] + 0.7152 * linear[qGreen(pixel)] + 0.0722 * linear[qBlue(pixel)];
    };
    // Each starts at the opposite end, so that real pixels replace them.
    QRgb darkest = qRgb(255, 255, 255), lightest = qRgb(0, 0, 0);
    double least = luminance(darkest), most = luminance(lightest);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double l = luminance(line[x]);
            if (l < least) {
                least = l;
                darkest = line[x];
            }
            if (l > most) {
                most = l;
                lightest = line[x];
            }
        }
    }
    return {QColor(darkest), QColor(lightest)};
}

} // namespace

const PictureTones& PictureTones::Of(BackgroundPicture picture)
{
    // Sized by Flowers, so an enumerator placed after it would make at() throw. A failed reading
    // is kept too, as the default tones, and is not tried again.
    static std::array<std::optional<PictureTones>, size_t(BackgroundPicture::Flowers) + 1> read;
    std::optional<PictureTones>& tones = read.at(size_t(picture));
    if (!tones)
        tones = picture == BackgroundPicture::None ? PictureTones() : Read(picture);
    return *tones;
}

} // namespace Fennick
