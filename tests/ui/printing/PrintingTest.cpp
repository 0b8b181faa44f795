#include "common/settings/ApplicationSettings.h"
#include "control/BrevantApplication.h"
#include "support/application/ApplicationTest.h"
#include "support/memory/MemoryAccount.h"
#include "ui/kit/theme/StandardTheme.h"
#include "ui/kit/theme/Theme.h"
#include "ui/printing/PrintDialog.h"
#include "ui/printing/PrintWindow.h"
#include "ui/printing/documents/PrintDocumentListView.h"
#include "ui/printing/pages/PrintedPages.h"

#include <QApplication>
#include <QProcess>

namespace Brevant {
namespace {

using enum ApplicationViewType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A PDF file as Poppler reads it.
struct Pdf
{
    QString Path;

    std::string Text(int page) const
    {
        return Run("pdftotext", {"-raw", "-f", QString::number(page), "-l", QString::number(page), Path, "-"})
            .simplified()
            .toStdString();
    }
    int PageCount() const { return Info("Pages:").toInt(); }
    bool IsLandscape() const
    {
        return Info("Page size:").section(' ', 0, 0).toDouble() > Info("Page size:").section(' ', 2, 2).toDouble();
    }
    bool HasPictures() const { return Run("pdfimages", {"-list", Path}).contains(" image "); }

    QString Info(const QString& label) const
    {
        return Run("pdfinfo", {Path}).section(label, 1).section('\n', 0, 0).trimmed();
    }

    static QString Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished());
        return process.readAllStandardOutput();
    }
};

struct Printing : ApplicationTest
{
    static std::unique_ptr<PrintDocumentBase> Document(ApplicationViewType view, const char* from, const char* to)
    {
        return PrintDocumentBase::Create(BrevantApplication::Instance().GetModel(), view, At(from), At(to));
    }

    Pdf Print(ApplicationViewType view, const char* from, const char* to, QPageSize::PageSizeId size = QPageSize::A4)
    {
        const QString folder = qEnvironmentVariable("QUILLON_SCREENSHOTS", home.Path());
        const Pdf pdf{QString("%1/%2-%3-%4.pdf").arg(folder, EnumName(view), from, QPageSize::key(size))};
        const auto document = Document(view, from, to);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(pdf.Path);
        printer.setPageSize(QPageSize(size));
        printer.setPageOrientation(document->DefaultPrintOrientation());
        EXPECT_TRUE(document->Print(printer));
        return pdf;
    }

    void PutCrowdedWeek()
    {
        IAppointmentFields party = Appointment("Party 🎉 at Anna's", "2024-03-14 19:00");
        party.EndDateTime = At("2024-03-14 22:00");
        party.Location = "Roof garden";
        service->Put({party});
        service->Put({{{.Subject = "Conference",
                        .StartDateTime = At("2024-03-12"),
                        .EndDateTime = At("2024-03-15"),
                        .IsAllDay = true}}});
        for (int i = 0; i < 40; ++i) {
            IAppointmentFields call =
                Appointment(QString("Call %1 about the plans for next year").arg(i + 1), "2024-03-13 06:00");
            call.StartDateTime = call.StartDateTime.AddMinutes(25 * i);
            call.EndDateTime = call.StartDateTime.AddMinutes(i % 3 ? 30 : 75);
            service->Put({call});
        }
    }

    static QPrintPreviewDialog* Preview()
    {
        return qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    }
};

TEST_F(Printing, EachViewHasAPageForEveryPeriodThatTheRangeTouches)
{
    LaunchWithAccount();
    const struct
    {
        ApplicationViewType View;
        const char *From, *To;
        bool IsLandscape;
        std::vector<std::string> Titles;
    } cases[] = {
        {Day, "2024-02-28", "2024-03-01", false, {"Wednesday 28 February", "Thursday 29 February", "Friday 1 March"}},
        {Week, "2024-03-03", "2024-03-04", true, {"February / March 2024 Week 9", "March 2024 Week 10 Monday 4"}},
        {Month, "2024-01-31", "2024-02-01", true, {"January 2024", "February 2024"}},
        {Year, "2024-12-01", "2025-01-01", true, {"2024 January", "2025 January"}},
        {List, "2024-03-30", "2024-04-01", false, {"30 Saturday 31 Sunday April"}},
    };
    for (const auto& [view, from, to, isLandscape, titles] : cases) {
        const Pdf pdf = Print(view, from, to);
        ASSERT_EQ(pdf.PageCount(), int(titles.size())) << from;
        EXPECT_EQ(pdf.IsLandscape(), isLandscape) << from;
        for (size_t page = 0; page < titles.size(); ++page)
            EXPECT_THAT(pdf.Text(int(page) + 1), HasSubstr(titles[page]));
    }
}

TEST_F(Printing, ItemsAreTextAndEmojiArePictures)
{
    PutCrowdedWeek();
    LaunchWithAccount();
    for (const auto size : {QPageSize::A4, QPageSize::Letter}) {
        for (const ApplicationViewType view : {Day, Week, Month, List}) {
            const Pdf pdf = Print(view, "2024-03-14", "2024-03-14", size);
            EXPECT_THAT(pdf.Text(1), HasSubstr("Conference"));
            EXPECT_THAT(pdf.Text(1), HasSubstr("Party"));
            EXPECT_TRUE(pdf.HasPictures());
        }
        EXPECT_THAT(Print(Month, "2024-03-13", "2024-03-13", size).Text(1), HasSubstr("13 +35"));
        EXPECT_THAT(Print(Day, "2024-03-13", "2024-03-13", size).Text(1), Not(HasSubstr("Party")));
        EXPECT_FALSE(Print(Year, "2024-03-13", "2024-03-13", size).HasPictures());
    }
}

TEST_F(Printing, ADayTallerThanAPageGoesOnAndSoDoesTheList)
{
    PutCrowdedWeek();
    LaunchWithAccount();

    const Pdf pdf = Print(List, "2024-03-12", "2024-03-14");

    ASSERT_EQ(pdf.PageCount(), 3);
    EXPECT_THAT(pdf.Text(1), Not(HasSubstr("Wednesday")));
    for (const int page : {2, 3})
        EXPECT_THAT(pdf.Text(page), testing::ContainsRegex("^March.* 13 Wednesday"));
    for (int i = 1; i <= 40; ++i)
        EXPECT_THAT(pdf.Text(2) + pdf.Text(3), HasSubstr("Call " + std::to_string(i) + " about"));
    EXPECT_THAT(pdf.Text(3), HasSubstr("19:00 - 22:00 Roof garden"));
}

TEST_F(Printing, AWrongOrEmptyRangeKeepsTheDialogOpen)
{
    ApplicationSettings::Instance().ShowEmptyDaysInListView.Set(false);
    LaunchWithAccount();
    PrintDialog dialog(List, At("2024-03-14"), At("2024-03-13"));
    dialog.Show();

    window.Click("Preview and print");
    EXPECT_TRUE(window.Shows("The first day to print must not be after the last."));
    window.Click("OK");
    dialog.DatePickerTo()->Pick(At("2024-03-14"));
    window.Click("Preview and print");
    EXPECT_TRUE(window.Shows("There are no appointments on these days."));

    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_FALSE(Preview());
}

TEST_F(Printing, ThePrintCommandLeadsToThePreviewAndAFailureIsReported)
{
    LaunchWithAccount();
    window.Press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(window.Shows("Sunday, March 31, 2024"));
    window.Screenshot("print-dialog");
    window.Click("Preview and print");
    ASSERT_TRUE(WaitUntil([] { return Preview() != nullptr; }));
    EXPECT_TRUE(window.Hides("Preview and print"));

    // What the window does once the user has chosen a file to export to.
    QPrinter& printer = *Preview()->printer();
    printer.setOutputFileName(home.Path("month.pdf"));
    Q_EMIT Preview()->paintRequested(&printer);
    EXPECT_THAT(Pdf{home.Path("month.pdf")}.Text(1), HasSubstr("March 2024"));

    printer.setOutputFileName(home.Path("missing/month.pdf"));
    Q_EMIT Preview()->paintRequested(&printer);
    Preview()->accept();
    EXPECT_TRUE(window.Shows("Could not print"));
}

/// Whether the item, or a text within it, is cut short.
bool Truncated(const QQuickItem& item)
{
    return item.property("truncated").toBool() ||
           std::ranges::any_of(item.childItems(), [](const QQuickItem* child) { return Truncated(*child); });
}

TEST_F(Printing, TheDialogFitsItsContentItsTabsReadAt360PixelsAndEscapeClosesIt)
{
    const auto gapAboveButtons = [&] { return window.Bounds("Close").top() - window.Bounds("datePickerTo").bottom(); };
    LaunchWithAccount();
    for (const QSize size : {QSize(360, 720), QSize(1280, 820), QSize(2560, 1440)}) {
        SCOPED_TRACE(size.width());
        window.Resize(size.width(), size.height());
        window.Press(Qt::Key_P, Qt::ControlModifier);
        ASSERT_TRUE(window.Shows("datePickerTo"));
        window.Screenshot(QString("print-dialog-%1").arg(size.width()));
        EXPECT_LE(gapAboveButtons(), 2 * Fennick::Theme::kSpaceM);
        EXPECT_FALSE(Truncated(window.Item("printViews")));
        window.Press(Qt::Key_Escape);
        EXPECT_TRUE(window.Hides("datePickerTo"));
    }
}

TEST_F(Printing, TheChosenTabStaysVisibleUnderThePointer)
{
    LaunchWithAccount();
    for (const int theme : {4, 2}) {
        QuillonColors::InitializeThemeColors(Fennick::StandardThemes()[theme - 1].Colors);
        window.Press(Qt::Key_P, Qt::ControlModifier);
        ASSERT_TRUE(window.Shows("datePickerTo"));
        const QRectF chosen = window.Bounds("Month");
        window.MoveTo(chosen.center().toPoint());
        const QImage image = window.Window().grabWindow();
        const int y = int(chosen.center().y());
        const int inside = qGray(image.pixel(int(chosen.left()) + 3, y));
        const int track = qGray(image.pixel(int(chosen.left()) - 1, y));
        EXPECT_GE(std::abs(inside - track), 10) << theme << ": " << inside << " on " << track;
        window.Press(Qt::Key_Escape);
        ASSERT_TRUE(window.Hides("datePickerTo"));
    }
    QuillonColors::InitializeThemeColors({});
}

TEST(PrintGeometry, TheAreaIsCentredWithinTheMarginsAndThePrintersReach)
{
    EXPECT_EQ(PrintableArea({1000, 2000}, {950, 1990}), QRectF(75, 60, 850, 1880));
    EXPECT_EQ(PrintableArea({1000, 2000}, {800, 1800}), QRectF(100, 100, 800, 1800));
    EXPECT_EQ(Grid24Height(959), 864);
    EXPECT_EQ(Grid24Height(960), 960);
}

TEST(PrintGeometry, AnExactFitStaysOnThePageAndAMonthHeadingIsNeverLeftBehind)
{
    const ListViewDayList days{{At("2024-03-31"), true},
                               {At("2024-03-31"), false, {{}, {}}},
                               {At("2024-04-01"), true},
                               {At("2024-04-01"), false, {{}}}};
    const double exact = 4 * kHeaderContainerHeight + 3 * kItemContainerHeight;

    EXPECT_THAT(PaginateList(days, exact), ElementsAre(days));
    EXPECT_THAT(PaginateList(days, exact - 1),
                ElementsAre(ElementsAre(days[0], days[1]), ElementsAre(days[2], days[3])));
    EXPECT_TRUE(PaginateList({}, exact).empty());
}

} // namespace
} // namespace Brevant
