#pragma once
#include <functional>
#include <stdexcept>
#include <string>

namespace plat {

// A wait that nothing could ever end (tests only: the virtual clock, or a
// modal form nobody answers). Thrown instead of hanging.
struct WaitFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Lets pending events be delivered, then returns.
void DoEvents();

// The one wait of the program: blocks in the event loop until done() is true
// or the deadline (seconds from now; < 0 = none) passes. Uses no CPU while it
// waits. Returns true when done() became true. `kind` names the wait in the
// failure message of a test that would otherwise hang.
bool WaitUntil(const std::function<bool()>& done, double deadlineSeconds, const char* kind);

// Waits the given seconds (at least), delivering events meanwhile.
void WaitSeconds(double seconds);

// Wakes a wait after a handler changed a flag (handlers call it; harmless
// otherwise).
void WakeWaits();

// Tests: called by a flag wait on the virtual clock, so that a robot can act
// (click Continue, pick an answer). It returns false when it did nothing.
using WaitHook = std::function<bool(const char* kind)>;
void SetWaitHook(WaitHook hook);

// Tests: a description of where the program waits, for failure messages.
void SetWaitContext(std::function<std::string()> describe);

}  // namespace plat
