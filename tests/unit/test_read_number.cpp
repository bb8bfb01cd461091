#include "tui/read_number.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vk {
namespace {

TEST(ReadNumber, TakesTheLongestLeadingDecimalNumber) {
  const std::vector<std::pair<std::string, double>> cases = {
      {"12", 12.0},      {"   12", 12.0},   {"2.5x", 2.5},    {"-3", -3.0},
      {"+4", 4.0},       {".5", 0.5},      {"5.", 5.0},      {"1.2.3", 1.2},
      {"0043", 43.0},    {"12 34", 12.0},  {" 135, 159", 135.0},
      {"1e5", 1.0},      // no exponent
      {"-0.25", -0.25},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_DOUBLE_EQ(ReadNumber(text), value) << "'" << text << "'";
  }
}

TEST(ReadNumber, WithoutDigitsIsZero) {
  for (const std::string text : {"", "   ", "abc", "x12", "-", "+", ".", "-.", " - 5", "AUTO"}) {
    EXPECT_EQ(ReadNumber(text), 0.0) << "'" << text << "'";
  }
}

TEST(ReadNumber, DigitsBeyondADoubleGiveHugeOrZero) {
  EXPECT_GT(ReadNumber(std::string(400, '9')), 1e300);
  EXPECT_LT(ReadNumber("-" + std::string(400, '9')), -1e300);
  EXPECT_EQ(ReadNumber("0." + std::string(400, '0') + "1"), 0.0);
}

}  // namespace
}  // namespace vk
