#pragma once
// The clock of runs without a display: notices pause no one, time moves only when something
// waits.

#include "platform/clock.h"

namespace programs {

class InstantClock : public platform::Clock {
 public:
  platform::TimeOfDay Now() override {
    const long cs = elapsedMs_ / 10;
    return {static_cast<int>(cs / 360000 % 24), static_cast<int>(cs / 6000 % 60), static_cast<int>(cs / 100 % 60),
            static_cast<int>(cs % 100)};
  }
  void Sleep(int milliseconds) override { elapsedMs_ += milliseconds; }

 private:
  long elapsedMs_ = 0;
};

}  // namespace programs
