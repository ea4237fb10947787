#include "output/utilities.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/fatal.h"
#include "platform/random.h"
#include "platform/units.h"

int gDistinctPicks[kMaxDistinctPicks + 1] = {};

namespace {

// Significant digits of the number-to-text conversion, as the platform's
// conversion gives them for each precision; a fraction between -1 and 1 has
// no zero before its point (0.5 gives ".5"), as the lessons print halves.
template <typename T>
std::string NumberText(T x, int digits) {
    if (x == 0) return "0";  // also -0
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
    std::string text(buf, res.ptr);
    const size_t zero = text[0] == '-' ? 1 : 0;
    if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
    return text;
}

}  // namespace

std::string NumStr(double x) {
    return NumberText(x, 15);
}

std::string NumStr(float x) {
    return NumberText(x, 7);
}

void SwapStrings(std::string& a, std::string& b) {
    SwapValues(a, b);
}

double Rand(double lo, double hi) {
    auto whole = [](double v) { return std::isfinite(v) && std::floor(v) == v; };
    if (!whole(lo) || !whole(hi)) plat::EndProgram("Parameters for Rand() are not integers");
    if (hi < lo) SwapValues(lo, hi);
    const double r = plat::RandomNext();
    return std::floor(r * (hi - lo + 1)) + lo;
}

void PickDistinctRandoms(int count, int lo, int hi) {
    const long long n = (long long)hi - lo + 1;
    if (count > n) plat::EndProgram("Invalid parms");
    plat::Check(count <= kMaxDistinctPicks);
    // The pool lo..hi with the picked values taken out, kept as the sorted
    // list of what was taken: the l-th value left is found by stepping over
    // the taken ones, so any range works without a table of its size.
    std::vector<long long> taken;
    long long remaining = n;
    for (int k = 1; k <= count; ++k) {
        const long long l = (long long)Rand(1, double(remaining));
        long long value = lo + l - 1;
        for (long long t : taken) {
            if (t <= value) ++value;
        }
        gDistinctPicks[k] = int(value);
        taken.insert(std::upper_bound(taken.begin(), taken.end(), value), value);
        --remaining;
    }
}

namespace {

double RoundWithScale(double x, double scale) {
    return std::floor(x / scale + 0.5000001) * scale;
}

}  // namespace

double RoundToInteger(double x) {
    return RoundWithScale(x, 1.0);
}

double RoundTo2Places(double x) {
    return RoundWithScale(x, std::pow(10.0, -2));
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

namespace out {

void ResetUtilities() {
    std::fill(std::begin(gDistinctPicks), std::end(gDistinctPicks), 0);
}

}  // namespace out
