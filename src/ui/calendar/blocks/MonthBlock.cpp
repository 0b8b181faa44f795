#include "ui/calendar/blocks/MonthBlock.h"

#include "ui/kit/theme/Theme.h"
#include "viewmodels/calendar/MonthViewMonth.h"
#include "viewmodels/calendar/YearViewYear.h"

namespace Brevant {

MonthBlock::MonthBlock(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &MonthBlock::inputChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    connect(&Fennick::Theme::Instance(), &Fennick::Theme::Changed, this, &QQuickItem::polish);
}

void MonthBlock::SetPage(ManagedViewModel* page)
{
    if (page_.Set(page))
        Q_EMIT inputChanged();
}

void MonthBlock::updatePolish()
{
    if (auto* year = qobject_cast<YearViewYear*>(Page()))
        content_ = MonthBlockContent::Of(*year, monthOfYear_);
    else if (auto* month = qobject_cast<MonthViewMonth*>(Page()))
        content_ = MonthBlockContent::Of(*month, leaveLastRowEmpty_);
    else
        content_.reset();
    if (content_)
        content_->Selected = selectedDay_;
    update();
    Q_EMIT contentChanged();
}

void MonthBlock::paint(QPainter* painter)
{
    if (content_)
        MonthBlockPainter(*content_, size()).Paint(*painter, Fennick::Theme::Instance().Palette());
}

} // namespace Brevant
