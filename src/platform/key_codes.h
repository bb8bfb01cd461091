// The PC keyboard's extended key codes that a terminal key can stand for, shared by
// the key decoder and the key names.
#pragma once

#include <array>
#include <cstddef>

namespace vk::keycodes {

inline constexpr int kShiftTab = -15;

// Scan codes of the letter keys A..Z; Alt+letter gives minus these.
inline constexpr std::array<int, 26> kLetterScan = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

// Alt+1 .. Alt+9 give -120 .. -128, Alt+0 gives -129.
inline constexpr int kAltDigitOne = -120;
inline constexpr int kAltDigitZero = -129;

struct ModifiedCodes {
  int plain;
  int shift;
  int ctrl;
  int alt;
};

// F1..F12 alone and with Shift, Ctrl or Alt.
constexpr ModifiedCodes FunctionKey(int number) {
  if (number == 11) return {-133, -135, -137, -139};
  if (number == 12) return {-134, -136, -138, -140};
  return {-58 - number, -83 - number, -93 - number, -103 - number};
}

enum class Navigation { Home, Up, PgUp, Left, Right, End, Down, PgDn, Ins, Del };

struct NavigationKey {
  const char* name;
  ModifiedCodes codes;  // shift is the plain code: the PC reports Shift+Home as Home
};

inline constexpr std::array<NavigationKey, 10> kNavigation = {{
    {"Home", {-71, -71, -119, -151}},
    {"Up", {-72, -72, -141, -152}},
    {"PgUp", {-73, -73, -132, -153}},
    {"Left", {-75, -75, -115, -155}},
    {"Right", {-77, -77, -116, -157}},
    {"End", {-79, -79, -117, -159}},
    {"Down", {-80, -80, -145, -160}},
    {"PgDn", {-81, -81, -118, -161}},
    {"Ins", {-82, -82, -146, -162}},
    {"Del", {-83, -83, -147, -163}},
}};

constexpr const NavigationKey& NavigationCodes(Navigation key) {
  return kNavigation[static_cast<std::size_t>(key)];
}

}  // namespace vk::keycodes
