/*
 * Passes the fixture's two drawing helpers on to the game's section functions, with its own state
 * and world.
 */
#include "home_fixture.h"

#include "home/sections.h"

namespace vpet::hometest {

void HomeGame::draw_section2_at(double x, double y) { draw_section2(c(), w(), x, y); }
void HomeGame::draw_bar_at(double x, double y, double secondary) { draw_section3(c(), w(), x, y, secondary); }

}  // namespace vpet::hometest
