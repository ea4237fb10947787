#include "lessons/register_lessons.h"

namespace les {

// Each lesson folder adds one line here: its registration function.
void RegisterLessons() {}

}  // namespace les
