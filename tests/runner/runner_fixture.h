#pragma once
// A fresh program state for the runner's tests: the virtual clock, the
// engine, the runner, the records and the dispatch table as at start, the
// special characters built, and nothing registered but what a test adds.
#include <gtest/gtest.h>

#include "output/drawn_chars.h"
#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "records/lesson_status.h"
#include "records/record_keeping.h"
#include "records/saving.h"
#include "runner/dispatch.h"
#include "runner/frm_pr.h"
#include "runner/menu_host.h"
#include "runner/runner_reset.h"
#include "runner/runner_state.h"
#include "runner/seeds.h"
#include "tests/runner/fake_lesson.h"
#include "tests/support/test_support.h"
#include "tests/support/window_driver.h"

namespace geotest {

inline void ResetProgramState() {
    run::UnloadLessonWindow();
    out::ResetEngineState();
    out::ResetLessonSurfaces();
    out::ResetSpecialChars();
    out::SetStartupValues();
    BuildSpecialCharList();
    run::ResetRunnerState();
    run::ResetSeeds();
    run::ResetDispatch();
    run::SetMenuHost(nullptr);
    run::SetHelpOpeners({});
    run::SetProgramFolderForLauncher("");
    rec::ResetRecordKeeping();
    rec::ResetSaving();
    rec::ResetLessonStatus();
    FakeEvents().clear();
    dialogs().Clear();
    modals().Clear();
}

class RunnerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::UseVirtualClock(true);
        ResetProgramState();
    }
    void TearDown() override {
        ResetProgramState();
        plat::UseVirtualClock(false);
    }

    // The window loaded and shown, as a run shows it, without a lesson.
    frmPR& LoadedWindow() {
        frmPR& frm = run::LessonWindow();
        frm.Show();
        plat::DoEvents();
        return frm;
    }
};

}  // namespace geotest
