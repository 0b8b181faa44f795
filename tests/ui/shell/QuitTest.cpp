/*
 * Quits with Ctrl+Q from a range of open screens and expects Qt to report no warning or error on
 * the way out. A row of kScreens names the test and opens its screen; the recorder is installed
 * only after that, so messages from starting up do not count. The window has to be hidden before
 * the application is destroyed, and pending work is finished before the messages are read, so late
 * ones are caught too.
 */
#include "common/async/Detached.h"
#include "common/text/Localizer.h"
#include "control/BrevantApplication.h"
#include "support/application/ApplicationTest.h"
#include "support/window/OpenGlRun.h"
#include "ui/kit/screens/QuillonMessageDialog.h"

namespace Brevant {
namespace {

/// Every warning and error that Qt reports while it lives, from QML or from anywhere else.
class ReportedProblems
{
public:
    ReportedProblems() { previous_ = qInstallMessageHandler(&Keep); }
    ~ReportedProblems() { qInstallMessageHandler(previous_); }

    QStringList Messages() const { return messages_; }

private:
    // Does not pass messages on to the previous handler, so while this is installed they appear
    // only in the failed expectation.
    static void Keep(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            messages_ << message;
    }

    // Static because Qt takes a plain function pointer, which carries no object. Only one recorder
    // may live at a time: a second would store Keep as the previous handler and lose the real one.
    static inline QStringList messages_;
    static inline QtMessageHandler previous_ = nullptr;
};

/// A screen to quit from, and how the user opens it.
struct OpenScreen
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* Name;
    void (*Open)(WindowDriver& window, MainPage& page);
};

// GoogleTest finds this by its argument type and prints the name instead of the bytes of the
// struct.
void PrintTo(const OpenScreen& screen, std::ostream* out)
{
    *out << screen.Name;
}

// With an empty entry the side bar stays at its first page. A failed ASSERT leaves only this
// function, not the screen's opener that called it.
void ShowSideBar(WindowDriver& window, const QString& entry, const QString& shown)
{
    window.Click("btnSettings");
    if (!entry.isEmpty())
        window.Click(entry);
    ASSERT_TRUE(window.Shows(shown));
}

const OpenScreen kScreens[] = {
    {"Settings", [](WindowDriver& window, MainPage&) { ShowSideBar(window, {}, "btnOptions"); }},
    {"Options", [](WindowDriver& window, MainPage&) { ShowSideBar(window, "btnOptions", "btnTheming"); }},
    {"ColoursAndPicture",
     [](WindowDriver& window, MainPage&) {
         ShowSideBar(window, "btnOptions", "btnTheming");
         window.Click("btnTheming");
         ASSERT_TRUE(window.Shows(Localizer::GetString("dlgTheming\\Title")));
     }},
    {"NoticeOverColoursAndPicture",
     [](WindowDriver& window, MainPage&) {
         ShowSideBar(window, "btnOptions", "btnTheming");
         window.Click("btnTheming");
         ASSERT_TRUE(window.Shows(Localizer::GetString("dlgTheming\\Title")));
         // Detached, since awaiting the dialog would hold the test until somebody answers it, and
         // it has to be open when the application quits.
         StartDetached(Fennick::QuillonMessageDialog::ShowOKDialog("Copied"));
         ASSERT_TRUE(window.Shows("Copied"));
     }},
    {"About", [](WindowDriver& window, MainPage&) { ShowSideBar(window, "btnAbout", "txtApplicationID"); }},
    {"AccountTypes",
     [](WindowDriver& window, MainPage&) {
         ShowSideBar(window, "btnAccounts", "AddAccount");
         window.Click("AddAccount");
         ASSERT_TRUE(window.Shows(Localizer::GetString("ProviderDescriptionCalDAV")));
     }},
    {"Print",
     [](WindowDriver& window, MainPage&) {
         window.Click("btnPrint");
         ASSERT_TRUE(window.Shows("datePickerFrom"));
     }},
    {"DeleteQuestion",
     [](WindowDriver& window, MainPage& page) {
         // Needs the "Lunch" appointment that the test puts into the service before launching.
         const auto lunch = BrevantApplication::Instance().GetModel().SearchCalendarItems("Lunch", true, 1).at(0);
         window.Await(page.NavigateToCalendarItem(lunch.UniqueModelID));
         window.Click("btnDelete");
         ASSERT_TRUE(window.Shows(Localizer::GetString("dlgDeleteAppointment\\Content")));
     }},
};

struct QuittingFrom : ApplicationTest, testing::WithParamInterface<OpenScreen>
{
};

// Drawn as the application draws, blurred backdrops and all.
TEST_P(QuittingFrom, ReportsNoProblem)
{
    if (RanWithOpenGl())
        return;
    service->Put({Appointment("Lunch", "2024-03-14 12:00")});
    LaunchWithAccount();
    GetParam().Open(window, Page());

    const ReportedProblems problems;
    window.Press(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return !window.Window().isVisible(); }));
    // As the program ends once its window has closed.
    app.reset();
    FinishPendingWork();
    EXPECT_THAT(problems.Messages(), testing::IsEmpty());
}

// The first row, for example, runs as Screens/QuittingFrom.ReportsNoProblem/Settings.
INSTANTIATE_TEST_SUITE_P(Screens, QuittingFrom, testing::ValuesIn(kScreens),
                         [](const auto& screen) { return std::string(screen.param.Name); });

} // namespace
} // namespace Brevant
