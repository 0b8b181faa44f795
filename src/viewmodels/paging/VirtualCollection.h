#pragma once

#include "viewmodels/calendar/ManagedViewModel.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <deque>
#include <map>
#include <memory>

namespace Brevant {

class Model;

/// Every day, week, month or year of the application's date window as numbered pages, made when they are asked for.
/// It keeps the pages that someone holds and the few that were used last, so paging for years takes no more memory.
class VirtualCollection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Collections belong to the views")
    Q_PROPERTY(int count READ Count CONSTANT)

public:
    enum class Unit { Day, Week, Month, Year };

    /// Weeks and months start with this many positions that hold no page.
    static constexpr int kNullItemCount = 4;
    static constexpr size_t kRecentPages = 16;

    /// Takes the date window as it is now; after `ApplicationDates::Reset` a new collection is needed.
    VirtualCollection(Model& model, Unit unit);

    int Count() const { return count_; }
    int FirstValidIndex() const { return unit_ == Unit::Week || unit_ == Unit::Month ? kNullItemCount : 0; }
    bool IsValidIndex(int index) const { return FirstValidIndex() <= index && index < count_; }

    /// A date outside the window gives the nearest position.
    int IndexOf(DateTime dt) const;
    /// The day, week, month or year at a position, whether or not it holds a page.
    Period PeriodOf(int index) const;

    /// Null at a position that holds no page.
    std::shared_ptr<ManagedViewModel> GetIndex(int index);

private:
    DateTime DateOf(int index) const;
    std::shared_ptr<ManagedViewModel> MakePage(DateTime date) const;

    Model& model_;
    Unit unit_;
    DateTime first_;
    int count_ = 0;
    std::map<int, std::weak_ptr<ManagedViewModel>> alive_;
    std::deque<std::shared_ptr<ManagedViewModel>> recent_;
};

} // namespace Brevant
