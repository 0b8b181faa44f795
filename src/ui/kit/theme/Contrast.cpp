/*
 * Measures how strongly two colours differ by their relative luminance and derives colours from
 * that. WithContrast joins the parts: IsDark picks white or black as the goal, Mix steps towards
 * it, and ContrastRatio tells when to stop.
 */
#include "ui/kit/theme/Contrast.h"

#include <algorithm>
#include <cmath>

namespace Fennick {
namespace {

double Luminance(const QColor& color)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double ratio = (Luminance(a) + 0.05) / (Luminance(b) + 0.05);
    // The larger quotient is kept, so the order of the arguments does not matter.
    return std::max(ratio, 1 / ratio);
}

bool IsDark(const QColor& color)
{
    return ContrastRatio(color, Qt::white) > ContrastRatio(color, Qt::black);
}

QColor Mix(const QColor& from, const QColor& to, double amount)
{
    const auto between = [amount](int a, int b) { return qRound(std::lerp(a, b, amount)); };
    return {between(from.red(), to.red()), between(from.green(), to.green()), between(from.blue(), to.blue())};
}

QColor WithAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

QColor WithContrast(const QColor& color, const QColor& other, double ratio)
{
    constexpr int kSteps = 50;
    const QColor extreme = IsDark(other) ? Qt::white : Qt::black;
    // Step 0 is the colour itself, so one that already suffices keeps its tone. The last step is
    // 98 percent; after it the extreme is returned, even if that misses the ratio.
    for (int step = 0; step < kSteps; ++step) {
        if (const QColor mixed = Mix(color, extreme, double(step) / kSteps); ContrastRatio(mixed, other) >= ratio)
            return mixed;
    }
    return extreme;
}

} // namespace Fennick
