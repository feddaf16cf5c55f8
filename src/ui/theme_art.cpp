/*
 * Picks a UI role's sheet for the current look, checking the role's range before it indexes the
 * table.
 */
#include "ui/theme_art.h"

#include <cstddef>

#include "state/enums.h"
#include "state/game_state.h"

namespace vpet {

int ui_theme_art(const GameState& c, int role) {
  if (role < 0 || role >= ui_role_count) return 0;
  const int look = c.UI_theme == ui_theme_dark ? ui_theme_dark : ui_theme_default;
  return c.UI_theme_sprites[std::size_t(role)][std::size_t(look)];
}

}  // namespace vpet
