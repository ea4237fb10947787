#pragma once
// The start of the diagnostic test from the menu's Diagnostics menu, which
// the start-up hides: explain the test, look up an earlier result in
// Diag.dat, run the test and report its end.
#include <string>

// This student's earlier result in Diag.dat, or -1 (the result is appended).
extern int gDiagRecordNum;
// The diagnostic questions: the rows of the diagnostic item table.
extern int gDiagTestItemCount;

namespace shell {

constexpr const char* kNoStudentMessage = "gClassNum% or gStudentNum% do not have proper values";

// The start message, by the record-keeping mode.
std::string DiagnosticStartMessage();

// The Click handler of Diagnostics > Diagnostic Test.
void StartDiagnosticTest();

void ResetDiagnosticStart();

}  // namespace shell
