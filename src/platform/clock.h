#pragma once
// The time of day as the run-time library reports it, and the waiting built on it.

namespace platform {

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay Now() = 0;
  virtual void Sleep(int milliseconds) = 0;
};

class SystemClock : public Clock {
 public:
  TimeOfDay Now() override;
  void Sleep(int milliseconds) override;
};

// Waits the given time by polling the time of day every 10 ms. The counter it compares wraps
// about every 11 minutes; a wait across the wrap ends early, as it always has.
void Delay(int milliseconds, Clock& clock);

}  // namespace platform
