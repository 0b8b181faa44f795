#pragma once

#include "ui/kit/screens/Screen.h"
#include "ui/settings/emoji/SelectEmojiDialogVM.h"

#include <QVariantList>

namespace Brevant {

/// Picks one emoji from all of them, a group at a time. Closing it without a pick changes nothing.
class SelectEmojiDialog : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The emoji settings open it")
    /// One map per group: its key, name, emoji and the emoji it holds.
    Q_PROPERTY(QVariantList groups READ Groups CONSTANT)

public:
    /// `afterSelect` runs after a pick has been handed on; it may be empty.
    SelectEmojiDialog(SelectEmojiDialogVM viewModel, std::function<void()> afterSelect);

    /// Hands the emoji on, runs the action after a pick and closes. Only the first pick counts.
    Q_INVOKABLE void select(const QString& emoji);

private:
    QVariantList Groups() const;

    SelectEmojiDialogVM viewModel_;
    std::function<void()> afterSelect_;
};

} // namespace Brevant
