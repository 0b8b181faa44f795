#include "ui/settings/sidebars/SettingsSideBar.h"

#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/text/Localizer.h"

namespace Brevant {

SettingsSideBar::SettingsSideBar(const QString& headerKey, const QString& view)
    : Screen(Fennick::QmlFile("Quillon.Settings", view)), headerText_(Localizer::GetString(headerKey))
{
}

QCoro::Task<> SettingsSideBar::Load()
{
    const SettingRow* previous = nullptr;
    for (const auto& row : rows_) {
        row->SetSectionStart(!row->Section().isEmpty() && (!previous || previous->Section() != row->Section()));
        previous = row.get();
        row->Load();
    }
    co_return;
}

QCoro::Task<> SettingsSideBar::LoadShowingErrors()
{
    const CallSite site(QString(metaObject()->className()).section("::", -1) + "_Loaded");
    try {
        co_await Load();
    } catch (const OperationCanceledException&) {
        // It closed before the store had answered.
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), true, site);
    }
}

void SettingsSideBar::activate(const QString& entry)
{
    try {
        const auto found = std::ranges::find(entries_, entry, &Entry::Name);
        if (found == entries_.end())
            return;
        // Copied: closing may be the end of this side bar.
        const std::function<void()> action = found->Action;
        if (found->Leaves == Leaving::ClosesFirst)
            close();
        action();
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, true, CallSite(entry + "_Click"));
    }
}

SettingRow* SettingsSideBar::Row(const QString& name) const
{
    const auto found = std::ranges::find_if(rows_, [&](const auto& row) { return row->objectName() == name; });
    return found == rows_.end() ? nullptr : found->get();
}

void SettingsSideBar::AddEntry(const QString& name, const QString& textKey, const QString& icon, Leaving leaving,
                               std::function<void()> action)
{
    entries_.push_back({name, Localizer::GetString(textKey), icon, leaving, std::move(action)});
}

SettingRow& SettingsSideBar::AddRow(std::unique_ptr<SettingRow> row)
{
    row->setObjectName(row->property("name").toString());
    rows_.push_back(std::move(row));
    Q_EMIT rowsChanged();
    return *rows_.back();
}

void SettingsSideBar::ClearRows()
{
    // Later, so that the view has let go of them first.
    for (auto& row : std::exchange(rows_, {}))
        row.release()->deleteLater();
    Q_EMIT rowsChanged();
}

QVariantList SettingsSideBar::Entries() const
{
    QVariantList entries;
    for (const Entry& entry : entries_) {
        entries.push_back(QVariantMap{{"name", entry.Name},
                                      {"text", entry.Text},
                                      {"icon", entry.Icon},
                                      {"leadsOn", entry.Leaves == Leaving::ClosesFirst}});
    }
    return entries;
}

QVariantList SettingsSideBar::Rows() const
{
    QVariantList rows;
    for (const auto& row : rows_)
        rows.push_back(QVariant::fromValue(row.get()));
    return rows;
}

} // namespace Brevant
