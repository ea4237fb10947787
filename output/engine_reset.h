#pragma once

namespace out {

// Tests: every module of the engine back to the state of a fresh program
// (the lesson window's registry aside, which the window's unload clears).
void ResetOutputEngine();

}  // namespace out
