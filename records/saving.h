#pragma once
// Saving finished activities: the session list, the records file (appended
// under the write lock, retried for 45 seconds) and the lesson status.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/record_file.h"

// The ActivityRecord of every activity of this program run, in the order
// they ended; never stored. The count is gSessionRecords.size().
extern std::vector<std::string> gSessionRecords;

// The diagnostic items (1 to 30; columns 1 to 4, the student's letter in
// column 3 and the correct letter in column 4), filled by the runner.
extern std::array<std::array<std::string, 5>, 31> gDiagTestItems;

void SavePracticeRecord();
void SaveTestRecord();
// Appends a 25-character record to records.dat; returns only on success.
void AppendRecord(const std::string& record);
void SaveDiagnosticRecord(int recordNum);
// Writes a 72-character record to Diag.dat at recordNum, or appends it when
// recordNum is -1.
void WriteDiagnosticRecord(const std::string& record, int recordNum);

namespace rec {

constexpr double kSaveRetrySeconds = 45;
constexpr double kSaveRetryStep = 0.002;

// The minutes of the running activity: from the lesson's start, whole
// seconds rounded half to even, plus one; 999 at most.
int ActivityMinutes();

// Tries `attempt` until it succeeds or 45 seconds have passed, waiting
// 0.002 seconds between tries (events keep flowing); the last error when
// time ran out.
// With onlyWhileLocked, other errors (a directory, no rights) end the
// retries at once: only another program's lock goes away by itself.
plat::FileError RetryFor45Seconds(const std::function<plat::FileError()>& attempt,
                                  bool onlyWhileLocked = false);

// The Clear Session Records command of the menu.
void ClearSessionRecords();

// Tests: called after each failed attempt with the seconds since the first.
void SetSaveRetryHook(std::function<void(double elapsedSeconds)> hook);

// Session list, diagnostic items and hooks back to the program's start.
void ResetSaving();

}  // namespace rec
