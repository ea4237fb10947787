#pragma once
// The random stream a problem generator draws from: the program's seeded
// generator in a lesson, a scripted sequence in a test, so that a generator
// is a plain function of its draws and a problem and its explanation match
// for one seed.
#include <functional>

#include "platform/fatal.h"

namespace les {

// The next number in [0, 1) of the stream.
using RandomSource = std::function<double()>;

// Int(Rnd x count): 0 to count - 1. A draw outside that (a stream that
// broke its range) ends the program rather than index past a table.
inline int Draw(const RandomSource& random, int count) {
    const int drawn = int(random() * count);
    plat::Check(drawn >= 0 && drawn < count);
    return drawn;
}

}  // namespace les
