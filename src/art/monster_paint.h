#pragma once
#include "art/monster_plan.h"
#include "platform/image.h"

namespace vpet::monster {

// Frame size of a stage sheet. The scene draws monsters five times as large
// in a 180-pixel-high picture, so even the last stage stays under 34 rows;
// the sheets grow a little in width with the stage.
struct FrameSize {
  int w, h;
};
FrameSize stage_frame_size(int stage);

// How much a creature is shrunk (and shifted) to fit its frame, the same
// for all its poses. Finding it paints the creature a few times, so a
// painter of many poses finds it once.
struct Fit {
  double s = 1, dx = 0;
};
Fit creature_fit(const Plan& plan, int w, int h);

// Paints one pose of a creature into `img` (cleared, at its stage's frame
// size), feet on the bottom row and centred on the bottom middle.
void paint_creature(Image& img, const Plan& plan, Pose pose, const Fit& fit);
void paint_creature(Image& img, const Plan& plan, Pose pose);

}  // namespace vpet::monster
