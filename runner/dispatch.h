#pragma once
// The dispatch table of RunLesson: lesson keys in the table's order, whether
// the section bar is hidden around the call, and the procedure that the
// lessons register (the runner does not link the lessons).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace run {

using LessonProcedure = std::function<void()>;

// Gives a key of the table its procedure. A key the table does not hold
// ends the program: a lesson under a misspelt key would never be reached.
void RegisterLesson(std::string_view key, LessonProcedure procedure);
// Tests' own lessons: a key the table does not know is added after the
// table's keys, with the section bar shown unless hideNav says otherwise; a
// key of the table keeps its setting unless hideNav is given.
void RegisterTestLesson(std::string_view key, LessonProcedure procedure);
void RegisterTestLesson(std::string_view key, LessonProcedure procedure, bool hideNav);

// Calls the procedure of the first key equal to the upper-cased key, with the
// section bar hidden around the call where the table says so, and lets a
// LessonLeave end it. False when no key matches or it has no procedure.
bool Dispatch(const std::string& key);

// The keys that have a procedure, in the table's order.
std::vector<std::string> RegisteredKeys();
// Whether the table hides the section bar around the key's call.
bool HidesSectionBar(const std::string& key);

// Upper case of the ASCII letters, as keys are compared.
std::string UpperKey(std::string_view key);

// Tests: forget every registered procedure and key added by tests.
void ResetDispatch();

}  // namespace run
