#include "platform/fatal.h"

#include <cstdio>
#include <cstdlib>

#include "platform/dialogs.h"
#include "platform/events.h"

namespace plat {

void EndProgram(std::string_view message) {
    if (EndThrows()) throw ProgramEnded(std::string(message));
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

void SetPendingEnd(const ProgramEnded& e) {
    SetPendingException(std::make_exception_ptr(e));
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

}  // namespace plat
