#pragma once
// Leaving a lesson procedure from any depth: thrown on the lesson's own stack
// (by the frame's steps after a wait, never inside a window's handler) and
// caught by the one function that calls lesson procedures (run::Dispatch).

namespace run {

struct LessonLeave {};

}  // namespace run
