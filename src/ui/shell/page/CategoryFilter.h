#pragma once

#include "common/async/Event.h"

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QObject>
#include <QVariantList>

namespace Brevant {

class BrevantApplication;

/// The flyout in which the user hides and shows the colour categories that are in use.
class CategoryFilter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main page has the only one")
    /// Each has `categoryId`, `names` (of its calendars, a line each), `color` and `isChecked`.
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY loaded)
    Q_PROPERTY(bool isActive READ IsActive NOTIFY isActiveChanged)

public:
    explicit CategoryFilter(BrevantApplication& application);

    const QVariantList& Rows() const { return rows_; }
    /// Whether any category is hidden.
    bool IsActive() const;

    /// Reads the rows anew; `loaded` follows.
    Q_INVOKABLE void load();
    Q_INVOKABLE void setChecked(int categoryId, bool checked);

Q_SIGNALS:
    void loaded();
    void isActiveChanged();

private:
    QCoro::Task<> LoadRows();

    BrevantApplication& application_;
    QVariantList rows_;
    EventSubscription filterChanged_;
};

} // namespace Brevant
