#include "platform/clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Time that moves only when slept, by whole hundredths.
class FakeClock : public Clock {
 public:
  explicit FakeClock(long startHundredths) : now_(startHundredths) {}
  TimeOfDay Now() override {
    const long day = now_ % (24L * 3600 * 100);
    return {static_cast<int>(day / 360000), static_cast<int>(day / 6000 % 60),
            static_cast<int>(day / 100 % 60), static_cast<int>(day % 100)};
  }
  void Sleep(int milliseconds) override {
    now_ += milliseconds / 10;
    ++sleeps;
  }
  int sleeps = 0;

 private:
  long now_;
};

TEST(DelayTest, WaitsUntilTheTimeHasPassed) {
  FakeClock clock(3600L * 100);  // one o'clock
  Delay(100, clock);
  // The counter must exceed start + 100, which it does at 110 ms.
  EXPECT_EQ(clock.sleeps, 11);
}

TEST(DelayTest, ZeroWaitsOneStep) {
  FakeClock clock(500);
  Delay(0, clock);
  EXPECT_EQ(clock.sleeps, 1);
}

TEST(DelayTest, EndsEarlyWhenTheCounterWraps) {
  // Whole seconds in hundredths wrap at 65536, so at 656 s: start 30 ms before that.
  FakeClock clock(65600L - 3);
  Delay(300, clock);
  EXPECT_EQ(clock.sleeps, 3);
}

TEST(DelayTest, SystemClockReportsATimeOfDay) {
  const TimeOfDay now = SystemClock().Now();
  EXPECT_GE(now.hours, 0);
  EXPECT_LT(now.hours, 24);
  EXPECT_GE(now.hundredths, 0);
  EXPECT_LT(now.hundredths, 100);
}

}  // namespace
}  // namespace platform
