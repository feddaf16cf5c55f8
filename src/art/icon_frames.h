#pragma once

// Frames of the icon sheet (spr_icons): 16x16 pictures with their origin at
// the centre. The game names some of these frames by number (43 the money
// coin, 47 energy, 50 speed, 18 versus, 27 confirm, 30 food, 45 start,
// 58 empty deck, 59 auto fill, 76 and 77 the world-map markers), so a frame
// never moves; new icons go to new frames.
namespace vpet {

inline constexpr int icon_health = 0;          // red heart
inline constexpr int icon_heart_empty = 1;     // heart outline
inline constexpr int icon_star = 2;            // gold star
inline constexpr int icon_star_empty = 3;      // star outline
inline constexpr int icon_attack = 4;          // sword
inline constexpr int icon_defence = 5;         // shield
inline constexpr int icon_hunger = 6;          // drumstick
inline constexpr int icon_happiness = 7;       // smiling face
inline constexpr int icon_xp = 8;              // experience orb
inline constexpr int icon_hidden = 9;          // hidden detail, a question mark
inline constexpr int icon_info = 10;           // "i" in a bubble
inline constexpr int icon_heal = 11;           // first-aid cross
inline constexpr int icon_warning = 12;        // warning triangle
inline constexpr int icon_alert = 13;          // orange "!" bubble
inline constexpr int icon_lock = 14;           // padlock, shut
inline constexpr int icon_unlock = 15;         // padlock, open
inline constexpr int icon_check = 16;          // tick
inline constexpr int icon_cross = 17;          // cross
inline constexpr int icon_versus = 18;         // crossed swords
inline constexpr int icon_gear = 19;           // settings
inline constexpr int icon_back = 20;           // back arrow
inline constexpr int icon_close = 21;          // cross in a circle
inline constexpr int icon_arrow_left = 22;
inline constexpr int icon_arrow_right = 23;
inline constexpr int icon_arrow_up = 24;
inline constexpr int icon_arrow_down = 25;
inline constexpr int icon_plus = 26;
inline constexpr int icon_confirm = 27;        // tick in a green disc
inline constexpr int icon_minus = 28;
inline constexpr int icon_refresh = 29;        // circular arrow
inline constexpr int icon_food = 30;           // apple
inline constexpr int icon_cards = 31;          // fanned cards
inline constexpr int icon_deck = 32;           // card stack
inline constexpr int icon_shop = 33;           // shopping bag
inline constexpr int icon_map = 34;            // folded map
inline constexpr int icon_lan = 35;            // wireless waves
inline constexpr int icon_battle = 36;         // single sword on a burst
inline constexpr int icon_trophy = 37;
inline constexpr int icon_medal = 38;
inline constexpr int icon_clock = 39;
inline constexpr int icon_sleep = 40;          // "z"
inline constexpr int icon_clean = 41;          // sparkles
inline constexpr int icon_pixel = 42;          // the pixel currency, a gem
inline constexpr int icon_money = 43;          // the coin
inline constexpr int icon_gift = 44;
inline constexpr int icon_start = 45;          // play triangle
inline constexpr int icon_pause = 46;
inline constexpr int icon_energy = 47;         // lightning bolt
inline constexpr int icon_sell = 48;           // coin with an arrow
inline constexpr int icon_collect = 49;        // card with a plus
inline constexpr int icon_speed = 50;          // winged boot
inline constexpr int icon_sound = 51;          // speaker
inline constexpr int icon_sound_off = 52;      // muted speaker
inline constexpr int icon_help = 53;           // "?" in a bubble
inline constexpr int icon_home = 54;
inline constexpr int icon_player = 55;         // person
inline constexpr int icon_egg = 56;
inline constexpr int icon_evolve = 57;         // double up arrow
inline constexpr int icon_empty_deck = 58;     // bin
inline constexpr int icon_auto_fill = 59;      // magic wand
inline constexpr int icon_2048 = 60;           // tile
inline constexpr int icon_calendar = 61;
inline constexpr int icon_tournament = 62;     // pennant
inline constexpr int icon_leaderboard = 63;    // podium bars
inline constexpr int icon_login = 64;          // key
inline constexpr int icon_dice = 65;
inline constexpr int icon_tilt = 66;           // tilted phone
inline constexpr int icon_theme = 67;          // crescent moon
inline constexpr int icon_rate = 68;           // thumbs up
inline constexpr int icon_defeat = 69;         // skull
inline constexpr int icon_crown = 70;
inline constexpr int icon_flag = 71;
inline constexpr int icon_view = 72;           // eye
inline constexpr int icon_edit = 73;           // pencil
inline constexpr int icon_swap = 74;           // two arrows
inline constexpr int icon_list = 75;
inline constexpr int icon_marker_ahead = 76;   // world-map point still ahead
inline constexpr int icon_marker_passed = 77;  // world-map point passed
inline constexpr int icon_dot = 78;            // page dot, filled
inline constexpr int icon_dot_empty = 79;      // page dot, empty
inline constexpr int icon_evolution_tree = 80;  // a branching tree of stages
// The five moods of the information page, from the happiest (81) to the
// saddest (85).
inline constexpr int icon_mood_first = 81;
inline constexpr int icon_mood_count = 5;
inline constexpr int icon_frame_count = 86;

}  // namespace vpet
