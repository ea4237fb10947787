/*
 * Explains why the screen's DPI setting should change, shows the steps for three system versions
 * and prints the steps of the one chosen. The constructor only builds controls. Form_Load builds
 * the texts through InitStuff, draws each version's steps into a hidden picture and selects the
 * option that matches gWindowsVersion. Choosing an option copies that hidden picture into
 * picInstructions and shows the matching text in lblTop. Printing reads the chosen option again
 * and prints the same lines DpiPrintLines gave the pictures, so screen and paper show one list of
 * steps.
 */
#include "shell/frm_dpi_alert.h"

#include <cctype>
#include <functional>

#include "output/utilities.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "resources/shell_pictures.h"
#include "shell/windows_version.h"

namespace {

constexpr plat::Color kLightRed = 0x00C0C0FF;
const plat::FontSpec kBold975{"MS Sans Serif", 9.75, true};
const plat::FontSpec kButtonFont{"MS Sans Serif", 12, true};

// Indexed by version 1 to 3, like the option buttons and DpiPrintLines; slot 0 is unused so no
// index needs shifting.
const char* const kVersionNames[] = {"", "Windows XP", "Windows Vista", "Windows 7"};

// Wraps a word in double quotes for the printed steps; Q("OK") gives OK with a quote mark on each
// side.
std::string Q(const std::string& word) {
    return "\"" + word + "\"";
}

// An error of the printout: the user gave up, or the printer failed for good.
struct PrintAbandoned {};

// Runs one printing step until it succeeds or the user gives it up.
void PrintStep(const std::function<int()>& step) {
    // plat::PrintStep returns false when the step cannot finish; throwing lets cmdPrint_Click
    // leave its loop of lines at once and cancel the whole document instead of printing the rest.
    if (!plat::PrintStep(plat::ThePrinter(), shell::kPrintTitle, step)) throw PrintAbandoned{};
}

}  // namespace

frmDPIAlert::frmDPIAlert() : plat::Form("frmDPIAlert") {
    SetCaption("Screen Display Warning");
    SetControlBox(false);
    SetOuterSizeTwips(11820, 9255);
    QWidget* content = Content();

    picAlert = new plat::PictureBox(content, "picAlert");
    plat::MoveTwips(picAlert, 600, 720, 900, 945);

    lblTop = new plat::Label(content, "lblTop");
    plat::SetControlFont(lblTop, kBold975);
    lblTop->SetWordWrap(true);
    lblTop->SetTransparent(true);
    plat::MoveTwips(lblTop, 2040, 600, 9375, 3015);

    lblWinVersion = new plat::Label(content, "lblWinVersion");
    plat::SetControlFont(lblWinVersion, kBold975);
    lblWinVersion->SetCaption("Windows Version");
    lblWinVersion->SetForeColor(plat::kBlue);
    lblWinVersion->SetAlignment(2);
    lblWinVersion->SetWordWrap(true);
    lblWinVersion->SetTransparent(true);
    plat::MoveTwips(lblWinVersion, 240, 4080, 1575, 615);

    frmWinVersion = new plat::Frame(content, "frmWinVersion");
    plat::MoveTwips(frmWinVersion, 120, 4560, 1815, 2175);
    const char* const kOptions[] = {"", "XP", "Vista", "Windows 7"};
    // Options are numbered 1 to 3 so each index matches kVersionNames and DpiPrintLines; each sits
    // 600 twips below the last, at tops 360, 960 and 1560 inside the frame.
    for (int i = 1; i <= 3; ++i) {
        auto* opt =
            new plat::OptionButton(frmWinVersion, "optWinVersion(" + std::to_string(i) + ")");
        opt->SetCaption(kOptions[i]);
        plat::SetControlFont(opt, kBold975);
        plat::MoveTwips(opt, 240, 360 + 600 * (i - 1), 1455, 375);
        opt->onClick = [this, i] { optWinVersion_Click(i); };
        optWinVersion[size_t(i)] = opt;
    }

    picInstructions = new plat::PictureBox(content, "picInstructions");
    picInstructions->SetAutoSize(true);
    plat::MoveTwips(picInstructions, 2160, 3840, 15, 15);

    // These three holders are never shown: they only keep each version's drawn steps, which
    // optWinVersion_Click copies into picInstructions.
    picWinXP = new plat::PictureBox(content, "picWinXP");
    picWinVista = new plat::PictureBox(content, "picWinVista");
    picWin7 = new plat::PictureBox(content, "picWin7");
    for (plat::PictureBox* holder : {picWinXP, picWinVista, picWin7}) {
        holder->SetAutoSize(true);
        plat::SetVisible(holder, false);
    }

    cmdPrint = new plat::Button(content, "cmdPrint");
    cmdPrint->SetCaption("Print These Instructions");
    cmdPrint->onClick = [this] { cmdPrint_Click(); };
    plat::MoveTwips(cmdPrint, 3750, 8100, 1935, 735);

    cmdClose = new plat::Button(content, "cmdClose");
    cmdClose->SetCaption("Close");
    cmdClose->onClick = [this] { cmdClose_Click(); };
    plat::MoveTwips(cmdClose, 7500, 8100, 1815, 735);
    for (plat::Button* b : {cmdPrint, cmdClose}) {
        plat::SetControlFont(b, kButtonFont);
        b->SetBackColor(kLightRed);
    }
}

void frmDPIAlert::Form_Load() {
    CenterForm(*this);
    InitStuff();
    picAlert->SetPicture(res::MakeWarningSign());
    picWinXP->SetPicture(res::MakeStepsPicture(kVersionNames[1], shell::DpiPrintLines(1)));
    picWinVista->SetPicture(res::MakeStepsPicture(kVersionNames[2], shell::DpiPrintLines(2)));
    picWin7->SetPicture(res::MakeStepsPicture(kVersionNames[3], shell::DpiPrintLines(3)));

    // With a version of the system that has no steps here, no option is
    // chosen: the text asks for one, and so does Print (see cmdPrint_Click).
    std::string version = gWindowsVersion;
    // Uppercasing makes the match ignore case, so "Vista", "vista" and "VISTA" all select option
    // 2.
    for (char& c : version) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (version == "XP")
        optWinVersion[1]->SetValue(true);
    else if (version == "VISTA")
        optWinVersion[2]->SetValue(true);
    else if (version == "7")
        optWinVersion[3]->SetValue(true);
    else
        lblTop->SetCaption(texts_[0]);
}

void frmDPIAlert::InitStuff() {
    // The texts share pieces: problem opens every text, opening adds the lead-in of the three
    // version texts and closing ends them, so texts_[1] to texts_[3] differ only in their middle
    // sentence.
    const std::string problem =
        "It appears that your screen's DPI setting may cause the overlapping of characters in "
        "the lessons of this program.  This problem can be corrected quite easily by changing "
        "your screen's DPI setting.  NOTE - The DPI setting is different from the screen's "
        "resolution.  "
        "The DPI setting is a number such as 96, while screen resolution is something like "
        "1024 x 768."
        "\r\n\r\n";
    const std::string opening =
        problem +
        "Please follow the instructions below to change your screen's DPI setting.  The "
        "instructions ";
    const std::string closing =
        "one of the choices in the box to the left."
        "\r\n\r\n"
        "Click the button \"Print These Instructions\" to obtain a printed copy of the "
        "instructions that you can refer to when changing the DPI setting.";
    // Index 0 is the text shown while no option is chosen, so texts_ is indexed just like the
    // options.
    texts_[0] = problem +
                "Please choose your version of Windows in the box to the left.  The steps that "
                "change your screen's DPI setting in that version will then be shown below.";
    texts_[1] = opening +
                "are shown for Windows XP.  You can view the steps for Windows Vista or Windows 7 "
                "by selecting " +
                closing;
    texts_[2] = opening +
                "are shown for Windows Vista.  You can view the steps for Windows XP or Windows 7 "
                "by selecting " +
                closing;
    texts_[3] = opening +
                "are shown for Windows 7.  You can view the steps for Windows XP or Windows Vista "
                "by selecting " +
                closing;
}

const std::string& frmDPIAlert::InstructionText(int version) const {
    static const std::string none;
    // A version outside 0 to 3 gets a reference to a static empty string, which outlives the call,
    // instead of an out-of-range element.
    return version >= 0 && version <= 3 ? texts_[size_t(version)] : none;
}

int frmDPIAlert::SelectedVersion() const {
    // Returns the first of options 1 to 3 that is set, checked in order, or 0 when none is.
    for (int i = 1; i <= 3; ++i)
        if (optWinVersion[size_t(i)]->Value()) return i;
    return 0;
}

void frmDPIAlert::optWinVersion_Click(int index) {
    plat::PictureBox* const holders[] = {nullptr, picWinXP, picWinVista, picWin7};
    // The holders array is indexed by option number, so an index outside 1 to 3 returns before it
    // could read past the array or the null slot 0.
    if (index < 1 || index > 3) return;
    // Copies the picture already drawn in Form_Load instead of drawing the steps again.
    picInstructions->SetPicture(holders[index]->C().Image());
    lblTop->SetCaption(texts_[size_t(index)]);
}

void frmDPIAlert::cmdPrint_Click() {
    const int version = SelectedVersion();
    if (version == 0) {
        // Nothing would be printed: ask for the version instead of sending an
        // empty page.
        plat::MsgBox(
            "Please choose your version of Windows in the box to the left, then click "
            "Print These Instructions again.",
            plat::kOkOnly, shell::kPrintTitle);
        return;
    }
    plat::MsgBox("Turn printer on, then click OK", plat::kOkOnly, shell::kPrintTitle);

    // The same lines the chosen version's picture was drawn from; version is 1 to 3 here, so the
    // vector is never empty and front() is the title.
    const std::vector<std::string> lines = shell::DpiPrintLines(version);
    plat::Printer& p = plat::ThePrinter();
    // The printer is shared with the records' printouts, which print plain.
    struct Plain {
        plat::Printer& p;
        // This destructor runs on every way out of the function, including after a caught
        // PrintAbandoned, so bold is switched off even when printing stops early.
        ~Plain() { p.SetFontBold(false); }
    } plain{p};
    p.SetDocumentName(lines.front());
    p.SetOrientation(plat::Orientation::Portrait);
    p.SetFontName("Courier New");
    p.SetFontBold(true);
    // Page coordinates run from 0 to 8.5 across and from 0 to 11 down, so SetCurrentY(1) starts
    // printing one unit below the top and each line starts 0.5 from the left.
    p.SetScale(0, 0, 8.5, 11);
    p.SetCurrentY(1);
    try {
        for (size_t i = 0; i < lines.size(); ++i) {
            p.SetFontSize(i == 0 ? 14 : 12);
            // y is read before the step, so a retry of the same step prints the line at the same
            // height instead of below a failed attempt.
            const double y = p.CurrentY();
            PrintStep([&] {
                p.SetCurrentX(0.5);
                p.SetCurrentY(y);
                return p.PrintLine(lines[i]);
            });
        }
        // The page ends with the document: a new page first would add an
        // empty one.
        PrintStep([&] { return p.EndDoc(); });
    } catch (const PrintAbandoned&) {
        // A step given up cancels the document, so no part of an unfinished printout is sent.
        p.KillDoc();
    }
}

void frmDPIAlert::cmdClose_Click() {
    Unload();
}

namespace shell {

std::vector<std::string> DpiPrintLines(int version) {
    // Only versions 1 to 3 have steps; any other version gives an empty list.
    if (version < 1 || version > 3) return {};
    const std::string note1 = "NOTE - After you have re-started your PC,  please try running the";
    const std::string note2 = "       Quillix program again.  It should run successfully.";
    std::vector<std::string> lines = {
        std::string(kVersionNames[version]) + " - Steps to Change DPI Setting",
        "",
        "You don't want to be running one of the Quillix programs when you",
        "perform these steps.  You should be looking at the Windows Desktop.",
        "",
    };
    const char* const kMenuChoice[] = {"", "Properties", "Personalize", "Screen Resolution"};
    // Step 1 differs only in the desktop menu choice; version 2, for example, gives Personalize in
    // quotes.
    lines.push_back("1. Right click on the Desktop, and select " + Q(kMenuChoice[version]) +
                    " from the");
    lines.push_back("   choices shown.");
    // Versions 1 and 2 fall through to the shared step 4 after the switch and give 14 lines each.
    // Version 3 has no step 4: it adds its own restart advice and notes and returns early with 13
    // lines.
    switch (version) {
        case 1:
            lines.push_back("2. In the window that appears, click the " + Q("Settings") +
                            " tab.  Then");
            lines.push_back("   click " + Q("Advanced") + ".");
            lines.push_back("3. Look for " + Q("DPI Setting") +
                            ".  Change the DPI setting to Normal size (96 DPI).");
            break;
        case 2:
            lines.push_back("2. In the Personalization window, go to the left pane and");
            lines.push_back("   click on " + Q("Adjust font size (DPI)") + ".");
            lines.push_back("3. Click " + Q("Default size (96 DPI)") + ".");
            break;
        default:
            lines.push_back(
                "2. In the window that appears, click the choice that says \"Make text");
            lines.push_back("   and other items larger or smaller\".  Then, click the choice " +
                            Q("Smaller") + ",");
            lines.push_back("   and then click " + Q("Apply") +
                            ".  You should then re-start your PC.");
            lines.push_back("");
            lines.push_back(note1);
            lines.push_back(note2);
            return lines;
    }
    lines.push_back("4. Click " + Q("OK") + ".  You should then re-start your PC.");
    lines.push_back("");
    lines.push_back(note1);
    lines.push_back(note2);
    return lines;
}

// The window lives on the stack, so each call builds and loads a new one.
void ShowDpiAlert() {
    frmDPIAlert alert;
    alert.ShowModal();
}

}  // namespace shell
