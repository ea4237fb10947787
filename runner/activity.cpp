/*
 * Turns the runner's counters, the lesson timer and the test flags into a rec::Activity, saves it,
 * and then zeroes the attempted and correct counters for the next activity. Elapsed time counts
 * from StartLessonTimer. It is read from a monotonic counter while gTimerFor still matches
 * gLessonStartTime, otherwise from the clock's seconds since midnight.
 */
#include "runner/activity.h"

#include <climits>

#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "records/layouts.h"
#include "runner/runner_state.h"

int gLessonStartTime = 0;

namespace run {
namespace {

// -1 and INT_MIN mean no timer is running. gTimerFor records which gLessonStartTime the counter
// was started for, so if gLessonStartTime is changed elsewhere, the counter is ignored.
double gTimerStart = -1;
int gTimerFor = INT_MIN;

// Hands the activity over and starts the next one from nothing.
void Save(const rec::Activity& activity) {
    rec::SaveActivity(activity);
    gProbsAttempted = 0;
    gProbsCorrect = 0;
}

}  // namespace

void StartLessonTimer() {
    // Rounded half-to-even to whole seconds, then reduced modulo 86400, so a value rounded up to
    // 86400 just before midnight becomes 0.
    gLessonStartTime = int(plat::RoundHalfEven(plat::SecondsSinceMidnight())) % 86400;
    gTimerStart = plat::Counter();
    gTimerFor = gLessonStartTime;
}

double LessonElapsedSeconds() {
    if (gTimerStart >= 0 && gTimerFor == gLessonStartTime) return plat::Counter() - gTimerStart;
    const double clock = plat::SecondsSinceMidnight();
    // Across midnight: a start of 86000 and a clock of 400 give 400 + 86400 - 86000 = 800 seconds.
    return clock >= gLessonStartTime ? clock - gLessonStartTime : clock + 86400 - gLessonStartTime;
}

rec::Activity CurrentActivity(rec::ActivityKind kind) {
    rec::Activity a;
    a.kind = kind;
    a.unit = gUnitNum;
    a.lesson = gLessonNum;
    a.attempted = gProbsAttempted;
    a.correct = gProbsCorrect;
    a.minutes = rec::ActivityMinutes(LessonElapsedSeconds());
    if (kind == rec::ActivityKind::Diagnostic) {
        // One letter per item, a blank for an item left unanswered.
        for (int i = 1; i <= 30; ++i) {
            a.chosenLetters += PadRight(gDiagTestItems[size_t(i)][3], 1);
            a.correctLetters += PadRight(gDiagTestItems[size_t(i)][4], 1);
        }
    }
    return a;
}

void ResetLessonTimer() {
    gLessonStartTime = 0;
    gTimerStart = -1;
    gTimerFor = INT_MIN;
}

}  // namespace run

void SavePracticeRecord() {
    if (gProbsAttempted <= 0) return;
    run::Save(run::CurrentActivity(rec::ActivityKind::Practice));
}

void SaveTestRecord() {
    const bool unitTest = gChapterTestActive == 1, lessonTest = gLessonTestActive == 1;
    if (unitTest == lessonTest) plat::EndProgram("Not clear if you are doing a test or not");
    if (gProbsAttempted <= 0) return;
    run::Save(run::CurrentActivity(unitTest ? rec::ActivityKind::UnitTest
                                            : rec::ActivityKind::LessonTest));
}

// Unlike practice and tests, a diagnostic is saved even when nothing was attempted.
void SaveDiagnosticRecord(int recordNum) {
    rec::Activity a = run::CurrentActivity(rec::ActivityKind::Diagnostic);
    a.diagnosticRecord = recordNum;
    run::Save(a);
}
