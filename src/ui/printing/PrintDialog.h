#pragma once

#include "ui/kit/pickers/DateField.h"
#include "ui/kit/screens/Screen.h"
#include "viewmodels/ApplicationViewType.h"

namespace Brevant {

/// Asks which view to print and over which days, then opens the print window.
class PrintDialog : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Among day, week, month, year and list, in that order.
    Q_PROPERTY(int viewIndex MEMBER viewIndex_ NOTIFY changed)
    Q_PROPERTY(bool isPreparing MEMBER isPreparing_ NOTIFY changed)
    Q_PROPERTY(Fennick::DateField* datePickerFrom READ DatePickerFrom CONSTANT)
    Q_PROPERTY(Fennick::DateField* datePickerTo READ DatePickerTo CONSTANT)

public:
    PrintDialog(ApplicationViewType view, DateTime start, DateTime end);

    Fennick::DateField* DatePickerFrom() { return from_; }
    Fennick::DateField* DatePickerTo() { return to_; }

    Q_INVOKABLE void printPreview();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> PrintPreview();
    QCoro::Task<> OpenPrintWindow();
    void SetPreparing(bool isPreparing);

    int viewIndex_;
    bool isPreparing_ = false;
    // Children, so that they outlive the view.
    Fennick::DateField* const from_ = new Fennick::DateField(this);
    Fennick::DateField* const to_ = new Fennick::DateField(this);
};

} // namespace Brevant
