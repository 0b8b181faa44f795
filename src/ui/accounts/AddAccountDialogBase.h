#pragma once

#include "common/logging/AnalyticsNames.h"
#include "ui/kit/screens/Screen.h"

namespace Brevant {

/// One of the four steps of adding an account. Its view derives from AccountStepDialog.qml.
class AddAccountDialogBase : public Fennick::Screen
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int stepNumber MEMBER stepNumber_ CONSTANT)

public:
    /// `None` is for a dialog that serves a stored account, and so stands alone.
    enum class Step { None, Choose, Connect, SetUp, Done };

    /// Closes at once, for the dialog that takes its place.
    void MakeWay();

protected:
    AddAccountDialogBase(const QString& view, Step step, AnalyticsViewName viewName);

private:
    int stepNumber_;
};

} // namespace Brevant
