// Radical lengths: whole multiples of the roots of 2, 3, 5, 6 and 7 written
// with the radical sign, every other length to two decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lessons/unit5/radical_string.h"
#include "output/symbol_codes.h"

namespace {

const std::string R = out::kSquareRoot;

struct Row {
    double x;
    std::string text;
};

TEST(RadicalString, WritesEachLengthAsTheLessonPrintsIt) {
    const Row rows[] = {
        {5 * std::sqrt(2.0), "5" + R + "2"},
        {7.0711, "5" + R + "2"},  // 5.0000228 times the root: inside the tolerance
        {7.0713, "7.07"},         // 5.000164 times: outside
        {3 * std::sqrt(3.0), "3" + R + "3"},
        {2 * std::sqrt(3.0), "2" + R + "3"},  // not 2.449 times the root of 2
        {4 * std::sqrt(6.0), "4" + R + "6"},
        {10 * std::sqrt(5.0), "10" + R + "5"},
        {3 * std::sqrt(7.0), "3" + R + "7"},
        {8 / std::sqrt(2.0), "4" + R + "2"},
        {std::sqrt(2.0), "1" + R + "2"},  // the coefficient 1 is written
        {4, "4"},                         // never with the radicand 4
        {6, "6"},
        {2.5, "2.5"},
        {3.14159, "3.14"},
        {2.718, "2.72"},
        {9.99999, "10"},
        {0.5, ".5"},
        {-3.14159, "-3.14"},
        {-5 * std::sqrt(2.0), "-7.07"},
        {0, "0" + R + "2"},  // a zero length reads "=0" in a choice
        {0.0001, "0" + R + "2"},
        {-0.0001, "0" + R + "2"},
        {2024, "765" + R + "7"},  // the smallest whole number inside a tolerance
        {2023, "2023"},
        {1.005, "1"},  // 100.49999999999999 in double precision
    };
    for (const Row& row : rows) EXPECT_EQ(les::RadicalString(row.x), row.text) << row.x;
}

}  // namespace
