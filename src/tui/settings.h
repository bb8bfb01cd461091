// The program-wide user settings. The record lives here, below every screen
// routine, because the screen primitives read its flags on every call; reading
// and writing the settings file is the settings subsystem's job.
#pragma once

#include <array>
#include <cstdint>

namespace vk {

// Colour roles 1..19: which element of the screen an attribute colours.
enum class ColourRole : int {
  Achtergrond = 1,
  PrimairVenster,
  VeldPrimairVensterGeselecteerd,
  Menu,
  MenutekstGeaccentueerd,
  MenutekstGeselecteerd,
  MenutekstGeselecteerdGeaccentueerd,
  SecundairVenster,
  LijstInSecundairVenster,
  OnderdeelGeselecteerd,
  Helpvenster,
  HelptekstGeaccentueerd,
  AndereOnderwerpen,
  AndereOnderwerpenGeselecteerd,
  Titelbalk,
  VeldInSecundairVenster,
  VeldInSecundairVensterGeselecteerd,
  TekstUitgeschakeld,
  Statusbalk,
};
constexpr int kColourRoleCount = 19;

using ColourScheme = std::array<std::uint8_t, kColourRoleCount>;

ColourScheme ColourDefaultScheme();
ColourScheme MonochromeDefaultScheme();

struct Settings {
  ColourScheme Kleuren = ColourDefaultScheme();
  bool TekstViaBios = false;
  bool Tijd = true;
  bool Schaduw = true;
  bool Pieptoon = true;
  bool AutoInstellingenOpslaan = true;
  bool Muis = true;
  std::int16_t Regels = 25;
  bool RegelsAuto = false;
  bool Hoofdlettercontrole = false;
  bool Eensynoniem = false;
  std::int16_t MaxAantalWoorden = 500;

  std::uint8_t Colour(ColourRole role) const { return Kleuren[static_cast<int>(role) - 1]; }
  // Unavailable text on the background of `role`: its background, role 18's foreground.
  std::uint8_t DisabledColour(ColourRole role) const;
};

// The defaults for the machine found: colours and shadows follow the adapter,
// writing through the retrace only without an EGA or VGA, the mouse when present.
Settings DefaultSettings(bool colourAdapter, bool egaOrBetter, bool mousePresent);

}  // namespace vk
