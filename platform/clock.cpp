#include "platform/clock.h"

#include <QDate>
#include <QTime>
#include <chrono>

namespace plat {
namespace {

struct VirtualTime {
    bool on = false;
    double secondsSinceMidnight = 0;  // always in [0, 86400)
    Date today;
    double counter = 0;
};
VirtualTime& virt() {
    static VirtualTime v;
    return v;
}

// Steps a date by whole days through Qt's calendar, so that month and year
// ends roll over like the real clock.
Date AddDays(Date d, int days) {
    QDate q = QDate(d.year, d.month, d.day).addDays(days);
    return {q.year(), q.month(), q.day()};
}

}  // namespace

double SecondsSinceMidnight() {
    if (virt().on) return virt().secondsSinceMidnight;
    QTime t = QTime::currentTime();
    return t.msecsSinceStartOfDay() / 1000.0;
}

Date Today() {
    if (virt().on) return virt().today;
    QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

double Counter() {
    if (virt().on) return virt().counter;
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

void UseVirtualClock(bool on, double secondsSinceMidnight, Date today) {
    VirtualTime& v = virt();
    v.on = on;
    v.secondsSinceMidnight = secondsSinceMidnight;
    v.today = today;
    v.counter = 1000.0;  // any start will do; callers only take differences
}

bool VirtualClock() {
    return virt().on;
}

void AdvanceClock(double seconds) {
    VirtualTime& v = virt();
    if (!v.on || seconds <= 0) return;
    v.counter += seconds;
    v.secondsSinceMidnight += seconds;
    if (v.secondsSinceMidnight >= 86400.0) {
        int days = int(v.secondsSinceMidnight / 86400.0);
        v.secondsSinceMidnight -= days * 86400.0;
        if (v.today.year > 0) v.today = AddDays(v.today, days);
    }
}

}  // namespace plat
