#pragma once

namespace vpet {

class Control;

// The creation of control: builds every catalogue and table, gives every
// field its start value, makes the 2048 game, the day's content and the LAN
// set-up, loads the global file and the last active monster, and lays out
// the screen, in the 24 steps below and in that order. The control must
// belong to a world. When the control has a start-up trace, each step and
// each builder it runs appends "<step> <name>".
void control_startup(Control& c);

// The LAN identity of the game and the most players in one LAN game.
inline constexpr double lan_game_id = 2405;
inline constexpr double lan_max_players = 2;

}  // namespace vpet
