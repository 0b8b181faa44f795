#pragma once

#include "ui/kit/theme/ThemeSettingsHelper.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantList>

namespace Brevant {

/// The choices of the theming and first-start dialogs: the colours one by one, a background picture, or one of the
/// standard themes. Every choice is stored and applied at once; one equal to what is stored changes nothing.
class ThemingVM : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its dialogs make it")
    Q_PROPERTY(QVariantList colors READ Colors CONSTANT)
    /// "Hot pink", beside its swatch.
    Q_PROPERTY(QStringList colorNames READ ColorNames CONSTANT)
    Q_PROPERTY(QStringList textColors READ TextColors CONSTANT)
    Q_PROPERTY(QVariantList backgroundPictures READ BackgroundPictures CONSTANT)
    /// One map per standard theme, with the colours its preview paints.
    Q_PROPERTY(QVariantList standardThemes READ StandardThemePreviews CONSTANT)
    /// Per `Slot`: the index in `colors`, or for the two text slots in `textColors`; -1 for none.
    Q_PROPERTY(QList<int> selection READ Selection NOTIFY Changed)
    Q_PROPERTY(int selectedBackgroundPicture READ SelectedBackgroundPicture NOTIFY Changed)
    /// The standard theme that equals the choices, or -1.
    Q_PROPERTY(int checkedTheme READ CheckedTheme NOTIFY Changed)
    /// How the window departs from the choices so that its text can be read, a sentence each.
    /// While a standard theme is applied.
    Q_PROPERTY(bool inProgress READ InProgress NOTIFY Changed)

public:
    enum Slot {
        BackgroundColor,
        ChromeBackgroundColor,
        AppointmentBackgroundColor,
        HeaderTextColor,
        ThemeColor,
        SelectionColor,
        AppointmentTextColor,
        ChromeTextColor
    };
    Q_ENUM(Slot)

    explicit ThemingVM(Fennick::IMainPageHelper& mainPage, QObject* parent = nullptr);

    /// Reads the stored theme again.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void choose(Brevant::ThemingVM::Slot slot, int index);
    Q_INVOKABLE void chooseBackgroundPicture(int index);
    /// Completes when the theme has been applied; a second one asked for meanwhile is dropped.
    QCoro::Task<> ChangeStandardTheme(int index);
    Q_INVOKABLE void chooseStandardTheme(int index);
    /// Puts `ExportText` of the current theme on the clipboard.
    Q_INVOKABLE void exportTheme() const;
    /// Sends the usage event of the theme in use.
    Q_INVOKABLE void traceChosenTheme() const { Fennick::ThemeSettingsHelper::TraceChosenTheme(); }

    /// The theme as it is written in the table of standard themes.
    static QString ExportText(const Fennick::StandardTheme& theme);

    /// Whether a theme that could not be applied ends the application after its message, as the theming dialog
    /// has it. The first-start dialog only reports it.
    void SetFailuresAreFatal(bool fatal) { failuresAreFatal_ = fatal; }

Q_SIGNALS:
    void Changed();

private:
    QVariantList Colors() const;
    QStringList ColorNames() const;
    static QStringList TextColors();
    static QVariantList BackgroundPictures();
    static QVariantList StandardThemePreviews();
    QList<int> Selection() const;
    int SelectedBackgroundPicture() const { return int(current_.BackgroundPicture); }
    int CheckedTheme() const;
    bool InProgress() const { return inProgress_; }

    void Apply(const Fennick::StandardTheme& theme);

    Fennick::ThemeSettingsHelper helper_;
    const std::vector<QColor> colors_;
    Fennick::StandardTheme current_;
    bool inProgress_ = false;
    bool failuresAreFatal_ = true;
};

} // namespace Brevant
