#pragma once

// The registrars of the painted sheets, one per file of painters. Each adds
// its sheets to the catalogue under their fixed ids; make_game_art() calls
// them all. A new group of sheets adds its registrar here and there.
namespace vpet {

class ArtCatalogue;

void add_basic_sheets(ArtCatalogue& art);    // white pixel
void add_icon_sheet(ArtCatalogue& art);      // the 80 small icons
void add_egg_baby_sheet(ArtCatalogue& art);  // the egg and the baby
void add_world_map_sheets(ArtCatalogue& art);  // ground, water, decorations and edge glow of the world map
void add_monster_sheets(ArtCatalogue& art);  // the stage sheets, five poses per species
void add_food_sheet(ArtCatalogue& art);      // four bite states per food
void add_wallpaper_sheets(ArtCatalogue& art);  // environment scenes and their shop pictures
void add_device_sheets(ArtCatalogue& art);     // the device of both themes: body, tinted shell, overlay
void add_device_icon_sheets(ArtCatalogue& art);  // button pictures, padlock, alert and LAN badge
void add_scene_sheets(ArtCatalogue& art);      // shadow, glows, clock backdrop, emotes, droppings, broom
void add_card_art_sheet(ArtCatalogue& art);  // every card's flying art
void add_card_picture_sheet(ArtCatalogue& art);  // every card's picture on the small face
void add_card_face_sheets(ArtCatalogue& art);  // card frame and rarity parts of the small face
void add_card_effect_icons(ArtCatalogue& art);  // one icon per card effect
void add_card_back_sheet(ArtCatalogue& art);    // the card sleeves
void add_booster_pack_sheet(ArtCatalogue& art);  // booster packs, whole, opened and torn top
void add_menu_sheets(ArtCatalogue& art);         // logo, element icons, dialog panel, shop rows, deck box, round buttons
void add_ui_theme_sheets(ArtCatalogue& art);     // buttons, panels and bars of both UI looks (not the device)
void add_battle_screen_sheets(ArtCatalogue& art);  // lanes, field tiles, badges, spinner, medals, defeat mark
void add_explosion_sheets(ArtCatalogue& art);    // the bursts of the battle field

}  // namespace vpet
