#include "ui/settings/theming/ThemingVM.h"

#include "common/async/Detached.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/locks/ReEntryLocker.h"
#include "common/text/Localizer.h"

#include <QClipboard>
#include <QCoroTimer>
#include <QGuiApplication>
#include <QVariantMap>

namespace Brevant {
namespace {

using Fennick::StandardTheme;
using QuillonColors::TextTheme;
using QuillonTheming::BackgroundPicture;

constexpr int kPictureCount = int(BackgroundPicture::Flowers) + 1;
constexpr TextTheme kTextThemes[] = {TextTheme::Light, TextTheme::Dark};

QColor& ColorOf(StandardTheme& theme, ThemingVM::Slot slot)
{
    auto& colors = theme.Colors;
    QColor* const slots[] = {&colors.BackgroundColor,
                             &colors.ChromeBackgroundColor,
                             &colors.AppointmentBackgroundColor,
                             &colors.HeaderTextColor,
                             &colors.ThemeColor,
                             &colors.SelectionColor};
    return *slots[slot];
}

QColor ColorIn(StandardTheme theme, ThemingVM::Slot slot)
{
    return ColorOf(theme, slot);
}

TextTheme& TextOf(StandardTheme& theme, ThemingVM::Slot slot)
{
    return slot == ThemingVM::AppointmentTextColor ? theme.Colors.AppointmentTextTheme : theme.Colors.ChromeTextTheme;
}

QString TextThemeName(TextTheme theme)
{
    return theme == TextTheme::Light ? "Light" : "Dark";
}

QColor TextBrush(TextTheme theme)
{
    return theme == TextTheme::Light ? QColor(Qt::white) : QColor(Qt::black);
}

/// The colour table by hue, each colour once: some have two names there.
std::vector<QColor> DistinctColors()
{
    std::vector<QColor> colors;
    for (const QColor& color : QuillonColors::GetSortedColorsByHue()) {
        if (std::ranges::find(colors, color.rgba(), &QColor::rgba) == colors.end())
            colors.push_back(color);
    }
    return colors;
}

QString ColorLine(const QString& name, const QColor& color)
{
    return QString("%1 = Color.FromArgb(255, %2, %3, %4),")
        .arg(name)
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue());
}

} // namespace

ThemingVM::ThemingVM(Fennick::IMainPageHelper& mainPage, QObject* parent)
    : QObject(parent), helper_(mainPage), colors_(DistinctColors())
{
    refresh();
}

void ThemingVM::refresh()
{
    current_ = Fennick::ThemeSettingsHelper::Stored();
    Q_EMIT Changed();
}

void ThemingVM::choose(Slot slot, int index)
{
    StandardTheme theme = current_;
    if (slot == AppointmentTextColor || slot == ChromeTextColor) {
        if (index < 0 || index >= int(std::size(kTextThemes)))
            return;
        TextOf(theme, slot) = kTextThemes[index];
    } else {
        if (index < 0 || index >= int(colors_.size()))
            return;
        ColorOf(theme, slot) = colors_[index];
    }
    Apply(theme);
}

void ThemingVM::chooseBackgroundPicture(int index)
{
    if (index < 0 || index >= kPictureCount)
        return;
    StandardTheme theme = current_;
    theme.BackgroundPicture = BackgroundPicture(index);
    Apply(theme);
}

void ThemingVM::Apply(const StandardTheme& theme)
{
    if (inProgress_)
        return;
    ReEntryLocker::ExecuteWithExceptionHandling(
        [&] {
            helper_.Change(theme);
            current_ = Fennick::ThemeSettingsHelper::Stored();
        },
        "ChangeTheme");
    Q_EMIT Changed();
}

void ThemingVM::chooseStandardTheme(int index)
{
    StartDetached(ChangeStandardTheme(index));
}

QCoro::Task<> ThemingVM::ChangeStandardTheme(int index)
{
    if (inProgress_ || index < 0 || index >= int(Fennick::StandardThemes().size()))
        co_return;
    inProgress_ = true;
    Q_EMIT Changed();
    // Lets the progress be drawn before the views are rebuilt.
    const QPointer alive(this);
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    if (!alive)
        co_return;
    try {
        helper_.Change(Fennick::StandardThemes()[index]);
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), failuresAreFatal_,
                                                      "themeButton_Checked");
    }
    current_ = Fennick::ThemeSettingsHelper::Stored();
    inProgress_ = false;
    Q_EMIT Changed();
}

void ThemingVM::exportTheme() const
{
    ReEntryLocker::ExecuteWithExceptionHandling([&] { QGuiApplication::clipboard()->setText(ExportText(current_)); },
                                                "btnExportTheme_Click");
}

QString ThemingVM::ExportText(const StandardTheme& theme)
{
    const auto& colors = theme.Colors;
    const QStringList lines = {
        "var Theme = new StandardTheme",
        "{",
        ColorLine("Color1", colors.BackgroundColor),
        ColorLine("Color2", colors.ChromeBackgroundColor),
        ColorLine("Color3", colors.AppointmentBackgroundColor),
        ColorLine("Color4", colors.HeaderTextColor),
        ColorLine("Color5", colors.ThemeColor),
        ColorLine("SelectionColor", colors.SelectionColor),
        "AppointmentTextColor = QuillonColors.TextTheme." + TextThemeName(colors.AppointmentTextTheme) + ",",
        "ChromeTextColor = QuillonColors.TextTheme." + TextThemeName(colors.ChromeTextTheme) + ",",
        "BackgroundPicture = QuillonTheming.BackgroundPicture." + EnumName(theme.BackgroundPicture),
        "};",
    };
    return lines.join('\n');
}

QVariantList ThemingVM::Colors() const
{
    QVariantList colors;
    for (const QColor& color : colors_)
        colors << color;
    return colors;
}

QStringList ThemingVM::ColorNames() const
{
    QStringList names;
    // Named by the code, so a colour of two names in the table is named once.
    for (const QColor& color : colors_) {
        names << Localizer::GetString(color.alpha() == 0 ? QString("ColorTransparent")
                                                         : "Color" + color.name().mid(1).toUpper());
    }
    return names;
}

QStringList ThemingVM::TextColors()
{
    return {Localizer::GetString("TextColorLight"), Localizer::GetString("TextColorDark")};
}

QVariantList ThemingVM::BackgroundPictures()
{
    QVariantList pictures;
    for (int value = 0; value < kPictureCount; ++value) {
        const auto picture = BackgroundPicture(value);
        pictures << QVariantMap{{"uri", QuillonTheming::GetBackgroundUri(picture)},
                                {"name", Localizer::GetString("BackgroundPicture" + EnumName(picture))}};
    }
    return pictures;
}

QVariantList ThemingVM::StandardThemePreviews()
{
    QVariantList themes;
    for (const StandardTheme& theme : Fennick::StandardThemes()) {
        const auto& colors = theme.Colors;
        themes << QVariantMap{
            {"background", colors.BackgroundColor},
            {"chrome", colors.ChromeBackgroundColor},
            {"appointmentBackground", colors.AppointmentBackgroundColor},
            {"headerText", colors.HeaderTextColor},
            {"themeColor", colors.ThemeColor},
            {"chromeText", TextBrush(colors.ChromeTextTheme)},
            {"appointmentText", TextBrush(colors.AppointmentTextTheme)},
            {"picture", QuillonTheming::GetBackgroundUri(theme.BackgroundPicture)},
        };
    }
    return themes;
}

QList<int> ThemingVM::Selection() const
{
    QList<int> selection;
    for (const Slot slot : {BackgroundColor, ChromeBackgroundColor, AppointmentBackgroundColor, HeaderTextColor,
                            ThemeColor, SelectionColor}) {
        const QRgb wanted = ColorIn(current_, slot).rgba();
        const auto found = std::ranges::find(colors_, wanted, &QColor::rgba);
        selection << (found == colors_.end() ? -1 : int(found - colors_.begin()));
    }
    for (const TextTheme text : {current_.Colors.AppointmentTextTheme, current_.Colors.ChromeTextTheme})
        selection << int(std::ranges::find(kTextThemes, text) - std::begin(kTextThemes));
    return selection;
}

int ThemingVM::CheckedTheme() const
{
    return Fennick::TryGetStandardTheme(current_).value_or(-1);
}

} // namespace Brevant
