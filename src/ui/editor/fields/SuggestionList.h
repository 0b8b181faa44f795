#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>
#include <functional>

namespace Brevant {

/// One entry below an `AutoSuggestBox`.
struct Suggestion
{
    QString Text;
    QString Detail = {};

    bool operator==(const Suggestion&) const = default;
};

/// What an `AutoSuggestBox` offers. Of searches that overlap, only the last one started counts.
class SuggestionList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList entries READ EntriesForView NOTIFY Changed)
    Q_PROPERTY(bool isSearching READ IsSearching NOTIFY Changed)

public:
    using Entries = std::vector<Suggestion>;
    using QObject::QObject;

    const Entries& Current() const { return entries_; }
    bool IsSearching() const { return isSearching_; }

    /// Shows `meanwhile`, and then what `find` gives on a worker. A failure is only reported.
    QCoro::Task<> Search(Entries meanwhile, std::function<Entries()> find);
    /// Offers the typed text and, up to five in all, those that `find` knows; nothing when it knows none.
    void SuggestTexts(const QString& typed, std::function<QStringList(const QString&)> find);
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void Changed();

private:
    QVariantList EntriesForView() const;
    void Show(Entries entries, bool isSearching);

    Entries entries_;
    bool isSearching_ = false;
    int latestSearch_ = 0;
};

} // namespace Brevant
