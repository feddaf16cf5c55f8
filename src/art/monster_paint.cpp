/*
 * Lays out a creature from its Plan as a Rig of ovals and points, then paints it back to front on
 * an image whose y runs downwards. base_rig places the parts, rig_for moves them for a pose and
 * has scale_rig apply a Fit, and paint_rig hands the result to the part painters. creature_fit
 * runs the same path on a larger frame to settle the scale. A Fit is therefore found first, for
 * the frame size it will be painted at, and then shared by the poses so that the creature keeps
 * its size between them.
 */
#include "art/monster_paint.h"

#include <algorithm>
#include <cmath>

#include "art/monster_parts.h"
#include "art/paint.h"

namespace vpet::monster {

using namespace paint;

namespace {

// Each part is painted on a layer of its own and outlined before it is laid
// over what is already there, so overlapping parts keep an ink line between
// them, as hand-drawn sprites do.
class Composer {
 public:
  // Holds a reference, so the canvas has to outlive the composer.
  explicit Composer(Image& canvas) : canvas_(canvas) {}
  template <class Draw>
  void part(Draw draw, bool shaded = false) {
    // The layer has the canvas's own size, so painters draw in canvas coordinates and the blit
    // needs no offset. Shading comes before the outline, so the ink is not there yet to be tinted.
    Image layer(canvas_.w, canvas_.h);
    draw(layer);
    if (shaded) shade_top_left(layer, 0.3, 0.22);
    outline(layer);
    blit(canvas_, layer, 0, 0);
  }

 private:
  Image& canvas_;
};

// Gives the scale z that base_rig multiplies most lengths by. Clamping keeps the table index in
// range for stages outside 0 to 6.
double stage_size(int stage) {
  static constexpr double z[7] = {1, 1, 1.0, 1.15, 1.32, 1.8, 2.05};
  return z[std::clamp(stage, 0, 6)];
}

// Estimates for fit_of how far a top rises above the head. The flame, for instance, starts 2.5 z
// below the head's top and is 6.5 z high, so it rises 4 z where 5 z is allowed.
double top_height(Top t, double z) {
  switch (t) {
    case Top::none: return 0;
    case Top::flame: return 5.0 * z;
    case Top::long_ears: return 7.0 * z;
    case Top::horn:
    case Top::antennae: return 5.4 * z;
    default: return 4.4 * z;
  }
}

Rig base_rig(const Plan& p, int W, int H) {
  Rig r;
  r.z = stage_size(p.stage);
  // Head ornaments grow at about half the body's rate: at z 2.05, fz is 1 + 0.55 * 1.05, about
  // 1.58.
  r.fz = 1 + 0.55 * (r.z - 1);
  const double z = r.z, F = H, cx = W / 2.0;
  switch (p.body) {
    case Body::blob: {
      // Feet lift the body by 1.8 z but stand 3 z high, so their tops overlap the body and no gap
      // shows between them.
      const double rx = 8.4 * p.width * z, ry = 7.2 * p.height * z, foot = p.feet ? 1.8 * z : 0;
      r.body = {cx, F - foot - ry, rx, ry};
      if (p.feet)
        for (double side : {-1.0, 1.0}) r.feet.push_back({cx + side * rx * 0.45, F - 1.5 * z, 2.7 * z, 1.5 * z});
      r.shoulder_l = {cx - rx * 0.9, r.body.y + ry * 0.2};
      r.shoulder_r = {cx + rx * 0.9, r.body.y + ry * 0.2};
      r.hand_l = {r.shoulder_l.x - 1.6 * z, r.shoulder_l.y + 1.4 * z};
      r.hand_r = {r.shoulder_r.x + 1.6 * z, r.shoulder_r.y + 1.4 * z};
      r.tail_root = {cx + rx * 0.85, r.body.y + ry * 0.35};
      r.tail_len = 5 * z;
      r.wing_root = {cx + rx * 0.3, r.body.y - ry * 0.45};
      r.wing_size = 5.5 * z;
      break;
    }
    case Body::biped: {
      // Leg length follows the stage directly, not z: with legs at 1 it is 1.8 at stage 3 and 4.5
      // at stage 6.
      const double L = (1.8 + 0.9 * (p.stage - 3)) * p.legs;
      Oval t{cx + 0.5, 0, 5.8 * z * p.width, 5.2 * z * p.height};
      // Lets 0.3 of the body's ry hang below the top of the legs. The hips, at 0.55 ry, then lie
      // inside the body, which hides the leg ends.
      t.y = F - 1.3 * z - L - t.ry * 0.7;
      const double hr = 6.0 * p.head * (0.55 + 0.45 * z);
      r.body = t;
      r.head = {cx - 0.8, t.y - t.ry * 0.8 - hr * 0.62, hr, hr * 0.9};
      r.head_is_body = false;
      for (double side : {-1.0, 1.0}) {
        Leg l;
        l.hip = {t.x + side * t.rx * 0.45, t.y + t.ry * 0.55};
        l.foot = {l.hip.x + side * 0.3 - 0.4, F - 1.2 * z};
        l.width = 3.0 * z * 0.85;
        l.toe = {l.foot.x - 0.8, F - 1.2 * z, 2.4 * z, 1.3 * z};
        r.legs.push_back(l);
      }
      r.shoulder_l = {t.x - t.rx * 0.8, t.y - t.ry * 0.3};
      r.shoulder_r = {t.x + t.rx * 0.8, t.y - t.ry * 0.3};
      r.hand_l = {r.shoulder_l.x - 1.0 * z, r.shoulder_l.y + 3.0 * z};
      r.hand_r = {r.shoulder_r.x + 1.0 * z, r.shoulder_r.y + 3.0 * z};
      r.tail_root = {t.x + t.rx * 0.75, t.y + t.ry * 0.45};
      r.tail_len = 6 * z;
      r.wing_root = {t.x + t.rx * 0.25, t.y - t.ry * 0.55};
      r.wing_size = 7 * z;
      break;
    }
    case Body::quadruped: {
      const double L = (2.4 + 0.9 * (p.stage - 3)) * p.legs;
      Oval t{0, 0, 7.6 * z * p.width, 5.6 * z * p.height};
      t.x = cx + t.rx * 0.18;
      t.y = F - 1.0 * z - L - t.ry * 0.55;
      const double hr = 6.4 * p.head * (0.6 + 0.4 * z);
      r.body = t;
      r.head = {t.x - t.rx * 0.8, t.y - t.ry * 0.75 - hr * 0.4, hr, hr * 0.92};
      r.head_is_body = false;
      // Near front, near back, then the far pair, a little to the right.
      for (int i = 0; i < 4; ++i) {
        const bool far = i >= 2;
        const double side = (i % 2) ? 0.6 : -0.58;
        Leg l;
        // rig_for lifts legs[0] for a step and paint_rig uses `far` to choose which side of the
        // body a leg is painted on, so both the order and this flag matter.
        l.far = far;
        l.hip = {t.x + side * t.rx + (far ? 2.4 * z : 0), t.y + t.ry * 0.35};
        l.foot = {l.hip.x - 0.3, F - 1.0 * z};
        l.width = 2.7 * z * 0.8;
        l.toe = {l.foot.x - 0.6, F - 1.1 * z, 2.0 * z, 1.15 * z};
        r.legs.push_back(l);
      }
      r.tail_root = {t.x + t.rx * 0.88, t.y - t.ry * 0.25};
      r.tail_len = 5.5 * z;
      r.wing_root = {t.x, t.y - t.ry * 0.7};
      r.wing_size = 7.5 * z;
      break;
    }
    case Body::floater: {
      const double rx = 7.8 * z * p.width, ry = 6.8 * z * p.height;
      r.body = {cx, F - 2.5 * z - ry, rx, ry};
      r.shoulder_l = {cx - rx * 0.95, r.body.y + ry * 0.15};
      r.shoulder_r = {cx + rx * 0.95, r.body.y + ry * 0.15};
      r.hand_l = {r.shoulder_l.x - 2.0 * z, r.shoulder_l.y + 1.5 * z};
      r.hand_r = {r.shoulder_r.x + 2.0 * z, r.shoulder_r.y + 1.5 * z};
      r.tail_root = {cx + rx * 0.5, r.body.y + ry * 0.7};
      r.tail_len = 6 * z;
      r.wing_root = {cx + rx * 0.3, r.body.y - ry * 0.5};
      r.wing_size = 6.5 * z;
      break;
    }
  }
  // Bodies without a head of their own wear the face on the body. Copying the oval lets the face,
  // top and mane code read r.head for all of them.
  if (r.head_is_body) r.head = r.body;
  // The last stage spreads wings wide enough to show past its body.
  if (p.stage == 6) r.wing_size *= 1.35;
  const Oval& h = r.head;
  if (p.body == Body::quadruped) {
    r.face_dx = -h.rx * 0.3;
    r.eye_gap = std::max(2.5, h.rx * 0.36);
    r.eye_y = h.y - h.ry * 0.12;
    r.muzzle = {h.x - h.rx * 0.5, h.y + h.ry * 0.38, h.rx * 0.55, h.ry * 0.4};
  } else {
    r.face_dx = -h.rx * 0.16;
    r.eye_gap = std::max(2.5, h.rx * (r.head_is_body ? 0.36 : 0.38));
    r.eye_y = h.y - h.ry * (r.head_is_body ? 0.12 : 0.05);
    r.muzzle = {h.x + r.face_dx, h.y + h.ry * 0.45, h.rx * 0.45, h.ry * 0.32};
  }
  r.mouth_y = p.muzzle ? r.muzzle.y : r.head_is_body ? r.eye_y + 3.4 * z : h.y + h.ry * 0.45;
  return r;
}

// Everything but the feet moves with the body.
void move_body(Rig& r, double dx, double dy) {
  for (Oval* o : {&r.body, &r.head, &r.muzzle}) o->x += dx, o->y += dy;
  for (paint::Pt* q : {&r.shoulder_l, &r.shoulder_r, &r.hand_l, &r.hand_r, &r.tail_root, &r.wing_root}) q->x += dx, q->y += dy;
  for (Leg& l : r.legs) l.hip.x += dx, l.hip.y += dy;
  // There is no eye x to move: paint_face works it out from head.x, which has already been
  // shifted.
  r.eye_y += dy;
  r.mouth_y += dy;
}

void move_head(Rig& r, double dy) {
  if (r.head_is_body) return;
  r.head.y += dy;
  r.muzzle.y += dy;
  r.eye_y += dy;
  r.mouth_y += dy;
}

// Scales the whole rig about the bottom middle so the tallest and widest
// parts stay inside the frame.
void scale_rig(Rig& r, double s, double dx, double cx, double F) {
  // The shift is applied before the scale, and the bottom edge F stays fixed so the feet keep to
  // the ground. With F 32 and s 0.9, a point at y 12 moves to 32 - 20 * 0.9 = 14.
  auto px = [&](double x) { return cx + (x + dx - cx) * s; };
  auto py = [&](double y) { return F - (F - y) * s; };
  auto oval = [&](Oval& o) { o = {px(o.x), py(o.y), o.rx * s, o.ry * s}; };
  auto pt = [&](paint::Pt& q) { q = {px(q.x), py(q.y)}; };
  oval(r.body), oval(r.head), oval(r.muzzle);
  for (Oval& f : r.feet) oval(f);
  for (Leg& l : r.legs) pt(l.hip), pt(l.foot), oval(l.toe), l.width *= s;
  for (paint::Pt* q : {&r.shoulder_l, &r.shoulder_r, &r.hand_l, &r.hand_r, &r.tail_root, &r.wing_root}) pt(*q);
  // These are lengths and offsets, so they take the scale without the shift. The gap stops at 2
  // because the eyes are sprites of fixed size: two eyes four pixels wide then start at least four
  // columns apart and do not overlap.
  r.z *= s, r.fz *= s, r.tail_len *= s, r.wing_size *= s, r.face_dx *= s, r.eye_gap = std::max(2.0, r.eye_gap * s);
  r.eye_y = py(r.eye_y), r.mouth_y = py(r.mouth_y);
}

Fit fit_of(const Plan& p, const Rig& r, int W, int H) {
  const double cx = W / 2.0, F = H;
  const double main_l = std::min(r.body.x - r.body.rx, r.head.x - r.head.rx);
  const double main_r = std::max(r.body.x + r.body.rx, r.head.x + r.head.rx);
  Fit f;
  // Centres the body and head alone. Tail and wings are left out, or a long tail would push the
  // creature off the middle.
  f.dx = cx - (main_l + main_r) / 2;
  double left = main_l, right = main_r, top = std::min(r.body.top(), r.head.top() - top_height(p.top, r.fz));
  if (p.tail != Tail::none) right = std::max(right, r.tail_root.x + r.tail_len * 1.05 + 3 * r.z);
  if (p.tail != Tail::none) top = std::min(top, r.tail_root.y - r.tail_len * 1.2 - 2 * r.z);
  if (p.wings != Wings::none) {
    right = std::max(right, r.wing_root.x + r.wing_size * 1.3);
    left = std::min(left, r.wing_root.x - 1.5 * r.z - r.wing_size * 1.05);
    top = std::min(top, r.wing_root.y - r.wing_size * 1.18);
  }
  if (p.back_spikes) top = std::min(top, r.body.top() - 3.5 * r.z);
  left += f.dx, right += f.dx;
  double s = 1;
  // Keeps one pixel free at the top and sides, the tightest limit winning. In a frame 32 wide, a
  // part reaching 20 to the right of the middle gives s = 15 / 20 = 0.75.
  if (F - top > F - 1) s = std::min(s, (F - 1) / (F - top));
  if (cx - left > cx - 1) s = std::min(s, (cx - 1) / (cx - left));
  if (right - cx > W - 1 - cx) s = std::min(s, (W - 1 - cx) / (right - cx));
  f.s = s;
  return f;
}

// The rig of a pose in a W by H frame, scaled by `fit`.
Rig rig_for(const Plan& p, int W, int H, Pose pose, const Fit& fit) {
  // Pose offsets are added to the unscaled rig, so they shrink along with the creature in
  // scale_rig below.
  Rig r = base_rig(p, W, H);
  const double z = r.z;
  switch (pose) {
    case Pose::stand: break;
    case Pose::step:
      if (p.body == Body::floater) {
        move_body(r, 0, -1.5);
        r.tail_swing = 1.5 * z;
      } else {
        move_body(r, 0, -1);
        if (!r.legs.empty()) {
          Leg& l = r.legs[0];
          l.foot.x -= 1.0, l.foot.y -= 1.6;
          l.toe.x -= 1.0, l.toe.y -= 1.6;
        }
        if (!r.feet.empty()) r.feet[0].y -= 1.5;
        r.tail_swing = -1.0 * z;
      }
      break;
    case Pose::mouth_open: move_head(r, -0.6); break;
    case Pose::hurt:
      move_body(r, 0, 0.9);
      r.body.ry -= 0.5, r.body.rx += 0.4;
      // The copy has to follow the squash, or the crown and face would be placed on the old
      // outline. move_head then does nothing for such a body, while a separate head sinks 0.9 +
      // 0.8 = 1.7 in all.
      if (r.head_is_body) r.head = r.body;
      move_head(r, 0.8);
      break;
    case Pose::eyes_closed: move_head(r, 0.4); break;
  }
  scale_rig(r, fit.s, fit.dx, W / 2.0, H);
  return r;
}

void paint_leg(Image& img, const Plan& p, const Leg& l) {
  const Pixel c = l.far ? p.deep : p.body_colour;
  thick_line(img, l.hip.x, l.hip.y, l.foot.x, l.foot.y, l.width, c);
  fill_ellipse(img, l.toe.x, l.toe.y, l.toe.rx, l.toe.ry, c);
  if (p.claws) {
    // Two pale claws at the front of the foot.
    const int x = int(std::floor(l.toe.x - l.toe.rx)), y = int(std::floor(l.toe.y + l.toe.ry - 0.5));
    const Pixel claw = l.far ? pal::grey_light : pal::cream;
    img.set(x, y, claw);
    img.set(x + 2, y, claw);
  }
}

void paint_arms(Image& img, const Plan& p, const Rig& r) {
  const double w = std::max(2.0, 2.8 * r.z * 0.85);
  if (p.body == Body::floater) {
    // Floaters wave little fins.
    for (auto [s, h] : {std::pair{r.shoulder_l, r.hand_l}, {r.shoulder_r, r.hand_r}})
      fill_ellipse(img, (s.x + h.x) / 2, (s.y + h.y) / 2, 2.0 * r.z, 1.4 * r.z, p.accent);
    return;
  }
  if (p.body == Body::blob) {
    fill_ellipse(img, r.hand_l.x + 0.6, r.hand_l.y - 0.4, 1.6 * r.z, 1.4 * r.z, p.body_colour);
    fill_ellipse(img, r.hand_r.x - 0.6, r.hand_r.y - 0.4, 1.6 * r.z, 1.4 * r.z, p.body_colour);
    return;
  }
  thick_line(img, r.shoulder_l.x, r.shoulder_l.y, r.hand_l.x, r.hand_l.y, w, p.body_colour);
  thick_line(img, r.shoulder_r.x, r.shoulder_r.y, r.hand_r.x, r.hand_r.y, w, p.body_colour);
}

void paint_oval_part(Image& img, const Plan& p, const Rig& r, const Oval& o, bool is_head) {
  fill_ellipse_lit(img, o.x, o.y, o.rx, o.ry, p.body_colour);
  // Marks go on after the lit fill, whose tones they are matched to, and before the muzzle, which
  // then covers them.
  paint_pattern(img, p, o, is_head, r);
  if (is_head && p.muzzle && !r.head_is_body) fill_ellipse_lit(img, r.muzzle.x, r.muzzle.y, r.muzzle.rx, r.muzzle.ry, p.belly);
}

void paint_rig(Image& img, const Plan& p, const Rig& r, Pose pose) {
  Composer c(img);
  if (p.wings != Wings::none) {
    c.part([&](Image& l) { paint_wing(l, p, r, true); }, true);
    c.part([&](Image& l) { paint_wing(l, p, r, false); }, true);
  }
  if (p.tail != Tail::none) c.part([&](Image& l) { paint_tail(l, p, r); }, true);
  if (p.back_spikes) c.part([&](Image& l) { paint_spikes(l, p, r); }, true);
  for (const Leg& leg : r.legs)
    if (leg.far) c.part([&](Image& l) { paint_leg(l, p, leg); }, true);
  if (p.wisps > 0) c.part([&](Image& l) { paint_wisps(l, p, r); }, true);
  if (p.mane && r.head_is_body) c.part([&](Image& l) { paint_mane(l, p, r); }, true);
  if (r.head_is_body && top_is_behind(p.top)) c.part([&](Image& l) { paint_top_behind(l, p, r); }, true);
  if (!r.feet.empty())
    c.part([&](Image& l) {
      for (const Oval& f : r.feet) fill_ellipse(l, f.x, f.y, f.rx, f.ry, p.deep);
    }, true);
  if (p.body == Body::biped)
    for (const Leg& leg : r.legs) c.part([&](Image& l) { paint_leg(l, p, leg); }, true);
  // Everything painted so far is partly hidden by the body, including the roots of tail, wings and
  // spikes. Near legs of a quadruped, armour and arms follow, so they lie in front of it.
  c.part([&](Image& l) { paint_oval_part(l, p, r, r.body, false); });
  if (p.armour) c.part([&](Image& l) { paint_armour(l, p, r); }, true);
  if (p.body == Body::quadruped)
    for (const Leg& leg : r.legs)
      if (!leg.far) c.part([&](Image& l) { paint_leg(l, p, leg); }, true);
  if (p.arms) c.part([&](Image& l) { paint_arms(l, p, r); }, true);
  if (p.armour) c.part([&](Image& l) { paint_pauldron(l, p, r); }, true);
  // A separate head comes after the body, so its mane and rear tops wait until now: they cover the
  // body but stay behind the head.
  if (!r.head_is_body) {
    if (p.mane) c.part([&](Image& l) { paint_mane(l, p, r); }, true);
    if (top_is_behind(p.top)) c.part([&](Image& l) { paint_top_behind(l, p, r); }, true);
    c.part([&](Image& l) { paint_oval_part(l, p, r, r.head, true); });
  }
  // The gem and the face are painted straight onto the image because their pixel rows bring their
  // own ink. The face comes last so that nothing covers it.
  if (p.gem) paint_gem(img, p, r);
  if (!top_is_behind(p.top) && p.top != Top::none) c.part([&](Image& l) { paint_top_front(l, p, r); }, true);
  if (p.crown) c.part([&](Image& l) { paint_crown(l, p, r); }, true);
  paint_face(img, p, r, pose);
}

// The rig's parts only roughly know how far they reach, so the scale is
// settled by painting: the widest poses are painted at the estimated scale
// on a frame with room to spare, and the creature is shrunk by what they
// overran, with a pixel or two kept free for the other poses.
}  // namespace

Fit creature_fit(const Plan& p, int W, int H) {
  Fit fit = fit_of(p, base_rig(p, W, H), W, H);
  // Room is added at the sides and top but not below, since the feet stay on the bottom edge. Body
  // sizes do not depend on the frame, and dx is relative to the middle, so the fit found for W by
  // H holds here too.
  constexpr int pad = 16;
  const int Wp = W + 2 * pad, Hp = H + pad;
  // Standing, stepping (the tail and wisps sway) and hurt (the body
  // widens) reach the farthest.
  Image probe(Wp, Hp);
  // The poses are painted over one another without clearing, so the bounds below are those of all
  // three together.
  for (Pose pose : {Pose::stand, Pose::step, Pose::hurt}) paint_rig(probe, p, rig_for(p, Wp, Hp, pose, fit), pose);
  int left = Wp, right = -1, top = Hp;
  for (int y = 0; y < Hp; ++y)
    for (int x = 0; x < Wp; ++x)
      if (alpha_of(probe.at(x, y)) > 0) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y);
  // Nothing was painted, so there is nothing to measure and the estimate stands.
  if (right < 0) return fit;
  const double cx = Wp / 2.0;
  const double up = Hp - top, to_left = cx - left, to_right = right + 1 - cx;
  // The last stages fill their frames: the grown creature is the grand one.
  const double room_up = p.stage >= 5 ? H - 1.5 : H - 2.5, room_side = W / 2.0 - (p.stage >= 5 ? 1.5 : 2.0);
  // The 1.0 means this can shrink but not enlarge. At stage 3 in a 32 by 32 frame the room is 29.5
  // up and 14 to a side; a creature reaching 31 up and 16 left gets 14 / 16 = 0.875. That
  // multiplies fit.s because the probe was already painted at fit.s.
  const double shrink = std::min({1.0, room_up / up, room_side / to_left, room_side / to_right});
  fit.s *= shrink;
  return fit;
}


// Stages other than 4, 5 and 6, out of range ones included, get the 32 by 32 frame.
FrameSize stage_frame_size(int stage) {
  switch (stage) {
    case 4: return {40, 34};
    case 5: return {44, 34};
    case 6: return {48, 34};
    default: return {32, 32};
  }
}

void paint_creature(Image& img, const Plan& p, Pose pose, const Fit& fit) {
  // The fit must have been found for this image's size, since the rig is rebuilt from it. The aura
  // comes afterwards because it grows from the pixels already painted.
  paint_rig(img, p, rig_for(p, img.w, img.h, pose, fit), pose);
  if (p.aura) paint_aura(img, p, int(pose));
}

// Finds the fit anew on each call, which costs three probe paintings on top of the real one.
void paint_creature(Image& img, const Plan& p, Pose pose) { paint_creature(img, p, pose, creature_fit(p, img.w, img.h)); }

}  // namespace vpet::monster
