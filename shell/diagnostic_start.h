#pragma once
// The start of the diagnostic test from the menu's Diagnostics menu, which
// the start-up hides: explain the test, look up an earlier result in
// Diag.dat, run the test and report its end.
#include <string>

// gDiagRecordNum and gDiagTestItemCount live with the runner, which ends the
// test and saves its record (runner/runner_state.h).
#include "runner/runner_state.h"

namespace shell {

constexpr const char* kNoStudentMessage = "gClassNum% or gStudentNum% do not have proper values";

// The start message, by the record-keeping mode.
std::string DiagnosticStartMessage();

// The Click handler of Diagnostics > Diagnostic Test.
void StartDiagnosticTest();

}  // namespace shell
