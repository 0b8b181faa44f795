#include "ui/settings/emoji/SelectEmojiDialog.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/QuillonAnalytics.h"

#include <QVariantMap>

namespace Brevant {

SelectEmojiDialog::SelectEmojiDialog(SelectEmojiDialogVM viewModel, std::function<void()> afterSelect)
    : Screen(Fennick::QmlFile("Quillon.Settings", "SelectEmojiDialogView")),
      viewModel_(std::move(viewModel)),
      afterSelect_(std::move(afterSelect))
{
    QuillonAnalytics::TrackView(AnalyticsViewName::SelectEmojiDialog);
}

void SelectEmojiDialog::select(const QString& emoji)
{
    if (!IsOpen())
        return;
    try {
        viewModel_.OnSelectCommand(viewModel_.IndexOf(emoji));
        if (afterSelect_)
            afterSelect_();
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), true, "ResultsGridView_ItemClick");
    }
    close();
}

QVariantList SelectEmojiDialog::Groups() const
{
    QVariantList groups;
    for (const auto& group : viewModel_.Groups()) {
        groups << QVariantMap{
            {"key", group.Key}, {"name", group.Name}, {"groupEmoji", group.GroupEmoji()}, {"emojis", group.Emojis}};
    }
    return groups;
}

} // namespace Brevant
