/*
 * Checks the platform layer's forms and controls on the Qt toolkit. It covers placement and sizes
 * in twips, and the form life cycle of load, show, activation and unload. It covers modal windows
 * answered by the geotest responders, program ends raised inside handlers, key routing and focus,
 * and text, list, option, picture, frame and label controls. It also covers lookup by name and
 * menus. ControlsTest clears the modal and dialog responders before each test, and the modal ones
 * after it, so actions registered by one test never answer another's windows. Most tests are
 * tables of cases run in one loop, with SCOPED_TRACE or a streamed value naming the failing row.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <optional>

#include "platform/controls.h"
#include "platform/events.h"
#include "platform/fatal.h"
#include "platform/focus.h"
#include "platform/screen.h"
#include "tests/support/screen_check.h"
#include "tests/support/test_support.h"
#include "tests/support/window_driver.h"

namespace {

using plat::Form;

class ControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        geotest::modals().Clear();
        geotest::dialogs().Clear();
    }
    // Clearing again after the test drops actions whose lambdas capture this test's locals, which
    // are gone by then.
    void TearDown() override { geotest::modals().Clear(); }
};

// --- placement in twips -------------------------------------------------------

TEST_F(ControlsTest, ControlsArePlacedInTwipsRoundingHalfToEven) {
    struct Case {
        double left, top, width, height;
        QRect pixels;
    };
    // Twips are 15 to a pixel here, so 150, 300, 1500, 450 become 10, 20, 100, 30. The second row
    // lands on halves and rounds each to the even pixel: 1.5 to 2, 2.5 to 2, 3.5 to 4, 4.5 to 4.
    // The third row checks fractions on each side of a half: 7/15 goes to 0 and 8/15 goes to 1.
    const Case cases[] = {
        {150, 300, 1500, 450, QRect(10, 20, 100, 30)},
        {22.5, 37.5, 52.5, 67.5, QRect(2, 2, 4, 4)},  // 1.5, 2.5, 3.5, 4.5 px
        {7, 8, 15, 15, QRect(0, 1, 1, 1)},
    };
    Form f("frmPlace");
    for (const Case& c : cases) {
        // A new label for each row, destroyed at the end of the iteration, so no row's geometry
        // carries into the next.
        plat::Label l(f.Content());
        plat::MoveTwips(&l, c.left, c.top, c.width, c.height);
        EXPECT_EQ(l.geometry(), c.pixels) << c.left << "," << c.top;
    }
    plat::Button b(f.Content());
    plat::MoveTwips(&b, 150, 300, 1500, 450);
    plat::MoveTwips(&b, 300, 600);  // size kept
    // Read-back converts the pixel geometry to twips: 20 pixels become 300.
    EXPECT_EQ(plat::LeftTwips(&b), 300);
    EXPECT_EQ(plat::TopTwips(&b), 600);
    EXPECT_EQ(plat::WidthTwips(&b), 1500);
    EXPECT_EQ(plat::HeightTwips(&b), 450);
}

TEST_F(ControlsTest, OuterSizeLeavesTheClientBelowTitleBarAndMenu) {
    struct Case {
        double outerW, outerH;
        bool menu;
        int clientW, contentH;
    };
    // Outer twips divided by 15 give outer pixels. The client keeps the full width and loses 26
    // pixels of height to the title bar, plus 20 for a menu. So 10635/15 = 709 and 709 - 26 - 20 =
    // 663, while 5010/15 = 334 and 334 - 26 = 308.
    const Case cases[] = {
        {13380, 10635, true, 892, 663},  // the lesson window
        {5700, 5010, false, 380, 308},
        {13005, 10395, true, 867, 647},
    };
    for (const Case& c : cases) {
        // A fresh form for each row, since a menu bar added by MenuBar() in one row would stay for
        // the later ones.
        Form f("frmSize");
        if (c.menu) f.MenuBar();
        f.SetOuterSizeTwips(c.outerW, c.outerH);
        EXPECT_EQ(f.Content()->width(), c.clientW) << c.outerW;
        EXPECT_EQ(f.Content()->height(), c.contentH) << c.outerH;
        // The content starts directly below the menu bar, or at the top without one.
        EXPECT_EQ(f.Content()->y(), c.menu ? plat::kMenuBarPixels : 0);
        EXPECT_EQ(f.FormWidthTwips(), c.outerW);
        EXPECT_EQ(f.FormHeightTwips(), c.outerH);
    }
}

TEST_F(ControlsTest, WindowWithoutCaptionOrControlBoxIsAllClientArea) {
    Form f("frmLogo");
    // With no control box and no caption, no title bar is taken: 8010/15 = 534 and 4695/15 = 313
    // are all content.
    f.SetOuterSizeTwips(8010, 4695);
    f.SetControlBox(false);
    EXPECT_EQ(f.Content()->size(), QSize(534, 313));
    // The outer height stays as set while the client grows into the title bar's place.
    EXPECT_EQ(f.FormHeightTwips(), 4695);
    f.SetCaption("Welcome");  // a caption brings the title bar back
    EXPECT_EQ(f.Content()->size(), QSize(534, 287));
}

TEST_F(ControlsTest, MenuAddedAfterSizingStillLeavesTheContentBelowIt) {
    Form f("frmLate");
    f.SetOuterSizeTwips(13380, 10635);
    f.MenuBar();
    // The menu added after sizing takes 20 of the outer 709 pixels at the top, so the content
    // starts at y 20 and still gets 709 - 26 - 20 = 663.
    EXPECT_EQ(f.Content()->geometry(), QRect(0, 20, 892, 663));
}

TEST_F(ControlsTest, ClientSizeIsTheContentArea) {
    Form f("frmClient");
    f.MenuBar();
    f.SetClientSizeTwips(892 * 15, 663 * 15);
    EXPECT_EQ(f.Content()->size(), QSize(892, 663));
    // Setting the client size works backwards: 663 content pixels, plus 20 of menu and 26 of title
    // bar, times 15, give the outer height.
    EXPECT_EQ(f.FormHeightTwips(), (663 + 20 + 26) * 15);
}

TEST_F(ControlsTest, FormPositionIsInScreenTwips) {
    Form f("frmPos");
    f.SetOuterSizeTwips(6000, 4500);
    // Centring arithmetic on the screen size in twips; the expected numbers below hold only for
    // that screen size.
    double left = (plat::ScreenWidthTwips() - f.FormWidthTwips()) / 2;
    double top = (plat::ScreenHeightTwips() - f.FormHeightTwips()) / 2;
    f.MoveFormTwips(left, top);
    EXPECT_EQ(f.FormLeftTwips(), 4680);  // (15360 - 6000) / 2
    EXPECT_EQ(f.FormTopTwips(), 3510);   // (11520 - 4500) / 2
}

// The buttons a window manager is asked to put in the title bar. None is
// ever a maximise button: every form has a fixed size.
TEST_F(ControlsTest, TheTitleBarHoldsTheButtonsTheFormHas) {
    struct Case {
        const char* what;
        bool controlBox, minButton;
        const char* caption;
        Qt::WindowFlags buttons;
    };
    // The close button comes with the system menu hint, so a control box means both bits.
    const Qt::WindowFlags close = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const Case cases[] = {
        {"no control box", false, false, "Student Login", {}},
        {"no control box, the minimise setting left without effect", false, true, "Password", {}},
        {"a control box alone", true, false, "Program Tour", close},
        {"a control box and a minimise button", true, true, "Menu",
         close | Qt::WindowMinimizeButtonHint},
    };
    // Masks every button hint, so any extra button, maximise or help included, fails the
    // comparison.
    const Qt::WindowFlags all = close | Qt::WindowMinimizeButtonHint |
                                Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form f("frmButtons");
        // Each row sets a caption so the title bar itself exists; only the buttons vary.
        f.SetCaption(c.caption);
        f.SetControlBox(c.controlBox);
        f.SetMinButton(c.minButton);
        const Qt::WindowFlags flags = f.windowFlags();
        // Customised: the toolkit adds no buttons of its own.
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_EQ(flags & all, c.buttons);
    }
}

// A window manager may offer minimise to every window; a form without the
// button comes straight back.
TEST_F(ControlsTest, OnlyAFormWithAMinimiseButtonStaysMinimised) {
    // Each pass makes and shows a fresh form; showMinimized() plays the window manager's own
    // minimise.
    for (bool minButton : {false, true}) {
        SCOPED_TRACE(minButton ? "minimise button" : "no minimise button");
        Form f("frmMinimise");
        f.SetCaption("Window");
        f.SetMinButton(minButton);
        f.Show();
        plat::DoEvents();
        f.showMinimized();
        // Events are delivered so the minimise, and any restoring it causes, takes effect before
        // the check.
        plat::DoEvents();
        EXPECT_EQ(f.isMinimized(), minButton);
        // A form brought back from minimised is still shown.
        EXPECT_TRUE(f.isVisible());
    }
}

// --- load, show, unload, activation -------------------------------------------

class CountingForm : public Form {
  public:
    explicit CountingForm(std::string_view name) : Form(name) {}
    // Counts of how often the load and unload hooks ran. onLoad lets a test do work inside
    // Form_Load, such as opening a modal window.
    int loads = 0, unloads = 0;
    std::function<void()> onLoad;

  protected:
    void Form_Load() override {
        // Counted before onLoad runs, so a modal window opened from onLoad already sees the load
        // counted.
        ++loads;
        if (onLoad) onLoad();
    }
    void Form_Unload() override { ++unloads; }
};

TEST_F(ControlsTest, LoadRunsOncePerLoad) {
    CountingForm f("frmCount");
    f.Load();
    f.Show();
    // Load on a form that is already loaded does nothing, so Form_Load ran once across Load, Show
    // and Load.
    f.Load();
    EXPECT_EQ(f.loads, 1);
    EXPECT_TRUE(f.Loaded());
    f.Unload();
    EXPECT_EQ(f.unloads, 1);
    EXPECT_FALSE(f.Loaded());
    EXPECT_FALSE(plat::IsVisible(&f));
    f.Unload();  // a second unload does nothing more
    EXPECT_EQ(f.unloads, 1);
    // Show on an unloaded form loads it again, bringing loads to 2.
    f.Show();
    EXPECT_EQ(f.loads, 2);
}

TEST_F(ControlsTest, FirstShowCountsAsActivationOncePerShow) {
    Form f("frmAct");
    int activations = 0;
    f.onActivate = [&] { ++activations; };
    f.Show();
    plat::DoEvents();
    // A second delivery still gives one activation for a single showing.
    plat::DoEvents();
    EXPECT_EQ(activations, 1);
    f.HideForm();
    // Hiding and showing again is a new showing, so it counts a second activation.
    f.Show();
    plat::DoEvents();
    EXPECT_EQ(activations, 2);
}

TEST_F(ControlsTest, CloseRequestAsksQueryUnloadAndNeverDeletes) {
    CountingForm f("frmClose");
    f.Show();
    bool allow = false;
    f.onQueryUnload = [&] { return allow; };
    // onQueryUnload returning false keeps the form loaded after close().
    f.close();
    EXPECT_TRUE(f.Loaded());
    allow = true;
    f.close();
    // Once allowed, close() unloads the form; the form object is still in use afterwards because
    // it lives on the stack.
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(f.unloads, 1);

    CountingForm noBox("frmNoBox");
    noBox.SetControlBox(false);
    noBox.Show();
    // A form without a control box ignores close(): it stays loaded and shown.
    noBox.close();
    EXPECT_TRUE(noBox.Loaded());
    EXPECT_TRUE(noBox.isVisible());
}

// --- modal windows ------------------------------------------------------------

// A dialog whose OK button unloads it, as the program's dialogs do.
class OkDialog : public CountingForm {
  public:
    explicit OkDialog(std::string_view name) : CountingForm(name) {
        // The OK click runs onOk before Unload, so a modal window opened from onOk opens and
        // closes while this dialog is still loaded.
        ok = new plat::Button(Content(), "cmdOK");
        ok->SetCaption("&OK");
        ok->onClick = [this] {
            if (onOk) onOk();
            Unload();
        };
    }
    // Kept so tests can press the button directly, without a lookup by name.
    plat::Button* ok;
    std::function<void()> onOk;
};

TEST_F(ControlsTest, ResponderPressingANamedButtonEndsShowModal) {
    OkDialog d("frmAsk");
    bool sawModal = false;
    // The action runs while ShowModal waits. It records that the form is modal and shown, then
    // presses OK by its object name.
    geotest::modals().actions["frmAsk"] = [&](Form& f) {
        sawModal = f.Modal() && f.isVisible();
        geotest::Press(f, "cmdOK");
    };
    d.ShowModal();
    EXPECT_TRUE(sawModal);
    // Once ShowModal returns the form is no longer modal, and OK has unloaded it.
    EXPECT_FALSE(d.Modal());
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(d.loads, 1);

    // By caption, the access-key mark left out.
    geotest::modals().actions["frmAsk"] = [](Form& f) { geotest::Press(f, "OK"); };
    // The second ShowModal loads the dialog again, and its OK brings the unloads to 2.
    d.ShowModal();
    EXPECT_EQ(d.unloads, 2);
}

TEST_F(ControlsTest, ModalNobodyAnswersFailsAtOnceNamingTheWindow) {
    OkDialog d("frmStuck");
    geotest::modals().actions["frmStuck"] = [](Form&) {};  // does nothing
    try {
        // An action that never closes the window makes ShowModal throw WaitFailed, with the form's
        // name in the message, instead of waiting forever.
        d.ShowModal();
        FAIL() << "ShowModal returned";
    } catch (const plat::WaitFailed& e) {
        EXPECT_NE(std::string(e.what()).find("frmStuck"), std::string::npos) << e.what();
    }
    // After the failure the window is hidden and not modal, so no stuck modal window is left
    // behind.
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.Modal());

    geotest::modals().actions.clear();  // no action at all for the window
    try {
        d.ShowModal();
        FAIL() << "ShowModal returned";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("frmStuck"), std::string::npos) << e.what();
    }
}

// The program's own path: no responder, a real event loop per modal window.
TEST_F(ControlsTest, OutsideTestsModalWindowsWaitInTheirOwnNestedLoops) {
    // Guard for this test. It clears the modal responder and makes an end not throw. At scope exit
    // it restores both and reinstalls the default responders.
    struct Headed {
        Headed() {
            plat::SetModalResponder({});
            plat::SetEndThrows(false);
        }
        ~Headed() {
            plat::SetEndThrows(true);
            geotest::InstallDefaultResponders();
        }
    } headed;
    OkDialog outer("frmOuter"), inner("frmInner");
    std::vector<std::string> order;
    outer.onActivate = [&] {
        // Activation also fires for showings that are not modal; only the modal showing queues the
        // press.
        if (!outer.Modal()) return;
        order.push_back("outer shown");
        // The 5 ms timer fires inside outer's own event loop, and pressing OK there unloads outer,
        // which ends that loop.
        QTimer::singleShot(5, &outer, [&] { outer.ok->Press(); });
    };
    outer.onOk = [&] {
        // Inner's loop runs nested inside outer's, from OK's click handler, before outer unloads.
        inner.ShowModal();
        order.push_back("inner closed");
    };
    inner.onActivate = [&] {
        order.push_back("inner shown");
        QTimer::singleShot(5, &inner, [&] { inner.ok->Press(); });
    };
    outer.ShowModal();
    order.push_back("outer closed");
    // The order proves the nesting: inner opens and closes completely inside outer's OK handler,
    // and outer's ShowModal returns last.
    EXPECT_EQ(order, (std::vector<std::string>{"outer shown", "inner shown", "inner closed",
                                               "outer closed"}));
    EXPECT_FALSE(outer.Loaded());
    EXPECT_FALSE(inner.Loaded());
}

TEST_F(ControlsTest, EndWhileAModalIsOpenReachesTheCallerOfShowModal) {
    // One pass presses directly; the other presses from a zero-delay timer, so the end is raised
    // inside Qt's event dispatch.
    for (bool fromQtHandler : {false, true}) {
        OkDialog d("frmEnd");
        d.onOk = [] { plat::EndProgram("Failed in attempt to read file CLASSES.DAT"); };
        geotest::modals().actions["frmEnd"] = [&](Form& f) {
            if (fromQtHandler)
                QTimer::singleShot(0, &f, [&] { d.ok->Press(); });  // through Qt's dispatch
            else
                geotest::Press(f, "cmdOK");
        };
        try {
            d.ShowModal();
            // ADD_FAILURE rather than FAIL, so the second pass still runs after a failure.
            ADD_FAILURE() << "ShowModal returned";
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, "Failed in attempt to read file CLASSES.DAT");
        }
        // On either path the end reaches the caller as ProgramEnded. The modal state is cleared,
        // and no end is left pending for the next wait.
        EXPECT_FALSE(d.Modal());
        EXPECT_FALSE(plat::HasPendingEnd());
    }
}

// The end stops at the handler that Qt's dispatch called: the toolkit's frames
// above it finish (the sanitizer run sees what they leak when skipped), and the
// next wait brings the end back.
TEST_F(ControlsTest, EndInAControlsHandlerComesBackFromTheNextWait) {
    Form f("frmEndInHandler");
    plat::ListBox list(f.Content(), "lstNames");
    list.AddItem("Ann");
    plat::PictureBox pic(f.Content(), "pic");
    pic.MovePixels(0, 100, 50, 50);
    plat::TextBox text(f.Content(), "txtName");
    list.onClick = [] { plat::EndProgram("list clicked"); };
    pic.onMouseDown = [](int, int, double, double) { plat::EndProgram("picture pressed"); };
    text.onKeyPress = [](int&) { plat::EndProgram("key typed"); };
    // Ends the program and still allows the unload; the check at the end shows the form
    // nonetheless stays loaded.
    f.onQueryUnload = [] {
        plat::EndProgram("close asked");
        return true;
    };
    f.Show();
    struct Case {
        const char* end;
        std::function<void()> act;
    };
    // Each row sends one input that reaches its control's handler: a line click, a mouse press, a
    // typed key or a close request.
    const Case cases[] = {
        {"list clicked", [&] { geotest::ClickLine(f, "lstNames", 0); }},
        {"picture pressed",
         [&] {
             // Sent straight to the picture with its own local and global positions, so no other
             // control can take it.
             QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), pic.mapToGlobal(QPointF(5, 5)),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(&pic, &e);
         }},
        {"key typed", [&] { geotest::PressKey(text, Qt::Key_A, Qt::NoModifier, "a"); }},
        {"close asked", [&] { f.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        c.act();
        // Right after the input the end is only pending; the handler returned into the toolkit.
        EXPECT_TRUE(plat::HasPendingEnd());
        try {
            // DoEvents is the next wait, and it raises the pending end as ProgramEnded.
            plat::DoEvents();
            ADD_FAILURE() << "the wait returned";
        } catch (const plat::ProgramEnded& e) {
            EXPECT_EQ(e.message, c.end);
        }
    }
    EXPECT_TRUE(f.Loaded());
    // The key handler's end left no character in the text box.
    EXPECT_EQ(text.Text(), "");
}

TEST_F(ControlsTest, DisabledOrHiddenButtonIsNotPressed) {
    OkDialog d("frmDisabled");
    d.Load();
    // Press() on a disabled or hidden button runs no click; only once the button is enabled and
    // shown does OK unload the dialog.
    plat::SetEnabled(d.ok, false);
    d.ok->Press();
    EXPECT_TRUE(d.Loaded());
    plat::SetEnabled(d.ok, true);
    plat::SetVisible(d.ok, false);
    d.ok->Press();
    EXPECT_TRUE(d.Loaded());
    plat::SetVisible(d.ok, true);
    d.ok->Press();
    EXPECT_FALSE(d.Loaded());
}

TEST_F(ControlsTest, ModalWindowsNestFromALoadStep) {
    // menu load -> login -> roster -> add dialog, each modal inside the last.
    CountingForm menu("frmMenu");
    OkDialog login("frmLogin"), roster("frmStudents"), add("frmAddStudent");
    std::vector<std::string> closed;
    // The menu's load opens login, and login's load opens the roster. The roster's OK then opens
    // the add dialog, so three modal levels run from one Show.
    menu.onLoad = [&] { login.ShowModal(); };
    login.onLoad = [&] { roster.ShowModal(); };
    roster.onOk = [&] { add.ShowModal(); };
    add.onOk = [&] { closed.push_back("add"); };
    auto& a = geotest::modals().actions;
    a["frmLogin"] = [&](Form& f) {
        closed.push_back("login");
        geotest::Press(f, "cmdOK");
    };
    a["frmStudents"] = [&](Form& f) { geotest::Press(f, "cmdOK"); };
    a["frmAddStudent"] = [&](Form& f) { geotest::Press(f, "cmdOK"); };
    menu.Show();
    // Login's load runs before login is shown. The roster and the add dialog therefore open and
    // close inside it, and frmLogin is reached last.
    EXPECT_EQ(geotest::modals().shown,
              (std::vector<std::string>{"frmStudents", "frmAddStudent", "frmLogin"}));
    EXPECT_EQ(closed, (std::vector<std::string>{"add", "login"}));
    EXPECT_FALSE(login.Loaded());
    // menu.Show() returns with the menu shown once every nested modal window has closed.
    EXPECT_TRUE(menu.isVisible());
}

// The window managers keep a modal window with the window it was opened from
// (above it, minimised and restored together): it is that window's dialog. A
// modal window with no window on the screen before it stands alone.
TEST_F(ControlsTest, AModalWindowOpenedFromAnotherIsItsDialog) {
    OkDialog outer("frmOuter"), inner("frmInner");
    outer.SetCaption("Outer");
    inner.SetCaption("Inner");
    // Inner has no control box, yet the checks below expect it to refuse minimising all the same.
    inner.SetControlBox(false);
    struct Seen {
        Qt::WindowType type = Qt::Widget;
        QWindow* opener = nullptr;
        bool minimised = true;
    } outerSeen, innerSeen;
    // While the window is modal, this records its type and the window it is tied to, then tries to
    // minimise it.
    auto see = [](Form& f, Seen& seen) {
        seen.type = f.windowType();
        seen.opener = f.windowHandle() ? f.windowHandle()->transientParent() : nullptr;
        f.showMinimized();
        plat::DoEvents();
        seen.minimised = f.isMinimized();
    };
    auto& a = geotest::modals().actions;
    a["frmOuter"] = [&](Form& f) {
        see(f, outerSeen);
        // Inner opens from inside outer's action, so outer is the window on screen before it.
        inner.ShowModal();
        geotest::Press(f, "cmdOK");
    };
    a["frmInner"] = [&](Form& f) {
        see(f, innerSeen);
        geotest::Press(f, "cmdOK");
    };
    outer.ShowModal();
    // Outer stands alone as a Window, while inner is a Dialog tied to outer. Neither one stays
    // minimised.
    EXPECT_EQ(outerSeen.type, Qt::Window);
    EXPECT_EQ(outerSeen.opener, nullptr);
    EXPECT_EQ(innerSeen.type, Qt::Dialog);
    EXPECT_EQ(innerSeen.opener, outer.windowHandle());
    EXPECT_FALSE(outerSeen.minimised);
    EXPECT_FALSE(innerSeen.minimised);
    EXPECT_EQ(inner.windowHandle()->transientParent(), nullptr) << "untied once closed";
}

// --- keys -----------------------------------------------------------------------

TEST_F(ControlsTest, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    Form f("frmKeys");
    plat::Button ok(f.Content(), "cmdOK"), cancel(f.Content(), "cmdCancel");
    plat::TextBox t(f.Content(), "txtName");
    int oks = 0, cancels = 0;
    ok.onClick = [&] { ++oks; };
    cancel.onClick = [&] { ++cancels; };
    // The default and cancel buttons take Enter and Esc typed into any control of the form.
    ok.SetDefault(true);
    cancel.SetCancel(true);
    f.Show();
    // The carriage return presses OK and is not inserted into the text.
    t.Type("ab\r");
    t.Type("\x1b");
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(t.Text(), "ab");
}

TEST_F(ControlsTest, KeyPreviewSeesKeysBeforeTheControlAndMaySwallowThem) {
    Form f("frmPreview");
    std::string seen;
    // The key code comes by reference: setting it to 0 swallows the key, and any other value
    // replaces it.
    f.onKeyPress = [&](int& a) {
        seen += char(a);
        if (a == 27) a = 0;     // Esc is the form's
        if (a == 'x') a = 'y';  // and it may change a key
    };
    f.Show();
    plat::TextBox before(f.Content(), "txtBefore");
    // Without key preview the form hears only keys the text box passes on. The letters stay in the
    // box, so x is never changed.
    before.Type("ax\x1b");
    EXPECT_EQ(seen, "\x1b");  // only the key the text box leaves
    EXPECT_EQ(before.Text(), "ax");

    // With preview the form sees each key first, so its change of x to y and its swallowing of Esc
    // decide what the box gets.
    f.SetKeyPreview(true);
    seen.clear();
    plat::TextBox t(f.Content(), "txt");
    t.Type("ax\x1b");
    EXPECT_EQ(seen, "ax\x1b");
    EXPECT_EQ(t.Text(), "ay");
    f.SetKeyPreview(false);
}

// --- text box -------------------------------------------------------------------

TEST_F(ControlsTest, TextBoxKeyFilterDiscardsReplacesAndSeesBackspace) {
    struct Case {
        const char* name;
        std::function<void(int&)> filter;
        const char* typed;
        int maxLength;
        const char* expected;
    };
    // Filled only by the backspace row's filter, to show the code each key arrives with.
    std::vector<int> codes;
    // Each row pairs a filter with typed text. A zero code drops the key, another value replaces
    // it, and the maximum length cuts after the filter's change.
    const Case cases[] = {
        {"no filter", nullptr, "Abc", 0, "Abc"},
        {"digits discarded",
         [](int& a) {
             if (a >= '0' && a <= '9') a = 0;
         },
         "a1b2", 0, "ab"},
        {"upper case",
         [](int& a) {
             // Subtracting 32 turns an ASCII lower case letter into its upper case.
             if (a >= 'a' && a <= 'z') a -= 32;
         },
         "aBc", 0, "ABC"},
        {"backspace seen as 8", [&](int& a) { codes.push_back(a); }, "abc\b", 0, "ab"},
        {"backspace discarded",
         [](int& a) {
             // 8 is Backspace, so zeroing it keeps the last letter.
             if (a == 8) a = 0;
         },
         "abc\b", 0, "abc"},
        {"maximum length", nullptr, "abcdef", 4, "abcd"},
        {"maximum length after a change", [](int& a) { a = 'z'; }, "abcdef", 3, "zzz"},
        {"Windows-1252 character", nullptr, "caf\xE9", 0, "caf\xE9"},
    };
    for (const Case& c : cases) {
        Form f("frmText");
        plat::TextBox t(f.Content(), "txt");
        t.onKeyPress = c.filter;
        // A 0 in the table means no limit is set.
        if (c.maxLength) t.SetMaxLength(c.maxLength);
        t.Type(c.typed);
        EXPECT_EQ(t.Text(), c.expected) << c.name;
    }
    // Backspace reached the filter as 8, after the three letters.
    EXPECT_EQ(codes, (std::vector<int>{'a', 'b', 'c', 8}));
}

TEST_F(ControlsTest, TextBoxRefusesPasteWhenAsked) {
    QApplication::clipboard()->setText(QStringLiteral("PASTED"));
    for (bool allow : {true, false}) {
        Form f("frmPaste");
        plat::TextBox t(f.Content(), "txt");
        t.SetAllowPaste(allow);
        t.Type("x");
        // Ctrl+V sent straight to the box as a key event, with its control character as the event
        // text.
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QCoreApplication::sendEvent(&t, &paste);
        // When allowed, the clipboard text lands after x; when refused, the text stays x.
        EXPECT_EQ(t.Text(), allow ? "xPASTED" : "x") << allow;
    }
}

TEST_F(ControlsTest, TextBoxTextIsWindows1252Bytes) {
    Form f("frmBytes");
    plat::TextBox t(f.Content());
    int changes = 0;
    t.onChange = [&] { ++changes; };
    // Text() holds Windows-1252 bytes while the widget's text() holds the Unicode form, and one
    // SetText raises one onChange.
    t.SetText("\x93quoted\x94");
    EXPECT_EQ(t.Text(), "\x93quoted\x94");
    EXPECT_EQ(t.text(), QString::fromUtf8("\u201Cquoted\u201D"));
    EXPECT_EQ(changes, 1);
}

// --- list box, options ------------------------------------------------------------

TEST_F(ControlsTest, SortedListBoxKeepsBytesAndSettingTheIndexClicks) {
    Form f("frmList");
    plat::ListBox l(f.Content(), "lstNames");
    l.SetSorted(true);
    int clicks = 0;
    l.onClick = [&] { ++clicks; };
    // The expected order puts Adams, baker and martin by letter regardless of case, and the name
    // with a byte above 127 after all of them.
    for (const char* s : {"martin", "Adams", "\xC9mile", "baker"}) l.AddItem(s);
    std::vector<std::string> items;
    for (int i = 0; i < l.ListCount(); ++i) items.push_back(l.List(i));
    EXPECT_EQ(items, (std::vector<std::string>{"Adams", "baker", "martin", "\xC9mile"}));
    // Adding lines chooses none.
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);  // adding lines is no click
    // Setting the index from code counts as a click.
    l.SetListIndex(2);
    EXPECT_EQ(l.ListIndex(), 2);
    EXPECT_EQ(clicks, 1);
    l.RemoveItem(0);
    EXPECT_EQ(l.List(0), "baker");
    // Clearing resets the index to -1, and List past the end gives an empty string.
    l.ClearItems();
    EXPECT_EQ(l.ListCount(), 0);
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(l.List(5), "");
}

// A click is a change of the chosen line, by the keys as by the mouse, once
// per change; a press on a line clicks even when it is the chosen one. The
// user cannot take the chosen line away.
TEST_F(ControlsTest, AListClicksOncePerChangeOfItsLineByKeysOrMouse) {
    Form f("frmList");
    f.SetOuterSizeTwips(4000, 3000);
    plat::ListBox l(f.Content(), "lstNames");
    plat::MoveTwips(&l, 0, 0, 3000, 2000);
    for (const char* s : {"Ann", "Bob", "Cy", "Dee"}) l.AddItem(s);
    int clicks = 0;
    l.onClick = [&] { ++clicks; };
    f.Show();
    // The list takes the focus: its first line is current, not yet chosen.
    geotest::Activate(f);

    struct Step {
        const char* what;
        std::function<void()> act;
        int index, clicks;
    };
    // Steps run in order on one list, each with the index and running click count expected after
    // it. Space or Ctrl+Space on the chosen line leaves both unchanged, while a mouse press on the
    // chosen line clicks again.
    const Step steps[] = {
        {"the focus alone", [] {}, -1, 0},
        {"Space chooses the current line", [&] { geotest::PressKeys(f, {Qt::Key_Space}); }, 0, 1},
        {"Space on the chosen line", [&] { geotest::PressKeys(f, {Qt::Key_Space}); }, 0, 1},
        {"Down", [&] { geotest::PressKeys(f, {Qt::Key_Down}); }, 1, 2},
        {"End", [&] { geotest::PressKeys(f, {Qt::Key_End}); }, 3, 3},
        {"Up at once after End", [&] { geotest::PressKeys(f, {Qt::Key_Up}); }, 2, 4},
        {"Ctrl+Space on the chosen line",
         [&] { geotest::PressKey(l, Qt::Key_Space, Qt::ControlModifier, " "); }, 2, 4},
        {"the mouse on another line", [&] { geotest::ClickLine(f, "lstNames", 3); }, 3, 5},
        {"the mouse on the chosen line", [&] { geotest::ClickLine(f, "lstNames", 3); }, 3, 6},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(l.ListIndex(), step.index);
        EXPECT_EQ(clicks, step.clicks);
    }
}

// With no line chosen, the line the toolkit keeps as current is not
// highlighted: the first Down chooses the first line and the first Up the
// last, clicking once; the next arrow goes on from the chosen line.
TEST_F(ControlsTest, WithNoLineChosenTheArrowsStartFromTheEndsOfTheList) {
    const std::vector<const char*> four = {"Ann", "Bob", "Cy", "Dee"}, one = {"Geometry A"};
    auto nothing = [](plat::ListBox&) {};
    auto choiceTakenAway = [](plat::ListBox& l) {
        l.SetListIndex(2);
        l.SetListIndex(-1);
    };
    struct Case {
        const char* what;
        std::vector<const char*> lines;
        std::function<void(plat::ListBox&)> before;
        int key;
        int first, second;  // the chosen line after the key, and after it again
    };
    const Case cases[] = {
        {"Down in a new list", four, nothing, Qt::Key_Down, 0, 1},
        {"Up in a new list", four, nothing, Qt::Key_Up, 3, 2},
        {"Down in a list of one line", one, nothing, Qt::Key_Down, 0, 0},
        {"Up in a list of one line", one, nothing, Qt::Key_Up, 0, 0},
        {"Down once the choice was taken away", four, choiceTakenAway, Qt::Key_Down, 0, 1},
        {"Up once the choice was taken away", four, choiceTakenAway, Qt::Key_Up, 3, 2},
        {"Down in an empty list", {}, nothing, Qt::Key_Down, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form f("frmKeys");
        f.SetOuterSizeTwips(4000, 3000);
        plat::ListBox l(f.Content(), "lstNames");
        plat::MoveTwips(&l, 0, 0, 3000, 2000);
        for (const char* s : c.lines) l.AddItem(s);
        f.Show();
        geotest::Activate(f);
        // The keys go through the form, so the list must hold the focus for them to reach it.
        ASSERT_EQ(QApplication::focusWidget(), &l);
        c.before(l);
        int clicks = 0;
        l.onClick = [&] { ++clicks; };
        geotest::PressKeys(f, {c.key});
        EXPECT_EQ(l.ListIndex(), c.first);
        EXPECT_EQ(clicks, c.first < 0 ? 0 : 1);
        geotest::PressKeys(f, {c.key});
        EXPECT_EQ(l.ListIndex(), c.second);
        // No clicks in an empty list, one when the second key left the line unchanged, and two
        // otherwise.
        EXPECT_EQ(clicks, c.first < 0 ? 0 : c.second == c.first ? 1 : 2);
    }
}

// A control hidden while it has the keyboard focus leaves the focus with its
// window, not with the next control in the tab order: Space meant for the
// hidden CONTINUE must not press the Return to Menu beside it.
TEST_F(ControlsTest, HidingTheFocusedControlLeavesTheFocusWithTheWindow) {
    Form f("frmFocus");
    f.SetOuterSizeTwips(6000, 3000);
    plat::Button next(f.Content(), "cmdContinue"), beside(f.Content(), "cmdMenu");
    plat::MoveTwips(&next, 100, 100, 1500, 500);
    plat::MoveTwips(&beside, 2000, 100, 1500, 500);
    int besidePressed = 0;
    beside.onClick = [&] { ++besidePressed; };
    f.Show();
    geotest::Activate(f);
    // Activation gives the focus to the first button.
    ASSERT_EQ(QApplication::focusWidget(), &next);
    plat::SetVisible(&next, false);
    // After hiding, the form itself holds the focus.
    EXPECT_EQ(QApplication::focusWidget(), &f);
    // Neither Space nor Return may now press the button beside it.
    geotest::PressKeys(f, {Qt::Key_Space, Qt::Key_Return});
    EXPECT_EQ(besidePressed, 0);
}

// When a modal window over a window closes, the focus goes back to the
// control that had it; where that control was hidden meanwhile, to the
// window's choice if the user can see and use it, else to the window itself.
TEST_F(ControlsTest, TheFocusGoesBackWhenAModalWindowCloses) {
    enum class Choice { None, Shown, Hidden, Disabled, OutOfSight };
    struct Case {
        const char* what;
        bool hideWhileOpen;
        Choice choice;
        const char* expected;
    };
    const Case cases[] = {
        {"the control is still shown", false, Choice::Shown, "cmdSpeed"},
        {"the control was hidden, the window chooses", true, Choice::Shown, "cmdContinue"},
        {"the control was hidden, no choice", true, Choice::None, "frmOwner"},
        {"the control was hidden, the choice is hidden", true, Choice::Hidden, "frmOwner"},
        {"the control was hidden, the choice is disabled", true, Choice::Disabled, "frmOwner"},
        {"the control was hidden, the choice is out of sight", true, Choice::OutOfSight,
         "frmOwner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form owner("frmOwner");
        owner.SetOuterSizeTwips(6000, 3000);
        plat::Button cont(owner.Content(), "cmdContinue"), speed(owner.Content(), "cmdSpeed");
        plat::MoveTwips(&cont, 100, 100, 1500, 500);
        plat::MoveTwips(&speed, 2000, 100, 1500, 500);
        // Registers the owner's choice of control for when a modal box closes; rows with None
        // register nothing.
        if (c.choice != Choice::None)
            plat::SetFocusAfterBox(&owner, [&cont]() -> QWidget* { return &cont; });
        owner.Show();
        geotest::Activate(owner);
        // The speed button holds the focus when the box opens.
        plat::SetFocus(&speed);
        // Registered before the box exists. The action changes the owner while the box is open,
        // then unloads the box.
        geotest::OnModal("frmBox", [&](Form& box) {
            geotest::Activate(box);
            if (c.hideWhileOpen) plat::SetVisible(&speed, false);
            if (c.choice == Choice::Hidden) plat::SetVisible(&cont, false);
            if (c.choice == Choice::Disabled) plat::SetEnabled(&cont, false);
            // 9000 twips is 600 pixels, past the owner's 6000-twip, 400-pixel width.
            if (c.choice == Choice::OutOfSight) plat::MoveTwips(&cont, 9000, 100, 1500, 500);
            box.Unload();
        });
        Form box("frmBox");
        box.SetOuterSizeTwips(3000, 2000);
        plat::Button ok(box.Content(), "cmdOK");
        box.ShowModal();
        // The owner is activated again so the focus restored on closing can be read.
        geotest::Activate(owner);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The form's own name, frmOwner, means the focus went back to the window itself.
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.expected);
    }
}

TEST_F(ControlsTest, OptionButtonsInOneContainerExcludeEachOther) {
    Form f("frmOpt");
    plat::OptionButton a(f.Content(), "optA"), b(f.Content(), "optB");
    int aClicks = 0;
    a.onClick = [&] { ++aClicks; };
    // Choosing a from code counts as its click.
    a.SetValue(true);
    EXPECT_EQ(aClicks, 1);
    // Choosing b turns a off, since both share the form's content.
    b.SetValue(true);
    EXPECT_FALSE(a.Value());
    // b can be turned off from code, leaving neither button chosen.
    b.SetValue(false);
    EXPECT_FALSE(b.Value());
}

// --- picture box -------------------------------------------------------------------

TEST_F(ControlsTest, PictureBoxCanvasIsTheInsideOfItsBorder) {
    Form f("frmPic");
    plat::PictureBox p(f.Content(), "pic");
    p.MovePixels(0, 0, 100, 50);
    EXPECT_EQ(p.C().Width(), 100);
    // The border takes one pixel on each side: 100x50 leaves a 98x48 canvas.
    p.SetBorder(true);
    EXPECT_EQ(p.C().Width(), 98);
    EXPECT_EQ(p.C().Height(), 48);
    p.SetBackColor(plat::kRed);
    EXPECT_EQ(p.C().Pixel(10, 10), plat::kRed);
    p.C().SetPixel(5, 5, plat::kBlue);
    p.MovePixels(0, 0, 120, 60);  // content kept
    EXPECT_EQ(p.C().Pixel(5, 5), plat::kBlue);
    // 120 less the two border pixels.
    EXPECT_EQ(p.C().Width(), 118);

    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    p.SetAutoSize(true);
    p.SetPicture(picture);
    // Auto size fits the box to the picture plus its border: 30x20 becomes 32x22, with the
    // picture's last pixel at (29, 19).
    EXPECT_EQ(p.size(), QSize(32, 22));
    EXPECT_EQ(p.C().Pixel(29, 19), plat::kGreen);

    // RefreshCount counts each Refresh call, so two calls add 2.
    int before = p.RefreshCount();
    p.Refresh();
    p.Refresh();
    EXPECT_EQ(p.RefreshCount(), before + 2);
}

// Whatever draws into a shown box, the screen shows it once events have been
// delivered, without a Refresh: each row is one way of drawing.
TEST_F(ControlsTest, PictureBoxDrawingReachesTheScreenAtTheNextDelivery) {
    struct Case {
        const char* what;
        std::function<void(plat::Canvas&)> draw;
    };
    plat::Canvas source(20, 20, plat::kRed);
    // Each row draws with one kind of canvas call. The rows run in order on the same canvas, so
    // each builds on the last.
    const Case cases[] = {
        {"Line", [](plat::Canvas& c) { c.Line(10, 10, 60, 40, plat::Rgb(255, 255, 0)); }},
        {"BoxFill", [](plat::Canvas& c) { c.BoxFill(70, 5, 90, 25, plat::Rgb(0, 255, 255)); }},
        {"Circle", [](plat::Canvas& c) { c.Circle(40, 30, 12, plat::kWhite); }},
        {"PSet", [](plat::Canvas& c) { c.PSet(3, 47, plat::kGreen); }},
        {"SetPixel", [](plat::Canvas& c) { c.SetPixel(97, 2, plat::kRed); }},
        {"Print",
         [](plat::Canvas& c) {
             c.SetCurrentX(50);
             c.SetCurrentY(20);
             c.Print("Ag");
         }},
        {"TextOut", [](plat::Canvas& c) { c.TextOut(5, 25, "xyz"); }},
        {"FillRect",
         [](plat::Canvas& c) {
             c.FillRect(80, 40, 95, 48, {false, plat::kGreen});
         }},
        {"Polygon",
         [](plat::Canvas& c) {
             c.Polygon({{60, 45}, {70, 30}, {80, 45}});
         }},
        {"FloodFill",
         [](plat::Canvas& c) {
             c.SelectBrush({false, plat::kRed});
             c.FloodFill(1, 1, plat::kWhite);
         }},
        {"BitBlt",
         [&](plat::Canvas& c) {
             plat::Canvas::BitBlt(c, 30, 10, 20, 20, source, 0, 0, plat::Rop::SrcInvert);
         }},
        {"Cls", [](plat::Canvas& c) { c.Cls(); }},
    };
    Form f("frmShown");
    // Sized by hand so the 100x50 box at (5, 5) fits inside it.
    f.Content()->resize(120, 60);
    plat::PictureBox p(f.Content(), "pic");
    p.MovePixels(5, 5, 100, 50);
    p.SetBorder(true);
    p.SetBackColor(plat::kBlue);
    f.Show();
    plat::DoEvents();
    // Checked before any drawing, so a later mismatch belongs to the row named with it.
    ASSERT_EQ(geotest::ScreenDiffersFromWidgets(f), "");
    for (const Case& c : cases) {
        c.draw(p.C());
        plat::DoEvents();
        EXPECT_EQ(geotest::ScreenDiffersFromWidgets(f), "") << c.what;
    }
}

// Boxes on a picture leave it a region of many rectangles to paint: the
// picture shows whole around them, when shown and after a drawing that runs
// under them, and the boxes stay on top.
TEST_F(ControlsTest, PictureUnderOtherBoxesShowsWholeAroundThem) {
    Form f("frmUnder");
    f.Content()->resize(120, 60);
    plat::PictureBox p(f.Content(), "pic");
    p.MovePixels(5, 5, 100, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) p.C().SetPixel(x, y, plat::Rgb(2 * x, 4 * y, 128));
    // a and b are children of the picture and cover parts of its canvas.
    plat::PictureBox a(&p, "a"), b(&p, "b");
    a.MovePixels(10, 10, 20, 10);
    b.MovePixels(50, 25, 30, 15);
    a.SetBackColor(plat::kBlue);
    b.SetBackColor(plat::kBlue);
    f.Show();
    plat::DoEvents();

    // Around the boxes: the pattern, or one colour once it is painted over.
    auto shownDiffers = [&](std::optional<plat::Color> outside) -> std::string {
        const QImage shown = f.screen()->grabWindow(f.winId()).toImage();
        // Maps the picture's corner into window coordinates for the grab.
        const QPoint origin = p.mapTo(&f, QPoint(0, 0));
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 100; ++x) {
                // The children's geometry is in the picture's coordinates, the same as x and y
                // here.
                const bool under = a.geometry().contains(x, y) || b.geometry().contains(x, y);
                const plat::Color want =
                    under ? plat::kBlue : outside.value_or(plat::Rgb(2 * x, 4 * y, 128));
                const QRgb got = shown.pixel(origin + QPoint(x, y));
                if (plat::Rgb(qRed(got), qGreen(got), qBlue(got)) != want)
                    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
        return {};
    };
    EXPECT_EQ(shownDiffers(std::nullopt), "");
    // The green fill covers the whole canvas but must not paint over the children.
    p.C().BoxFill(0, 0, 99, 49, plat::kGreen);
    plat::DoEvents();
    EXPECT_EQ(shownDiffers(plat::kGreen), "");
}

TEST_F(ControlsTest, PictureBoxClickIsPressAndReleaseInsideInScaleUnits) {
    Form f("frmClick");
    plat::PictureBox p(f.Content(), "pic");
    p.MovePixels(0, 0, 100, 100);
    // Over 100 pixels each way, pixel (20, 30) maps to x 20/10 = 2 and y 10 - 30/10 = 7.
    p.C().SetScale(0, 10, 10, 0);  // 10 units each way, y pointing up
    int clicks = 0;
    double downX = -1, downY = -1;
    p.onClick = [&] { ++clicks; };
    p.onMouseDown = [&](int button, int, double x, double y) {
        EXPECT_EQ(button, 1);
        downX = x;
        downY = y;
    };
    auto send = [&](QEvent::Type type, QPointF at) {
        // On release no button is still held, so the button state is empty.
        QMouseEvent e(type, at, p.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&p, &e);
    };
    send(QEvent::MouseButtonPress, QPointF(20, 30));
    // The release at (25, 35) is still inside, so it makes the click.
    send(QEvent::MouseButtonRelease, QPointF(25, 35));
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(downX, 2.0, 1e-9);
    EXPECT_NEAR(downY, 7.0, 1e-9);
    send(QEvent::MouseButtonPress, QPointF(20, 30));
    send(QEvent::MouseButtonRelease, QPointF(150, 30));  // released outside
    EXPECT_EQ(clicks, 1);
}

// --- frame -------------------------------------------------------------------------

// A frame is its back colour inside, so that a picture of that colour (the
// logo window's) shows no square of its own.
TEST_F(ControlsTest, FrameInsideIsExactlyItsBackColour) {
    const plat::Color back = 0x00EDD5CF;
    Form f("frmFrame");
    f.SetBackColor(back);
    plat::Frame frame(f.Content(), "fraSpeed");
    frame.SetCaption("Animation");
    frame.SetBackColor(back);
    frame.setGeometry(0, 0, 200, 120);
    const QImage shown = frame.grab().toImage();
    // Expected red, green and blue are the Color's bytes from the lowest up: CF, D5, ED.
    const QRgb expected = QColor(0xCF, 0xD5, 0xED).rgb();
    int others = 0;
    // Only the inner area from (10, 40) to (189, 109) is scanned, leaving the edges and the top
    // rows out.
    for (int y = 40; y < 110; ++y)
        for (int x = 10; x < 190; ++x) others += shown.pixel(x, y) != expected;
    EXPECT_EQ(others, 0) << "pixels of another colour inside the frame";
}

// The small bold control font keeps neighbouring letters apart: "rr" and
// "rn" must not read as "m" (the unit-test results' "Corr Ans").
TEST_F(ControlsTest, SmallBoldControlTextKeepsItsLettersApart) {
    Form f("frmLetters");
    for (const char* pair : {"rr", "rn"}) {
        plat::Label l(f.Content(), "lbl");
        plat::SetControlFont(&l, {"MS Sans Serif", 8.25, true});
        l.SetBackColor(plat::kWhite);
        l.SetCaption(pair);
        l.setGeometry(0, 0, 40, 20);
        const QImage shown = l.grab().toImage();
        // A column counts as inked when any pixel in it is not white.
        std::vector<bool> ink(size_t(shown.width()), false);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != QColor(Qt::white).rgb()) ink[size_t(x)] = true;
        int shapes = 0;
        // Counts runs of inked columns, each starting where the column to its left is blank: two
        // separate letters give two runs.
        for (size_t x = 0; x < ink.size(); ++x) shapes += ink[x] && (x == 0 || !ink[x - 1]);
        EXPECT_EQ(shapes, 2) << pair << ": letters joined or broken apart";
    }
}

// --- label ---------------------------------------------------------------------------

TEST_F(ControlsTest, AutoSizedLabelFitsItsCaption) {
    Form f("frmLabel");
    plat::Label l(f.Content(), "lbl");
    f.Show();  // sizes follow at once only on the screen
    plat::MoveTwips(&l, 0, 0, 1500, 300);
    l.SetAutoSize(true);
    l.SetCaption("A rather long caption for a label");
    int oneLine = l.height();
    // On one line the auto-sized label grows past the 100 pixels set in twips.
    EXPECT_GT(l.width(), 100);
    l.SetWordWrap(true);
    plat::MoveTwips(&l, 0, 0, 1500, 300);
    // With word wrap the width stays at 1500/15 = 100 pixels and the height grows to about two
    // lines; the 2 allows for rounding.
    EXPECT_EQ(l.width(), 100);
    EXPECT_GT(l.height(), 2 * oneLine - 2);
    l.SetCaption("Line 1\r\nLine 2");
    EXPECT_EQ(l.Caption(), "Line 1\r\nLine 2");
    // Caption keeps CR LF while the widget shows a bare line feed.
    EXPECT_EQ(l.text(), QStringLiteral("Line 1\nLine 2"));
}

TEST_F(ControlsTest, ControlsAreFoundByName) {
    Form f("frmFind");
    plat::Frame fra(f.Content(), "fraGroup");
    plat::CheckBox chk(&fra, "chkOption");
    // The search reaches nested containers: the check box sits in a frame.
    EXPECT_EQ(plat::FindControl<plat::CheckBox>(f, "chkOption"), &chk);
    // A control of the wrong type is not found.
    EXPECT_EQ(plat::FindControl<plat::Button>(f, "chkOption"), nullptr);
    // The test helper throws for a missing button instead of returning null.
    EXPECT_THROW(geotest::FindButton(f, "cmdMissing"), std::logic_error);
}

TEST_F(ControlsTest, MenuItemsAreClickedByName) {
    Form f("frmMenuBar");
    QMenu* file = f.AddMenu("mnuFile", "&File");
    int exits = 0;
    QAction* exitItem = plat::AddMenuItem(file, "mnuFileExit", "E&xit", [&] { ++exits; });
    plat::AddMenuItem(file, "mnuSep", "-");
    EXPECT_EQ(plat::FindMenuItem(f, "mnuFileExit"), exitItem);
    plat::ClickMenuItem(exitItem);
    plat::SetMenuItemEnabled(exitItem, false);
    // A disabled item ignores ClickMenuItem, so exits stays at 1.
    plat::ClickMenuItem(exitItem);
    EXPECT_EQ(exits, 1);
}

// The menu bar has a fixed height; at a larger screen setting with the
// toolkit's scaling off (CTest runs this test at 120 dots per inch too) it
// still shows every entry, none folded away behind an extension button.
TEST_F(ControlsTest, TheMenuBarHoldsItsEntriesAtAnyScreenSetting) {
    Form f("frmMenuBar");
    // Four menus, each with one item, so the bar has four entries to fit.
    for (const char* caption : {"&File", "&Records", "Diagnostics", "&Help"}) {
        QMenu* m = f.AddMenu("mnu", caption);
        plat::AddMenuItem(m, "mnuItem", "Item");
    }
    f.SetOuterSizeTwips(13005, 10395);
    f.Show();
    plat::DoEvents();
    QMenuBar* bar = f.MenuBar();
    EXPECT_EQ(bar->height(), plat::kMenuBarPixels);
    for (QAction* a : bar->actions()) {
        SCOPED_TRACE(a->text().toStdString());
        const QRect at = bar->actionGeometry(a);
        EXPECT_FALSE(at.isEmpty());
        // Each entry's rectangle must lie wholly inside the bar.
        EXPECT_TRUE(bar->rect().contains(at)) << at.y() << "+" << at.height();
    }
    // Every entry is on the bar itself, so any shown child widget of the bar counts as a folding
    // button.
    for (QWidget* w : bar->findChildren<QWidget*>())
        EXPECT_FALSE(w->isVisible()) << "a folding button is shown";
}

}  // namespace
