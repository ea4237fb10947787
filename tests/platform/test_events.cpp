/*
 * Exercises the platform's blocking waits and how a program end is raised. WaitUntil delivers
 * events until its predicate holds or its deadline passes, and an EndProgram raised inside a
 * handler is carried to the waiting caller. A virtual clock makes deadline waits move time forward
 * at once instead of sleeping. The virtual clock, the wait hook and the wait context are
 * process-wide settings, so tests that change them rely on the fixture's TearDown to put them
 * back. The QTimer callbacks posted below fire while a wait is delivering events.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QTimer>
#include <chrono>

#include "platform/clock.h"
#include "platform/events.h"
#include "platform/fatal.h"

namespace {

// Process CPU time, user plus system, in seconds. Reading it before and after a wait tells a wait
// that sleeps from one that spins.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Wall time from the steady clock, so differences measure real elapsed time even while the
// platform's own clock is virtual.
double RealSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

class EventsTest : public ::testing::Test {
  protected:
    // Restores every process-wide switch a test may have changed. It then drains any end still
    // pending, so one test's leftover cannot surface in the next test.
    void TearDown() override {
        plat::UseVirtualClock(false);
        plat::SetWaitHook({});
        plat::SetWaitContext({});
        try {
            plat::RethrowPendingEnd();
        } catch (...) {
            ADD_FAILURE() << "an end was left pending";
        }
    }
};

// EndProgram throws ProgramEnded carrying its exact message, and FAIL() catches the case where
// control reaches the line after it. Check(false) ends the same way, and Check(true) does nothing.
TEST_F(EventsTest, EndProgramThrowsUnderTestsWithItsMessage) {
    try {
        plat::EndProgram("Failed in attempt to read file STUDENTS.DAT");
        FAIL();
    } catch (const plat::ProgramEnded& e) {
        EXPECT_EQ(e.message, "Failed in attempt to read file STUDENTS.DAT");
    }
    EXPECT_THROW(plat::Check(false), plat::ProgramEnded);
    EXPECT_NO_THROW(plat::Check(true));
}

TEST_F(EventsTest, EndInsideAHandlerIsRethrownByTheNextWaitOnTheWaitersStack) {
    bool after = false;
    // The handler runs inside WaitUntil's event delivery. EndProgram must stop the handler at
    // once, so `after` stays false, and must reach the caller as a ProgramEnded thrown from
    // WaitUntil.
    QTimer::singleShot(0, [&] {
        plat::EndProgram("ended in a handler");
        after = true;
    });
    double start = RealSeconds();
    try {
        // The predicate never holds, so only the rethrown end can finish this wait, and the
        // 2-second bound shows it did not run out its 5-second deadline.
        plat::WaitUntil([] { return false; }, 5.0, "Pause");
        FAIL() << "the wait returned";
    } catch (const plat::ProgramEnded& e) {
        EXPECT_EQ(e.message, "ended in a handler");
    }
    EXPECT_FALSE(after);
    EXPECT_LT(RealSeconds() - start, 2.0);
    // Rethrowing consumes the pending end, so TearDown finds none.
    EXPECT_FALSE(plat::HasPendingEnd());
}

TEST_F(EventsTest, FlagSetByAPostedEventEndsTheWait) {
    // With or without WakeWaits, the 20 ms timer must end a 5-second wait in under a second, so
    // the predicate is rechecked after delivered events.
    for (bool wake : {true, false}) {
        bool flag = false;
        QTimer::singleShot(20, [&] {
            flag = true;
            if (wake) plat::WakeWaits();
        });
        double start = RealSeconds();
        EXPECT_TRUE(plat::WaitUntil([&] { return flag; }, 5.0, "Pause")) << wake;
        EXPECT_LT(RealSeconds() - start, 1.0) << wake;
    }
}

TEST_F(EventsTest, DeadlineWaitBlocksWithoutUsingTheProcessor) {
    double cpu = CpuSeconds(), start = RealSeconds();
    // With a 0.05 s deadline and a false predicate, WaitUntil returns false no earlier than the
    // deadline. The CPU bound shows the thread blocked while it waited.
    EXPECT_FALSE(plat::WaitUntil([] { return false; }, 0.05, "Delay"));
    double elapsed = RealSeconds() - start;
    EXPECT_GE(elapsed, 0.05);
    EXPECT_LT(elapsed, 0.5);
    EXPECT_LT(CpuSeconds() - cpu, 0.02);  // a spin would use all 0.05 s
}

TEST_F(EventsTest, WaitSecondsWaitsAtLeastTheTime) {
    // Measured on the platform's Counter rather than the steady clock, WaitSeconds must not return
    // early.
    double start = plat::Counter();
    plat::WaitSeconds(0.03);
    EXPECT_GE(plat::Counter() - start, 0.03);
}

TEST_F(EventsTest, VirtualDeadlineWaitMovesTheClockAtOnce) {
    // Sets the virtual time of day to 36000 s. The 45 s wait then moves Counter by exactly 45 and
    // the time of day to 36045, WaitSeconds(0.002) brings the total to 45.002, and under 0.5 real
    // seconds pass.
    plat::UseVirtualClock(true, 36000.0);
    double counter = plat::Counter();
    double start = RealSeconds();
    EXPECT_FALSE(plat::WaitUntil([] { return false; }, 45.0, "SaveRetry"));
    EXPECT_DOUBLE_EQ(plat::Counter() - counter, 45.0);
    EXPECT_DOUBLE_EQ(plat::SecondsSinceMidnight(), 36045.0);
    plat::WaitSeconds(0.002);
    EXPECT_NEAR(plat::Counter() - counter, 45.002, 1e-9);
    EXPECT_LT(RealSeconds() - start, 0.5);
}

TEST_F(EventsTest, VirtualDeadlineWaitDeliversPendingEventsFirst) {
    // Before jumping to the deadline, the wait delivers the zero-delay timer already posted. The
    // flag therefore ends the wait with Counter unchanged.
    plat::UseVirtualClock(true);
    bool flag = false;
    QTimer::singleShot(0, [&] { flag = true; });
    double counter = plat::Counter();
    EXPECT_TRUE(plat::WaitUntil([&] { return flag; }, 10.0, "SaveRetry"));
    EXPECT_EQ(plat::Counter(), counter);  // ended before the deadline
}

// A deadline of -1 waits only on the flag. Under the virtual clock with nothing pending, the wait
// asks the hook, and when the hook returns false or none is set it throws WaitFailed naming the
// wait kind and the context string.
TEST_F(EventsTest, VirtualFlagWaitWithNothingToActFailsNamingTheWait) {
    plat::UseVirtualClock(true);
    plat::SetWaitContext([] { return std::string("lesson Rays and Angles, screen 3"); });
    int hookCalls = 0;
    plat::SetWaitHook([&](const char*) {
        ++hookCalls;
        return false;
    });
    try {
        plat::WaitUntil([] { return false; }, -1, "Pause");
        FAIL() << "the wait returned";
    } catch (const plat::WaitFailed& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("Pause"), std::string::npos) << what;
        EXPECT_NE(what.find("screen 3"), std::string::npos) << what;
    }
    EXPECT_GE(hookCalls, 1);

    plat::SetWaitHook({});  // no hook at all
    EXPECT_THROW(plat::WaitUntil([] { return false; }, -1, "Answer"), plat::WaitFailed);
}

TEST_F(EventsTest, VirtualFlagWaitEndsWhenTheHookActs) {
    plat::UseVirtualClock(true);
    bool flag = false;
    std::string kinds;
    // The hook acts through the event loop, as a click would.
    plat::SetWaitHook([&](const char* kind) {
        kinds += kind;
        QTimer::singleShot(0, [&] { flag = true; });
        return true;
    });
    EXPECT_TRUE(plat::WaitUntil([&] { return flag; }, -1, "Choice"));
    EXPECT_EQ(kinds, "Choice");
}

}  // namespace
