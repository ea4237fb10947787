// Until the main menu exists, the program opens the lesson window and prints
// a few lines on it, so that the output engine can be seen at work.
#include <QApplication>
#include <string>

#include "lessons/completedproofs/frm_geo_utility.h"
#include "output/engine_state.h"
#include "output/special_chars.h"
#include "output/textgrid.h"
#include "platform/application.h"
#include "runner/frm_pr.h"

namespace {

std::string Code(int c) {
    return std::string(1, char(c));
}

void PrintDemo() {
    Locate(2, 1);
    SetColor(0x00FFFF);  // yellow
    isPrint("Plane Geometry");
    SetColor(plat::kWhite);
    isPrint();
    isPrint("Lesson text is printed on a grid of");
    isPrint("40 columns, one character to a cell.");
    isPrint();
    isPrint("In " + Code(127) + "ABC, " + Code(217) + "A " + Code(168) + " " + Code(217) +
            "D and " + "AB " + Code(169) + " CD.");
    isColorPrint("m" + Code(217) + "B = 90" + Code(216) + ", so AB " + Code(170) + " BC.",
                 0x80FFFF);
    isPrint("C = 2" + Code(249) + "r " + Code(226) + " 6.28r; x " + Code(131) + " 0; " + Code(133) +
            "2 " + Code(226) + " 1.41");
}

}  // namespace

int main(int argc, char** argv) {
    auto app = plat::StartApplication(argc, argv);
    out::SetStartupValues();
    BuildSpecialCharList();
    les::InstallGeoUtilityWindow();

    frmPR& lesson = run::LessonWindow();
    lesson.Load();
    lesson.Show();
    PrintDemo();
    return plat::RunEventLoop();
}
