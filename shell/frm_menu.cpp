/*
 * The program's main menu window. The constructor builds the menu bar and all controls. Form_Load
 * then registers the window as the runner's menu host, hooks record changes to its redraw methods,
 * runs the login and fills the unit list. Picking a unit refills the lesson list and its progress
 * marks through DisplayLessonData, and starting a lesson calls RunLesson. The live menu is kept in
 * gMenu for MainMenu. When the menu is destroyed while still registered, the destructor clears the
 * host and hooks that Form_Load set.
 */
#include "shell/frm_menu.h"

#include "catalogue/catalogue.h"
#include "output/drawn_chars.h"
#include "output/engine_state.h"
#include "output/utilities.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/process.h"
#include "records/lesson_status.h"
#include "records/login.h"
#include "records/record_keeping.h"
#include "records/roster_lines.h"
#include "records/saving.h"
#include "records/session.h"
#include "records/student_changes.h"
#include "resources/shell_pictures.h"
#include "runner/frm_pr.h"
#include "runner/run_lesson.h"
#include "runner/runner_state.h"
#include "shell/diagnostic_start.h"
#include "shell/frm_about.h"
#include "shell/frm_help.h"
#include "shell/frm_logo.h"
#include "shell/frm_tech_support.h"
#include "shell/frm_tour.h"
#include "shell/frm_welcome.h"
#include "shell/progress_marks.h"
#include "shell/screen_checks.h"

// -1 means the codes are shown and 0 that they are hidden; mnuRecordsProgressCodes_Click flips
// between the two, and Form_Load and ResetMenuState set -1 again.
int gShowProgressCodes = -1;

namespace {

constexpr plat::Color kLightYellow = 0x00C0FFFF;
constexpr plat::Color kLightGreen = 0x00C0FFC0;
constexpr plat::Color kLightCyan = 0x00FFFFC0;

const plat::FontSpec kListFont{"MS Sans Serif", 12, true};
const plat::FontSpec kHeadingFont{"MS Sans Serif", 9.75, true};

constexpr const char* kHideCodes = "Hide Student Progress Codes";
constexpr const char* kShowCodes = "Show Student Progress Codes";
constexpr const char* kClearSessionPrompt =
    "Are you sure you want to clear this session's records?";

// Set by the constructor and cleared by the destructor only if it still points at that menu, so
// destroying an older menu does not lose a newer one.
frmMenu* gMenu = nullptr;

plat::Label* NewLabel(QWidget* parent, const std::string& name, const std::string& caption,
                      const plat::FontSpec& font, plat::Color colour) {
    auto* label = new plat::Label(parent, name);
    plat::SetControlFont(label, font);
    label->SetForeColor(colour);
    label->SetTransparent(true);
    label->SetCaption(caption);
    return label;
}

// A rule: a thin black label.
plat::Label* NewRule(QWidget* parent, const std::string& name) {
    auto* rule = new plat::Label(parent, name);
    rule->SetBackColor(plat::kBlack);
    return rule;
}

}  // namespace

frmMenu::frmMenu(std::string programFolder)
    : plat::Form("frmMenu"), programFolder_(std::move(programFolder)) {
    // Registered at construction, before Form_Load, so MainMenu already returns this window while
    // the rest of its set-up runs.
    gMenu = this;
    SetCaption("Quillix Software Series");
    SetMinButton(true);
    SetBackColor(kLightYellow);
    // The form sees each key before the control that has the focus, so the
    // hidden key works whatever has it.
    SetKeyPreview(true);
    // The controls must exist before Form_Load, which captions, moves and shows or hides many of
    // them.
    createMenus();
    createTitles();
    createUnitList();
    createLessonPanel();
    createBottomControls();
    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& ascii) { Form_KeyPress(ascii); };
}

frmMenu::~frmMenu() {
    // Each registration is cleared only if this window still owns it, so a newer menu's host and
    // hooks survive this one's destruction.
    if (run::GetMenuHost() == this) run::SetMenuHost(nullptr);
    if (gMenu == this) {
        gMenu = nullptr;
        rec::SetLessonStatusChangedHook(nullptr);
        rec::SetPassPercentChangedHook(nullptr);
        rec::SetStudentChangedHook(nullptr);
        rec::SetLoginWindowOpeners({});
    }
}

// --- the controls -------------------------------------------------------------

void frmMenu::createMenus() {
    QMenu* file = AddMenu("mnuFile", "&File");
    plat::AddMenuItem(file, "mnuFileExit", "E&xit", [this] { mnuFileExit_Click(); });

    QMenu* records = AddMenu("mnuRecords", "&Records");
    plat::AddMenuItem(records, "mnuRecordsManageNames", "Manage Student &Names",
                      [this] { mnuRecordsManageNames_Click(); });
    plat::AddMenuItem(records, "mnuRecordsSep1", "-");
    plat::AddMenuItem(records, "mnuRecordsManageRecords", "Manage Student &Records",
                      [this] { mnuRecordsManageRecords_Click(); });
    plat::AddMenuItem(records, "mnuRecordsSep2", "-");
    plat::AddMenuItem(records, "mnuRecordsSeeSession", "&See Session Records",
                      [this] { mnuRecordsSeeSession_Click(); });
    plat::AddMenuItem(records, "mnuRecordsClearSession", "&Clear Session Records",
                      [this] { mnuRecordsClearSession_Click(); });
    plat::AddMenuItem(records, "mnuRecordsSep3", "-");
    plat::AddMenuItem(records, "mnuRecordsProgressCodes", kHideCodes,
                      [this] { mnuRecordsProgressCodes_Click(); });

    QMenu* diagnostics = AddMenu("mnuDiagnostics", "Diagnostics");
    plat::AddMenuItem(diagnostics, "mnuDiagnosticTest", "Diagnostic Test",
                      [] { shell::StartDiagnosticTest(); });
    plat::AddMenuItem(diagnostics, "mnuDiagnosticsSep", "-");
    // No window stands behind this entry; the menu that holds it stays hidden.
    plat::AddMenuItem(diagnostics, "mnuDiagnosticResults", "Manage Diagnostic Test Results");

    QMenu* help = AddMenu("mnuHelp", "&Help");
    plat::AddMenuItem(help, "mnuHelpOverview", "Program Overview",
                      [this] { mnuHelpOverview_Click(); });
    plat::AddMenuItem(help, "mnuHelpSep1", "-");
    plat::AddMenuItem(help, "mnuHelpTour", "Program Tour", [this] { mnuHelpTour_Click(); });
    plat::AddMenuItem(help, "mnuHelpSep2", "-");
    plat::AddMenuItem(help, "mnuHelpTechSupport", "Technical Support",
                      [this] { mnuHelpTechSupport_Click(); });
    plat::AddMenuItem(help, "mnuHelpSep3", "-");
    plat::AddMenuItem(help, "mnuHelpAbout", "&About", [this] { mnuHelpAbout_Click(); });
}

void frmMenu::createTitles() {
    QWidget* content = Content();
    Label1[1] = NewLabel(content, "Label1(1)", "", {"Arial", 24, true, true}, plat::kRed);
    Label1[1]->SetAlignment(2);
    plat::MoveTwips(Label1[1], 2880, 300, 6465, 540);

    Label1[2] = NewLabel(content, "Label1(2)", "", kHeadingFont, plat::kBlue);
    Label1[2]->SetAlignment(2);
    plat::MoveTwips(Label1[2], 4515, 900, 3000, 255);

    lblProgramMenu =
        NewLabel(content, "lblProgramMenu", "Program Menu", {"Arial", 24, true, true}, plat::kRed);
    plat::MoveTwips(lblProgramMenu, 4320, 1350);
    lblProgramMenu->SetAutoSize(true);

    lblStudent = NewLabel(content, "lblStudent", "", kListFont, plat::kBlue);
    plat::MoveTwips(lblStudent, 150, 240, 2700, 255);
    lblStudent->SetWordWrap(true);
    lblStudent->SetAutoSize(true);
    // Hidden until Form_Load finds record keeping enabled.
    plat::SetVisible(lblStudent, false);

    Label1[3] = NewLabel(content, "Label1(3)", "Units", {"Arial", 18, true, true}, plat::kBlack);
    plat::MoveTwips(Label1[3], 240, 2040);
    Label1[3]->SetAutoSize(true);
}

void frmMenu::createUnitList() {
    picBackingLeft = new plat::PictureBox(Content(), "picBackingLeft");
    // The black backing is 45 twips larger on each side than picUnits (left 255 against 300, width
    // 5625 against 5535), which frames the unit list with a black border.
    plat::MoveTwips(picBackingLeft, 255, 2475, 5625, 5085);
    picBackingLeft->SetBackColor(plat::kBlack);

    picUnits = new plat::PictureBox(Content(), "picUnits");
    plat::MoveTwips(picUnits, 300, 2520, 5535, 4995);
    lstChapter = new plat::ListBox(picUnits, "lstChapter");
    plat::SetControlFont(lstChapter, kListFont);
    lstChapter->SetRowHeight(20);
    plat::MoveTwips(lstChapter, 0, 0, 5535, 4995);
    lstChapter->onClick = [this] { lstChapter_Click(); };
}

void frmMenu::createLessonPanel() {
    picBackingRight = new plat::PictureBox(Content(), "picBackingRight");
    plat::MoveTwips(picBackingRight, 6225, 2475, 6610, 5085);
    picBackingRight->SetBackColor(plat::kBlack);

    picLessons1 = new plat::PictureBox(Content(), "picLessons1");
    plat::MoveTwips(picLessons1, 6270, 2520, 6525, 4995);
    picLessons1->SetBackColor(plat::kWhite);

    // The unit heading: "Unit", the number and the title.
    picLessons12 = new plat::PictureBox(picLessons1, "picLessons12");
    // Wider than its 6525-twip parent, so the grey band fills the parent's whole width and the
    // excess is clipped.
    plat::MoveTwips(picLessons12, 0, 0, 9000, 1335);
    picLessons12->SetBackColor(plat::kGrey);
    lblLessons[1] =
        NewLabel(picLessons12, "lblLessons1", "Unit", {"Arial", 9.75, true, true}, plat::kBlack);
    plat::MoveTwips(lblLessons[1], 120, 45, 900, 255);
    lblLessons[2] =
        NewLabel(picLessons12, "lblLessons2", "", {"Arial", 36, true, true}, plat::kBlack);
    lblLessons[2]->SetAlignment(2);
    plat::MoveTwips(lblLessons[2], 0, 285, 1080, 855);
    lblLessons[3] =
        NewLabel(picLessons12, "lblLessons3", "", {"Arial", 14.25, true, true}, plat::kBlack);
    lblLessons[3]->SetAlignment(2);
    lblLessons[3]->SetWordWrap(true);
    plat::MoveTwips(lblLessons[3], 1080, 330, 5325, 900);

    lblLessons[4] = NewLabel(picLessons1, "lblLessons4", "Progress", kHeadingFont, plat::kRed);
    plat::MoveTwips(lblLessons[4], 30, 1440, 1035, 255);
    linLessons1 = NewRule(picLessons1, "linLessons1");
    plat::MoveTwips(linLessons1, 30, 1725, 1035, 30);
    lblLessons[5] = NewLabel(picLessons1, "lblLessons5", "Lesson", kHeadingFont, plat::kRed);
    plat::MoveTwips(lblLessons[5], 1320, 1440, 1500, 255);
    linLessons2 = NewRule(picLessons1, "linLessons2");
    plat::MoveTwips(linLessons2, 1320, 1725, 4980, 30);

    // The lessons' marks: one unit of height per list row.
    picProgress2 = new plat::PictureBox(picLessons1, "picProgress2");
    plat::MoveTwips(picProgress2, 600, 1890, 405, 3000);
    picProgress2->SetBackColor(plat::kWhite);
    // The draw width and font set here apply to the marks that DrawProgressMarks later draws on
    // this picture's canvas.
    picProgress2->C().SetDrawWidth(3);
    picProgress2->C().SetFont(kListFont);

    picLessons11 = new plat::PictureBox(picLessons1, "picLessons11");
    plat::MoveTwips(picLessons11, 1275, 1900, 5100, 3000);
    lstLesson = new plat::ListBox(picLessons11, "lstLesson");
    plat::SetControlFont(lstLesson, kListFont);
    // One row per unit of the progress column's scale: 3000 twips / 10.
    lstLesson->SetRowHeight(20);
    plat::MoveTwips(lstLesson, 0, 0, 5100, 3000);
    lstLesson->onDblClick = [this] { lstLesson_DblClick(); };

    // The units' marks, drawn all the same but never shown.
    picProgress1 = new plat::PictureBox(Content(), "picProgress1");
    plat::MoveTwips(picProgress1, 120, 2640, 285, 4260);
    picProgress1->SetBackColor(plat::kGrey);
    picProgress1->C().SetDrawWidth(2);
    picProgress1->C().SetFont(kHeadingFont);
    plat::SetVisible(picProgress1, false);
}

void frmMenu::createBottomControls() {
    QWidget* content = Content();
    picLegend = new plat::PictureBox(content, "picLegend");
    plat::MoveTwips(picLegend, 9570, 7800, 3090, 1380);

    picInstructions = new plat::PictureBox(content, "picInstructions");
    plat::MoveTwips(picInstructions, 300, 7920, 2175, 975);
    picInstructions->SetBackColor(kLightGreen);
    lblInstructions = NewLabel(picInstructions, "lblInstructions",
                               "Select a unit and a lesson.  Then click Start Lesson.",
                               kHeadingFont, plat::kBlack);
    lblInstructions->SetWordWrap(true);
    plat::MoveTwips(lblInstructions, 90, 90, 1995, 795);

    cmdStart = new plat::Button(content, "cmdStart");
    cmdStart->SetCaption("Start Lesson");
    plat::SetControlFont(cmdStart, kListFont);
    cmdStart->SetBackColor(kLightCyan);
    cmdStart->SetDefault(true);
    cmdStart->onClick = [this] { cmdStart_Click(); };
    plat::MoveTwips(cmdStart, 5040, 8280, 1935, 615);

    // Created without a position; Form_Load moves it to 9570, 9250, at the legend's left edge.
    lblTestPassPercent =
        NewLabel(content, "lblTestPassPercent", "", {"Arial", 9.75, true}, plat::kBlack);
}

// --- the start-up --------------------------------------------------------------

void frmMenu::Form_Load() {
    // The runner reaches this window through the host; the destructor clears it again.
    run::SetMenuHost(this);
    // Records reach the menu through these: an erase redraws the lessons and
    // marks, a new passing percent shows at once.
    rec::SetLessonStatusChangedHook([this] { DisplayLessonData(); });
    rec::SetPassPercentChangedHook([this] { ShowPassPercent(); });
    rec::SetStudentChangedHook([this] { ShowLoggedInStudent(); });

    out::SetStartupValues();  // speed "Slower", 0.005 s per step unit, last column 40
    // Each load starts with the codes shown and a passing percent of 60; ShowPassPercent below
    // displays the percent as rec::PassPercentText gives it.
    gShowProgressCodes = -1;
    gTestPassPercent = 60;
    BuildSpecialCharList();

    SetOuterSizeTwips(13005, 10395);
    CenterForm(*this);
    // The data folder: the program's folder, or its parent in network record
    // keeping (the mode is fixed before the menu loads).
    rec::SetRecordKeepingMode(gversion, programFolder_);

    // Long titles get a smaller font: a 30-character title is drawn at 22 points, and any title of
    // 27 characters or fewer at 24.
    plat::SetControlFont(Label1[1], {"Arial", gCourseTitle.size() > 27 ? 22.0 : 24.0, true, true});
    Label1[1]->SetCaption(gCourseTitle);
    Label1[2]->SetCaption(gProductLineCaption);
    // Record keeping starts at 1 here; every test of it below runs after RunLogin, so each sees
    // whatever value the login left.
    gRecordKeepingEnabled = 1;

    // The logo window is loaded and its texts written now, so a login that opens it through
    // ShowLogo shows the current course.
    frmLogo& logo = shell::LogoWindow();
    logo.lblProgramName->SetCaption(gCourseTitle);
    logo.Label2[0]->SetCaption(rec::UpperCp1252(gProductLineCaption));
    logo.Label1->SetCaption(gReleaseCaption);

    plat::SetMenuItemCaption(plat::FindMenuItem(*this, "mnuHelpAbout"),
                             "&About Quillix " + gCourseTitle);

    // In network record keeping, both roster management and records management are switched off.
    if (gversion == kNetwork) {
        plat::SetMenuItemEnabled(plat::FindMenuItem(*this, "mnuRecordsManageRecords"), false);
        plat::SetMenuItemEnabled(plat::FindMenuItem(*this, "mnuRecordsManageNames"), false);
    }
    // The login is handed the logo and welcome windows' openers before it runs.
    rec::SetLoginWindowOpeners({shell::ShowLogo, shell::ShowWelcome});
    rec::RunLogin();

    picProgress1->SetBorder(false);
    picProgress2->SetBorder(false);
    // Marks are drawn in scale units one wide: the hidden unit column is 14 units high and the
    // lesson column 10, one unit per lesson row.
    picProgress1->C().SetScale(0, 0, 1, 14);
    picProgress2->C().SetScale(0, 0, 1, 10);

    InitPackageData();

    // A student taken off the roster elsewhere since the login is logged out.
    if (gRecordKeepingEnabled == 1) rec::LoadLoggedInStatus();
    // With record keeping on, the student's name shows; otherwise the progress-codes entry is
    // disabled, as ShowLoggedInStudent also does for a later logout.
    if (gRecordKeepingEnabled == 1) {
        lblStudent->SetCaption("Student: \r\n" + gStudentName);
        plat::SetVisible(lblStudent, true);
    } else {
        plat::SetMenuItemEnabled(plat::FindMenuItem(*this, "mnuRecordsProgressCodes"), false);
    }

    // The Diagnostics menu, the tour entry and its separator are hidden on every load; their
    // handlers stay connected.
    plat::SetMenuItemVisible(plat::FindMenuItem(*this, "mnuDiagnostics"), false);
    plat::SetMenuItemVisible(plat::FindMenuItem(*this, "mnuHelpTour"), false);
    plat::SetMenuItemVisible(plat::FindMenuItem(*this, "mnuHelpSep2"), false);

    plat::MoveTwips(lblTestPassPercent, 9570, 9250, 3000, 2000);
    ShowPassPercent();
    // Drawn only where it can ever be seen: with a student logged in.
    if (gRecordKeepingEnabled == 1) picLegend->SetPicture(res::MakeProgressLegend());

    // The progress controls are shown or hidden before FillUnitList selects the first unit.
    ShowProgressControls();
    FillUnitList();
}

void frmMenu::Form_Unload() {
    // Closing the menu ends the program at once; nothing is saved.
    plat::EndProgram();
}

void frmMenu::Form_Activate() {
    // Only the first activation checks the screen: returning from a lesson
    // activates the menu again.
    if (screenChecksDone_) return;
    screenChecksDone_ = true;
    shell::RunScreenChecks();
}

void frmMenu::Form_KeyPress(int& keyAscii) {
    // Only key code 254 is handled; any other key passes on unchanged to the control that has the
    // focus.
    if (keyAscii != 254) return;
    // Setting the code to 0 consumes the key, so the focused control never receives it.
    keyAscii = 0;
    // gRunDocs is -1 only for the length of this RunLesson call; the Back destructor restores 0
    // even if RunLesson throws. Unlike cmdStart_Click, this path leaves gChapterTestType
    // unchanged.
    gRunDocs = -1;
    struct Back {
        ~Back() { gRunDocs = 0; }
    } back;
    RunLesson();
}

// --- the lists ---------------------------------------------------------------

void frmMenu::FillUnitList() {
    lstChapter->ClearItems();
    // Numbers below 10 get a leading blank so the dashes line up: unit 7 reads " 7 - " and unit 12
    // reads "12 - ", each followed by its title.
    for (int u = 1; u <= gUnitCount; ++u)
        lstChapter->AddItem((u < 10 ? " " : "") + std::to_string(u) + " - " + cat::UnitTitle(u));
    // Row 0, unit 1, starts selected.
    lstChapter->SetListIndex(0);
}

void frmMenu::lstChapter_Click() {
    DisplayLessonData();
}

void frmMenu::DisplayLessonData() {
    // List rows count from 0 and units from 1, so row 2 shows unit 3.
    const int u = lstChapter->ListIndex() + 1;
    lblLessons[2]->SetCaption(std::to_string(u));
    lblLessons[3]->SetCaption(cat::UnitTitle(u));
    lstLesson->ClearItems();
    for (int l = 1; l <= cat::LessonCount(u); ++l) lstLesson->AddItem(cat::LessonMenuTitle(u, l));
    // The marks are drawn for the same unit number shown in the heading, before the first lesson
    // is selected.
    DrawProgressMarks(u);
    lstLesson->SetListIndex(0);
}

void frmMenu::ShowProgressControls() {
    // Shown only while record keeping is on and the codes are not hidden. Either value being 0
    // hides the mark column, the legend, the Progress heading, its rule and the passing percent
    // together.
    const bool shown = gRecordKeepingEnabled != 0 && gShowProgressCodes != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{picProgress2, picLegend, lblLessons[4],
                                                      linLessons1, lblTestPassPercent})
        plat::SetVisible(w, shown);
    plat::SetVisible(picProgress1, false);
}

void frmMenu::ShowLoggedInStudent() {
    // For a logged-in student only the name needs refreshing; any other value of
    // gRecordKeepingEnabled takes the branch below.
    if (gRecordKeepingEnabled == 1) {
        lblStudent->SetCaption("Student: \r\n" + gStudentName);
        return;
    }
    // As after Skip Login: no name, no progress codes, no marks.
    plat::SetVisible(lblStudent, false);
    plat::SetMenuItemEnabled(plat::FindMenuItem(*this, "mnuRecordsProgressCodes"), false);
    ShowProgressControls();
}

void frmMenu::ShowPassPercent() {
    lblTestPassPercent->SetCaption("Test Passing Percent: " + rec::PassPercentText() + "%");
}

// --- starting a lesson -----------------------------------------------------------

void frmMenu::cmdStart_Click() {
    // Both the button and a double-click on a lesson set chapter test type 1 before the lesson
    // starts.
    gChapterTestType = 1;
    RunLesson();
}

void frmMenu::lstLesson_DblClick() {
    cmdStart_Click();
}

int frmMenu::SelectedUnitIndex() const {
    return lstChapter->ListIndex();
}

int frmMenu::SelectedLessonIndex() const {
    return lstLesson->ListIndex();
}

std::string frmMenu::SelectedLessonTitle() const {
    const int row = lstLesson->ListIndex();
    // With no lesson row selected, ListIndex is negative and an empty title is returned instead of
    // reading a row.
    return row < 0 ? std::string() : lstLesson->List(row);
}

void frmMenu::HideMenu() {
    HideForm();
}

void frmMenu::ShowMenu() {
    Show();
}

void frmMenu::DrawProgressMarks(int unit) {
    shell::DrawProgressMarks(unit, *picProgress1, *picProgress2);
}

// --- the menu bar ------------------------------------------------------------

void frmMenu::mnuFileExit_Click() {
    const std::string launcher = run::SeriesLauncherPath();
    // The series launcher is started first, and only when run::SeriesLauncherPath gives a path;
    // the program then ends either way.
    if (!launcher.empty()) plat::StartDetached(launcher);
    plat::EndProgram();
}

void frmMenu::mnuRecordsManageNames_Click() {
    rec::ShowRosterManager();
}

void frmMenu::mnuRecordsManageRecords_Click() {
    rec::ShowRecordsWindow();
}

void frmMenu::mnuRecordsSeeSession_Click() {
    // The session window is unloaded however ShowModal ends, whether it returns or unwinds.
    struct Forget {
        ~Forget() { rec::UnloadSessionWindow(); }
    } forget;
    rec::SessionWindow().ShowModal();
}

void frmMenu::mnuRecordsClearSession_Click() {
    // Records are cleared only on Yes; any other answer leaves them.
    if (plat::MsgBox(kClearSessionPrompt, plat::kYesNo | plat::kExclamation, "") == plat::kYes)
        rec::ClearSessionRecords();
}

void frmMenu::mnuRecordsProgressCodes_Click() {
    // Any nonzero value becomes 0 and 0 becomes -1. The caption then offers the opposite action:
    // shown codes offer Hide, hidden codes offer Show.
    gShowProgressCodes = gShowProgressCodes ? 0 : -1;
    plat::SetMenuItemCaption(plat::FindMenuItem(*this, "mnuRecordsProgressCodes"),
                             gShowProgressCodes ? kHideCodes : kShowCodes);
    ShowProgressControls();
}

void frmMenu::mnuHelpOverview_Click() {
    shell::ShowProgramOverview();
}

void frmMenu::mnuHelpTour_Click() {
    // A tour closed earlier is gone by now: its last handler has returned.
    tour_ = std::make_unique<frmTour>([this] { Show(); });
    tour_->Show();
    HideForm();
}

void frmMenu::mnuHelpTechSupport_Click() {
    shell::ShowTechSupport();
}

void frmMenu::mnuHelpAbout_Click() {
    shell::ShowAbout();
}

namespace shell {

frmMenu* MainMenu() {
    // Null before any menu is built and after the registered one is destroyed.
    return gMenu;
}

void ResetMenuState() {
    // Restores only the progress-codes flag to its start value of -1, codes shown.
    gShowProgressCodes = -1;
}

}  // namespace shell
