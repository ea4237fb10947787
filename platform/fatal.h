#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "platform/program_end.h"

namespace plat {

// Ends the program: shows the message in an OK box when there is one, then
// exits at once (records are on disk already). Under tests it throws
// ProgramEnded instead.
[[noreturn]] void EndProgram(std::string_view message = {});

// A programming error of the caller: ends the program without a message.
inline void Check(bool condition) {
    if (!condition) EndProgram();
}

// An end that happened inside a Qt handler is kept by the waits and
// rethrown by the next one, on the lesson's own stack (events.h).
void SetPendingEnd(const ProgramEnded& e);

// Inside a catch: keeps the exception being handled for the next wait, or,
// outside tests, ends the program with it as an unexpected error.
void KeepHandlerFailure();

// Runs a handler that Qt's event dispatch called (an event override, a slot).
// What it throws stops here and is kept for the next wait: unwinding through
// the toolkit's frames, which are built without exceptions, would skip their
// clean-up and leak or corrupt their state. False when the handler failed.
template <class F>
bool RunHandler(F&& body) noexcept {
    try {
        body();
        return true;
    } catch (...) {
        KeepHandlerFailure();
        return false;
    }
}

}  // namespace plat
