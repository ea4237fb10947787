#pragma once
// Saving finished activities: the session list, the records file (appended
// under the write lock, retried for 45 seconds) and the lesson status.
#include <string>
#include <string_view>
#include <vector>

// The ActivityRecord of every activity of this program run, in the order
// they ended; never stored. The count is gSessionRecords.size().
extern std::vector<std::string> gSessionRecords;

// Appends a 25-character record to records.dat. In single-user record
// keeping the logged-in student is first checked to be on the roster, while
// the file is held: false, with nothing written, when they are not. A file
// that cannot be written for 45 seconds ends the program.
bool AppendRecord(const std::string& record);
// Writes a 72-character record to Diag.dat at recordNum, or appends it when
// recordNum is -1; the student is checked as by AppendRecord.
bool WriteDiagnosticRecord(const std::string& record, int recordNum);

namespace rec {

// The message when a result is not saved because its student is gone.
std::string NotSavedText(std::string_view studentName);

enum class ActivityKind { Practice, LessonTest, UnitTest, Diagnostic };

// A finished activity, as the lesson runner hands it over.
struct Activity {
    ActivityKind kind = ActivityKind::Practice;
    // The unit and the lesson's row in the unit's list, without test markers.
    int unit = 0;
    int lesson = 0;
    int attempted = 0;  // for a test, its number of items
    int correct = 0;
    int minutes = 0;  // see ActivityMinutes
    // A diagnostic: the student's letter and the correct letter of each item,
    // in item order.
    std::string chosenLetters;
    std::string correctLetters;
    // A diagnostic: this student's earlier result in Diag.dat, or -1.
    int diagnosticRecord = -1;
};

// Saves a finished activity for the logged-in student. A practice or test:
// nothing when none was attempted; else its record goes to the session list,
// to the records file when records are written, and into the lesson status.
// A diagnostic: its record goes to Diag.dat when records are written.
// A student no longer on the roster has nothing written: a message names
// them and the program goes on as after Skip Login.
void SaveActivity(const Activity& activity);

// The minutes of an activity that lasted `elapsedSeconds`: whole seconds
// rounded half to even, divided by 60, plus one; 999 outside 0 to 999.
int ActivityMinutes(double elapsedSeconds);

// The Clear Session Records command of the menu.
void ClearSessionRecords();

// Session list and hooks back to the program's start.
void ResetSaving();

}  // namespace rec
