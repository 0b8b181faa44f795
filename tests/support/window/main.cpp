#include "support/base/Testing.h"

#include <gmock/gmock.h>

#include <QApplication>

namespace {

struct FinishWorkAfterEachTest : testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override { Brevant::FinishPendingWork(); }
};

} // namespace

// Windows open off screen, drawn without a graphics card; set QUILLON_TEST_PLATFORM=xcb to watch them. With
// QUILLON_TEST_GRAPHICS=opengl they are drawn with OpenGL, which needs an X server.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QUILLON_TEST_PLATFORM", "offscreen").toUtf8());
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
