#pragma once
// The record list window: the listing in a fixed-pitch list under its
// column headings, the sort options and the two footnotes.
#include <array>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/line_list.h"
#include "records/record_checks.h"

class frmDisplay : public plat::Form {
    Q_OBJECT
  public:
    frmDisplay();

    std::array<plat::Label*, 11> lblHeading{};  // 1..10
    plat::LineList* lstRecords = nullptr;
    plat::Frame* fraSort = nullptr;
    std::array<plat::OptionButton*, 5> optSort{};  // 1..4: Name, Percent, Date, Lesson
    plat::Frame* fraSortDir = nullptr;
    std::array<plat::OptionButton*, 3> optSortDir{};  // 1..2: Increasing, Decreasing
    plat::Label* lblPracticeGradeComment = nullptr;
    plat::Label* lblTestPassingGradeComment = nullptr;
    plat::Button* cmdOK = nullptr;

    void cmdOK_Click();
    void optSortDir_Click(int index);
    void optSort_Click(int index);

    bool Unloaded() const { return unloaded_; }
    // Says once for this window how many damaged records it skipped.
    rec::DamagedRecordsNotice damaged;

  protected:
    void Form_Load() override;
    void Form_Unload() override;

  private:
    // The listing in the order now chosen.
    void ListAgain();
    bool unloaded_ = false;
};

// -1 all students, -99 the last listed student again, else that student:
// the listing in the record list window, loaded if need be; the caller sets
// the caption and shows it. One student named by `studentName` is listed
// only while the roster still holds their number under that name; when it
// does not, that is said, nothing is listed and the window is closed.
void FillRecordList(int student, std::string_view studentName = {});

namespace rec {

int LastListedStudent();
// The last listing found its student gone from the roster.
bool ListedStudentGone();
// The record list window's caption for the last listing: "STUDENT
// RECORDS: " and "All Students", or the name the roster held as that
// student's records were read.
std::string StudentRecordsCaption();

// The one record list window: the loaded instance, or a new one when there
// is none (a closed window is replaced, so its options start afresh).
frmDisplay& DisplayWindow();
frmDisplay* LoadedDisplayWindow();
// Also forgets the last listed student.
void UnloadDisplayWindow();

}  // namespace rec
