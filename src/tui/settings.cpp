/*
 * Supplies the two default colour schemes, listed in ColourRole order, and fits the default
 * settings to the machine found.
 */
#include "tui/settings.h"

namespace vk {

ColourScheme ColourDefaultScheme() {
  return {135, 159, 240, 240, 244, 15, 4, 176, 159, 31, 32, 46, 47, 15, 240, 112, 240, 120, 135};
}

ColourScheme MonochromeDefaultScheme() {
  return {7, 7, 112, 240, 151, 15, 240, 112, 7, 9, 7, 15, 1, 9, 15, 112, 7, 120, 112};
}

// In the default colour scheme, Menu is 240 (F0h) and role 18 is 120 (78h), which gives F8h.
std::uint8_t Settings::DisabledColour(ColourRole role) const {
  return static_cast<std::uint8_t>((Colour(role) & 0xF0) |
                                   (Colour(ColourRole::TekstUitgeschakeld) & 0x0F));
}

Settings DefaultSettings(bool colourAdapter, bool egaOrBetter, bool mousePresent) {
  Settings s;
  s.Kleuren = colourAdapter ? ColourDefaultScheme() : MonochromeDefaultScheme();
  s.Schaduw = colourAdapter;
  s.TekstViaBios = !egaOrBetter;
  s.Muis = mousePresent;
  return s;
}

}  // namespace vk
