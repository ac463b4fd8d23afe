// The widget suites share one QApplication, created after Google Test has read
// its flags and alive through every test, with Qt's French texts as in the game.
// Test discovery runs this program at build time, where there may be no
// display: offscreen unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

#include "app/traduction.hpp"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // The players' own settings (the map's size) stay out of reach.
    QTemporaryDir reglages;
    setenv("XDG_CONFIG_HOME", reglages.path().toLocal8Bit().constData(), 1);
    QApplication application(argc, argv);
    installer_traduction_francaise(application);
    return RUN_ALL_TESTS();
}
