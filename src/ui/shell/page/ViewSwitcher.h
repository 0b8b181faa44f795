#pragma once

#include "ui/calendar/hosts/BaseViewControl.h"
#include "ui/shell/page/ViewSlot.h"

#include <array>
#include <optional>

namespace Brevant {

class BrevantApplication;

/// Decides what fills the main page: one of the five calendar views, each made on first use and then kept, or the
/// search or the invitations in its place.
class ViewSwitcher : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main page has the only one")
    Q_PROPERTY(Content current READ Current NOTIFY currentChanged)

public:
    /// The first five are numbered as `ApplicationViewType` is.
    enum Content { Day, Week, Month, List, Year, Search, Invitations, ContentCount };
    Q_ENUM(Content)

    /// Opens the view that was open last, at today.
    ViewSwitcher(BrevantApplication& application, IViewNavigator& navigator);

    static ApplicationViewType GetViewFromDuration(TimeSpan duration);

    Content Current() const { return current_; }
    /// While an overlay is open, the view beneath it.
    BaseViewControl& GetActiveControl() const;

    /// Closes any overlay.
    void ActivateView(ApplicationViewType view, DateTime dt, bool animate);
    /// Stays in the active view, unless there is a duration to choose one by.
    void NavigateToDate(DateTime date, std::optional<TimeSpan> duration = {});
    /// Drops every view and overlay, and makes the active view again at its date.
    void RestartAllViews();

    Q_INVOKABLE Brevant::ViewSlot* slotOf(Content content) { return &slots_.at(content); }
    /// A choice in the menu. A view opens at the date of the one before it.
    Q_INVOKABLE void show(Content content);
    Q_INVOKABLE void closeOverlay();

Q_SIGNALS:
    void currentChanged();
    void entranceRequested();

private:
    void ActivateSearchView();
    void ActivateInviteView();
    void SetCurrent(Content content);

    BrevantApplication& application_;
    IViewNavigator& navigator_;
    std::optional<ViewContext> context_;
    std::array<ViewSlot, ContentCount> slots_;
    ApplicationViewType activeView_ = ApplicationViewType::Month;
    Content current_ = Month;
};

} // namespace Brevant
