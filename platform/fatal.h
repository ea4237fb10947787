#pragma once
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plat {

// Thrown instead of ending the process when the program runs under tests.
struct ProgramEnded : std::runtime_error {
    explicit ProgramEnded(std::string msg)
        : std::runtime_error(msg.empty() ? "program ended" : msg), message(std::move(msg)) {}
    std::string message;  // the message shown before the end ("" for an assertion)
};

// Ends the program: shows the message in an OK box when there is one, then
// exits at once (records are on disk already). Under tests it throws
// ProgramEnded instead.
[[noreturn]] void EndProgram(std::string_view message = {});

// A programming error of the caller: ends the program without a message.
inline void Check(bool condition) {
    if (!condition) EndProgram();
}

// Tests switch the end into a throw.
void SetEndThrows(bool on);
bool EndThrows();

// An end that happened inside a Qt handler is kept here and rethrown by the
// next wait, on the lesson's own stack.
void SetPendingEnd(const ProgramEnded& e);
void RethrowPendingEnd();
// Any other failure caught at a Qt handler under tests (a responder that
// found no button, say) travels the same way.
void SetPendingException(std::exception_ptr e);
bool HasPendingEnd();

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
