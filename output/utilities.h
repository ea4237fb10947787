#pragma once
// Small routines every subsystem stands on: number text, swaps, centring a
// window, random whole numbers and picks, rounding, quoting.
#include <concepts>
#include <string>
#include <utility>

#include "platform/screen.h"  // CenterForm, which the engine offers every window

// The text of a number without a leading blank: "45", "-7", "2.5". A single
// float prints by its own digits ("2.1", not its double widening).
std::string NumStr(double x);
std::string NumStr(float x);
template <std::integral T>
std::string NumStr(T x) {
    return std::to_string(x);
}

template <typename T>
void SwapValues(T& a, T& b) {
    T temp = std::move(a);
    a = std::move(b);
    b = std::move(temp);
}
void SwapStrings(std::string& a, std::string& b);

// A whole number from lo to hi inclusive (either order), one step of the
// random sequence. A bound that is not a whole number ends the program with
// "Parameters for Rand() are not integers".
double Rand(double lo, double hi);

// The picks of PickDistinctRandoms, elements 1 to 50 (element 0 unused).
constexpr int kMaxDistinctPicks = 50;
extern int gDistinctPicks[kMaxDistinctPicks + 1];

// Elements 1 to count of gDistinctPicks get count distinct values of lo..hi
// in random order. More picks than the range holds ends the program with
// "Invalid parms"; more than 50 picks ends it without a message.
void PickDistinctRandoms(int count, int lo, int hi);

// Half rounds up (towards plus infinity), with a margin that lets halves
// stored a little low in double precision (1.005, 2.675) round up too.
double RoundToInteger(double x);
double RoundTo2Places(double x);

// s between two double quotes.
std::string Quoted(const std::string& s);

namespace out {
// Clears the picks (tests).
void ResetUtilities();
}  // namespace out
