// From the start-up window's creation to the end of its first activation,
// the login answered at once, beside a bare window of the same size shown and
// closed the same way. A third run logs a student in over a large records
// file, whose status load is the start-up's one data-sized step.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/screen.h"
#include "records/frm_login.h"
#include "records/layouts.h"
#include "records/lesson_status.h"
#include "records/login.h"
#include "records/record_keeping.h"
#include "shell/frm_logo.h"
#include "shell/frm_menu.h"
#include "shell/startup.h"

namespace {

// A program folder of its own with a roster of one student and `records`
// activity records of that student.
std::string ProgramFolder(int records) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("geo-bench-startup-" + std::to_string(records));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "STUDENTS.DAT", std::ios::binary) << MakeStudentRecord("Robin", 1);
    std::ofstream out(folder / "RECORDS.DAT", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < records; ++i) {
        const int unit = 1 + i % 10, lesson = 1 + i % 3;
        out << "Q5"
            << "99"
            << "01"
            << "010526" << rec::ZeroPadded(unit, 2) << rec::ZeroPadded(lesson + (i % 2 ? 50 : 0), 2)
            << "005"
            << "004"
            << "007";
    }
    return folder.string();
}

// The logo clicked away and the login skipped (or the first student logged
// in), as a user would at once.
void AnswerLogin(bool logIn) {
    plat::SetModalResponder([logIn](plat::Form& f) {
        if (auto* logo = dynamic_cast<frmLogo*>(&f)) return logo->Command1_Click();
        if (auto* login = dynamic_cast<frmLogin*>(&f)) {
            if (!logIn) return login->cmdSkip_Click();
            login->lstStudents->SetListIndex(0);
            return login->cmdLogin_Click();
        }
    });
    plat::SetDialogResponder([](const plat::DialogShown&, std::string&) { return int(plat::kOk); });
}

void StartToMenu(benchmark::State& state, int records, bool logIn) {
    const std::string folder = ProgramFolder(records);
    plat::InjectScreen(1024, 768, 96);
    AnswerLogin(logIn);
    shell::PrepareProgram(folder);
    for (auto _ : state) {
        rec::ResetLoginWindows();
        shell::UnloadLogoWindow();
        frmMenu& menu = shell::ShowMainMenu(folder);
        plat::WaitUntil([&menu] { return menu.ScreenChecksDone(); }, 5, "first activation");
        if (!menu.ScreenChecksDone()) state.SkipWithError("the menu was not activated");
        shell::CloseMainMenu();
    }
    shell::ResetShell();
    rec::ResetLessonStatus();
    plat::SetModalResponder({});
    plat::SetDialogResponder({});
    plat::ClearScreenInjection();
}

void BM_StartToMenuSkippingLogin(benchmark::State& state) {
    StartToMenu(state, 0, false);
}
BENCHMARK(BM_StartToMenuSkippingLogin)->Unit(benchmark::kMillisecond);

void BM_StartToMenuWithLargeRecords(benchmark::State& state) {
    StartToMenu(state, int(state.range(0)), true);
}
BENCHMARK(BM_StartToMenuWithLargeRecords)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same harness around a bare window of the menu's size: shown, one turn
// of the event loop (where the menu's activation runs), closed.
void BM_BareWindowOfTheMenusSize(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->setFixedSize(867, 647 + 20);
        window->show();
        bool turned = false;
        QMetaObject::invokeMethod(
            window.get(), [&turned] { turned = true; }, Qt::QueuedConnection);
        plat::WaitUntil([&turned] { return turned; }, 5, "bare window");
        window.reset();
    }
}
BENCHMARK(BM_BareWindowOfTheMenusSize)->Unit(benchmark::kMillisecond);

}  // namespace
