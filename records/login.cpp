/*
 * Chooses the network or local login by gversion, where any other value gets the local one, and
 * resets the roster-line and add-student state.
 */
#include "records/login.h"

#include "records/frm_add_student.h"
#include "records/frm_login.h"
#include "records/frm_network_login.h"
#include "records/record_keeping.h"
#include "records/roster_lines.h"

namespace rec {

void RunLogin() {
    if (gversion == kNetwork)
        ShowNetworkLogin();
    else
        ShowLocalLogin();
}

void ResetLoginWindows() {
    ResetRosterLines();
    ResetAddStudent();
}

}  // namespace rec
