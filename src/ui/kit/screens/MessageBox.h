#pragma once

#include "ui/kit/screens/Screen.h"

#include <QStringList>
#include <optional>

namespace Fennick {

/// The view model behind `QuillonMessageDialog`.
class MessageBox : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown through QuillonMessageDialog")
    Q_PROPERTY(QString content MEMBER content_ CONSTANT)
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QStringList buttons MEMBER buttons_ CONSTANT)

public:
    MessageBox(QString content, QString title, QStringList buttons)
        : Screen(QmlFile("Fennick", "MessageBoxView")),
          content_(std::move(content)),
          title_(std::move(title)),
          buttons_(std::move(buttons))
    {
    }

    std::optional<int> Choice() const { return choice_; }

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
