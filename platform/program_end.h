#pragma once
// How an end of the program travels: in the program it ends the process; under
// tests it is thrown as ProgramEnded. Kept below the boxes and the waits, which
// ask which of the two it is.
#include <stdexcept>
#include <string>

namespace plat {

// Thrown instead of ending the process when the program runs under tests.
struct ProgramEnded : std::runtime_error {
    explicit ProgramEnded(std::string msg)
        : std::runtime_error(msg.empty() ? "program ended" : msg), message(std::move(msg)) {}
    std::string message;  // the message shown before the end ("" for an assertion)
};

// Tests switch the end into a throw.
void SetEndThrows(bool on);
bool EndThrows();

}  // namespace plat
