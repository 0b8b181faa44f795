#pragma once

#include "ui/kit/screens/Screen.h"
#include "viewmodels/settings/SettingRow.h"

#include <QVariantList>
#include <functional>

namespace Brevant {

/// A settings side bar: a title, entries that lead on, and rows of settings. It stands at the right edge of the
/// window over its full height. Nothing is written when it opens; `Load` shows the stored values.
class SettingsSideBar : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The side-bar manager opens them")
    Q_PROPERTY(QString headerText MEMBER headerText_ CONSTANT)
    Q_PROPERTY(bool backButtonVisible MEMBER backButtonVisible_ CONSTANT)
    /// For each a `name`, its `text`, an `icon` and whether it `leadsOn` to another side bar.
    Q_PROPERTY(QVariantList entries READ Entries CONSTANT)
    /// The `SettingRow`s.
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)

public:
    /// The width of every side bar.
    static constexpr int kSettingsWidth = 346;

    explicit SettingsSideBar(const QString& headerKey, const QString& view = "SettingsSideBarView");

    /// Reads what the rows show; those that need the store are filled in afterwards.
    virtual QCoro::Task<> Load();
    /// `Load`, showing an error instead of passing it on.
    QCoro::Task<> LoadShowingErrors();

    Q_INVOKABLE void activate(const QString& entry);

    /// The row with that name, or null.
    SettingRow* Row(const QString& name) const;

Q_SIGNALS:
    void rowsChanged();

protected:
    enum class Leaving { Stays, ClosesFirst };

    void AddEntry(const QString& name, const QString& textKey, const QString& icon, Leaving leaving,
                  std::function<void()> action);
    SettingRow& AddRow(std::unique_ptr<SettingRow> row);
    void ClearRows();
    const std::vector<std::unique_ptr<SettingRow>>& AllRows() const { return rows_; }
    void SetBackButtonVisible(bool visible) { backButtonVisible_ = visible; }

private:
    struct Entry
    {
        QString Name;
        QString Text;
        QString Icon;
        Leaving Leaves;
        std::function<void()> Action;
    };

    QVariantList Entries() const;
    QVariantList Rows() const;

    QString headerText_;
    bool backButtonVisible_ = true;
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<SettingRow>> rows_;
};

} // namespace Brevant
