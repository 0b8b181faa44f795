#pragma once

#include "ui/editor/SideActions.h"
#include "ui/editor/fields/AppointmentViewAppointment.h"

namespace Brevant {

/// The rules of the editor, without its window: opening, saving, leaving and the commands in between.
///
/// One command runs at a time, and another asked for meanwhile is dropped. A change is stored before the editor closes;
/// when storing fails the user is told, and the editor stays open as it was.
class AppointmentEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Brevant::AppointmentViewAppointment* appointment READ Appointment NOTIFY Opened)
    Q_PROPERTY(Brevant::SideActions* sideActions READ GetSideActions CONSTANT)
    Q_PROPERTY(bool isStoring MEMBER isStoring_ NOTIFY StoringChanged)

public:
    enum RecurrencyDeleteType { Occurrence, Series, SeriesFromThisInstance };
    Q_ENUM(RecurrencyDeleteType)

    explicit AppointmentEditor(IEditorPrompts& prompts) : prompts_(prompts), sideActions_(prompts) {}

    /// Opens a stored appointment or, with a null id, a new one. Call `Leave` first when the editor is open.
    QCoro::Task<> OpenAppointment(IAppointment appointment);
    bool IsOpen() const { return isOpen_; }
    /// Closes the editor, asking about unsaved changes first; false when it stays open.
    QCoro::Task<bool> Leave();

    /// It stays after closing, until the next one is opened.
    AppointmentViewAppointment* Appointment() const { return appointment_.get(); }
    SideActions* GetSideActions() { return &sideActions_; }

    Q_INVOKABLE void save();
    Q_INVOKABLE void back();
    /// `type` only counts for an occurrence.
    Q_INVOKABLE void deleteAppointment(Brevant::AppointmentEditor::RecurrencyDeleteType type = Occurrence);
    Q_INVOKABLE void openSeries();
    Q_INVOKABLE void openCopy();
    Q_INVOKABLE void share();
    Q_INVOKABLE void respond(Brevant::AppointmentViewAppointment::Answer answer);
    Q_INVOKABLE void mailDebugData();
    Q_INVOKABLE void showEmojiOptions() { Q_EMIT EmojiOptionsRequested(); }
    /// Whether a command is still running, perhaps waiting for an answer.
    bool IsBusy() const { return isBusy_; }

Q_SIGNALS:
    /// There is another `Appointment`; the editor may have been open already.
    void Opened();
    void Closed();
    void StoringChanged();
    void EmojiOptionsRequested();
    /// The editor has been used often enough to ask for a review of the application.
    void ReviewDue();

private:
    QCoro::Task<> Run(std::function<QCoro::Task<>()> command, QString name);
    QCoro::Task<> Open(IAppointment appointment);
    void Close(bool askForReview);
    void CheckReviewAppDialog();

    QCoro::Task<bool> Store(std::function<void()> change, QString failureKey);
    QCoro::Task<std::optional<IAppointment>> Save();
    QCoro::Task<> SaveAndClose();
    bool HasUnsavedChanges() const;
    QCoro::Task<bool> SettleChanges();
    QCoro::Task<bool> Confirm(QString questionKey, QString titleKey);
    QCoro::Task<bool> MayDropChanges(QString questionKey, QString titleKey);

    QCoro::Task<> Back();
    QCoro::Task<> Delete(RecurrencyDeleteType type);
    QCoro::Task<> OpenSeries();
    QCoro::Task<> OpenCopy();
    QCoro::Task<> Share();
    QCoro::Task<> RespondToInvitation(RsvpType response);

    IEditorPrompts& prompts_;
    SideActions sideActions_;
    std::unique_ptr<AppointmentViewAppointment> appointment_;
    bool isOpen_ = false;
    bool isBusy_ = false;
    bool isStoring_ = false;
};

} // namespace Brevant
