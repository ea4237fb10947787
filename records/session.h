#pragma once
// The session results: this program run's activities in the order they
// ended, shown in frmDisplaySession.
#include <array>
#include <string>

#include "platform/controls.h"

class frmDisplaySession : public plat::Form {
    Q_OBJECT
  public:
    frmDisplaySession();

    plat::Label* Label1 = nullptr;             // the white box behind the title
    plat::Label* Label11 = nullptr;            // "Session Results"
    std::array<plat::Label*, 6> lblHeading{};  // 1..5
    plat::ListBox* lstRecords = nullptr;
    plat::Label* lblPracticeGradeComment = nullptr;     // never shown
    plat::Label* lblTestPassingGradeComment = nullptr;  // never shown
    plat::Button* cmdOK = nullptr;

    void cmdOK_Click();
    bool Unloaded() const { return unloaded_; }

  protected:
    void Form_Load() override;
    void Form_Unload() override;

  private:
    bool unloaded_ = false;
};

// Fills frmDisplaySession's list from the session records.
void FillSessionList();
// A session work line as the 63-character session line.
std::string FormatSessionLine(const std::string& line);

namespace rec {

frmDisplaySession& SessionWindow();
frmDisplaySession* LoadedSessionWindow();
void UnloadSessionWindow();

}  // namespace rec
