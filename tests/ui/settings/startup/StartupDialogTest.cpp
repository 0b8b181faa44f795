#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "platform/Launcher.h"
#include "support/application/ApplicationTest.h"
#include "ui/kit/theme/StandardTheme.h"
#include "ui/settings/startup/AccessDialogs.h"
#include "ui/settings/startup/ContactDialog.h"
#include "ui/settings/startup/PromoDialogManager.h"
#include "ui/settings/startup/PromoDialogs.h"

namespace Brevant {
namespace {

class StartupDialogTest : public ApplicationTest
{
protected:
    void LaunchPast(const QString& chooser = "Cancel")
    {
        Launch();
        window.Click(chooser);
    }

    QString LastLaunch() const { return home.Launches().empty() ? QString() : home.Launches().back().join(' '); }

    int settingsOpened = 0;
    PromoDialogManager promotions{[this] { ++settingsOpened; }};
};

TEST_F(StartupDialogTest, FirstStartWelcomesWithTheThemesAndThenOffersAnAccount)
{
    ApplicationSettings::Instance().ApplicationStartCount.Set(0);
    Launch();
    ASSERT_TRUE(window.Shows("Welcome to Quillon"));
    EXPECT_EQ(window.Find("ChooseAccountTypeDialog"), nullptr);
    // The theme in use, that of a new installation.
    EXPECT_TRUE(window.Bounds("standardThemePicker").contains(window.Bounds("standardTheme3").adjusted(-3, -3, 3, 3)));
    window.Screenshot("first-start");

    // As far back as the wheel takes it.
    QMetaObject::invokeMethod(&window.Item("standardThemePicker"), "positionViewAtBeginning");
    window.Click("standardTheme1");
    ASSERT_TRUE(WaitUntil([] { return QuillonColors::Theme() == Fennick::StandardThemes()[1].Colors; }));
    window.Screenshot("first-start-dark");
    window.Click("btnNext");
    ASSERT_TRUE(window.Shows("Add an account"));
    const auto events = home.UsageEvents();
    const auto traced = std::ranges::find(events, "SelectedTheme", &Report::Name);
    ASSERT_NE(traced, events.end());
    EXPECT_EQ(traced->Property("Label"), "None");
    QuillonColors::InitializeThemeColors({});
}

TEST_F(StartupDialogTest, TheThemesAreOneTabStopWhoseArrowsReachEveryTheme)
{
    ApplicationSettings::Instance().ApplicationStartCount.Set(0);
    Launch();
    ASSERT_TRUE(window.Shows("Welcome to Quillon"));
    window.Press(Qt::Key_Tab);
    QQuickItem& picker = window.Item("standardThemePicker");
    EXPECT_TRUE(picker.hasActiveFocus());

    // The one the keyboard is on is scrolled into sight, even far out of it.
    const int last = int(Fennick::StandardThemes().size()) - 1;
    window.Press(Qt::Key_End);
    window.Press(Qt::Key_Left);
    window.Settle();
    const QString wanted = "standardTheme" + QString::number(last - 1);
    ASSERT_TRUE(window.Shows(wanted));
    EXPECT_TRUE(window.Bounds("standardThemePicker").contains(window.Bounds(wanted)));
    window.Screenshot("first-start-keyboard");
    window.Press(Qt::Key_Space);
    ASSERT_TRUE(WaitUntil([&] { return QuillonColors::Theme() == Fennick::StandardThemes()[last - 1].Colors; }));

    window.Press(Qt::Key_Tab);
    EXPECT_EQ(window.Window().activeFocusItem(), &window.Item("btnNext"));
    window.Press(Qt::Key_Return);
    EXPECT_TRUE(window.Shows("Add an account"));
    QuillonColors::InitializeThemeColors({});
}

TEST_F(StartupDialogTest, LinkClosesThePromotionBeforeItLeadsToTheSettings)
{
    LaunchPast();
    auto waiting = promotions.ShowNewFeaturesDialogAndWait();
    ASSERT_TRUE(window.Shows("What's new"));
    window.Screenshot("new-features");
    // No review page and no ideas forum in this deployment.
    EXPECT_EQ(window.Find("btnRateAndReview"), nullptr);
    EXPECT_EQ(window.Find("btnRequestFeature"), nullptr);
    window.Click("lnkPromoDialogSettings");
    window.Await(waiting);
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_TRUE(window.Hides("What's new"));
}

TEST_F(StartupDialogTest, ReviewOpensTheDeploymentsPageOrLeadsToSupport)
{
    home.SetDeploymentSetting("Store/ReviewUrl", "https://store.example/quillon/review");
    home.SetDeploymentSetting("Maker/SupportEMail", "support@example.org");
    LaunchPast();

    auto review = promotions.ShowReviewApplicationDialogAndWait();
    ASSERT_TRUE(window.Shows("Do you like Quillon?"));
    window.Screenshot("review");
    EXPECT_EQ(window.Find("chkDontAskAnymore"), nullptr);
    window.Resize(360, 720);
    window.Screenshot("review-narrow");
    for (const QString name : {"btnFeedback", "btnClose", "btnRateAndReview", "lnkPromoDialogSettings"}) {
        const QRectF bounds = window.Bounds(name);
        EXPECT_GE(bounds.left(), 0) << name.toStdString();
        EXPECT_LE(bounds.right(), 360) << name.toStdString();
    }
    window.Click("btnRateAndReview");
    window.Await(review);
    EXPECT_EQ(LastLaunch(), "xdg-open https://store.example/quillon/review");

    ApplicationSettings::Instance().AppointmentOpenCount.Set(16);
    review = promotions.ShowReviewApplicationDialogAndWait();
    window.Click("btnFeedback");
    window.Await(review);
    ASSERT_TRUE(window.Shows("Help and feedback"));
    EXPECT_EQ(window.Find("btnFaq"), nullptr);
    window.Screenshot("contact");
    window.Click("btnEmail");
    EXPECT_TRUE(
        LastLaunch().startsWith("xdg-open mailto:support@example.org?subject=Quillon%20Support%20Request&body="));
    EXPECT_TRUE(window.Shows("Help and feedback"));
    EXPECT_EQ(ApplicationSettings::Instance().AppointmentOpenCount(), 16);

    // The sibling product's opt-out, which this one does not show.
    ReviewApplicationDialog({}).closeDialog(true);
    EXPECT_EQ(ApplicationSettings::Instance().AppointmentOpenCount(), -1000000);
}

TEST_F(StartupDialogTest, TheReviewRequestOffersOnlyWhatTheDeploymentNames)
{
    const struct
    {
        const char *ReviewUrl, *SupportEMail;
        bool CanRate, CanGiveFeedback;
    } cases[] = {
        {"https://store.example/quillon/review", "", true, false},
        {"", "support@example.org", false, true},
    };
    LaunchPast();
    for (const auto& c : cases) {
        home.SetDeploymentSetting("Store/ReviewUrl", c.ReviewUrl);
        home.SetDeploymentSetting("Maker/SupportEMail", c.SupportEMail);
        auto review = promotions.ShowReviewApplicationDialogAndWait();
        ASSERT_TRUE(window.Shows("Do you like Quillon?")) << c.ReviewUrl;
        EXPECT_EQ(window.Find("btnRateAndReview") != nullptr, c.CanRate) << c.ReviewUrl;
        EXPECT_EQ(window.Find("btnFeedback") != nullptr, c.CanGiveFeedback) << c.ReviewUrl;
        window.Screenshot(QString("review-") + (c.CanRate ? "rate" : "feedback"));
        window.Click("btnClose");
        window.Await(review);
    }
}

TEST_F(StartupDialogTest, SupportMailCarriesTheFactsBelowTheUsersText)
{
    const QStringList lines = ContactDialog::SupportBody().split("\r\n");
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.mid(0, 7), QStringList({"<Type text here>", "", "", "------", "Please leave text below for support",
                                            "------", lines[6]}));
    EXPECT_TRUE(lines[6].startsWith("Os="));
    EXPECT_TRUE(lines[7].startsWith("Version="));
    EXPECT_EQ(lines[8], "Culture=en-US");
    EXPECT_EQ(lines[9], "TimeZone=Europe/Amsterdam");
    EXPECT_EQ(lines[10], "ID=" + ApplicationSettings::Instance().ApplicationID());
    EXPECT_EQ(lines[11], "");
}

TEST_F(StartupDialogTest, UnsetAddressesOfferNothingAndRaiseNoError)
{
    // The promotion of Ardelle is due at this start, but there is no page to get it from.
    ApplicationSettings::Instance().SetSetting("ApplicationStartCountHalvrnIntegrationMessage", 3);
    LaunchPast();
    const auto launches = home.Launches().size(); // the background helper
    auto promotion = promotions.ShowHalvernIntegrationDialogAndWait();
    auto review = promotions.ShowReviewApplicationDialogAndWait();
    EXPECT_TRUE(promotion.isReady());
    EXPECT_TRUE(review.isReady());
    window.Settle();
    EXPECT_EQ(window.Find("Your tasks beside your appointments"), nullptr);
    EXPECT_EQ(window.Find("Do you like Quillon?"), nullptr);

    // Asked for, it still says what would show the tasks.
    Page().GetDestinations().ShowArdellePromotion();
    ASSERT_TRUE(window.Shows("Your tasks beside your appointments"));
    EXPECT_EQ(window.Find("btnDownloadApp"), nullptr);
    window.Click("btnClose");
    ASSERT_TRUE(window.Hides("Your tasks beside your appointments"));

    Fennick::ShowDetached<LockScreenAccessDialog>();
    ASSERT_TRUE(window.Shows("Up to date in the background"));
    EXPECT_EQ(window.Find("btnLockScreenAccess"), nullptr);
    window.Click("btnClose");
    ASSERT_TRUE(window.Hides("Up to date in the background"));

    Fennick::ShowDetached<ContactDialog>();
    ASSERT_TRUE(window.Shows("This copy of Quillon names no support addresses."));
    EXPECT_EQ(home.Launches().size(), launches);
    EXPECT_TRUE(home.ErrorReports().empty());
}

TEST_F(StartupDialogTest, SetAddressesAreOpenedAndTheDialogStays)
{
    home.SetDeploymentSetting("Store/ArdelleUrl", "https://store.example/ardelle");
    home.SetDeploymentSetting("Desktop/LockScreenUrl", "settings://notifications");
    LaunchPast();
    Page().GetDestinations().ShowArdellePromotion();
    ASSERT_TRUE(window.Shows("Your tasks beside your appointments"));
    window.Screenshot("ardelle");
    const auto reports = home.UsageEvents();
    EXPECT_TRUE(std::ranges::any_of(reports, [](const Report& report) {
        return report.Name == "View" && report.Property("ViewName") == "HalvernIntegrationDialog";
    }));
    window.Click("btnDownloadApp");
    EXPECT_EQ(LastLaunch(), "xdg-open https://store.example/ardelle");
    EXPECT_TRUE(window.Shows("Your tasks beside your appointments"));
    window.Click("btnClose");
    ASSERT_TRUE(window.Hides("Your tasks beside your appointments"));

    auto denied = std::make_unique<BackgroundSyncPermissionDialog>();
    auto waiting = denied->ShowAndWait();
    ASSERT_TRUE(window.Shows("Not synchronised in the background"));
    window.Screenshot("background-denied");
    window.Click("btnLockScreenAccess");
    EXPECT_EQ(LastLaunch(), "xdg-open settings://notifications");
    window.Click("btnClose");
    window.Await(waiting);
}

TEST_F(StartupDialogTest, AHelperThatCannotStartIsExplainedAtTheStart)
{
    Launcher::ReplaceProgramStarter([](const QString&, const QStringList&) { return false; });
    Launch();
    ASSERT_TRUE(window.Shows("Not synchronised in the background"));
    window.Click("btnClose");
    EXPECT_TRUE(window.Shows("Add an account"));
}

TEST_F(StartupDialogTest, SixteenthSavedAppointmentAsksForAReview)
{
    home.SetDeploymentSetting("Maker/SupportEMail", "support@example.org");
    ApplicationSettings::Instance().AppointmentOpenCount.Set(15);
    LaunchWithAccount();
    window.Click("btnAdd");
    window.Click(Localizer::GetString("AddAppointment"));
    window.Item("appointmentEditor");
    window.Type("Retro");
    window.Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(window.Hides("appointmentEditor"));
    EXPECT_EQ(ApplicationSettings::Instance().AppointmentOpenCount(), 16);
    ASSERT_TRUE(window.Shows("Do you like Quillon?"));
    window.Click("lnkPromoDialogSettings");
    EXPECT_TRUE(window.Hides("Do you like Quillon?"));
}

TEST_F(StartupDialogTest, SecondStartExplainsTheBackgroundHelper)
{
    ApplicationSettings::Instance().ApplicationStartCount.Set(1);
    Launch();
    ASSERT_TRUE(window.Shows("Up to date in the background"));
    window.Screenshot("lock-screen");
    window.Click("btnClose");
    EXPECT_TRUE(window.Shows("Add an account"));
}

} // namespace
} // namespace Brevant
