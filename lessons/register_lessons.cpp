/*
 * Hands each declared lesson's run procedure to the runner under its info key, in the order
 * DeclaredLessons yields them.
 */
#include "lessons/register_lessons.h"

#include "lessons/common/lesson_frame.h"
#include "runner/dispatch.h"

namespace les {

void RegisterLessons() {
    for (const DeclaredLesson& lesson : DeclaredLessons())
        run::RegisterLesson(lesson.info.Key(), lesson.run);
}

}  // namespace les
