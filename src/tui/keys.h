// The event codes of the keys the dialogs, fields and menus react to.
#pragma once

namespace vk {

inline constexpr int kCtrlA = 1, kCtrlC = 3, kCtrlD = 4, kCtrlF = 6, kBackspace = 8, kTab = 9,
                     kCtrlEnter = 10, kEnter = 13, kCtrlS = 19, kCtrlT = 20, kCtrlV = 22,
                     kCtrlX = 24, kCtrlY = 25, kCtrlZ = 26, kEsc = 27, kSpace = 32;

inline constexpr int kShiftTab = -15, kF1 = -59, kF10 = -68, kHome = -71, kUp = -72, kPgUp = -73,
                     kLeft = -75, kRight = -77, kEnd = -79, kDown = -80, kPgDn = -81, kIns = -82,
                     kDel = -83, kShiftF1 = -84, kCtrlF1 = -94, kAltF1 = -104, kAltF4 = -107,
                     kCtrlLeft = -115, kCtrlRight = -116;

}  // namespace vk
