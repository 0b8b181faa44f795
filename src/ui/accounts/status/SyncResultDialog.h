#pragma once

#include "model/sync/SyncResult.h"
#include "ui/kit/screens/Screen.h"

#include <QVariantList>

namespace Brevant {

/// What a synchronisation changed, every error it met, and then what it has to tell besides.
class SyncResultDialog : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SyncProgress shows it")
    Q_PROPERTY(bool succeeded MEMBER succeeded_ CONSTANT)
    Q_PROPERTY(QString resultText MEMBER resultText_ CONSTANT)
    Q_PROPERTY(int added MEMBER added_ CONSTANT)
    Q_PROPERTY(int updated MEMBER updated_ CONSTANT)
    Q_PROPERTY(int deleted MEMBER deleted_ CONSTANT)
    /// For each the `step` that failed and its `message`, then the same for each message that is no error.
    Q_PROPERTY(QVariantList errors READ Errors CONSTANT)
    Q_PROPERTY(QString errorsTitle MEMBER errorsTitle_ CONSTANT)

public:
    explicit SyncResultDialog(const AllSyncResults& results);

    Q_INVOKABLE void viewDetails(int error);

private:
    QVariantList Errors() const;

    bool succeeded_;
    QString resultText_;
    int added_;
    int updated_;
    int deleted_;
    std::vector<SyncResultError> errors_;
    QString errorsTitle_;
};

/// One error in full, to read or to copy into a request for help.
class SyncResultErrorDialog : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SyncResultDialog shows it")
    Q_PROPERTY(QString syncResultName READ SyncResultName CONSTANT)
    Q_PROPERTY(QString errorMessage READ ErrorMessage CONSTANT)
    Q_PROPERTY(QString details READ Details CONSTANT)

public:
    explicit SyncResultErrorDialog(SyncResultError error);

    /// False when there is no clipboard.
    Q_INVOKABLE bool copy() const;

private:
    QString SyncResultName() const { return error_.SyncResultName; }
    QString ErrorMessage() const { return error_.ErrorMessage; }
    QString Details() const { return error_.Details; }

    const SyncResultError error_;
};

} // namespace Brevant
