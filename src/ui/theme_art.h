#pragma once

// The art of the UI roles in the player's chosen look.
namespace vpet {

struct GameState;

// The art sheet of UI role `role` (a row of `UI_theme_sprites`) in the
// current look `UI_theme`; a look the table does not have counts as the
// default one, and a role outside the table answers 0 (no art).
int ui_theme_art(const GameState& c, int role);

}  // namespace vpet
