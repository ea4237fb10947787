/*
 * Builds and fills the student list shared by the roster windows: AddStudentList places a heading
 * and a sorted, fixed-pitch list at fixed twip positions, and FillStudentList lists the roster.
 */
#include "records/student_list.h"

#include <string>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "records/roster_file.h"
#include "records/roster_lines.h"

namespace rec {

StudentListControls AddStudentList(QWidget* content, double listHeight,
                                   std::function<void()> onClick) {
    StudentListControls c;
    c.heading = new plat::Label(content, "Label1(1)");
    c.heading->SetCaption("Student List");
    plat::SetControlFont(c.heading, {"MS Sans Serif", 9.75, true});
    c.heading->SetForeColor(plat::kWhite);
    c.heading->SetTransparent(true);
    plat::MoveTwips(c.heading, 240, 120, 4050, 300);

    c.list = new plat::ListBox(content, "lstStudents");
    c.list->SetSorted(true);
    c.list->SetClipLongLines(true);
    plat::SetControlFont(c.list, {"Courier New", 12, true});
    c.list->onClick = std::move(onClick);
    plat::MoveTwips(c.list, 240, 450, 4050, listHeight);
    return c;
}

long long FillStudentList(plat::ListBox& list, DamagedRecordsNotice& notice) {
    list.ClearItems();
    CheckedRecords roster;
    // A failed read is reported and the roster reset to empty, so nothing is listed and no damaged
    // records are reported or returned.
    if (ReadRoster(roster)) {
        plat::MsgBox("Failed in attempt to read file STUDENTS.DAT", plat::kOkOnly);
        roster = {};
    }
    for (const std::string& r : roster.records) list.AddItem(RosterListLine(r));
    // An index of -1 leaves no line selected after refilling.
    list.SetListIndex(-1);
    notice.Report("STUDENTS.DAT", roster.damaged);
    return roster.damaged;
}

}  // namespace rec
