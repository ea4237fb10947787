#pragma once
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

// The busy flag: 1 while a delay waits. The lesson window ignores clicks
// meanwhile; the output engine's Delay and the records' save retry set it.
extern int gDelaying;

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

// gDelaying is 1 while one lives; the earlier value comes back afterwards,
// so that a wait reached from a handler during another leaves the outer
// wait's flag set.
class DelayingScope {
  public:
    DelayingScope() : saved_(gDelaying) { gDelaying = 1; }
    ~DelayingScope() { gDelaying = saved_; }
    DelayingScope(const DelayingScope&) = delete;
    DelayingScope& operator=(const DelayingScope&) = delete;

  private:
    int saved_;
};

// Wakes a wait after a handler changed a flag (handlers call it; harmless
// otherwise).
void WakeWaits();

// A failure inside a Qt handler (an end of the program under tests, a
// responder that found no button) is kept here, wakes the wait, and is
// rethrown by the next wait on the lesson's own stack. The first one is
// kept: later ones are consequences of it.
void SetPendingException(std::exception_ptr e);
void RethrowPendingEnd();
bool HasPendingEnd();

// Tests: called by a flag wait on the virtual clock, so that a robot can act
// (click Continue, pick an answer). It returns false when it did nothing.
using WaitHook = std::function<bool(const char* kind)>;
void SetWaitHook(WaitHook hook);

// Tests: a description of where the program waits, for failure messages.
void SetWaitContext(std::function<std::string()> describe);

}  // namespace plat
