#pragma once
// The unit test: its driver (the start window, then the results window at
// the end), the item tables of units 1 to 9 and of unit 10, and the choice of
// each pass's dispatch key while a unit test or the diagnostic test runs.

// The procedure of the key "UNIT TEST": shows the start window (unit 10
// starts at once) or, once every item is answered, the results window.
void RunUnitTest();

// The diagnostic items: 30 arithmetic topics with their seeds.
void FillDiagnosticList();

namespace run {

// Sets gLessonKey for the coming pass of RunLesson while a unit test or the
// diagnostic test runs (building the item table when the test starts);
// false when the diagnostic test is over and the run ends.
bool ChooseTestPassKey();

// The item tables: units 1 to 9 from the catalogue, gChapterTestProbsPerLesson
// items per lesson of unit gUnitNum in lesson order (lessons kept out of unit
// tests skipped); unit 10 ten items of its own bank.
void BuildUnitTestItems();
void BuildUnit10Items();

}  // namespace run
