#include "lessons/register_lessons.h"

#include "lessons/unit1/unit1_lessons.h"

namespace les {

// Each lesson folder adds one line here: its registration function.
void RegisterLessons() { RegisterUnit1Lessons(); }

}  // namespace les
