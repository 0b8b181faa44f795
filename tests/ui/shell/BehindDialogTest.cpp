#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "support/application/ApplicationTest.h"
#include "ui/kit/screens/QuillonMessageDialog.h"

#include <QImage>
#include <QTest>

namespace Brevant {
namespace {

struct BehindDialogTest : ApplicationTest
{
    /// Whether the item that shows the text is lit by the pointer.
    bool Lit(const QString& text)
    {
        for (const QQuickItem* item = &window.Item(text); item; item = item->parentItem()) {
            if (const QVariant lit = item->property("containsMouse"); lit.isValid())
                return lit.toBool();
        }
        return false;
    }

    /// Moves the pointer onto the point from outside it.
    void PointAt(QPoint point)
    {
        window.MoveTo({1, 1});
        window.MoveTo(point);
    }

    /// Rests the pointer on the point for longer than a tool tip waits, for what must not show.
    void RestOn(QPoint point)
    {
        PointAt(point);
        QTest::qWait(800);
        window.Settle();
    }
};

TEST_F(BehindDialogTest, NothingBeneathADialogLightsUpOrOffersItsToolTip)
{
    // On a Monday, at the left, beside the dialogs.
    service->Put({Appointment("Dentist", "2024-03-11 09:00")});
    LaunchWithAccount();
    const QPoint sync = window.Bounds("btnSync").center().toPoint();
    const QPoint dentist = window.Bounds("Dentist").center().toPoint();
    ASSERT_LT(dentist.x(), 360);

    // Where nothing covers them, each does so as soon as it may.
    PointAt(sync);
    EXPECT_TRUE(WaitUntil([&] { return window.Texts().contains("Synchronise"); }));
    PointAt(dentist);
    EXPECT_TRUE(WaitUntil([&] { return Lit("Dentist"); }));

    window.Click("btnPrint");
    ASSERT_TRUE(window.Shows("datePickerFrom"));
    RestOn(sync);
    EXPECT_FALSE(window.Texts().contains("Synchronise"));
    RestOn(dentist);
    EXPECT_FALSE(Lit("Dentist"));
    window.Click("Close");
    ASSERT_TRUE(window.Hides("datePickerFrom"));

    StartDetached(Fennick::QuillonMessageDialog::ShowOKDialog("Done"));
    ASSERT_TRUE(window.Shows("Done"));
    RestOn(sync);
    EXPECT_FALSE(window.Texts().contains("Synchronise"));
    RestOn(dentist);
    EXPECT_FALSE(Lit("Dentist"));
    window.Press(Qt::Key_Escape);
    EXPECT_TRUE(window.Hides("Done"));
}

TEST_F(BehindDialogTest, NothingBeneathTheSettingsLightsUpOrTakesThePointer)
{
    service->Put({Appointment("Dentist", "2024-03-11 09:00")});
    LaunchWithAccount();
    window.Click("btnWeek");
    window.Click("btnSettings");
    ASSERT_TRUE(window.Shows("Accounts"));
    const QRect dentist = window.Bounds("Dentist").toAlignedRect();
    // Monday at four, empty.
    const QRectF hourCells = window.Bounds("hourCells");
    const QRect slot = QRectF(hourCells.left(), hourCells.top() + 16 * hourCells.height() / 24, hourCells.width() / 7,
                              hourCells.height() / 24)
                           .toAlignedRect();
    ASSERT_LT(slot.right(), window.Bounds("Accounts").left());

    window.MoveTo(window.Bounds("btnToday").topLeft().toPoint() - QPoint(8, 0));
    window.Settle();
    const QImage still = window.Window().grabWindow();
    const auto unchanged = [&](QPoint pointer, const QRect& area) {
        window.MoveTo(pointer);
        window.Settle();
        return window.Window().grabWindow().copy(area) == still.copy(area);
    };
    EXPECT_TRUE(unchanged(dentist.center(), dentist)) << "the item";
    EXPECT_TRUE(unchanged(slot.center(), slot)) << "the hour";
    window.Screenshot("settings-hover");

    const double scrolled = window.Item("hours").property("contentY").toDouble();
    window.Wheel(slot.center(), -2);
    EXPECT_EQ(window.Item("hours").property("contentY").toDouble(), scrolled);
    window.ClickAt(slot.center());
    EXPECT_TRUE(window.Hides("Accounts"));
    EXPECT_TRUE(WaitForWorkers());
    window.Settle();
    EXPECT_FALSE(window.Find("appointmentEditor")) << "the click closes the side bar only";
}

} // namespace
} // namespace Brevant
