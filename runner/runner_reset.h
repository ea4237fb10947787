#pragma once

namespace run {

// Tests: the runner's globals (runner_state.h) and the state of every runner
// module back to their values at program start. It lives apart from
// runner_state.h: the modules it clears include that header, and it includes
// them.
void ResetRunnerState();

}  // namespace run
