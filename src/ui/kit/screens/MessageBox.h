#pragma once

#include "ui/kit/screens/Screen.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace Fennick {

/// The view model behind `QuillonMessageDialog`, which shows each box as soon as it has made it, in the newest window.
class MessageBox : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown through QuillonMessageDialog")
    Q_PROPERTY(QString content MEMBER content_ CONSTANT)
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QStringList buttons MEMBER buttons_ CONSTANT)

public:
    MessageBox(QString content, QString title, QStringList buttons);
    ~MessageBox() override;

    std::optional<int> Choice() const { return choice_; }

    /// Ends every box that `host` shows as Escape does, and calls `then` once the last of them is gone and whoever
    /// waited for it has gone on. False, calling nothing, when it shows none.
    static bool DismissAll(ScreenHost& host, std::function<void()> then);

    Q_INVOKABLE void choose(int index)
    {
        if (IsOpen())
            choice_ = index;
        close();
    }

private:
    QString content_;
    QString title_;
    QStringList buttons_;
    std::optional<int> choice_;
};

} // namespace Fennick
