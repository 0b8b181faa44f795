#include "ui/kit/screens/Screen.h"

#include "common/async/Detached.h"
#include "common/errors/Exception.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/text/Localizer.h"
#include "support/base/TemporaryHome.h"
#include "support/window/WindowDriver.h"
#include "ui/kit/application/ApplicationExceptionHandling.h"
#include "ui/kit/screens/FlyoutPlacement.h"
#include "ui/kit/screens/QuillonMessageDialog.h"
#include "ui/kit/theme/StandardTheme.h"

#include <QSignalSpy>

namespace Fennick {

void PrintTo(const FlyoutPosition& position, std::ostream* out)
{
    *out << "(" << position.X << ", " << position.Y << ") on side " << position.Side;
}

namespace {

using namespace Brevant;
using namespace QuillonMessageDialog;

/// Fails once the user has read what it said, as a handler does whose step after a dialog goes wrong.
QCoro::Task<> FailAfterTelling()
{
    auto told = ShowOKDialog("The appointment has been saved.");
    co_await told;
    throw Exception("The editor is gone");
}

QUrl Fixture(const QString& name)
{
    return QUrl::fromLocalFile(SourcePath("tests/ui/kit/" + name + ".qml"));
}

struct ScreenTest : testing::Test
{
    /// The rectangle of the popup that shows an item.
    QRectF PopupAround(const QString& name)
    {
        const QQuickItem* item = &window.Item(name);
        while (!item->inherits("QQuickPopupItem"))
            item = item->parentItem();
        return {item->position(), item->size()};
    }

    TemporaryHome home;
    WindowDriver window;
    ScreenHost host;
};

TEST_F(ScreenTest, QuestionIsAnsweredByClickEnterOrEscape)
{
    const std::pair<std::function<void()>, DialogResult> cases[] = {
        {[&] { window.Click("Yes"); }, DialogResult::Yes},
        {[&] { window.Click("No"); }, DialogResult::No},
        {[&] { window.Press(Qt::Key_Return); }, DialogResult::Yes},
        {[&] { window.Press(Qt::Key_Escape); }, DialogResult::No},
    };
    for (const auto& [answer, expected] : cases) {
        auto question = ShowYesNoDialog("This cannot be undone.", "Delete the appointment?");
        window.Screenshot("kit-question");
        window.ClickAt({5, 5});
        ASSERT_FALSE(question.isReady());
        answer();
        EXPECT_EQ(window.Await(question), expected);
    }
}

// However the window is asked to close: its close button and Alt+F4 come from the window manager as this does.
TEST_F(ScreenTest, TheWindowClosesOverQuestionsOnceEachHasEndedAsEscapeEndsIt)
{
    auto first = ShowYesNoDialog("Delete the appointment?");
    auto second = ShowChoice("Save the changes?", {}, {"Yes", "No", "Cancel"});
    ASSERT_TRUE(window.Shows("Cancel"));
    window.Window().close();
    EXPECT_EQ(window.Await(second), std::nullopt);
    EXPECT_EQ(window.Await(first), DialogResult::No);
    EXPECT_TRUE(WaitUntil([&] { return !window.Window().isVisible(); }));
}

// Each window has questions of its own: closing one leaves those of another open.
TEST_F(ScreenTest, ClosingAnotherWindowLeavesTheQuestionsOfThisOne)
{
    auto question = ShowYesNoDialog("Delete the appointment?");
    ASSERT_TRUE(window.Shows("Yes"));
    {
        ScreenHost other;
        auto theirs = ShowYesNoDialog("Remove the account?");
        other.Window().close();
        EXPECT_EQ(window.Await(theirs), DialogResult::No);
        EXPECT_TRUE(WaitUntil([&] { return !other.Window().isVisible(); }));
    }
    window.Settle();
    EXPECT_FALSE(question.isReady());
    window.Click("Yes");
    EXPECT_EQ(window.Await(question), DialogResult::Yes);
}

TEST_F(ScreenTest, DialogFollowsTheWindowAndOnlyItsOwnControlsCloseIt)
{
    Screen dialog(Fixture("Gallery"));
    auto shown = dialog.ShowAndWait();
    window.Resize(1000, 880);
    EXPECT_EQ(PopupAround("Controls"), QRectF(180, 80, 640, 720));
    window.Screenshot("kit-light");

    window.Press(Qt::Key_Escape);
    window.ClickAt({5, 5});
    EXPECT_TRUE(dialog.IsOpen());

    window.Click("btnBack");
    window.Await(shown);
    EXPECT_TRUE(dialog.WentBack());
    EXPECT_FALSE(window.Find("Controls"));
}

TEST_F(ScreenTest, ControlsTakeMouseAndKeyboard)
{
    QuillonColors::InitializeThemeColors(StandardThemes()[1].Colors);
    ShowDetached<Screen>(Fixture("Gallery"));
    window.Fill("address", "one");
    window.Press(Qt::Key_Return);
    window.Type("two");
    window.Click("AddButton");
    EXPECT_THAT(window.Texts(), testing::IsSupersetOf({"one;two;", "99+"}));

    window.Click("calendar");
    window.Screenshot("kit-dark");
    window.Click("Work");
    EXPECT_EQ(window.Item("calendar").property("currentIndex"), 1);

    window.Click("Mail");
    window.Click("Reply");
    window.Click("Help");
    EXPECT_TRUE(window.Shows("This explains it."));
    // The flyout stands where its placement says, in the window's coordinates.
    const QRectF flyout = PopupAround("This explains it.");
    const auto placed =
        FlyoutPlacement::Place(window.Bounds("Help"), flyout.size(), window.Window().size(), Qt::BottomEdge);
    EXPECT_EQ(flyout.topLeft(), QPointF(placed.X, placed.Y));
    window.Resize(900, 700);
    EXPECT_TRUE(window.Hides("This explains it."));
    QuillonColors::InitializeThemeColors({});
}

TEST_F(ScreenTest, SideBarStandsAtTheRightEdgeAndGoesBackOnlyByItsButton)
{
    Screen sideBar(Fixture("SideBar"));
    const QSignalSpy back(&sideBar, &Screen::BackButtonClicked);

    auto dismissed = sideBar.ShowAndWait();
    window.Resize(900, 600);
    EXPECT_EQ(PopupAround("Options"), QRectF(554, 0, 346, 600));
    window.Screenshot("kit-side-bar");
    window.ClickAt({100, 300});
    window.Await(dismissed);
    EXPECT_EQ(back.count(), 0);

    auto left = sideBar.ShowAndWait();
    window.Click("btnBack");
    window.Await(left);
    EXPECT_EQ(back.count(), 1);
}

TEST_F(ScreenTest, BannerStaysUntilItIsClosedAndIsThenDeleted)
{
    const QPointer banner = &ShowDetached<Screen>(Fixture("Banner"));
    window.ClickAt({300, 400});
    window.Screenshot("kit-banner");
    window.Click("Dismiss");
    EXPECT_TRUE(WaitUntil([&] { return banner.isNull(); }));
}

TEST_F(ScreenTest, UnexpectedErrorsShowOneBoxThatEndsTheApplication)
{
    window.AllowUnexpectedErrors();
    int ended = 0;
    const ApplicationExceptionHandling handling([&] { ++ended; });
    GlobalExceptionHandler::HandleUnexpectedError(Exception("quiet"), false);
    window.Settle();
    EXPECT_FALSE(window.Find("Error"));

    GlobalExceptionHandler::HandleUnexpectedError(Exception("first"));
    GlobalExceptionHandler::HandleUnexpectedError(Exception("second"));
    ASSERT_TRUE(window.Shows("Error"));
    EXPECT_EQ(ended, 0);
    window.Click("OK");
    EXPECT_TRUE(WaitUntil([&] { return ended == 1; }));
    EXPECT_FALSE(window.Find("Error"));
}

TEST_F(ScreenTest, AnErrorThatEscapesATaskNobodyAwaitsShowsTheBoxThatEndsTheApplication)
{
    window.AllowUnexpectedErrors();
    int ended = 0;
    const ApplicationExceptionHandling handling([&] { ++ended; });
    StartDetached(FailAfterTelling());
    window.Click("OK");

    ASSERT_TRUE(window.Shows("Error"));
    EXPECT_TRUE(window.Texts().contains(Localizer::GetString("UnexpectedErrorOccured") + ' ' +
                                        Localizer::GetString("RestartApplicationHint")));
    EXPECT_EQ(home.LogLines().filter("The editor is gone").size(), 1);
    window.Click("OK");
    EXPECT_TRUE(WaitUntil([&] { return ended == 1; }));
}

TEST(FlyoutPlacementTest, ChoosesTheSideAndThePlaceThatShowMostOfIt)
{
    constexpr auto top = Qt::TopEdge, bottom = Qt::BottomEdge, left = Qt::LeftEdge, right = Qt::RightEdge;
    const struct
    {
        const char* Name;
        QRectF Target;
        QSizeF Flyout;
        QSizeF Window;
        Qt::Edge Side;
        FlyoutPosition Expected;
    } cases[] = {
        {"centred below", {380, 100, 40, 20}, {200, 100}, {800, 600}, bottom, {300, 124, bottom}},
        {"centred above", {380, 300, 40, 20}, {200, 100}, {800, 600}, top, {300, 196, top}},
        {"no room below", {380, 560, 40, 20}, {200, 100}, {800, 600}, bottom, {300, 456, top}},
        {"no room above", {380, 10, 40, 20}, {200, 100}, {800, 600}, top, {300, 34, bottom}},
        {"no room on either side", {380, 250, 40, 20}, {200, 300}, {800, 500}, bottom, {300, 5, top}},
        {"beside on the right", {100, 290, 40, 20}, {200, 100}, {800, 600}, right, {140, 254, right}},
        {"no room on the right", {740, 290, 40, 20}, {200, 100}, {800, 600}, right, {540, 246, left}},
        {"beside at the top", {100, 10, 40, 20}, {200, 100}, {800, 600}, right, {140, 5, right}},
        {"left edge", {0, 100, 40, 20}, {200, 100}, {800, 600}, bottom, {5, 124, bottom}},
        {"up to the target's end", {700, 100, 40, 20}, {200, 100}, {800, 600}, bottom, {540, 124, bottom}},
        {"most of it, up to the end", {700, 250, 40, 20}, {200, 300}, {800, 500}, bottom, {540, 5, top}},
        {"window's left edge", {350, 100, 40, 20}, {500, 100}, {800, 600}, bottom, {0, 124, bottom}},
        {"window's right edge", {410, 100, 40, 20}, {500, 100}, {800, 600}, bottom, {300, 124, bottom}},
        {"window's top edge", {100, 150, 40, 200}, {200, 500}, {800, 600}, right, {140, 4, right}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlyoutPlacement::Place(c.Target, c.Flyout, c.Window, c.Side), c.Expected) << c.Name;
}

} // namespace
} // namespace Fennick
