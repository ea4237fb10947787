/*
 * Builds the Program Overview window: a tab strip of four pages of wrapped paragraphs, plus a
 * Close button. Most paragraphs get fixed text in the constructor. The first tab's two
 * course-dependent labels stay empty until Form_Load fills them from gCourseTitle and
 * OverviewParagraph, so they always match the current course. ShowProgramOverview opens a new
 * window on the stack and shows it modally.
 */
#include "shell/frm_help.h"

#include "catalogue/catalogue.h"
#include "platform/events.h"
#include "platform/window_size.h"
#include "records/roster_lines.h"
#include "shell/frm_tech_support.h"

namespace {

constexpr plat::Color kLightBlue = 0x00FFC0C0;
const plat::FontSpec kTextFont{"MS Sans Serif", 9.75, true};

// A paragraph of a tab: wraps within the page's width.
plat::Label* Paragraph(QWidget* page, const std::string& name, const std::string& text, int top,
                       int height) {
    // Every paragraph shares a left margin of 240 and a width of 7185 twips, so only the top and
    // height vary. The label is not auto-sized, so the caller must pass a height tall enough for
    // the wrapped lines.
    auto* label = new plat::Label(page, name);
    plat::SetControlFont(label, kTextFont);
    label->SetWordWrap(true);
    label->SetTransparent(true);
    label->SetCaption(text);
    plat::MoveTwips(label, 240, top, 7185, height);
    return label;
}

}  // namespace

frmHelp::frmHelp() : plat::Form("frmHelp") {
    SetCaption("Program Overview");
    SetControlBox(false);
    SetBackColor(kLightBlue);
    plat::SizeToHold(*this, 8010, 5085, 4560 + 375);  // the Close button's bottom
    QWidget* content = Content();

    // The tabs use the paragraphs' font; the & in each tab caption marks its access key.
    sstabHelp = new plat::TabStrip(content, "sstabHelp");
    plat::SetControlFont(sstabHelp, kTextFont);
    plat::MoveTwips(sstabHelp, 150, 240, 7695, 4215);

    QWidget* overview = sstabHelp->AddTab("&Overview");
    // These two captions stay empty here because they depend on the course; Form_Load fills them.
    lblOverview[0] = Paragraph(overview, "lblOverview(0)", "", 240, 300);
    lblOverview[0]->SetForeColor(plat::kBlue);
    lblOverview[1] = Paragraph(overview, "lblOverview(1)", "", 720, 1440);
    lblOverview[2] = Paragraph(overview, "lblOverview(2)",
                               "The program also keeps records that let students, parents and "
                               "teachers follow each student's use of the program.",
                               2400, 720);

    QWidget* menu = sstabHelp->AddTab("Using the &Menu");
    Paragraph(menu, "lblMenu(0)",
              "The course is organized like a textbook.  Its units are listed on the left side "
              "of the menu under the heading \"Units\".",
              240, 720);
    Paragraph(menu, "lblMenu(1)",
              "When you choose a unit, its lessons are listed on the right side of the menu.  "
              "Choose a lesson, then click the \"Start Lesson\" button to begin it.",
              1200, 720);
    Paragraph(menu, "lblMenu(2)",
              "The units, and the sections and topics of each lesson, are meant to be worked in "
              "order, but you may work them in any order you like.",
              2160, 720);

    QWidget* lesson = sstabHelp->AddTab("Using a &Lesson");
    Paragraph(lesson, "lblLesson(0)",
              "Each lesson contains 4 sections:  CONCEPT, EXAMPLES, PRACTICE PROBLEMS, and "
              "LESSON TEST.",
              120, 480);
    Paragraph(lesson, "lblLesson(1)",
              "The CONCEPT section comes first.  Step through its screens by clicking the "
              "\"Continue\" button.",
              660, 480);
    Paragraph(lesson, "lblLesson(2)",
              "The EXAMPLES section shows how the concepts are applied, and the PRACTICE "
              "PROBLEMS section lets students apply the concepts themselves.",
              1200, 480);
    Paragraph(lesson, "lblLesson(3)",
              "The LESSON TEST section lets students measure their progress by taking a "
              "5-problem test covering the material of the lesson.",
              1740, 480);
    // The rule is a label 15 twips high with a black background, set between the section
    // paragraphs and the tip.
    auto* rule = new plat::Label(lesson, "linLesson");
    rule->SetBackColor(plat::kBlack);
    plat::MoveTwips(rule, 240, 2400, 7185, 15);
    lblTip = new plat::Label(lesson, "lblTip");
    // The tip box uses a smaller 8.25-point font than the paragraphs, with a white background and
    // a border that set it apart.
    plat::SetControlFont(lblTip, {"MS Sans Serif", 8.25, true});
    lblTip->SetForeColor(plat::kBlue);
    lblTip->SetBackColor(plat::kWhite);
    lblTip->SetBorder(true);
    lblTip->SetWordWrap(true);
    lblTip->SetCaption(
        "TIP - Use the Navigation Bar, shown in the right margin, to move directly to        "
        "       any of the four sections of the lesson.");
    // Narrow enough that the run of blanks, not the width of "any of", sends
    // the rest of the tip to the second line.
    plat::MoveTwips(lblTip, 240, 2640, 6600, 540);

    QWidget* records = sstabHelp->AddTab(" Student &Records");
    Paragraph(records, "lblRecords(0)",
              "The record keeping lets students and teachers follow each student's use of the "
              "program.  It needs a list of students, which the teacher makes through the "
              "Records menu.",
              240, 720);
    Paragraph(records, "lblRecords(1)",
              "The Records menu also shows summaries of each student's performance: for each "
              "session the lesson name, the date, the minutes spent and the results of the "
              "practice problems and lesson tests.  The summaries can be shown on the screen "
              "or printed.",
              1080, 960);
    Paragraph(records, "lblRecords(2)",
              "Session records show a student's performance during the current session.  View "
              "them through the Records menu.",
              2160, 720);

    cmdOK = new plat::Button(content, "cmdOK");
    cmdOK->SetCaption("&Close");
    plat::SetControlFont(cmdOK, kTextFont);
    cmdOK->SetDefault(true);
    cmdOK->onClick = [this] { cmdOK_Click(); };
    plat::MoveTwips(cmdOK, 6720, 4560, 1095, 375);
}

void frmHelp::Form_Load() {
    // Places the window kHelpBelowCentre, 275 twips, below the screen's centre instead of centring
    // it.
    shell::PlaceByHalves(*this, shell::kHelpBelowCentre);
    lblOverview[0]->SetCaption("Welcome to " + gCourseTitle + ".");
    lblOverview[1]->SetCaption(shell::OverviewParagraph());
}

// Unloads the window, then processes pending events before the handler returns.
void frmHelp::cmdOK_Click() {
    Unload();
    plat::DoEvents();
}

namespace shell {

std::string OverviewParagraph() {
    // The course title is uppercased through rec::UpperCp1252, and the subject is spliced into the
    // third sentence; a subject of "algebra" gives "...teach the fundamentals of algebra."
    return rec::UpperCp1252(gCourseTitle) + " is a complete and self-contained " +
           "course designed for students and others engaged in self-study.  " +
           "The lessons in the course teach the fundamentals of " + gCourseSubject +
           ".  The program provides a wealth of examples and practice problems for the "
           "student.  " +
           "Students can also measure their progress with lesson tests.";
}

void ShowProgramOverview() {
    // The window lives on the stack, so each call builds and loads a new one.
    frmHelp help;
    help.ShowModal();
}

}  // namespace shell
