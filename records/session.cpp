/*
 * Shows this run's session results in one window: a white title box, five column headings and a
 * fixed-pitch list with one 63-character line per session record, over a Close button. Each time
 * the window is activated, FillSessionList rebuilds gRecordLines from gSessionRecords and refills
 * the list through FormatSessionLine. rec::SessionWindow owns the single window. It creates the
 * window on demand and replaces it once it has been unloaded, so FillSessionList always writes
 * into a live window.
 */
#include "records/session.h"

#include <memory>

#include "catalogue/catalogue.h"
#include "platform/screen.h"
#include "platform/units.h"
#include "records/layouts.h"
#include "records/listing.h"
#include "records/saving.h"

namespace {

const plat::FontSpec kListFont{"Courier New", 12, true};
const plat::FontSpec kTitleFont{"MS Sans Serif", 18, true};

constexpr int kMargin = 10;
constexpr int kListWidth = 680;
// 680 + 2 * 10 = 700 pixels, so the list has a 10-pixel margin on each side.
constexpr int kClientWidth = kListWidth + 2 * kMargin;
constexpr int kListTop = 104;
constexpr int kListHeight = 300;

struct Heading {
    const char* caption;
    int column;
    int width;
};
const Heading kHeadings[] = {
    {"Lesson", 0, 27},
    {"Activity", 29, 11},
    {"# of Probs Attempted", 40, 9},
    {"# of Correct Answers", 49, 9},
    {" Percent Correct", 58, 8},
};

// Pixel width of one list character: the font's fixed pitch, or else the average of ten 'M's. If
// both give nothing it falls back to 10. For example, if ten 'M's measure 96 pixels, the advance
// is 9.
int CharAdvance() {
    int advance = plat::FixedPitchAdvance(kListFont);
    if (advance <= 0) advance = plat::FontTextWidth(kListFont, std::string(10, 'M')) / 10;
    return advance > 0 ? advance : 10;
}

double Tw(int pixels) {
    return plat::PixelsToTwips(pixels);
}

}  // namespace

frmDisplaySession::frmDisplaySession() : plat::Form("frmDisplaySession") {
    SetControlBox(false);
    QWidget* content = Content();

    Label1 = new plat::Label(content, "Label1");
    Label1->SetBackColor(plat::kWhite);
    Label1->SetBorder(true);
    // 700 / 2 - 170 = 180, so the 340-pixel box is centred. The title below sits 10 pixels
    // narrower on each side and 4 pixels lower, inside the box's border.
    plat::MoveTwips(Label1, Tw(kClientWidth / 2 - 170), Tw(10), Tw(340), Tw(44));
    Label11 = new plat::Label(content, "Label11");
    Label11->SetCaption("Session Results");
    plat::SetControlFont(Label11, kTitleFont);
    Label11->SetBackColor(plat::kWhite);
    Label11->SetAlignment(2);
    plat::MoveTwips(Label11, Tw(kClientWidth / 2 - 160), Tw(14), Tw(320), Tw(36));

    const int advance = CharAdvance();
    const int textLeft = kMargin + 3;
    // lblHeading is filled from index 1 to 5, so slot 0 stays null. Each heading's column is a
    // character position in FormatSessionLine's output, times the advance. For example, "Activity"
    // starts at character 29, after the 27-character lesson and two blanks.
    for (int i = 1; i <= 5; ++i) {
        const Heading& h = kHeadings[i - 1];
        auto* label = new plat::Label(content, "lblHeading(" + std::to_string(i) + ")");
        label->SetCaption(h.caption);
        label->SetWordWrap(true);
        // Headings are 38 pixels tall, from 62 to 100, so a wrapped caption can take two lines and
        // still end above the list at 104.
        plat::MoveTwips(label, Tw(textLeft + h.column * advance), Tw(62), Tw(h.width * advance),
                        Tw(kListTop - 66));
        lblHeading[i] = label;
    }

    lstRecords = new plat::ListBox(content, "lstRecords");
    plat::SetControlFont(lstRecords, kListFont);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plat::MoveTwips(lstRecords, Tw(kMargin), Tw(kListTop), Tw(kListWidth), Tw(kListHeight));

    lblPracticeGradeComment = new plat::Label(content, "lblPracticeGradeComment");
    lblTestPassingGradeComment = new plat::Label(content, "lblTestPassingGradeComment");
    plat::SetVisible(lblPracticeGradeComment, false);
    plat::SetVisible(lblTestPassingGradeComment, false);

    cmdOK = new plat::Button(content, "cmdOK");
    cmdOK->SetCaption("Close");
    cmdOK->SetDefault(true);
    cmdOK->SetCancel(true);
    cmdOK->onClick = [this] { cmdOK_Click(); };
    // 104 + 300 + 12 = 416. The client area ends 44 pixels lower, at 460.
    const int buttonTop = kListTop + kListHeight + 12;
    plat::MoveTwips(cmdOK, Tw(kClientWidth / 2 - 60), Tw(buttonTop), Tw(120), Tw(32));

    SetBackColor(plat::kGrey);
    SetClientSizeTwips(Tw(kClientWidth), Tw(buttonTop + 44));
    // Every activation shows the session as it is now.
    onActivate = [] { FillSessionList(); };
}

void frmDisplaySession::Form_Load() {
    SetCaption(gCourseTitle);
    CenterForm(*this);
}

void frmDisplaySession::Form_Unload() {
    unloaded_ = true;
}

void frmDisplaySession::cmdOK_Click() {
    Unload();
}

// Calls SessionWindow, which creates the window if none is live. With no records the list shows a
// single notice line instead.
void FillSessionList() {
    gRecordLines.clear();
    for (const std::string& record : gSessionRecords)
        gRecordLines.push_back(rec::BuildSessionWorkLine(record.substr(0, rec::kActivityLength)));
    gRecordLineCount = int(gRecordLines.size());
    plat::ListBox* list = rec::SessionWindow().lstRecords;
    list->ClearItems();
    if (gRecordLineCount == 0) {
        list->AddItem("No records found");
        return;
    }
    for (const std::string& line : gRecordLines) list->AddItem(FormatSessionLine(line));
}

std::string FormatSessionLine(const std::string& workLine) {
    // Padding to 43 characters makes the reads at 33..38 and 42 valid even for a short work line.
    // Character 42 selects the activity: 'T' and 'U' are tests, and anything else, a blank
    // included, reads as Practice.
    const std::string line = PadRight(workLine, 43);
    const char kind = line[42];
    const char* activity = kind == 'T' ? "Lesson Test" : kind == 'U' ? "Unit Test" : "Practice";
    return PadRight(rec::WorkLineLessonText(line, true), 27) + "  " + PadRight(activity, 11) +
           "  " + rec::RightAligned(rec::LeadingNumber(line.substr(33, 3)), 3) + "     " +
           rec::RightAligned(rec::LeadingNumber(line.substr(36, 3)), 4) + "     " +
           rec::RightAligned(rec::WorkLinePercent(line), 4);
}

namespace rec {
namespace {
std::unique_ptr<frmDisplaySession> gSession;
}

frmDisplaySession& SessionWindow() {
    // Form_Unload sets this flag, so an unloaded window is dropped here and the next call builds a
    // fresh one.
    if (gSession && gSession->Unloaded()) gSession.reset();
    if (!gSession) gSession = std::make_unique<frmDisplaySession>();
    return *gSession;
}

// Never creates a window; gives null unless one exists and is loaded.
frmDisplaySession* LoadedSessionWindow() {
    return gSession && gSession->Loaded() ? gSession.get() : nullptr;
}

void UnloadSessionWindow() {
    if (!gSession) return;
    if (gSession->Loaded()) gSession->Unload();
    gSession.reset();
}

}  // namespace rec
