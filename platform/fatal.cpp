#include "platform/fatal.h"

#include <cstdio>
#include <cstdlib>

#include "platform/dialogs.h"
#include "platform/events.h"

namespace plat {
namespace {
bool gEndThrows = false;
std::exception_ptr gPending;
}  // namespace

void EndProgram(std::string_view message) {
    if (gEndThrows) throw ProgramEnded(std::string(message));
    // Records are on disk already; a nested loop would not stop on quit().
    // No static destructors run: windows owned by statics would otherwise be
    // destroyed after the toolkit's own statics and crash the exit.
    if (!message.empty()) {
        MsgBox(message, kOkOnly);
        std::fflush(nullptr);
        std::_Exit(1);
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

void SetEndThrows(bool on) {
    gEndThrows = on;
}
bool EndThrows() {
    return gEndThrows;
}

void SetPendingEnd(const ProgramEnded& e) {
    SetPendingException(std::make_exception_ptr(e));
}

void SetPendingException(std::exception_ptr e) {
    // The first end wins: later ones are consequences of it.
    if (!gPending) gPending = e;
    WakeWaits();
}

void KeepHandlerFailure() {
    try {
        throw;
    } catch (const ProgramEnded&) {
    } catch (const std::exception& e) {
        if (!EndThrows()) EndProgram(std::string("Unexpected error: ") + e.what());
    } catch (...) {
        if (!EndThrows()) EndProgram("Unexpected error.");
    }
    SetPendingException(std::current_exception());
}

bool HasPendingEnd() {
    return bool(gPending);
}

void RethrowPendingEnd() {
    if (!gPending) return;
    std::exception_ptr e = gPending;
    gPending = nullptr;
    std::rethrow_exception(e);
}

}  // namespace plat
