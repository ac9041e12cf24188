/*
 * Reads the local time of day to a hundredth of a second and builds a polling wait on it. Delay
 * takes both its readings and its pauses from the clock it is given, so another Clock can drive it
 * without real time passing.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {
namespace {

constexpr int kPollStep = 10;

// Milliseconds-ish: the seconds of the day in hundredths, wrapped to 16 bits, then the
// hundredths added and all taken times ten.
long Counter(const TimeOfDay& t) {
  // The wrap comes before the hundredths are added: 655 seconds give 65500, 656 give 65600 - 65536
  // = 64.
  const long centiseconds = ((t.hours * 60L + t.minutes) * 60L + t.seconds) * 100L % 65536L;
  return (centiseconds + t.hundredths) * 10L;
}

}  // namespace

TimeOfDay SystemClock::Now() {
  const auto now = std::chrono::system_clock::now();
  const auto whole = std::chrono::floor<std::chrono::seconds>(now);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(whole);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto hundredths =
      std::chrono::duration_cast<std::chrono::milliseconds>(now - whole).count() / 10;
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(hundredths)};
}

void SystemClock::Sleep(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void Delay(int milliseconds, Clock& clock) {
  const long start = Counter(clock.Now());
  while (true) {
    const long now = Counter(clock.Now());
    // A wait of 50 from 1000 ends at 1060, the first step above 1050. The second test ends a wait
    // whose counter has wrapped, as the target might otherwise lie above what it can reach.
    if (now > start + milliseconds || now < start) return;
    clock.Sleep(kPollStep);
  }
}

}  // namespace platform
