#pragma once
#include <string_view>
#include <initializer_list>
#include <vector>

#include "art/monster_plan.h"
#include "art/paint.h"

// The pieces a creature is assembled from, painted one layer at a time by
// monster_paint.cpp. Coordinates are frame pixels, y down; creatures look
// to the left (the scene mirrors them to look right).
namespace vpet::monster {

struct Oval {
  double x = 0, y = 0, rx = 1, ry = 1;
  double top() const { return y - ry; }
  double bottom() const { return y + ry; }
  // The point of the rim at `deg` degrees from straight up, clockwise.
  paint::Pt rim(double deg) const;
};

struct Leg {
  paint::Pt hip, foot;
  double width = 2;
  bool far = false;  // behind the body, darker
  Oval toe;          // the paw or foot at its end
};

// Where everything sits for one pose.
struct Rig {
  double z = 1;   // size of the stage: parts scale with it
  double fz = 1;  // size of ears and horns, which grow slower than the body
  Oval body, head;
  bool head_is_body = true;
  std::vector<Leg> legs;
  std::vector<Oval> feet;  // blobs' little feet
  paint::Pt shoulder_l, shoulder_r, hand_l, hand_r;
  paint::Pt tail_root;
  double tail_len = 5;
  paint::Pt wing_root;
  double wing_size = 5;
  Oval muzzle;
  double face_dx = 0;  // the face looks a little to the left
  double eye_gap = 3;
  double eye_y = 0;
  double mouth_y = 0;
  double tail_swing = 0;  // step pose: the tail sways
};

// Paints `rows` (the icon key letters k ink, w white, r red, p pink, y gold,
// o orange, g the plan's eye colour) centred on (cx, cy).
void put_rows(Image& img, double cx, double cy, std::initializer_list<std::string_view> rows, Pixel eye = paint::pal::ink);

// Parts, each drawn into its own layer by the caller.
void paint_flame(Image& img, double x, double base_y, double w, double h, double lean, Pixel outer, Pixel inner);
void paint_top_behind(Image& img, const Plan& p, const Rig& r);  // ears, fins, crests, flames
void paint_top_front(Image& img, const Plan& p, const Rig& r);   // horns, antennae, sprouts
bool top_is_behind(Top t);
void paint_tail(Image& img, const Plan& p, const Rig& r);
void paint_wing(Image& img, const Plan& p, const Rig& r, bool far);
void paint_spikes(Image& img, const Plan& p, const Rig& r);
void paint_wisps(Image& img, const Plan& p, const Rig& r);
void paint_gem(Image& img, const Plan& p, const Rig& r);
// The last stages' features.
void paint_mane(Image& img, const Plan& p, const Rig& r);    // behind the head
void paint_armour(Image& img, const Plan& p, const Rig& r);  // over the body
void paint_pauldron(Image& img, const Plan& p, const Rig& r);  // over the near arm, standing creatures
void paint_crown(Image& img, const Plan& p, const Rig& r);   // on the brow
// A glow round the painted creature, under it, and motes that drift in it
// from pose to pose; kept one pixel off the frame's edges and off the floor.
void paint_aura(Image& img, const Plan& p, int pose);
// Markings over the body layer, only where it is already painted.
void paint_pattern(Image& layer, const Plan& p, const Oval& on, bool is_head, const Rig& r);

void paint_face(Image& img, const Plan& p, const Rig& r, Pose pose);

}  // namespace vpet::monster
