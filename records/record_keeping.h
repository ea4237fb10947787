#pragma once
// Record keeping as the whole program sees it: the data folder, the mode
// (single-user or network), whether records are written, the passing
// percent and the logged-in student.
#include <functional>
#include <string>

// RecordKeepingMode values of gversion.
constexpr int kSingleUser = 2;
constexpr int kNetwork = 3;

// The folder of the data files, with a trailing "/".
extern std::string gDataPath;
extern int gversion;
// 1 when records are written for the logged-in student; 0 after Skip Login.
extern int gRecordKeepingEnabled;
// The test passing percent; a class's field may give any number.
extern double gTestPassPercent;

// The logged-in student: class 99 is the local roster; the name keeps its
// trailing blanks; empty names mean that nobody is logged in.
extern int gClassNum;
extern int gStudentNum;
extern std::string gClassName;
extern std::string gStudentName;

namespace rec {

// The mode a program in `programFolder` runs in: network when the parent
// folder holds the class list CLASSES.DAT (any case), single-user otherwise.
int DetectRecordKeepingMode(const std::string& programFolder);

// The start-up defaults: the mode detected from the folder, the data folder
// (the program's folder, or its parent in network record keeping), record
// keeping on and the passing percent 60.
void InitRecordKeeping(const std::string& programFolder);

// Tests and start-up: the mode and with it the data folder.
void SetRecordKeepingMode(int mode, const std::string& programFolder);

// Sets the passing percent and tells the menu (the "pass percent changed"
// hook).
void SetTestPassPercent(double percent);
// The percent as the texts show it: "60", "7.5".
std::string PassPercentText();

// Hooks that the shell connects to the menu: the lesson status changed
// (records were erased: redraw the lesson list and the marks), and the
// passing percent changed (rewrite the menu's label).
void SetLessonStatusChangedHook(std::function<void()> hook);
void SetPassPercentChangedHook(std::function<void()> hook);
void NotifyLessonStatusChanged();
// The logged-in student changed while the program runs: renamed, or logged
// out because they are no longer on the roster (the menu's name line).
void SetStudentChangedHook(std::function<void()> hook);
void NotifyStudentChanged();

// Every global of this header back to its state at program start.
void ResetRecordKeeping();

}  // namespace rec
