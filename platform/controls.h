#pragma once
// Forms and controls placed in twips (15 twips = 1 pixel), with the few
// properties and events the program uses. System code calls these methods,
// never Qt's directly.
#include <QCheckBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/font.h"

namespace plat {

// --- geometry of any control, in twips relative to its container
void MoveTwips(QWidget* w, double left, double top, double width = -1, double height = -1);
double LeftTwips(const QWidget* w);
double TopTwips(const QWidget* w);
double WidthTwips(const QWidget* w);
double HeightTwips(const QWidget* w);
void SetVisible(QWidget* w, bool visible);
bool IsVisible(const QWidget* w);  // its own Visible property, not the window's
void SetEnabled(QWidget* w, bool enabled);
bool IsEnabled(const QWidget* w);
void SetControlFont(QWidget* w, const FontSpec& font);
void BringToFront(QWidget* w);
// Sets an object name, so that tests and responders can find a control.
void SetName(QWidget* w, std::string_view name);
// Gives the control the keyboard focus (when its window is active).
void SetFocus(QWidget* w);
// The control of that object name inside a window (nullptr when none).
template <class T>
T* FindControl(QWidget& window, std::string_view name) {
    return window.findChild<T*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

// Window sizes: an outer size includes a title bar with borders and, on a
// window with a menu, the menu bar (pixels).
constexpr int kTitleAndBorderPixels = 26;
constexpr int kMenuBarPixels = 20;

// A top-level window. Controls are children of Content(); twip positions are
// relative to it (below the menu bar when there is one).
class Form : public QWidget {
    Q_OBJECT
  public:
    explicit Form(std::string_view name, QWidget* owner = nullptr);
    ~Form() override;

    QWidget* Content() { return content_; }
    QMenuBar* MenuBar();  // created on first use
    // A menu of the menu bar; '&' marks the access key.
    QMenu* AddMenu(std::string_view name, std::string_view caption);

    void SetCaption(std::string_view bytes);
    std::string Caption() const;
    // Outer size as the original platform gives it: the client area is what
    // is left inside a title bar and borders (and the menu bar, if any);
    // a window without title bar is all client area.
    void SetOuterSizeTwips(double width, double height);
    // The client area (below the menu bar) directly.
    void SetClientSizeTwips(double width, double height);
    void MoveFormTwips(double left, double top);  // outer position on the screen
    double FormLeftTwips() const;
    double FormTopTwips() const;
    double FormWidthTwips() const;   // outer
    double FormHeightTwips() const;  // outer
    void SetBackColor(Color c);
    // The form sees every key before the control that has the focus.
    void SetKeyPreview(bool on);
    // Without a control box the title bar has no close button and close
    // requests of the window manager are refused.
    void SetControlBox(bool on);
    // The title bar's minimise button (only with a control box). No form has
    // a maximise button: every form has a fixed size.
    void SetMinButton(bool on);
    bool TitleBar() const { return controlBox_ || !caption_.empty(); }

    // Load runs Form_Load once; Show loads first when needed.
    void Load();
    bool Loaded() const { return loaded_; }
    void Show();
    // Shows modally and returns when the form is hidden or unloaded. A test
    // responder installed with SetModalResponder acts on it instead of a user.
    void ShowModal();
    void HideForm();
    // Runs Form_Unload, hides the window and marks it unloaded (the owner
    // deletes it; a closed window is never deleted under a running handler).
    void Unload();
    bool Modal() const { return modal_; }

    // Called by the application for every key press inside the window while
    // key preview is on, before the control sees it; true when the form
    // swallowed or replaced the key.
    bool PreviewKey(QObject* target, class QKeyEvent* e);
    bool KeyPreview() const { return keyPreview_; }

    // Events.
    std::function<void()> onActivate;
    std::function<void(int key, int shift)> onKeyDown;  // Qt key code
    std::function<void(int& ascii)> onKeyPress;         // set 0 to discard
    // Return false to keep the window open (Cancel).
    std::function<bool()> onQueryUnload;

  protected:
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    void closeEvent(class QCloseEvent* e) override;
    void showEvent(class QShowEvent* e) override;
    void hideEvent(class QHideEvent* e) override;
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(class QKeyEvent* e) override;

  private:
    QWidget* content_ = nullptr;
    QMenuBar* menu_ = nullptr;
    bool loaded_ = false;
    bool activeCounted_ = false;  // onActivate ran for the current activation
    bool keyPreview_ = false;
    bool controlBox_ = true;
    bool minButton_ = false;
    bool dialog_ = false;  // tied to the window it was opened from
    bool modal_ = false;
    QEventLoop* modalLoop_ = nullptr;
    std::string caption_;
    double outerW_ = -1, outerH_ = -1;   // as given, twips
    int clientW_ = -1, clientH_ = -1;    // content area asked for directly, pixels
    const QEvent* replacing_ = nullptr;  // a replaced key on its way
    void applyOuterSize();
    void applyWindowFlags();
    void tieTo(QWidget* opener);
    void placeClient(int width, int contentHeight);
    void fireActivate();
    void runModalHeadless();
    bool pressDefaultOrCancel(int key);
};

// Hook for tests: called (from the event loop) when a form is shown modally.
// It acts on the form (clicks a button, fills a box); if the form is still
// shown afterwards with nothing pending, ShowModal fails instead of hanging.
using ModalResponder = std::function<void(Form& form)>;
void SetModalResponder(ModalResponder responder);
bool HasModalResponder();

// Menu entries: a '-' caption is a separator line.
QAction* AddMenuItem(QMenu* menu, std::string_view name, std::string_view caption,
                     std::function<void()> onClick = {});
void SetMenuItemVisible(QAction* item, bool visible);
void SetMenuItemEnabled(QAction* item, bool enabled);
void SetMenuItemChecked(QAction* item, bool checked);
// The entry's caption ('&' marks the access key), as bytes.
void SetMenuItemCaption(QAction* item, std::string_view caption);
std::string MenuItemCaption(const QAction* item);
// The entry of that object name in a window's menus (nullptr when none), and
// a click on it as a user makes one (ignored while disabled or hidden).
QAction* FindMenuItem(QWidget& window, std::string_view name);
void ClickMenuItem(QAction* item);

// The mouse pointer over the whole program; returns whether it was busy.
bool SetBusyPointer(bool busy);

// A picture box: a control with a persistent Canvas that is painted on demand.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent, std::string_view name = {});

    Canvas& C() {
        syncCanvas();
        return canvas_;
    }
    const Canvas& C() const {
        syncCanvas();
        return canvas_;
    }
    // Outer size including the border; the canvas is the inside.
    void SetBorder(bool singleLine);
    bool Border() const { return border_; }
    void SetAutoSize(bool on) { autoSize_ = on; }
    bool AutoSize() const { return autoSize_; }
    void SetBackColor(Color c);  // clears, like the picture box
    // A picture: drawn into the persistent image; with AutoSize the box takes
    // the picture's size.
    void SetPicture(const QImage& picture);
    void MovePixels(int left, int top, int width = -1, int height = -1);
    // Repaints the box now from its persistent image.
    void Refresh();
    int RefreshCount() const { return refreshes_; }

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;

  protected:
    bool event(QEvent* e) override;
    void paintEvent(class QPaintEvent* e) override;
    void resizeEvent(class QResizeEvent* e) override;
    void mousePressEvent(class QMouseEvent* e) override;
    void mouseReleaseEvent(class QMouseEvent* e) override;
    void mouseDoubleClickEvent(class QMouseEvent* e) override;
    void mouseMoveEvent(class QMouseEvent* e) override;

  private:
    // The canvas follows the box's size; a hidden widget gets no resize
    // event, so it is matched whenever it is used.
    mutable Canvas canvas_;
    bool border_ = false;
    bool autoSize_ = false;
    int refreshes_ = 0;
    bool pressed_ = false;
    int inset() const { return border_ ? 1 : 0; }
    void syncCanvas() const;
    // Asks for a repaint of what the canvas changed since the last one.
    void repaintChanged();
};

class Label : public QLabel {
    Q_OBJECT
  public:
    explicit Label(QWidget* parent, std::string_view name = {});
    void SetCaption(std::string_view bytes);
    std::string Caption() const;  // bytes
    void SetAutoSize(bool on);
    void SetWordWrap(bool on);
    // 0 left, 1 right, 2 centre
    void SetAlignment(int a);
    void SetBackColor(Color c);
    void SetForeColor(Color c);
    void SetTransparent(bool on);
    void SetBorder(bool singleLine);
    // A label of fixed size whose caption may need more room than the box
    // has: such a caption is drawn in a narrower version of the font, so
    // that it shows whole.
    void SetCondenseToFit(bool on);
    std::function<void()> onClick;

  protected:
    void mousePressEvent(class QMouseEvent* e) override;
    void resizeEvent(class QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    std::string caption_;
    bool autoSize_ = false;
    bool fitting_ = false;
    bool condenseToFit_ = false;
    bool condensing_ = false;
    void fit();
    void condense();
};

class Button : public QPushButton {
    Q_OBJECT
  public:
    explicit Button(QWidget* parent, std::string_view name = {});
    void SetCaption(std::string_view bytes);  // '&' marks the access key
    std::string Caption() const;
    void SetDefault(bool on);  // Enter presses it
    void SetCancel(bool on);   // Esc presses it
    bool IsCancel() const { return cancel_; }
    void SetBackColor(Color c);
    void Press();  // as a click (ignored while disabled or hidden)
    std::function<void()> onClick;

  protected:
    void resizeEvent(class QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    std::string caption_;
    bool cancel_ = false;
    // A caption wider than the button breaks between words onto more lines.
    void wrapCaption();
};

class ListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent, std::string_view name = {});
    void SetSorted(bool on) { sorted_ = on; }
    // Lines longer than the box are cut at its right edge: no horizontal
    // scroll bar and no ellipsis (lines may carry fields meant to stay unseen).
    void SetClipLongLines(bool on);
    // Every line this many pixels high (0: as the font gives), for lists
    // that other controls line up with row by row.
    void SetRowHeight(int pixels) { rowHeight_ = pixels; }
    void AddItem(std::string_view bytes);
    void RemoveItem(int index);
    void ClearItems();
    int ListCount() const;
    std::string List(int index) const;  // bytes
    int ListIndex() const;              // -1 when none
    void SetListIndex(int index);       // raises onClick like the list box
    std::function<void()> onClick;
    std::function<void()> onDblClick;

  protected:
    void mousePressEvent(class QMouseEvent* e) override;
    void mouseReleaseEvent(class QMouseEvent* e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

  private:
    bool sorted_ = false;
    int rowHeight_ = 0;
    bool settingIndex_ = false;
    bool pressing_ = false;
};

class OptionButton : public QRadioButton {
    Q_OBJECT
  public:
    explicit OptionButton(QWidget* parent, std::string_view name = {});
    void SetCaption(std::string_view bytes);
    void SetValue(bool on);  // raises onClick when it turns on, like the option
    bool Value() const;
    std::function<void()> onClick;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
  public:
    explicit CheckBox(QWidget* parent, std::string_view name = {});
    void SetCaption(std::string_view bytes);
    void SetValue(bool on);
    bool Value() const;
    std::function<void()> onClick;
};

class Frame : public QGroupBox {
    Q_OBJECT
  public:
    explicit Frame(QWidget* parent, std::string_view name = {});
    void SetCaption(std::string_view bytes);
    void SetBackColor(Color c);

  protected:
    void paintEvent(class QPaintEvent* e) override;
};

class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent, std::string_view name = {});
    void SetText(std::string_view bytes);
    std::string Text() const;  // bytes
    // The text as bytes; false when a character has no Windows-1252 code
    // (out then holds what could be converted).
    bool TextBytes(std::string& out) const;
    void SetMaxLength(int n);
    void SetPasswordChar(char c);  // 0: none
    void SetAllowPaste(bool on);
    // Sees each typed character (Windows-1252 code, 8 for Backspace); set it
    // to 0 to discard the key or change it to another character.
    std::function<void(int& ascii)> onKeyPress;
    std::function<void()> onChange;
    // Types as a user would (each character through onKeyPress).
    void Type(std::string_view bytes);

  protected:
    void keyPressEvent(class QKeyEvent* e) override;
    bool event(QEvent* e) override;

  private:
    bool allowPaste_ = true;
    void typeOne(int ascii);
};

}  // namespace plat
