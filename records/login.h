#pragma once
// The start-up's login and the menu's records windows, as the shell calls
// them. Every window here is modal and gone once it closes.
#include "records/login_openers.h"

namespace rec {

// The login of the record-keeping mode in force (gversion): the local login
// (the logo, on first use the welcome window and the roster manager, then
// the roster) or the network login (the logo, the classes, the students and
// the password). Returns when the login window has closed; its results are
// the logged-in student and gRecordKeepingEnabled. A data file that cannot
// be read ends the program, as do three wrong passwords.
void RunLogin();

// Records > Manage Student Names.
void ShowRosterManager();
// Records > Manage Student Records.
void ShowRecordsWindow();

// The login windows' state back to the program's start (tests); the
// openers stay.
void ResetLoginWindows();

}  // namespace rec
