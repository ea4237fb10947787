#include "records/frm_display.h"

#include <memory>
#include <string>

#include "platform/dialogs.h"
#include "platform/screen.h"
#include "platform/units.h"
#include "records/listing.h"
#include "records/record_keeping.h"
#include "records/roster_lines.h"
#include "records/student_changes.h"

namespace {

const plat::FontSpec kListFont{"Courier New", 9.75, true};
constexpr plat::Color kRed = plat::Rgb(255, 0, 0);
constexpr plat::Color kLightCyan = plat::Rgb(192, 255, 255);
constexpr plat::Color kLightPink = plat::Rgb(255, 192, 192);

// Layout in pixels; the list is wide enough for the 98-character lines.
constexpr int kMargin = 8;
constexpr int kListTop = 40;
constexpr int kListWidth = 820;
constexpr int kListHeight = 420;
constexpr int kClientWidth = kListWidth + 2 * kMargin;

struct Heading {
    const char* caption;
    int column;  // first character of the column in the display line
    int width;   // characters the heading may take
};
const Heading kHeadings[] = {
    {"Name", 0, 16},         {"Date", 18, 6},
    {"Lesson", 26, 24},      {"Activity", 52, 11},
    {"Probs Att.", 63, 6},   {"Probs Corr.", 69, 6},
    {"Pct. Corr.", 75, 6},   {"Practice Grade*", 81, 8},
    {"Pass Test?**", 89, 7}, {"Mins.", 95, 5},
};

int CharAdvance() {
    int advance = plat::FixedPitchAdvance(kListFont);
    if (advance <= 0) advance = plat::FontTextWidth(kListFont, std::string(10, 'M')) / 10;
    return advance > 0 ? advance : 8;
}

std::string Indexed(const char* name, int i) {
    return std::string(name) + "(" + std::to_string(i) + ")";
}

double Tw(int pixels) {
    return plat::PixelsToTwips(pixels);
}

}  // namespace

frmDisplay::frmDisplay() : plat::Form("frmDisplay") {
    SetControlBox(false);
    QWidget* content = Content();
    const int advance = CharAdvance();
    // The list's own frame and padding before the first character.
    const int textLeft = kMargin + 3;
    for (int i = 1; i <= 10; ++i) {
        const Heading& h = kHeadings[i - 1];
        auto* label = new plat::Label(content, Indexed("lblHeading", i));
        label->SetCaption(h.caption);
        label->SetForeColor(kRed);
        label->SetWordWrap(true);
        plat::MoveTwips(label, Tw(textLeft + h.column * advance), Tw(4), Tw(h.width * advance + 4),
                        Tw(kListTop - 6));
        lblHeading[i] = label;
    }

    lstRecords = new plat::LineList(content, "lstRecords");
    plat::SetControlFont(lstRecords, kListFont);
    plat::MoveTwips(lstRecords, Tw(kMargin), Tw(kListTop), Tw(kListWidth), Tw(kListHeight));

    const int rowTop = kListTop + kListHeight + 10;
    fraSort = new plat::Frame(content, "fraSort");
    fraSort->SetCaption("Sort By:");
    plat::MoveTwips(fraSort, Tw(kMargin), Tw(rowTop), Tw(360), Tw(50));
    const char* sortCaptions[] = {"Name", "Percent", "Date", "Lesson"};
    for (int i = 1; i <= 4; ++i) {
        auto* opt = new plat::OptionButton(fraSort, Indexed("optSort", i));
        opt->SetCaption(sortCaptions[i - 1]);
        plat::MoveTwips(opt, Tw(10 + (i - 1) * 86), Tw(22), Tw(84), Tw(20));
        optSort[i] = opt;
    }
    fraSortDir = new plat::Frame(content, "fraSortDir");
    fraSortDir->SetCaption("Sort Direction:");
    plat::MoveTwips(fraSortDir, Tw(kMargin + 372), Tw(rowTop), Tw(220), Tw(50));
    const char* dirCaptions[] = {"Increasing", "Decreasing"};
    for (int i = 1; i <= 2; ++i) {
        auto* opt = new plat::OptionButton(fraSortDir, Indexed("optSortDir", i));
        opt->SetCaption(dirCaptions[i - 1]);
        plat::MoveTwips(opt, Tw(10 + (i - 1) * 104), Tw(22), Tw(102), Tw(20));
        optSortDir[i] = opt;
    }
    // The design's selection, before the handlers are connected.
    optSort[1]->SetValue(true);
    optSortDir[1]->SetValue(true);
    for (int i = 1; i <= 4; ++i) optSort[i]->onClick = [this, i] { optSort_Click(i); };
    for (int i = 1; i <= 2; ++i) optSortDir[i]->onClick = [this, i] { optSortDir_Click(i); };

    cmdOK = new plat::Button(content, "cmdOK");
    cmdOK->SetCaption("Close");
    cmdOK->SetDefault(true);
    cmdOK->SetCancel(true);
    cmdOK->onClick = [this] { cmdOK_Click(); };
    plat::MoveTwips(cmdOK, Tw(kClientWidth - kMargin - 120), Tw(rowTop + 14), Tw(120), Tw(32));

    const int notesTop = rowTop + 60;
    lblPracticeGradeComment = new plat::Label(content, "lblPracticeGradeComment");
    lblPracticeGradeComment->SetBackColor(kLightCyan);
    lblPracticeGradeComment->SetBorder(true);
    lblPracticeGradeComment->SetAutoSize(true);
    plat::MoveTwips(lblPracticeGradeComment, Tw(kMargin), Tw(notesTop));
    lblTestPassingGradeComment = new plat::Label(content, "lblTestPassingGradeComment");
    lblTestPassingGradeComment->SetBackColor(kLightPink);
    lblTestPassingGradeComment->SetBorder(true);
    lblTestPassingGradeComment->SetAutoSize(true);
    plat::MoveTwips(lblTestPassingGradeComment, Tw(kMargin), Tw(notesTop + 24));

    SetClientSizeTwips(Tw(kClientWidth), Tw(notesTop + 52));
}

void frmDisplay::Form_Load() {
    lblTestPassingGradeComment->SetCaption(" ** - The passing grade for a test is " +
                                           rec::PassPercentText() + " percent ");
    lblPracticeGradeComment->SetCaption(
        " * - Practice grades are given when 5 or more problems are attempted ");
    // The options show the order in force, which may be another than the
    // design's after an earlier listing (their handlers then do nothing).
    if (gRecordSortKey >= 1 && gRecordSortKey <= 4) optSort[gRecordSortKey]->SetValue(true);
    if (gRecordSortDirection >= 1 && gRecordSortDirection <= 2)
        optSortDir[gRecordSortDirection]->SetValue(true);
    CenterForm(*this);
}

void frmDisplay::Form_Unload() {
    unloaded_ = true;
}

void frmDisplay::optSort_Click(int index) {
    if (index == gRecordSortKey) return;
    gRecordSortKey = index;
    ListAgain();
}

void frmDisplay::optSortDir_Click(int index) {
    if (index == gRecordSortDirection) return;
    gRecordSortDirection = index;
    ListAgain();
}

void frmDisplay::ListAgain() {
    FillRecordList(-99);
    // Another copy may have changed the case of the name meanwhile: the
    // caption follows the lines.
    if (!unloaded_) SetCaption(rec::StudentRecordsCaption());
}

void frmDisplay::cmdOK_Click() {
    Unload();
}

namespace rec {
namespace {
std::unique_ptr<frmDisplay> gDisplay;
int gLastListed = 0;
// The name one student's listing is checked under: the window's, then the
// name the roster held as the records were read.
std::string gLastListedName;
bool gListedStudentGone = false;
}  // namespace

int LastListedStudent() {
    return gLastListed;
}

bool ListedStudentGone() {
    return gListedStudentGone;
}

std::string StudentRecordsCaption() {
    return "STUDENT RECORDS: " + (gLastListed == -1 ? "All Students" : gLastListedName);
}

frmDisplay& DisplayWindow() {
    if (gDisplay && gDisplay->Unloaded()) gDisplay.reset();
    if (!gDisplay) gDisplay = std::make_unique<frmDisplay>();
    return *gDisplay;
}

frmDisplay* LoadedDisplayWindow() {
    return gDisplay && gDisplay->Loaded() ? gDisplay.get() : nullptr;
}

void UnloadDisplayWindow() {
    gLastListed = 0;
    gLastListedName.clear();
    if (!gDisplay) return;
    if (gDisplay->Loaded()) gDisplay->Unload();
    gDisplay.reset();
}

}  // namespace rec

void FillRecordList(int student, std::string_view studentName) {
    if (student == -99) {
        student = rec::gLastListed;
    } else {
        rec::gLastListed = student;
        rec::gLastListedName = studentName;
    }
    rec::gListedStudentGone = false;

    rec::RecordListing listing = rec::ListRecords(student, gRecordSortKey, gRecordSortDirection,
                                                  student == -1 ? "" : rec::gLastListedName);
    if (listing.error) {
        plat::MsgBox("Failed in attempt to read file RECORDS.DAT", plat::kOkOnly);
        return;
    }
    if (listing.found.check != rec::RosterCheck::Listed) {
        gRecordLineCount = 0;
        // Only a roster that was read and no longer holds the student means
        // that the window's list is out of date.
        rec::gListedStudentGone = rec::SayRosterCheck(listing.found.check);
        // Records that cannot be told to be the student's stay unseen.
        if (frmDisplay* shown = rec::LoadedDisplayWindow()) shown->Unload();
        return;
    }
    if (!rec::gLastListedName.empty()) rec::gLastListedName = rec::Trim(listing.found.name);
    frmDisplay& window = rec::DisplayWindow();
    window.damaged.Report("RECORDS.DAT", listing.found.damaged);
    gRecordLineCount = int(listing.lines.size());
    if (gRecordLineCount == 0) {
        plat::MsgBox("No records found.", plat::kOkOnly);
        return;
    }
    gRecordSortKeys = std::move(listing.keys);
    gRecordLines = std::move(listing.lines);

    window.Load();
    if (student != -1) {
        // One student's records are listed by date; choosing "Date" lists
        // them again through the option's handler.
        if (window.optSort[1]->Value()) window.optSort[3]->SetValue(true);
        plat::SetEnabled(window.optSort[1], false);
    }
    // Only the lines in view are formatted, when they come into view.
    window.lstRecords->SetLines(gRecordLineCount, [](int i) {
        return size_t(i) < gRecordLines.size() ? FormatRecordLine(gRecordLines[size_t(i)])
                                               : std::string();
    });
}
