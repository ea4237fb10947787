#pragma once
// A random sequence written out by a test: each draw takes the next number,
// and a generator that asks for more than the script holds fails the test
// (a loop that never ends shows up as a failure, not a hang).
#include <stdexcept>
#include <string>
#include <vector>

namespace geotest {

class ScriptedRandom {
  public:
    explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}
    double operator()() {
        if (next_ >= draws_.size())
            throw std::runtime_error("the script of " + std::to_string(draws_.size()) +
                                     " random draws is used up");
        return draws_[next_++];
    }
    bool AllUsed() const { return next_ == draws_.size(); }
    size_t Used() const { return next_; }

  private:
    std::vector<double> draws_;
    size_t next_ = 0;
};

// The draw that makes Int(random x n) + 1 equal k.
constexpr double Pick(int k, int n) {
    return (k - 0.5) / n;
}

}  // namespace geotest
