#pragma once

// The registrars of the painted sheets, one per file of painters. Each adds
// its sheets to the catalogue under their fixed ids; make_game_art() calls
// them all. A new group of sheets adds its registrar here and there.
namespace vpet {

class ArtCatalogue;

void add_basic_sheets(ArtCatalogue& art);    // white pixel
void add_icon_sheet(ArtCatalogue& art);      // the 80 small icons
void add_egg_baby_sheet(ArtCatalogue& art);  // the egg and the baby

}  // namespace vpet
