/*
 * Starts the diagnostic test from the shell. It asks the student to confirm, needs a class and
 * student number, looks for an earlier result in Diag.dat and asks before a retake. It then sets
 * the diagnostic state, hides the section bar, retitles navigation button 3 and runs the test
 * through RunLesson. Afterwards it reports completion only for a finished test, clears the active
 * flag and the hidden bar, and restores the button's caption.
 */
#include "shell/diagnostic_start.h"

#include "catalogue/catalogue.h"
#include "platform/dialogs.h"
#include "platform/record_file.h"
#include "records/layouts.h"
#include "records/record_keeping.h"
#include "records/shared_files.h"
#include "runner/frm_pr.h"
#include "runner/run_lesson.h"
#include "runner/runner_state.h"

namespace shell {
namespace {

// The number of characters from..to (1-based) of s, or -1 when not a number.
int FieldNumber(const std::string& s, size_t from, size_t count) {
    // A record too short for the field gives -1. Spaces are skipped, so " 7" reads 7, while "  "
    // and "7a" give -1.
    if (s.size() < from - 1 + count) return -1;
    const std::string field = s.substr(from - 1, count);
    int value = 0;
    bool digits = false;
    for (char c : field) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
        digits = true;
    }
    return digits ? value : -1;
}

// Looks the student's earlier result up in Diag.dat; false when the file
// could not be read.
bool FindEarlierResult() {
    // Reset first, so a file without this student's record leaves -1.
    gDiagRecordNum = -1;
    plat::RecordFile f(rec::kDiagnosticLength);
    plat::FileError e = rec::OpenToRead(f, rec::DataFile("Diag.dat"));
    std::vector<std::string> records;
    // The file is closed even after an error, and any open or read error makes the lookup fail.
    if (!e) e = f.ReadAll(records);
    f.Close();
    if (e) return false;
    // The first match counts, and gDiagRecordNum is its 1-based position. A record matches when it
    // starts with "Q5", characters 3-4 hold gClassNum and characters 5-6 hold gStudentNum.
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string& r = records[i];
        if (r.compare(0, 2, "Q5") == 0 && FieldNumber(r, 5, 2) == gStudentNum &&
            FieldNumber(r, 3, 2) == gClassNum) {
            gDiagRecordNum = int(i) + 1;
            break;
        }
    }
    return true;
}

}  // namespace

std::string DiagnosticStartMessage() {
    std::string m = "The " + gCourseTitle + " Diagnostic Test contains " +
                    std::to_string(gDiagTestItemCount) + " questions.\r\n" +
                    "It measures your skill level in areas covered by a course\r\n" + "in " +
                    gCourseSubject;
    // The network version tells the student that the teacher prints the results; the other
    // versions mention a study plan and the Diagnostics Menu.
    if (gversion == kNetwork)
        m += ".\r\n\r\nYour teacher will be able to print out the results\r\nand review them "
             "with you.";
    else
        m += ", and provides a suggested study plan\r\nbased on your performance.\r\n\r\n"
             "After the test you will be able to view or print\r\nthe results using the "
             "Diagnostics Menu.";
    return m + "\r\n\r\nWould you like to begin the test?";
}

void StartDiagnosticTest() {
    if (plat::MsgBox(DiagnosticStartMessage(), plat::kYesNo | plat::kInformation, "") != plat::kYes)
        return;
    // Nobody to keep a result for: say so and go back to the menu rather
    // than end the program.
    if (gClassNum <= 0 || gStudentNum <= 0) {
        plat::MsgBox(kNoStudentMessage, plat::kOkOnly);
        return;
    }
    // An unreadable file stops the start, so the retake question is never skipped because of a
    // read failure.
    if (!FindEarlierResult()) {
        plat::MsgBox("Failed in attempt to read file Diag.dat", plat::kOkOnly);
        return;
    }
    if (gDiagRecordNum != -1) {
        const std::string ask =
            "You have already taken a " + gCourseTitle + " Diagnostic Test.\r\n" +
            "If you take the test again it will erase the previous\r\nresults.\r\n\r\n" +
            "Would you like to take the test again (and erase the previous results)?";
        if (plat::MsgBox(ask, plat::kYesNo | plat::kExclamation, "") != plat::kYes) return;
    }

    // Status 0 makes the first pass fill the item list, and gHideNav -1 keeps the section bar
    // hidden for the whole run.
    gDiagTestAbandoned = 0;
    gDiagTestActive = 1;
    gDiagTestProbNum = 1;
    gDiagTestStatus = 0;
    gHideNav = -1;
    // The lesson window the run will show.
    run::LessonWindow().cmdNavigate[3]->SetCaption("End Diagnostic Test");
    RunLesson();

    // Completion is reported only for a test that reached its end.
    if (gDiagTestAbandoned != 1 && gDiagTestStatus == 2)
        plat::MsgBox("You have completed the " + gCourseTitle + " Diagnostic Test.\r\n\r\n" +
                         "Your teacher will be able to print out the results\r\n" +
                         "and review them with you.",
                     plat::kOkOnly | plat::kInformation, "");
    // RunLesson unloads the lesson window before returning, so the caption is restored only on a
    // window that is still loaded.
    gDiagTestActive = 0;
    gHideNav = 0;
    if (frmPR* frm = run::LoadedLessonWindow()) frm->cmdNavigate[3]->SetCaption("Return to Menu");
}

}  // namespace shell
