#include "support/base/Testing.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <tuple>

namespace {

struct FinishWorkAfterEachTest : testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override { Brevant::FinishPendingWork(); }
};

/// Off screen, the first screen has room for the window at the size it opens at, and three more stand to its right:
/// a small laptop's, a telephone's and a large one's. The platform takes them in the order of their names.
QString OffscreenScreens()
{
    static QTemporaryFile file(QDir::tempPath() + "/quillon-screens-XXXXXX.json");
    QJsonArray screens;
    int x = 0;
    for (const auto& [name, width, height] : {std::tuple("1 main", 1400, 900), std::tuple("2 laptop", 1280, 800),
                                              std::tuple("3 telephone", 360, 740), std::tuple("4 large", 2560, 1440)}) {
        screens.append(QJsonObject{{"name", name}, {"x", x}, {"y", 0}, {"width", width}, {"height", height}});
        x += width;
    }
    if (!file.open() || file.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson()) < 0 || !file.flush())
        qFatal("Cannot write the offscreen screens to %s", qPrintable(file.fileName()));
    return "offscreen:configfile=" + file.fileName();
}

} // namespace

// Windows open off screen, drawn without a graphics card; set QUILLON_TEST_PLATFORM=xcb to watch them. With
// QUILLON_TEST_GRAPHICS=opengl they are drawn with OpenGL, which needs an X server.
int main(int argc, char** argv)
{
    const bool chosen = qEnvironmentVariableIsSet("QUILLON_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", (chosen ? qEnvironmentVariable("QUILLON_TEST_PLATFORM") : OffscreenScreens()).toUtf8());
    if (qEnvironmentVariable("QUILLON_TEST_GRAPHICS") == "opengl") {
        qunsetenv("QT_QUICK_BACKEND");
        qputenv("QSG_RHI_BACKEND", "opengl");
    } else {
        qputenv("QT_QUICK_BACKEND", "software");
    }
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    testing::InitGoogleMock(&argc, argv);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FinishWorkAfterEachTest);
    return RUN_ALL_TESTS();
}
