/*
 * Expands two compact tables into one list of animation runs and answers which run holds a given
 * frame. Each family row becomes six runs and the single cards follow; this gives frame order
 * because the families fill frames 0 to 581 and the singles start at 582. The list and a
 * frame-to-run array are built together on first use and do not change afterwards. Both public
 * functions read that one shared object, so the span and pointers they return stay valid until the
 * program shuts down.
 */
#include "art/card_art_table.h"

#include <array>
#include <vector>

namespace vpet {

namespace {

using M = CardMotif;

// A family's pictures: six runs side by side, one per element in the order
// Fire, Water, Earth, Wind, Dark, Light, each `animation` frames long.
struct Family {
  // A row takes up 6 * animation frames, and the next row has to start right after them: arrow
  // starts at 30 with 6 frames per element, so comet starts at 66.
  int first_frame, animation, card_type, size;
  M motif;
};

constexpr Family families[] = {
    {0, 5, 1, 1, M::bolt},      {30, 6, 1, 1, M::arrow},    {66, 8, 1, 1, M::comet},
    {114, 7, 2, 1, M::buckler}, {156, 8, 2, 1, M::shield},  {204, 8, 2, 2, M::wall},
    {252, 6, 3, 1, M::dart},    {288, 6, 3, 1, M::feather}, {324, 6, 3, 1, M::shuriken},
    {360, 5, 1, 1, M::beast},   {390, 7, 1, 1, M::blade},   {432, 7, 2, 1, M::golem},
    {474, 8, 2, 2, M::rampart}, {522, 5, 1, 1, M::wisp},    {552, 5, 1, 1, M::dragon},
};

// Cards with pictures of their own, in frame order. Frames 615.. are shared
// by two heals whose elements are the same pair in either order.
constexpr CardArtRange singles[] = {
    {582, 5, 1, 1, 1, 3, M::meteor},          {587, 5, 2, 2, 1, 1, M::wave},
    {592, 6, 4, 4, 1, 1, M::tornado},         {598, 5, 3, 3, 2, 3, M::mountain},
    {603, 6, 5, 5, 1, 1, M::vortex},          {609, 6, 6, 6, 1, 1, M::halo},
    {615, 6, 2, 6, 1, 1, M::heart},           {621, 6, 5, 3, 1, 1, M::zigzag},
    {627, 6, 5, 3, 2, 2, M::turret},          {633, 4, 4, 0, 3, 1, M::pellet},
    {637, 6, 6, 4, 2, 2, M::turret},          {643, 6, 6, 2, 2, 2, M::crystal},
    {649, 6, 1, 4, 3, 1, M::booster},         {655, 19, 1, 6, 2, 2, M::phoenix, true},
    {674, 8, 2, 4, 2, 2, M::bubble},          {682, 12, 3, 1, 2, 2, M::totem},
    {694, 9, 6, 4, 1, 1, M::portal},          {703, 9, 5, 1, 2, 2, M::mirror},
    {712, 9, 5, 1, 2, 2, M::mirror, true},    {721, 8, 6, 3, 1, 1, M::prism},
    {729, 11, 4, 2, 1, 1, M::prism},          {740, 6, 6, 6, 1, 1, M::spark},
    {746, 7, 4, 0, 1, 1, M::claw},            {753, 7, 1, 0, 1, 1, M::claw},
    {760, 9, 1, 4, 1, 1, M::claw},            {769, 9, 1, 4, 1, 1, M::claw, true},
    {778, 14, 3, 0, 2, 1, M::wheel},          {792, 14, 2, 0, 2, 1, M::wheel},
    {806, 14, 6, 0, 2, 1, M::wheel},          {820, 8, 1, 4, 1, 1, M::ember, true},
    {828, 6, 1, 4, 1, 1, M::flame, true},     {834, 5, 3, 2, 1, 1, M::spark},
    {839, 8, 1, 0, 1, 1, M::hammer},          {847, 8, 2, 5, 1, 1, M::hammer},
    {855, 14, 6, 0, 1, 1, M::lance},          {869, 1, 3, 0, 2, 2, M::block},
    {870, 1, 6, 0, 2, 2, M::block},           {871, 6, 3, 6, 1, 1, M::trident},
    {877, 6, 6, 4, 1, 1, M::trident, true},
};

std::vector<CardArtRange> build_ranges() {
  std::vector<CardArtRange> out;
  // Elements are numbered from 1 while e counts from 0. For the arrow row, e = 4 gives first frame
  // 30 + 4 * 6 = 54 and element 5, with 0 for no second element.
  for (const Family& f : families)
    for (int e = 0; e < 6; ++e)
      out.push_back({f.first_frame + e * f.animation, f.animation, e + 1, 0, f.card_type, f.size, f.motif});
  for (const CardArtRange& s : singles) out.push_back(s);
  return out;
}

// One entry per frame pointing at its run, so a lookup costs nothing.
struct Index {
  // Filled before the constructor body walks it. of_frame stores positions in this list, so its
  // order must not change later.
  std::vector<CardArtRange> ranges = build_ranges();
  std::array<int, card_art_frame_count> of_frame{};
  Index() {
    // Position 0 is a real run, so -1 has to mark a frame that no run covers.
    of_frame.fill(-1);
    for (std::size_t i = 0; i < ranges.size(); ++i)
      for (int k = 0; k < ranges[i].animation; ++k) {
        const int f = ranges[i].first_frame + k;
        // If two runs overlapped, the earlier one would keep the frame. Frames beyond the sheet
        // are skipped, so a wrong table row cannot write outside the array.
        if (f >= 0 && f < card_art_frame_count && of_frame[std::size_t(f)] < 0) of_frame[std::size_t(f)] = int(i);
      }
  }
};

const Index& index() {
  static const Index idx;  // immutable once built
  return idx;
}

}  // namespace

std::span<const CardArtRange> card_art_ranges() { return index().ranges; }

const CardArtRange* card_art_range_of(int frame) {
  if (frame < 0 || frame >= card_art_frame_count) return nullptr;
  const int i = index().of_frame[std::size_t(frame)];
  return i < 0 ? nullptr : &index().ranges[std::size_t(i)];
}

}  // namespace vpet
