/*
 * Offers a computed palette and fixed measures to QML as properties of one singleton. The colour
 * properties read the fields inherited from ThemePalette directly, so replacing that base part
 * changes them together, and their shared signal Changed makes bindings read them again. The
 * measures are compile-time constants and need no signal. C++ code reaches the object through
 * Instance and QML through create, and both get the same one.
 */
#pragma once

#include "common/colors/QuillonTheming.h"
#include "ui/kit/theme/ThemePalette.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace Fennick {

/// Every colour, distance and text size of the screens. It follows `QuillonColors`; `ThemePalette` says what each
/// colour is for.
class Theme : public QObject, private ThemePalette
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor background MEMBER Background NOTIFY Changed)
    Q_PROPERTY(QColor headerText MEMBER HeaderText NOTIFY Changed)
    Q_PROPERTY(QColor headerTextSecondary MEMBER HeaderTextSecondary NOTIFY Changed)
    Q_PROPERTY(QColor headerTextChosen MEMBER HeaderTextChosen NOTIFY Changed)
    Q_PROPERTY(QColor headerTag MEMBER HeaderTag NOTIFY Changed)
    Q_PROPERTY(QColor pictureVeil MEMBER PictureVeil NOTIFY Changed)
    Q_PROPERTY(QColor chrome MEMBER Chrome NOTIFY Changed)
    Q_PROPERTY(QColor chromeText MEMBER ChromeText NOTIFY Changed)
    Q_PROPERTY(QColor chromeTextSecondary MEMBER ChromeTextSecondary NOTIFY Changed)
    Q_PROPERTY(QColor chromeCurrent MEMBER ChromeCurrent NOTIFY Changed)
    Q_PROPERTY(QColor chromeAccent MEMBER ChromeAccent NOTIFY Changed)
    Q_PROPERTY(QColor chromeAccentText MEMBER ChromeAccentText NOTIFY Changed)
    Q_PROPERTY(QColor cell MEMBER Cell NOTIFY Changed)
    Q_PROPERTY(QColor cellSeen MEMBER CellSeen NOTIFY Changed)
    Q_PROPERTY(QColor cellMuted MEMBER CellMuted NOTIFY Changed)
    Q_PROPERTY(QColor cellText MEMBER CellText NOTIFY Changed)
    Q_PROPERTY(QColor cellTextSecondary MEMBER CellTextSecondary NOTIFY Changed)
    Q_PROPERTY(QColor cellHover MEMBER CellHover NOTIFY Changed)
    Q_PROPERTY(QColor gridLine MEMBER GridLine NOTIFY Changed)
    Q_PROPERTY(QColor appointmentText MEMBER AppointmentText NOTIFY Changed)
    Q_PROPERTY(QColor appointmentTextSecondary MEMBER AppointmentTextSecondary NOTIFY Changed)
    Q_PROPERTY(bool appointmentTextOnCell MEMBER AppointmentTextOnCell NOTIFY Changed)
    Q_PROPERTY(QColor selection MEMBER Selection NOTIFY Changed)
    Q_PROPERTY(QColor selectionText MEMBER SelectionText NOTIFY Changed)
    Q_PROPERTY(QColor selectionSoft MEMBER SelectionSoft NOTIFY Changed)
    Q_PROPERTY(QColor cellTextSelected MEMBER CellTextSelected NOTIFY Changed)
    Q_PROPERTY(QColor headerTextSelected MEMBER HeaderTextSelected NOTIFY Changed)
    Q_PROPERTY(QColor surfaceSelectionText MEMBER SurfaceSelectionText NOTIFY Changed)
    Q_PROPERTY(QColor surfaceSelectionSoft MEMBER SurfaceSelectionSoft NOTIFY Changed)
    Q_PROPERTY(QColor surfaceTextSelected MEMBER SurfaceTextSelected NOTIFY Changed)
    Q_PROPERTY(QColor surface MEMBER Surface NOTIFY Changed)
    Q_PROPERTY(QColor text MEMBER Text NOTIFY Changed)
    Q_PROPERTY(QColor textSecondary MEMBER TextSecondary NOTIFY Changed)
    Q_PROPERTY(QColor border MEMBER Border NOTIFY Changed)
    Q_PROPERTY(QColor hover MEMBER Hover NOTIFY Changed)
    Q_PROPERTY(QColor pressed MEMBER Pressed NOTIFY Changed)
    Q_PROPERTY(QColor field MEMBER Field NOTIFY Changed)
    Q_PROPERTY(QColor fieldBorder MEMBER FieldBorder NOTIFY Changed)
    Q_PROPERTY(QColor scrim MEMBER Scrim NOTIFY Changed)
    Q_PROPERTY(QColor accent MEMBER Accent NOTIFY Changed)
    Q_PROPERTY(QColor accentText MEMBER AccentText NOTIFY Changed)
    Q_PROPERTY(QColor accentInk MEMBER AccentInk NOTIFY Changed)
    Q_PROPERTY(QColor dangerText MEMBER DangerText NOTIFY Changed)
    Q_PROPERTY(QColor danger MEMBER Danger NOTIFY Changed)
    Q_PROPERTY(QColor warning MEMBER Warning NOTIFY Changed)
    Q_PROPERTY(QColor success MEMBER Success NOTIFY Changed)
    Q_PROPERTY(bool dark MEMBER Dark NOTIFY Changed)
    Q_PROPERTY(QUrl picture READ PictureUrl NOTIFY Changed)
    Q_PROPERTY(double pictureOpacity MEMBER kPictureOpacity CONSTANT)
    Q_PROPERTY(int duration READ Duration NOTIFY Changed)
    Q_PROPERTY(int spaceXs MEMBER kSpaceXs CONSTANT)
    Q_PROPERTY(int spaceS MEMBER kSpaceS CONSTANT)
    Q_PROPERTY(int spaceM MEMBER kSpaceM CONSTANT)
    Q_PROPERTY(int spaceL MEMBER kSpaceL CONSTANT)
    Q_PROPERTY(int spaceXl MEMBER kSpaceXl CONSTANT)
    Q_PROPERTY(int spaceXxl MEMBER kSpaceXxl CONSTANT)
    Q_PROPERTY(int radiusS MEMBER kRadiusS CONSTANT)
    Q_PROPERTY(int radiusM MEMBER kRadiusM CONSTANT)
    Q_PROPERTY(int radiusL MEMBER kRadiusL CONSTANT)
    Q_PROPERTY(int radiusXl MEMBER kRadiusXl CONSTANT)
    Q_PROPERTY(int fontTiny MEMBER kFontTiny CONSTANT)
    Q_PROPERTY(int fontCaption MEMBER kFontCaption CONSTANT)
    Q_PROPERTY(int fontBody MEMBER kFontBody CONSTANT)
    Q_PROPERTY(int fontSubtitle MEMBER kFontSubtitle CONSTANT)
    Q_PROPERTY(int fontTitle MEMBER kFontTitle CONSTANT)
    Q_PROPERTY(int fontDisplay MEMBER kFontDisplay CONSTANT)
    Q_PROPERTY(int controlHeight MEMBER kControlHeight CONSTANT)
    Q_PROPERTY(int titlesHeight MEMBER kTitlesHeight CONSTANT)
    Q_PROPERTY(int iconSize MEMBER kIconSize CONSTANT)
    Q_PROPERTY(int iconSizeLarge MEMBER kIconSizeLarge CONSTANT)
    Q_PROPERTY(int narrowWidth MEMBER kNarrowWidth CONSTANT)
    Q_PROPERTY(QString fontFamily READ FontFamily CONSTANT)
    Q_PROPERTY(double disabledOpacity MEMBER kDisabledOpacity CONSTANT)

public:
    /// The spacing scale.
    static constexpr int kSpaceXs = 4, kSpaceS = 8, kSpaceM = 12, kSpaceL = 16, kSpaceXl = 24, kSpaceXxl = 32;
    /// Corners: bars, controls, cards, dialogs.
    static constexpr int kRadiusS = 5, kRadiusM = 8, kRadiusL = 12, kRadiusXl = 16;
    /// The type scale, as pixel sizes.
    static constexpr int kFontTiny = 11, kFontCaption = 12, kFontBody = 14, kFontSubtitle = 16, kFontTitle = 20,
                         kFontDisplay = 28;
    // The control height also feeds kTitlesHeight, 36 + 16 = 52, so changing it resizes that band
    // as well.
    static constexpr int kControlHeight = 36, kIconSize = 16, kIconSizeLarge = 18;
    /// The band of titles and buttons at the top of a view, on what lies behind the views.
    static constexpr int kTitlesHeight = kControlHeight + kSpaceL;
    /// Below this width the window uses its narrow layout.
    static constexpr int kNarrowWidth = 600;
    static constexpr double kDisabledOpacity = 0.45;

    // Creates the theme on the first call. The constructor derives the palette at once, so callers
    // never see it unfilled.
    static Theme& Instance();
    // The factory that QML calls for a singleton. It ignores the engines passed to it, because
    // each engine is given the same object, which C++ keeps.
    static Theme* create(QQmlEngine*, QJSEngine*);

    // The inheritance is private, so outside code cannot convert a Theme to its palette and asks
    // here instead. The reference is to the live base part, which Derive overwrites in place; copy
    // it to keep the colours of one moment.
    const ThemePalette& Palette() const { return *this; }
    // Static, so that ScreenHost can set the application's font without creating the theme first.
    static QString FontFamily() { return "Inter"; }

    QUrl PictureUrl() const;
    // Derives the palette again, because its colours depend on the tones of the picture as well.
    // The first use of a picture reads its pixels, which takes longer than later uses. Changed is
    // emitted even when the picture stays the same.
    void SetBackgroundPicture(Brevant::QuillonTheming::BackgroundPicture picture);

    /// The length of every animation in milliseconds.
    int Duration() const { return animated_ ? 150 : 0; }
    // Leaves the palette as it is but emits the shared Changed, so bindings to colours are
    // evaluated again along with those to the duration.
    void SetAnimated(bool animated);

    /// Black or white, whichever reads well on the colour.
    Q_INVOKABLE QColor textOn(const QColor& ground) const;
    /// A calendar's colour as the ground for `text`, lightened or darkened until that reads well.
    Q_INVOKABLE QColor groundFor(const QColor& text, const QColor& color) const;

Q_SIGNALS:
    // Serves the palette, the picture and the duration alike. Bindings may read the properties
    // back while it is being emitted, so the new values have to be in place first.
    void Changed();

private:
    // Private, so that Instance stays the one place that creates a theme. A public default
    // constructor would also let QML make an object of its own, which SetBackgroundPicture and
    // SetAnimated on the shared one would not reach.
    Theme();

    // Computes the whole palette from the current colours and picture rather than adjusting single
    // fields. Whatever else the palette comes to depend on has to call this when it changes.
    void Derive();

    // While this is None, the palette is derived without any picture tones.
    Brevant::QuillonTheming::BackgroundPicture picture_ = Brevant::QuillonTheming::BackgroundPicture::None;
    bool animated_ = true;
    // Declared last, so picture_ and animated_ already have their values when the subscription is
    // made, and the callback it holds can read them. It is also made before the constructor's own
    // call of Derive.
    Brevant::EventSubscription colorsChanged_;
};

} // namespace Fennick
