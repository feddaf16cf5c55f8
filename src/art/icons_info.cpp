// Icons of the information page: the evolution tree and the five moods.
#include "art/icon_frames.h"
#include "art/icon_paint.h"

namespace vpet::icons {

using namespace paint;

namespace {

// A trunk that forks twice, a stage at every tip.
void evolution_tree(Image& img) {
  thick_line(img, 8, 15, 8, 9, 2.2, pal::brown);
  thick_line(img, 8, 10, 3.5, 5.5, 1.8, pal::brown);
  thick_line(img, 8, 10, 12.5, 5.5, 1.8, pal::brown);
  thick_line(img, 8, 9, 8, 4, 1.6, pal::brown_light);
  fill_circle(img, 3.5, 4.5, 2.3, pal::green);
  fill_circle(img, 12.5, 4.5, 2.3, pal::cyan);
  fill_circle(img, 8, 2.8, 2.3, pal::gold);
  finish(img);
}

// Mood 0 is the happiest, 4 the saddest: the face's colour cools, its mouth turns down.
void mood_face(Image& img, int mood) {
  static constexpr Pixel colours[] = {pal::yellow, pal::gold_light, pal::cream, pal::blue_light, pal::blue};
  disc(img, 8, 8, 6.6, colours[mood]);
  const bool closed_eyes = mood == 0;
  if (closed_eyes) {
    rows(img, 5, {".....k....k.....", "....k.k..k.k...."});
  } else {
    fill_rect(img, 5, 5, 2, 3, pal::ink);
    fill_rect(img, 9, 5, 2, 3, pal::ink);
  }
  switch (mood) {
    case 0: rows(img, 9, {"....kkkkkkkk....", ".....krrrrk.....", "......kkkk......"}); break;
    case 1: rows(img, 9, {"....k......k....", ".....k....k.....", "......kkkk......"}); break;
    case 2: rows(img, 10, {".....kkkkkk....."}); break;
    case 3: rows(img, 10, {"......kkkk......", ".....k....k....."}); break;
    default:
      rows(img, 10, {"......kkkk......", ".....k....k.....", "....k......k...."});
      fill_rect(img, 4, 8, 1, 2, pal::cyan);
      break;
  }
  if (mood <= 1) {
    blend(img, 4, 9, with_alpha(pal::pink, 200));
    blend(img, 11, 9, with_alpha(pal::pink, 200));
  }
  finish(img);
}

}  // namespace

bool paint_icons_info(Image& img, int frame) {
  if (frame == icon_evolution_tree) {
    evolution_tree(img);
    return true;
  }
  if (frame >= icon_mood_first && frame < icon_mood_first + icon_mood_count) {
    mood_face(img, frame - icon_mood_first);
    return true;
  }
  return false;
}

}  // namespace vpet::icons
