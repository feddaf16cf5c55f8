#pragma once
// What the battle screen's three drawing files share: where a point of the
// field lies on the screen, the monsters, the marks at a lane's end and
// the look of the UI. Not used outside the battle screen.
#include <string>

#include "platform/colour.h"
#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;
class battle_control;
class battle_player;

namespace screen {

bool portrait(const GameState& gs);

// The screen point of a field position p (0..700 along a lane) at
// `across` units across the field from its top (landscape) or left
// (portrait) edge; lanes lie across in bands of 64, lane 0 at the bottom
// (landscape) or the right (portrait).
struct Point {
  double x = 0, y = 0;
};
Point field_point(const GameState& gs, const battle_control& m, double p, double across);
// The middle of lane k across the field.
double lane_middle(const battle_control& m, int lane);

// The UI sheet of `role` in the current look.
int ui_sheet(const GameState& gs, int role);

// A species drawn at (x, y), its pose `pose` frames after its first,
// scaled by `scale` (negative mirrors) over the battle shadow. Nothing for
// a species outside the catalogue.
void draw_monster(const GameState& gs, rt::World& w, double species, double pose, double x, double y, double scale,
                  double alpha);

// The loading spinner at (x, y); counts `loading_animation_counter` on.
void draw_spinner(GameState& gs, rt::World& w, double x, double y, double scale, double alpha);

// A mark at side `side`'s end of lane `lane`: frame 0 the aim mark, frame 1
// the cooldown mark stretched `stretch` times along the lane.
void draw_lane_mark(const GameState& gs, rt::World& w, const battle_control& m, double side, int lane, int frame,
                    Colour colour, double alpha, double stretch);

// Text at (x, y) in `font` over a black shadow 2 right and down.
void shadow_text(rt::World& w, double x, double y, const std::string& s, int font, Colour colour, double alpha);

// The battle's player objects and their places.
battle_player* front_of_side0(const battle_control& m);

}  // namespace screen

// The layers after the field: the hand and its drags, the co-op swap
// button and the result headline (post-battle state 1).
void draw_battle_hand(GameState& gs, rt::World& w, battle_control& m);
void draw_result_headline(GameState& gs, rt::World& w, battle_control& m);
// The results screen of post-battle states 2 and 3.
void draw_results_screen(GameState& gs, rt::World& w, battle_control& m);

}  // namespace vpet
