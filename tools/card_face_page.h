#pragma once
#include <string>

namespace vpet {

class ArtCatalogue;

// A page of small card faces, one card of each element at each rarity and a
// row of foil and half-size faces, drawn the way the game draws a face:
// part by part through the drawing front end, full-size faces composed in
// their cache surface first, rendered by the window's renderer offscreen.
// False, with a message on standard error, when it cannot be made.
bool write_card_face_page(const ArtCatalogue& art, const std::string& png_path);

// A small world map drawn as the map screen draws it: ground, water and
// decorations tile by tile, then the stage markers at scale 4 on the tiles'
// centres, some passed and some ahead, with the monster on its way.
bool write_world_map_page(const ArtCatalogue& art, const std::string& png_path);

// The device of both themes drawn as the home screen draws it: the body,
// the faceplate tinted with a monster's colour, the halos and button
// icons, a scene with its monster, and the overlay over them.
bool write_device_page(const ArtCatalogue& art, const std::string& png_path);

// The menu panel of both looks with the buttons, a bar with its graph frame
// and the monster-slot strip, drawn the way the panel and the widgets draw
// them: background, content, then the frame over it.
bool write_ui_page(const ArtCatalogue& art, const std::string& png_path);

}  // namespace vpet
