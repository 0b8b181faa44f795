#include "ui/editor/fields/SuggestionList.h"

#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/settings/ApplicationSettings.h"

namespace Brevant {
namespace {

constexpr int kMaxTexts = 5;

} // namespace

QCoro::Task<> SuggestionList::Search(Entries meanwhile, std::function<Entries()> find)
{
    const int search = ++latestSearch_;
    Show(meanwhile, true);
    try {
        auto finding = OnWorker(this, find);
        meanwhile = co_await finding;
    } catch (const OperationCanceledException&) {
        co_return;
    } catch (const std::exception& error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false);
    }
    if (search == latestSearch_)
        Show(meanwhile, false);
}

void SuggestionList::SuggestTexts(const QString& typed, std::function<QStringList(const QString&)> find)
{
    if (typed.trimmed().isEmpty() || !ApplicationSettings::Instance().Suggestions())
        return clear();
    StartDetached(Search(entries_, [typed, find = std::move(find)] {
        QStringList texts = find(typed);
        if (!texts.isEmpty() && !texts.contains(typed))
            texts.prepend(typed);
        Entries entries;
        for (const QString& text : texts.mid(0, kMaxTexts))
            entries.push_back({text});
        return entries;
    }));
}

void SuggestionList::clear()
{
    ++latestSearch_;
    Show({}, false);
}

QVariantList SuggestionList::EntriesForView() const
{
    QVariantList entries;
    for (const Suggestion& entry : entries_)
        entries << QVariantMap{{"text", entry.Text}, {"detail", entry.Detail}};
    return entries;
}

void SuggestionList::Show(Entries entries, bool isSearching)
{
    entries_ = std::move(entries);
    isSearching_ = isSearching;
    Q_EMIT Changed();
}

} // namespace Brevant
