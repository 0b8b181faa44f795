#pragma once

#include "model/items/CalendarItem.h"

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <optional>
#include <vector>

namespace Brevant {

/// One row of the search results.
struct SearchResult
{
    Q_GADGET
    Q_PROPERTY(QString itemId MEMBER ItemID CONSTANT)
    Q_PROPERTY(QString subject MEMBER Subject CONSTANT)
    Q_PROPERTY(QString location MEMBER Location CONSTANT)
    Q_PROPERTY(QString date MEMBER Date CONSTANT)
    Q_PROPERTY(QColor color MEMBER Color CONSTANT)
    Q_PROPERTY(bool isBirthday MEMBER IsBirthday CONSTANT)
    Q_PROPERTY(bool isTask MEMBER IsTask CONSTANT)

public:
    static SearchResult From(const ICalendarItem& item);

    QString ItemID;
    QString Subject;
    QString Location;
    /// "Today 14:30", "Mon March 4 - Wed March 6"
    QString Date;
    QColor Color;
    bool IsBirthday = false;
    bool IsTask = false;
};

/// What the search overlay shows.
class SearchResultsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its manager")
    Q_PROPERTY(QVariantList results READ Results NOTIFY resultsChanged)
    Q_PROPERTY(bool nothingFound READ NothingFound NOTIFY resultsChanged)
    Q_PROPERTY(bool hasMoreResults READ HasMoreResults NOTIFY resultsChanged)

public:
    static constexpr int MaxResultCount = 100;

    /// Nothing at all, unlike an empty list, stands for "no search".
    void SetResults(const std::optional<std::vector<ICalendarItem>>& items);

    /// Of `SearchResult`.
    const QVariantList& Results() const { return results_; }
    bool NothingFound() const { return searched_ && results_.isEmpty(); }
    bool HasMoreResults() const { return results_.size() == MaxResultCount; }

Q_SIGNALS:
    void resultsChanged();

private:
    QVariantList results_;
    bool searched_ = false;
};

} // namespace Brevant
