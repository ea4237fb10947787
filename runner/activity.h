#pragma once
// The end of an activity: the runner's counters, the lesson's timer and the
// test state become one value for the records' saver.
#include "records/saving.h"

// Seconds since midnight, in whole seconds, at which the lesson run started.
extern int gLessonStartTime;

// The practice held in the counters; nothing when none was attempted.
void SavePracticeRecord();
// The test that just ended, a unit test or a lesson test by the test state;
// a state that is both or neither ends the program.
void SaveTestRecord();
// The diagnostic result; `recordNum` is the student's earlier result in
// Diag.dat, or -1.
void SaveDiagnosticRecord(int recordNum);

namespace run {

// Starts the lesson's timer and sets gLessonStartTime; the minutes of the
// activities count from here.
void StartLessonTimer();
// The seconds since the lesson started: by the monotonic counter when the
// timer runs for gLessonStartTime, else by the clock, across midnight.
double LessonElapsedSeconds();

// The activity that the counters describe, of that kind.
rec::Activity CurrentActivity(rec::ActivityKind kind);

void ResetLessonTimer();

}  // namespace run
