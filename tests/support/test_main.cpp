// Every test executable runs with an offscreen application, the end of the
// program turned into an exception, and message boxes answered by tests.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/application.h"
#include "platform/fatal.h"
#include "platform/screen.h"
#include "tests/support/test_support.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Before the application: a missing font must end the run with its
    // message, not wait for a click on a box nobody sees.
    plat::SetEndThrows(true);
    geotest::InstallDefaultResponders();
    auto app = plat::StartApplication(argc, argv);
    plat::InjectScreen(1024, 768, 96);
    return RUN_ALL_TESTS();
}
