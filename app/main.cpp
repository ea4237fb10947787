#include <QApplication>

#include "platform/application.h"

int main(int argc, char** argv) {
    auto app = plat::StartApplication(argc, argv);
    return plat::RunEventLoop();
}
