#pragma once
#include "platform/image.h"

namespace vpet::scene {

// Paints environment `id` into a cleared 170 by 60 picture; an unknown id
// paints the default meadow.
void paint_environment(Image& small, int id);

// The groups of environments, each answering whether it painted `id`.
bool paint_environments_home(Image& small, int id);    // 0..6: meadow, hearth, shore, hills, sky, volcano, reef
bool paint_environments_far(Image& small, int id);     // 7..13: cave, peak, night, temple and the dark pairs
bool paint_environments_mixed(Image& small, int id);   // 14..19: the other element pairs

}  // namespace vpet::scene
