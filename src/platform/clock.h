// Time as the program needs it: the local time of day for the clock and the
// double-click rule, and a monotonic clock for deadlines, so that a time-out
// spanning midnight still lasts as long as asked.
#pragma once

#include <cstdint>

namespace vk {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds from an arbitrary start, never going back.
  virtual std::int64_t MonotonicMs() = 0;
  // Local time of day in seconds since midnight, with hundredths.
  virtual double TimeOfDay() = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t MonotonicMs() override;
  double TimeOfDay() override;
};

// A clock that moves only when told to; tests drive it.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double startTimeOfDay = 12 * 3600.0) : startTimeOfDay_(startTimeOfDay) {}
  std::int64_t MonotonicMs() override { return nowMs_; }
  double TimeOfDay() override;
  void Advance(std::int64_t ms) { nowMs_ += ms; }
  void AdvanceTo(std::int64_t ms) {
    if (ms > nowMs_) nowMs_ = ms;
  }

 private:
  double startTimeOfDay_;
  std::int64_t nowMs_ = 0;
};

}  // namespace vk
