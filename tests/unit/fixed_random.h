// A quiz random source that hands out the numbers a test asks for, then 0.
#pragma once

#include <deque>

#include "quiz/quiz.h"

namespace vk::testing {

class FixedRandom final : public QuizRandom {
 public:
  void Seed(double timeOfDay) override { seededWith = timeOfDay; }
  double Next() override {
    if (values.empty()) return 0.0;
    const double v = values.front();
    values.pop_front();
    return v;
  }
  std::deque<double> values;
  double seededWith = -1;
};

}  // namespace vk::testing
