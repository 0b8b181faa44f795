#include "viewmodels/settings/SettingRow.h"

#include "common/async/Detached.h"
#include "common/errors/GlobalExceptionHandler.h"

#include <QPointer>

namespace Brevant {

SettingRow::SettingRow(QString name, QString label, bool isSwitch, QStringList choices, Reader read, Writer write)
    : name_(std::move(name)),
      label_(std::move(label)),
      isSwitch_(isSwitch),
      choices_(std::move(choices)),
      read_(std::move(read)),
      write_(std::move(write))
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

std::unique_ptr<SettingRow> SettingRow::Choice(QString name, QString label, QStringList choices, Reader read,
                                               Writer write)
{
    return std::unique_ptr<SettingRow>(new SettingRow(std::move(name), std::move(label), false, std::move(choices),
                                                      std::move(read), std::move(write)));
}

std::unique_ptr<SettingRow> SettingRow::Switch(QString name, QString label, std::function<bool()> read,
                                               std::function<void(bool)> write)
{
    return std::unique_ptr<SettingRow>(new SettingRow(
        std::move(name), std::move(label), true, {}, [read = std::move(read)] { return read() ? 1 : 0; },
        [write = std::move(write)](int index) { write(index == 1); }));
}

SettingRow& SettingRow::ThenAwait(FollowUp followUp, bool showErrors)
{
    followUp_ = std::move(followUp);
    showErrors_ = showErrors;
    return *this;
}

SettingRow& SettingRow::Then(std::function<void()> followUp, bool showErrors)
{
    return ThenAwait(
        [followUp = std::move(followUp)](int) -> QCoro::Task<> {
            followUp();
            co_return;
        },
        showErrors);
}

SettingRow& SettingRow::ReportingErrorsOnly()
{
    showErrors_ = false;
    return *this;
}

SettingRow& SettingRow::InSection(QString section)
{
    SetProperty(section_, std::move(section), &SettingRow::sectionChanged);
    return *this;
}

SettingRow& SettingRow::EveryTime()
{
    everyTime_ = true;
    return *this;
}

void SettingRow::Load()
{
    SetProperty(currentIndex_, read_(), &SettingRow::currentIndexChanged);
}

void SettingRow::SetChoices(QStringList choices, QVariantList swatches)
{
    choices_ = std::move(choices);
    swatches_ = std::move(swatches);
    Q_EMIT choicesChanged();
    // A control that is given new choices forgets its current one.
    currentIndex_ = read_();
    Q_EMIT currentIndexChanged();
}

void SettingRow::SetSwatches(QVariantList swatches)
{
    SetProperty(swatches_, std::move(swatches), &SettingRow::choicesChanged);
}

void SettingRow::choose(int index)
{
    StartDetached(Choose(index));
}

QCoro::Task<> SettingRow::Choose(int index)
{
    // Copied: closing the side bar takes the row with it, while the follow-up may still be running.
    const CallSite site(name_);
    const bool showErrors = showErrors_;
    const QPointer<SettingRow> alive(this);
    FollowUp followUp;
    try {
        if (index < -1 || index >= (isSwitch_ ? 2 : int(choices_.size())))
            co_return;
        if (!everyTime_ && read_() == index) {
            SetProperty(currentIndex_, index, &SettingRow::currentIndexChanged);
            co_return;
        }
        write_(index);
        // What is stored, which for a row whose follow-up stores the value is still the old one.
        SetProperty(currentIndex_, read_(), &SettingRow::currentIndexChanged);
        followUp = followUp_;
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), showErrors, site);
        // The control shows the stored value again.
        Q_EMIT currentIndexChanged();
        co_return;
    }
    try {
        if (followUp)
            co_await followUp(index);
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), showErrors, site);
    }
    // The follow-up may have stored the value, or failed before it could.
    try {
        if (alive)
            Load();
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), showErrors, site);
    }
}

} // namespace Brevant
