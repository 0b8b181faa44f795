#pragma once

#include <QColor>

namespace Fennick {

/// The least contrast at which body text is comfortable to read (WCAG 2, level AA).
constexpr double kReadable = 4.5;

/// The WCAG contrast ratio of two opaque colours, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

/// Whether white stands out on the colour more than black does.
bool IsDark(const QColor& color);

/// The opaque colour `amount` (0 to 1) of the way from one to the other.
QColor Mix(const QColor& from, const QColor& to, double amount);

QColor WithAlpha(QColor color, double alpha);

/// `color`, made just as much lighter or darker as it takes to reach `ratio` against `other`.
QColor WithContrast(const QColor& color, const QColor& other, double ratio = kReadable);

} // namespace Fennick
