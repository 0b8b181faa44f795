#pragma once

#include "ui/calendar/hosts/IViewNavigator.h"
#include "viewmodels/overlays/SearchViewModelManager.h"

namespace Brevant {

/// The commands of the search overlay.
class SearchResultsView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The view switcher makes it")
    Q_PROPERTY(Brevant::SearchResultsViewModel* found READ Found CONSTANT)

public:
    SearchResultsView(Model& model, IViewNavigator& navigator) : manager_(model), navigator_(navigator) {}

    SearchResultsViewModel* Found() { return &manager_.ViewModel(); }

    Q_INVOKABLE void search(const QString& text, bool future) { manager_.Search(text, future); }
    Q_INVOKABLE void openItem(const QString& itemId);

Q_SIGNALS:
    void closeRequested();

private:
    SearchViewModelManager manager_;
    IViewNavigator& navigator_;
};

} // namespace Brevant
