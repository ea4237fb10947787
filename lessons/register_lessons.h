#pragma once
// Gives the lesson runner the procedures of every lesson, by upper-case
// title. The program calls it once at start, before any lesson runs.

namespace les {

void RegisterLessons();

}  // namespace les
