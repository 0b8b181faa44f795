#pragma once

#include "common/binding/BindableBase.h"
#include "common/errors/CallSite.h"

#include <QCoroTask>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

namespace Brevant {

/// One setting as a side bar shows it: a label, its choices or a switch, how it is read and stored, and what has to
/// follow a change. The side bar calls `Load` when it opens, which shows the stored value and writes nothing; only the
/// user changes it, through `choose` or `toggle`, and a choice equal to the stored one is neither written nor followed.
///
///     auto row = SettingRow::Switch("tglWeeknumbers", text, settings.ShowWeeknumbers);
///     row->Then([&page] { page.RestartAllViewsInstance(); });
class SettingRow : public BindableBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A side bar makes its rows")
    /// The control's object name.
    Q_PROPERTY(QString name MEMBER name_ CONSTANT)
    Q_PROPERTY(QString label MEMBER label_ CONSTANT)
    /// A heading over this row and those after it that share it, such as an account; empty for none.
    Q_PROPERTY(QString section MEMBER section_ NOTIFY sectionChanged)
    /// Whether the heading of its section stands above this row.
    Q_PROPERTY(bool sectionStart MEMBER sectionStart_ NOTIFY sectionChanged)
    Q_PROPERTY(bool isSwitch MEMBER isSwitch_ CONSTANT)
    Q_PROPERTY(QStringList choices MEMBER choices_ NOTIFY choicesChanged)
    /// A colour for each choice, or empty.
    Q_PROPERTY(QVariantList swatches MEMBER swatches_ NOTIFY choicesChanged)
    /// -1 when the stored value is none of the choices.
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool checked READ Checked NOTIFY currentIndexChanged)

public:
    /// The index of the stored value among the choices, or -1; a switch reads 1 for on.
    using Reader = std::function<int()>;
    using Writer = std::function<void(int index)>;
    /// Runs after a change has been stored. It must not use the row, which may be gone before it ends.
    using FollowUp = std::function<QCoro::Task<>(int index)>;

    static std::unique_ptr<SettingRow> Choice(QString name, QString label, QStringList choices, Reader read,
                                              Writer write);
    static std::unique_ptr<SettingRow> Switch(QString name, QString label, std::function<bool()> read,
                                              std::function<void(bool)> write);

    /// A choice among `values` of a setting, which may be a `Setting` or a `CachedSetting`.
    template <class Stored, class T>
    static std::unique_ptr<SettingRow> Choice(QString name, QString label, Stored& setting, std::vector<T> values,
                                              QStringList texts)
    {
        auto read = [&setting, values] {
            const auto found = std::ranges::find(values, setting());
            return found == values.end() ? -1 : int(found - values.begin());
        };
        auto write = [&setting, values](int index) { setting.Set(values.at(index)); };
        return Choice(std::move(name), std::move(label), std::move(texts), std::move(read), std::move(write));
    }

    template <class Stored>
    static std::unique_ptr<SettingRow> Switch(QString name, QString label, Stored& setting)
    {
        return Switch(
            std::move(name), std::move(label), [&setting] { return bool(setting()); },
            [&setting](bool on) { setting.Set(on); });
    }

    /// `showErrors` off, an error of the follow-up is only logged and reported.
    SettingRow& ThenAwait(FollowUp followUp, bool showErrors = true);
    SettingRow& Then(std::function<void()> followUp, bool showErrors = true);
    /// Only logs and reports an error of storing or of what follows.
    SettingRow& ReportingErrorsOnly();
    SettingRow& InSection(QString section);
    const QString& Section() const { return section_; }
    void SetSectionStart(bool start) { SetProperty(sectionStart_, start, &SettingRow::sectionChanged); }
    /// Writes and follows up even a choice that equals the stored one.
    SettingRow& EveryTime();

    /// Shows the stored value.
    void Load();
    /// Keeps the choice that the stored value makes.
    void SetChoices(QStringList choices, QVariantList swatches = {});
    void SetSwatches(QVariantList swatches);
    int CurrentIndex() const { return currentIndex_; }
    bool Checked() const { return currentIndex_ == 1; }

    /// The user's choice; an index that is no choice is ignored.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void toggle(bool on) { choose(on ? 1 : 0); }
    /// As `choose`, completing when the follow-up has.
    QCoro::Task<> Choose(int index);

Q_SIGNALS:
    void choicesChanged();
    void sectionChanged();
    void currentIndexChanged();

private:
    SettingRow(QString name, QString label, bool isSwitch, QStringList choices, Reader read, Writer write);

    QString name_;
    QString label_;
    QString section_;
    bool sectionStart_ = false;
    bool isSwitch_;
    QStringList choices_;
    QVariantList swatches_;
    int currentIndex_ = -1;
    Reader read_;
    Writer write_;
    FollowUp followUp_;
    bool showErrors_ = true;
    bool everyTime_ = false;
};

} // namespace Brevant
