#pragma once

#include "ui/calendar/blocks/MonthBlockPainter.h"
#include "ui/calendar/items/WatchedPage.h"

#include <QQuickPaintedItem>
#include <optional>

namespace Brevant {

/// A small month as one painted item: in the year view, in the zoomed-out views and beside the list.
class MonthBlock : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// A month, or a year together with `monthOfYear` (0 is January).
    Q_PROPERTY(Brevant::ManagedViewModel* page READ Page WRITE SetPage NOTIFY inputChanged)
    Q_PROPERTY(int monthOfYear MEMBER monthOfYear_ NOTIFY inputChanged)
    Q_PROPERTY(bool leaveLastRowEmpty MEMBER leaveLastRowEmpty_ NOTIFY inputChanged)
    /// Counted from the first day shown; -1 for none.
    Q_PROPERTY(int selectedDay MEMBER selectedDay_ NOTIFY inputChanged)
    Q_PROPERTY(QString title READ Title NOTIFY contentChanged)
    Q_PROPERTY(QRectF daysArea READ DaysArea NOTIFY contentChanged)
    Q_PROPERTY(int weekRows READ WeekRows NOTIFY contentChanged)

public:
    explicit MonthBlock(QQuickItem* parent = nullptr);

    ManagedViewModel* Page() const { return page_.Get(); }
    void SetPage(ManagedViewModel* page);

    QString Title() const { return content_ ? content_->Title : QString(); }
    QRectF DaysArea() const { return content_ ? MonthBlockPainter(*content_, size()).DaysArea() : QRectF(); }
    int WeekRows() const { return content_ ? content_->WeekRows() : 1; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void inputChanged();
    void contentChanged();

private:
    void updatePolish() override;

    WatchedPage page_{*this};
    int monthOfYear_ = 0;
    bool leaveLastRowEmpty_ = false;
    int selectedDay_ = -1;
    /// Taken on the GUI thread, because painting may happen on another and reading a page starts its fill.
    std::optional<MonthBlockContent> content_;
};

} // namespace Brevant
