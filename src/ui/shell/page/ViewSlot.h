#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QUrl>
#include <memory>

namespace Brevant {

/// The place of one view or overlay in the main page; `ViewLoader.qml` shows what is put in it.
class ViewSlot : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The view switcher has them")
    Q_PROPERTY(QObject* viewModel READ ViewModel NOTIFY changed)
    Q_PROPERTY(QUrl source READ Source NOTIFY changed)

public:
    /// Null while it is empty.
    QObject* ViewModel() const { return viewModel_; }
    QUrl Source() const { return source_; }

    void Fill(std::unique_ptr<QObject> viewModel, const QUrl& source)
    {
        QObject* const previous = std::exchange(viewModel_, viewModel.release());
        if (viewModel_)
            viewModel_->setParent(this);
        source_ = source;
        Q_EMIT changed();
        // Its item goes first, and may be in the middle of the click that led here.
        if (previous)
            previous->deleteLater();
    }

    void Clear()
    {
        if (viewModel_)
            Fill(nullptr, {});
    }

Q_SIGNALS:
    void changed();

private:
    QObject* viewModel_ = nullptr;
    QUrl source_;
};

} // namespace Brevant
