/*
 * Reads the system's clocks, and computes the virtual clock's time of day from its start and the
 * milliseconds advanced.
 */
#include "platform/clock.h"

#include <cmath>
#include <ctime>

namespace vk {

std::int64_t SystemClock::MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

double SystemClock::TimeOfDay() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  time_t secs = ts.tv_sec;
  localtime_r(&secs, &local);
  // Cuts rather than rounds: 129,999,999 ns gives 12.
  const long hundredths = ts.tv_nsec / 10'000'000;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(hundredths) / 100.0;
}

double VirtualClock::TimeOfDay() {
  const double t = startTimeOfDay_ + static_cast<double>(nowMs_) / 1000.0;
  // Wraps at midnight: 86390 plus 20 seconds gives 10.
  return std::fmod(t, 86400.0);
}

}  // namespace vk
