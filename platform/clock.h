#pragma once
#include <functional>
#include <string>

namespace plat {

// Seconds since midnight (the clock of lesson times and retries).
double SecondsSinceMidnight();
// Today's date as the records write it: month, day, year.
struct Date {
    int year = 0, month = 0, day = 0;
};
Date Today();
// A high-resolution monotonic counter in seconds.
double Counter();

// Tests run on a virtual clock: time stands still unless advanced, and waits
// with a deadline move it to the deadline at once.
void UseVirtualClock(bool on, double secondsSinceMidnight = 36000.0, Date today = {2026, 1, 5});
bool VirtualClock();
void AdvanceClock(double seconds);

}  // namespace plat
