#include <gtest/gtest.h>

#ifdef BRANTOR_GUI_TESTS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

// Tests run inside a Qt application so that timers, ports and windows have an event loop.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // ctest lists the cases of every program before it runs any, with no display to open.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
#ifdef BRANTOR_GUI_TESTS
    // The windows are laid out for a screen of 1280 x 1024 at 96 dpi, where they are tried by
    // hand too; the offscreen platform's own screen is 800 x 800.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BRANTOR_TEST_SCREEN);
#endif
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
