/*
 * Holds the switch, off at start, that makes the program's end throw.
 */
#include "platform/program_end.h"

namespace plat {
namespace {
bool gEndThrows = false;
}  // namespace

void SetEndThrows(bool on) {
    gEndThrows = on;
}
bool EndThrows() {
    return gEndThrows;
}

}  // namespace plat
