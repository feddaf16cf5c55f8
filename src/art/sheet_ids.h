#pragma once

// The numeric ids of every art sheet the game draws. Save files, catalogues
// and LAN packets hold some of these numbers (a species' sheet, a button's
// art), so an id never changes once given out: add new sheets at free ids,
// never renumber. Id 0 is never a sheet, because widgets read an icon art of
// 0 or below as "no icon".
//
// A sheet listed here may not be painted yet; the catalogue answers an
// unpainted id as unknown until its painter is registered.

namespace vpet {

// --- Basics ------------------------------------------------------------------
inline constexpr int spr_white_pixel = 1;      // 1x1 white: tinted rectangles and particles
inline constexpr int spr_icons = 2;            // the icon sheet, 80 frames of 16x16 (see icon_frames.h)
inline constexpr int spr_element_icons = 3;    // one small icon per element id 0..6
inline constexpr int spr_shadow = 4;           // soft floor shadow under monsters and food
inline constexpr int spr_glow = 5;             // round soft glow, tinted by the caller
inline constexpr int spr_halo = 6;             // ring behind the device buttons' icons
inline constexpr int spr_clock_backdrop = 7;   // dark circular backdrop behind the scene clock
inline constexpr int spr_logo = 8;             // the title logo
inline constexpr int spr_light_rays = 9;       // rays behind hatching, evolutions and pack openings

// --- UI sheets, one per UI role and theme ----------------------------------
// Laid out as 10 + 2 x role + theme, so the static table of UI sheets can be
// checked against ui_theme_sheet(). Roles and themes are the game's UI role
// and theme numbers.
inline constexpr int spr_ui_first = 10;
inline constexpr int spr_ui_menu_button_default = 10;         // big menu button: normal, hover, pressed
inline constexpr int spr_ui_menu_button_dark = 11;
inline constexpr int spr_ui_panel_portrait_default = 12;      // menu panel frame, portrait
inline constexpr int spr_ui_panel_portrait_dark = 13;
inline constexpr int spr_ui_device_default = 14;              // device: body, tinted body part, scene overlay
inline constexpr int spr_ui_device_dark = 15;
inline constexpr int spr_ui_panel_landscape_default = 16;     // menu panel frame, landscape
inline constexpr int spr_ui_panel_landscape_dark = 17;
inline constexpr int spr_ui_graph_frame_default = 18;         // frame around a bar with its history graph
inline constexpr int spr_ui_graph_frame_dark = 19;
inline constexpr int spr_ui_bar_fill_default = 20;            // horizontal bar fill, tinted
inline constexpr int spr_ui_bar_fill_dark = 21;
inline constexpr int spr_ui_bar_fill_vertical_default = 22;   // vertical bar fill, tinted
inline constexpr int spr_ui_bar_fill_vertical_dark = 23;
inline constexpr int spr_ui_bar_frame_default = 24;           // frame over a bar
inline constexpr int spr_ui_bar_frame_dark = 25;
inline constexpr int spr_ui_small_button_default = 26;        // small labelled button
inline constexpr int spr_ui_small_button_dark = 27;
inline constexpr int spr_ui_secondary_button_default = 28;    // icon-only back and close, secondary actions
inline constexpr int spr_ui_secondary_button_dark = 29;
inline constexpr int spr_ui_slot_bar_default = 30;            // background strip of the monster slots
inline constexpr int spr_ui_slot_bar_dark = 31;
inline constexpr int spr_ui_slot_tab_default = 32;            // one monster slot: plain, new, last, current, marker, overlay
inline constexpr int spr_ui_slot_tab_dark = 33;
inline constexpr int spr_ui_wide_button_default = 34;         // wide labelled button with an icon
inline constexpr int spr_ui_wide_button_dark = 35;
inline constexpr int spr_ui_sub_menu_tab_default = 36;        // tab of a sub-menu
inline constexpr int spr_ui_sub_menu_tab_dark = 37;
inline constexpr int spr_ui_role_count = 14;
inline constexpr int spr_ui_theme_count = 2;

constexpr int ui_theme_sheet(int role, int theme) { return spr_ui_first + 2 * role + theme; }

// --- Cards -------------------------------------------------------------------
inline constexpr int spr_card_frame = 38;         // small face: blank, proficiency bands 4..8, levels 9..13, collection mark 14
inline constexpr int spr_rarity = 39;             // rarity frame, ornament, glow, foil mark (tinted by rarity)
inline constexpr int spr_card_effect_icons = 40;  // one icon per card effect id
inline constexpr int spr_card_backs = 41;         // one frame per card sleeve id
inline constexpr int spr_foods = 42;              // four frames per food (bite states 0..3), in food id order
inline constexpr int spr_wallpapers = 43;         // one scene picture per environment id (also the battle field)
inline constexpr int spr_wallpaper_shop = 44;     // small shop pictures of the environments
inline constexpr int spr_emotes = 45;             // sleep (both sides), hurt, then two blink frames per mood emote

// --- Monsters ----------------------------------------------------------------
// The species catalogue stores these numbers: 46 for the egg and the baby,
// 47 + stage for stages 2..6. 47 and 48 are never sheets (47 + 0 and 47 + 1
// would clash with the shared egg-and-baby sheet), and 54, 55 stay free for
// stages 7 and 8, which have no species.
inline constexpr int spr_mon_egg_baby = 46;  // egg frames 0..7 (whole, cracking, broken shell), baby poses 8..12
inline constexpr int spr_mon_stage_2 = 49;   // five poses per species: stand, step, mouth open, hurt, eyes closed
inline constexpr int spr_mon_stage_3 = 50;
inline constexpr int spr_mon_stage_4 = 51;
inline constexpr int spr_mon_stage_5 = 52;
inline constexpr int spr_mon_stage_6 = 53;

constexpr int mon_stage_sheet(int stage) { return stage <= 1 ? spr_mon_egg_baby : 47 + stage; }

// --- Home scene ----------------------------------------------------------------
inline constexpr int spr_droppings = 56;           // two blink frames per dropping kind (dropping, spoiled food)
inline constexpr int spr_broom = 57;               // the broom that sweeps the scene
inline constexpr int spr_device_icons = 58;        // one icon per device button row 0..8
inline constexpr int spr_lock = 59;                // padlock over locked buttons
inline constexpr int spr_alert = 60;               // "!" alert bubble
inline constexpr int spr_lan_badge = 61;           // small LAN badge on the battle button
inline constexpr int spr_floor = 62;               // floor under monsters in the hatching and evolution scenes

// --- Cards, large and packs ----------------------------------------------------
inline constexpr int spr_card_art = 63;            // every card's flying art: lanes, large view, training (883 frames)
inline constexpr int spr_card_large = 64;          // large card: base, face, legendary under-layer, border, tops, glow, band mask
inline constexpr int spr_foil_sheen = 65;          // foil sheen: super foil 0..1, foil 2
inline constexpr int spr_booster_packs = 66;       // three frames per pack: whole, opened body, top
inline constexpr int spr_deck_box = 67;            // the deck box in the shop
inline constexpr int spr_explosion_bullet = 68;    // burst when a projectile is destroyed
inline constexpr int spr_combo_badges = 69;        // combo badge, one frame per level 1..10
inline constexpr int spr_swap_icons = 70;          // co-op swap: own player in front, partner in front

// --- Rows and menus ------------------------------------------------------------
inline constexpr int spr_battle_row = 71;          // battle and tournament rows: background, band, overlay per layout
inline constexpr int spr_shop_row = 72;            // shop rows: background, overlay, rarity part per layout
inline constexpr int spr_difficulty_icons = 73;    // ten difficulty icons
inline constexpr int spr_medals = 74;              // tournament medals
inline constexpr int spr_laurels = 75;             // laurels around ranks
inline constexpr int spr_switch_off = 76;          // settings switch, off
inline constexpr int spr_switch_on = 77;           // settings switch, on
inline constexpr int spr_slider = 78;              // volume slider knob and track
inline constexpr int spr_help_button = 79;         // question-mark button
inline constexpr int spr_tutorial_pictures = 80;   // 22 tutorial pictures
inline constexpr int spr_pointer_hint = 81;        // hand showing a drag to the player
inline constexpr int spr_waiting = 82;             // turning waiting animation
inline constexpr int spr_dialog_panel = 83;        // the standard dialog panel

// --- World map and minigames -------------------------------------------------
inline constexpr int spr_world_map_tiles = 84;     // the world map's ground tile
inline constexpr int spr_tiles_2048 = 85;          // 2048 tiles: frame log2(v) - 1
inline constexpr int spr_shield = 86;              // defence training shields
inline constexpr int spr_training_ball = 87;       // minigame balls
inline constexpr int spr_hand = 88;                // hand image of the training games
inline constexpr int spr_sim_card_art = 89;        // the battle simulator's own card pictures
inline constexpr int spr_sim_card_frame = 90;      // the battle simulator's card frame
inline constexpr int spr_sim_bag = 91;             // the simulator's punching bag
inline constexpr int spr_sim_field_edge = 92;      // simulator field edge
inline constexpr int spr_lane_arrow = 93;          // lane arrow
inline constexpr int spr_press_marker = 94;        // press markers
inline constexpr int spr_combo_marker = 95;        // combo marker

// --- World map, continued ---------------------------------------------------
inline constexpr int spr_world_map_water = 96;        // 16 water tiles: frame = neighbour bits (1 right, 2 left, 4 below, 8 above)
inline constexpr int spr_world_map_decorations = 97;  // decorations 1..12 by frame; frame 0 is none
inline constexpr int spr_world_map_glow = 98;         // soft glow where the water runs off the map's edge

// --- Cards, continued ----------------------------------------------------------
// The small card face's picture: frame first_frame of a card (the numbering
// of spr_card_art) is that card's picture in its window, with the element
// band and the window's mat, drawn where the face draws the card's art
// (see card_face.h). spr_card_art stays the flying sprite of the lanes.
inline constexpr int spr_card_picture = 99;

// --- Menus, continued ----------------------------------------------------------
inline constexpr int spr_round_button = 100;       // small round button (normal, hover, pressed) under an icon

// --- Projectiles and explosions ------------------------------------------------
// (spr_explosion_bullet above is the burst a hit or destroyed projectile leaves.)
inline constexpr int spr_explosion_clash = 101;  // burst over a strong projectile beaten in a clash
inline constexpr int spr_explosion_large = 102;  // large burst of a strong tie

// --- The battle screen --------------------------------------------------------
inline constexpr int spr_battle_shadow = 120;     // floor shadow under a fighting monster
inline constexpr int spr_lane_separator = 121;    // bar between two lanes, along the field
inline constexpr int spr_midfield_mark = 122;     // notch at the middle of the field's long edge
inline constexpr int spr_field_tile = 123;        // field-control pressure over a twentieth of a lane, tinted
inline constexpr int spr_lane_glow = 124;         // glow over a lane a side owns, tinted
inline constexpr int spr_lane_mark = 125;         // at a lane's end: aim mark 0, cooldown mark 1, tinted
inline constexpr int spr_defeat_mark = 126;       // red defeat stamp, six frames as it lands

// One past the highest id in use; new sheets take ids from here up.
inline constexpr int spr_next_free = 127;

// Every id above. A new sheet adds its id here too: the check below refuses
// two sheets on one id at compile time, and the tests refuse a painted sheet
// whose id is not listed.
inline constexpr int reserved_sheet_ids[] = {
    spr_white_pixel, spr_icons, spr_element_icons, spr_shadow, spr_glow, spr_halo, spr_clock_backdrop, spr_logo,
    spr_light_rays,
    spr_ui_menu_button_default, spr_ui_menu_button_dark, spr_ui_panel_portrait_default, spr_ui_panel_portrait_dark,
    spr_ui_device_default, spr_ui_device_dark, spr_ui_panel_landscape_default, spr_ui_panel_landscape_dark,
    spr_ui_graph_frame_default, spr_ui_graph_frame_dark, spr_ui_bar_fill_default, spr_ui_bar_fill_dark,
    spr_ui_bar_fill_vertical_default, spr_ui_bar_fill_vertical_dark, spr_ui_bar_frame_default, spr_ui_bar_frame_dark,
    spr_ui_small_button_default, spr_ui_small_button_dark, spr_ui_secondary_button_default,
    spr_ui_secondary_button_dark, spr_ui_slot_bar_default, spr_ui_slot_bar_dark, spr_ui_slot_tab_default,
    spr_ui_slot_tab_dark, spr_ui_wide_button_default, spr_ui_wide_button_dark, spr_ui_sub_menu_tab_default,
    spr_ui_sub_menu_tab_dark,
    spr_card_frame, spr_rarity, spr_card_effect_icons, spr_card_backs, spr_foods, spr_wallpapers, spr_wallpaper_shop,
    spr_emotes,
    spr_mon_egg_baby, spr_mon_stage_2, spr_mon_stage_3, spr_mon_stage_4, spr_mon_stage_5, spr_mon_stage_6,
    spr_droppings, spr_broom, spr_device_icons, spr_lock, spr_alert, spr_lan_badge, spr_floor,
    spr_card_art, spr_card_large, spr_foil_sheen, spr_booster_packs, spr_deck_box, spr_explosion_bullet,
    spr_combo_badges, spr_swap_icons,
    spr_battle_row, spr_shop_row, spr_difficulty_icons, spr_medals, spr_laurels, spr_switch_off, spr_switch_on,
    spr_slider, spr_help_button, spr_tutorial_pictures, spr_pointer_hint, spr_waiting, spr_dialog_panel,
    spr_world_map_tiles, spr_tiles_2048, spr_shield, spr_training_ball, spr_hand, spr_sim_card_art,
    spr_sim_card_frame, spr_sim_bag, spr_sim_field_edge, spr_lane_arrow, spr_press_marker, spr_combo_marker,
    spr_world_map_water, spr_world_map_decorations, spr_world_map_glow, spr_card_picture, spr_round_button,
    spr_battle_shadow, spr_lane_separator, spr_midfield_mark, spr_field_tile, spr_lane_glow, spr_lane_mark,
    spr_defeat_mark, spr_explosion_clash, spr_explosion_large,
};

constexpr bool sheet_ids_are_distinct() {
  for (int a : reserved_sheet_ids) {
    if (a <= 0) return false;
    int seen = 0;
    for (int b : reserved_sheet_ids) seen += a == b;
    if (seen != 1) return false;
  }
  return true;
}
static_assert(sheet_ids_are_distinct(), "two art sheets share an id, or an id is not above 0");
static_assert(ui_theme_sheet(0, 0) == spr_ui_menu_button_default && ui_theme_sheet(13, 1) == spr_ui_sub_menu_tab_dark);
static_assert(mon_stage_sheet(0) == 46 && mon_stage_sheet(1) == 46 && mon_stage_sheet(2) == 49 && mon_stage_sheet(6) == 53);

}  // namespace vpet
