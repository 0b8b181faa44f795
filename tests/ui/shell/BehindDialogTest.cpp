#include "common/async/Detached.h"
#include "support/application/ApplicationTest.h"
#include "ui/kit/screens/QuillonMessageDialog.h"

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

} // namespace
} // namespace Brevant
