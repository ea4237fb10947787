#include "platform/events.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

#include "platform/clock.h"
#include "platform/qt_app.h"

int gDelaying = 0;

namespace plat {
namespace {

WaitHook gHook;
std::function<std::string()> gContext;
std::exception_ptr gPending;

// A flag wait whose hook does nothing may still see events delivered for a
// while (repaints, a cursor blink); this many rounds without progress means
// nothing will ever end it.
constexpr int kIdleRoundsBeforeFailing = 50;

[[noreturn]] void FailStuck(const char* kind) {
    std::string what = "the wait \"" + std::string(kind ? kind : "?") +
                       "\" cannot end: nothing acts on it and no event is pending";
    if (gContext) {
        std::string where = gContext();
        if (!where.empty()) what += " (" + where + ")";
    }
    throw WaitFailed(what);
}

// Delivers what is pending; true when at least one event was delivered.
bool DeliverPending() {
    std::uint64_t before = detail::DeliveredEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, 0);
    return detail::DeliveredEvents() != before;
}

bool VirtualWait(const std::function<bool()>& done, double deadlineSeconds, const char* kind) {
    if (deadlineSeconds >= 0) {
        // No real timer: time jumps to the deadline after one delivery.
        DeliverPending();
        RethrowPendingEnd();
        if (done()) return true;
        AdvanceClock(deadlineSeconds);
        return done();
    }
    int idleRounds = 0;
    for (;;) {
        bool delivered = DeliverPending();
        RethrowPendingEnd();
        if (done()) return true;
        bool acted = gHook && gHook(kind);
        if (acted) {
            idleRounds = 0;
            DeliverPending();
            RethrowPendingEnd();
            if (done()) return true;
            continue;
        }
        if (!delivered || ++idleRounds >= kIdleRoundsBeforeFailing) FailStuck(kind);
    }
}

bool RealWait(const std::function<bool()>& done, double deadlineSeconds) {
    const bool timed = deadlineSeconds >= 0;
    const double end = Counter() + (timed ? deadlineSeconds : 0);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Every time the loop has delivered what it had and is about to sleep,
    // look at the flag again: any handler that set it is seen at once.
    auto recheck = [&] {
        if (HasPendingEnd() || done()) loop.quit();
    };
    QMetaObject::Connection conn;
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
        conn = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, &loop, recheck,
                                Qt::DirectConnection);
    for (;;) {
        RethrowPendingEnd();
        if (done()) return true;
        if (timed) {
            double left = end - Counter();
            if (left <= 0) break;
            timer.start(int(std::ceil(left * 1000.0)));
        }
        loop.exec();
    }
    QObject::disconnect(conn);
    return done();
}

}  // namespace

void DoEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    RethrowPendingEnd();
}

bool WaitUntil(const std::function<bool()>& done, double deadlineSeconds, const char* kind) {
    RethrowPendingEnd();
    if (VirtualClock()) return VirtualWait(done, deadlineSeconds, kind);
    return RealWait(done, deadlineSeconds);
}

void WaitSeconds(double seconds) {
    WaitUntil([] { return false; }, seconds < 0 ? 0 : seconds, "Delay");
}

void WakeWaits() {
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

void SetPendingException(std::exception_ptr e) {
    if (!gPending) gPending = e;
    WakeWaits();
}

void RethrowPendingEnd() {
    if (!gPending) return;
    std::exception_ptr e = gPending;
    gPending = nullptr;
    std::rethrow_exception(e);
}

bool HasPendingEnd() {
    return bool(gPending);
}

void SetWaitHook(WaitHook hook) {
    gHook = std::move(hook);
}

void SetWaitContext(std::function<std::string()> describe) {
    gContext = std::move(describe);
}

}  // namespace plat
