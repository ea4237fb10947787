#pragma once
// The random stream a problem generator draws from: the program's seeded
// generator in a lesson, a scripted sequence in a test, so that a generator
// is a plain function of its draws and a problem and its explanation match
// for one seed.
#include <functional>

namespace les {

// The next number in [0, 1) of the stream.
using RandomSource = std::function<double()>;

}  // namespace les
