#include "lessons/unit1/unit1_lessons.h"

namespace les {

void RegisterRaysAndAngles() {}

}  // namespace les
