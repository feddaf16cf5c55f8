// The egg and the baby: the first two forms of every monster, on one sheet.
#include <cmath>
#include <numbers>
#include <vector>

#include "art/catalogue.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

namespace {

using namespace paint;

constexpr int frame_w = 32, frame_h = 32;
constexpr Pixel shell = rgb(255, 244, 218);
constexpr Pixel shell_inside = rgb(214, 188, 150);
constexpr Pixel spot = rgb(112, 206, 150);
constexpr Pixel crack_glow = rgb(255, 236, 120);
constexpr Pixel baby_body = rgb(138, 220, 172);
constexpr Pixel baby_belly = rgb(236, 250, 214);
constexpr Pixel sweat = rgb(120, 190, 255);

// The egg lives in its own coordinates: x right, y up from the point it rests
// on, so that it can rock about that point.
constexpr double egg_h = 11.6, egg_w = 8.8;
constexpr double pivot_x = 16.0, pivot_y = 30.6;

struct Pose {
  double c, s;  // cosine and sine of the lean (positive leans right)
  Pt to_screen(double lx, double ly) const {
    // Egg y points up, screen y down.
    return {pivot_x + lx * c + ly * s, pivot_y - ly * c + lx * s};
  }
  Pt to_egg(double px, double py) const {
    double dx = px - pivot_x, dy = pivot_y - py;
    return {dx * c - dy * s, dx * s + dy * c};
  }
};

Pose lean(double degrees) {
  double a = degrees * std::numbers::pi / 180.0;
  return {std::cos(a), std::sin(a)};
}

// Position inside the egg: nx across, u from -1 (bottom) to 1 (top); the
// top is narrower than the bottom, as an egg's is.
bool in_egg(Pt e, double& nx, double& u) {
  u = (e.y - egg_h) / egg_h;
  double rx = egg_w * (1.0 - 0.13 * u);
  nx = e.x / rx;
  return nx * nx + u * u <= 1.0;
}

struct Spot {
  double x, y, r;
};
constexpr Spot spots[] = {{-4.2, 15.5, 2.3}, {3.4, 18.6, 1.6}, {4.6, 8.8, 2.6}, {-5.2, 6.0, 1.5}, {0.2, 12.2, 1.2}};

// Zigzag crack lines in egg coordinates, more of them at each crack level.
const std::vector<std::vector<Pt>>& crack_paths() {
  static const std::vector<std::vector<Pt>> paths = {
      {{0.6, 22.6}, {-0.4, 19.6}, {1.6, 17.6}},
      {{1.6, 17.6}, {-0.2, 15.6}, {2.8, 13.6}},
      {{-0.2, 15.6}, {-3.0, 13.4}, {-5.0, 15.4}, {-8.2, 12.8}},
      {{2.8, 13.6}, {5.0, 15.6}, {8.6, 12.4}},
      {{-3.0, 13.4}, {-3.6, 10.8}, {-1.8, 9.6}, {-5.0, 15.4}, {-5.8, 18.4}, {5.0, 15.6}, {6.0, 18.8}},
  };
  return paths;
}

void paint_egg(Image& img, double lean_deg, int cracks) {
  const Pose pose = lean(lean_deg);
  // Light comes from the upper left of the screen whatever the lean.
  const double lx = -0.5, ly = -0.55, lz = 0.67;
  for (int y = 0; y < frame_h; ++y)
    for (int x = 0; x < frame_w; ++x) {
      Pt e = pose.to_egg(x + 0.5, y + 0.5);
      double nx, u;
      if (!in_egg(e, nx, u)) continue;
      Pixel base = shell;
      for (const Spot& s : spots)
        if ((e.x - s.x) * (e.x - s.x) + (e.y - s.y) * (e.y - s.y) <= s.r * s.r) base = spot;
      double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - u * u));
      double sx = nx * pose.c - u * pose.s, sy = -(u * pose.c + nx * pose.s);
      double l = std::clamp(sx * lx + sy * ly + nz * lz, 0.0, 1.0);
      img.set(x, y, lit_tone(base, l, x, y));
    }
  outline(img);
  const auto& paths = crack_paths();
  for (int c = 0; c < cracks && c < int(paths.size()); ++c) {
    const auto& p = paths[std::size_t(c)];
    for (std::size_t i = 1; i < p.size(); ++i) {
      Pt a = pose.to_screen(p[i - 1].x, p[i - 1].y), b = pose.to_screen(p[i].x, p[i].y);
      // The light of the hatchling shines through just below each crack.
      line(img, int(a.x), int(a.y) + 1, int(b.x), int(b.y) + 1, cracks >= 4 ? crack_glow : shell_inside);
      line(img, int(a.x), int(a.y), int(b.x), int(b.y), pal::ink);
    }
  }
  if (cracks >= 5) {
    // Chips of shell spring off just before it breaks.
    Image chips(frame_w, frame_h);
    for (auto [x, y] : {std::pair{9, 5}, {23, 4}, {25, 9}, {6, 11}}) {
      chips.set(x, y, shell);
      chips.set(x + 1, y, shell);
      chips.set(x, y + 1, shell);
    }
    outline(chips);
    blit(img, chips, 0, 0);
  }
}

// What is left once the baby is out: the lower shell with a jagged rim and
// two pieces of the top on the floor.
void paint_broken_shell(Image& img) {
  const Pose pose = lean(0);
  auto rim = [](double x) {
    double t = std::fmod(x + 20.0, 4.0) / 4.0;
    return 11.2 + 2.6 * (t < 0.5 ? t * 2 : 2 - t * 2);
  };
  for (int y = 0; y < frame_h; ++y)
    for (int x = 0; x < frame_w; ++x) {
      Pt e = pose.to_egg(x + 0.5, y + 0.5);
      double nx, u;
      if (!in_egg(e, nx, u) || e.y > rim(e.x)) continue;
      double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - u * u));
      double l = std::clamp(-0.5 * nx + 0.55 * u + 0.67 * nz, 0.0, 1.0);
      img.set(x, y, lit_tone(shell, l, x, y));
    }
  // The dark inside of the shell shows through its opening.
  fill_ellipse(img, 16, pivot_y - 12.2, 7.6, 1.8, shell_inside);
  for (auto [cx, lean_deg] : {std::pair{4.5, -35.0}, {27.0, 40.0}}) {
    Image piece(frame_w, frame_h);
    std::vector<Pt> shard;
    double c = std::cos(lean_deg * std::numbers::pi / 180.0), s = std::sin(lean_deg * std::numbers::pi / 180.0);
    for (auto [px, py] : {std::pair{-3.2, 0.0}, {3.2, 0.0}, {2.2, -2.4}, {1.0, -1.4}, {0.0, -3.0}, {-1.2, -1.6}, {-2.4, -2.6}})
      shard.push_back({cx + px * c - py * s, 29.0 + px * s + py * c});
    fill_polygon(piece, shard, shell);
    outline(piece);
    blit(img, piece, 0, 0);
  }
  outline(img);
}

enum class Face { stand, step, mouth_open, hurt, eyes_closed };

void paint_baby(Image& img, Face face) {
  double cy = 22.6, rx = 9.6, ry = 7.7, foot_l = 29.4, foot_r = 29.4;
  if (face == Face::step) cy = 21.8, rx = 9.2, ry = 8.0, foot_l = 28.2;
  if (face == Face::hurt) cy = 23.2, rx = 10.0, ry = 7.1;
  const int dy = int(std::lround(cy - 22.6));
  fill_ellipse(img, 11.5, foot_l, 2.6, 1.3, shade(baby_body, -0.3));
  fill_ellipse(img, 20.5, foot_r, 2.6, 1.3, shade(baby_body, -0.3));
  fill_ellipse_lit(img, 16, cy, rx, ry, baby_body);
  fill_ellipse(img, 16, cy + 3.4, 5.0, 3.2, baby_belly);
  // A sprout on its head: every monster starts out as a little bud.
  draw_rows(img, 12, 10 + dy,
            {
                "hh.....gg",
                "hhh...ggg",
                ".hhh.ggg.",
                "..hhGgg..",
                "....G....",
            },
            {{'h', pal::green_light}, {'g', pal::green}, {'G', pal::green_dark}});
  outline(img);

  const int ey = 19 + dy;
  const Key ink{'k', pal::ink}, white{'w', pal::white}, red{'r', pal::red}, pink{'p', pal::pink};
  switch (face) {
    case Face::hurt:
      draw_rows(img, 11, ey, {"k...", ".kk.", "k..."}, {ink});
      draw_rows(img, 18, ey, {"...k", ".kk.", "...k"}, {ink});
      draw_rows(img, 13, ey + 5, {".k.k.k", "k.k.k."}, {ink});
      draw_rows(img, 24, ey - 7, {".b.", "bbb", "bwb", ".b."}, {{'b', sweat}, white});
      break;
    case Face::eyes_closed:
      draw_rows(img, 11, ey + 1, {"k..k", ".kk."}, {ink});
      draw_rows(img, 18, ey + 1, {"k..k", ".kk."}, {ink});
      draw_rows(img, 15, ey + 5, {"kk"}, {ink});
      break;
    default:
      draw_rows(img, 11, ey, {"wk.", "kk.", "kk."}, {ink, white});
      draw_rows(img, 19, ey, {"wk.", "kk.", "kk."}, {ink, white});
      if (face == Face::mouth_open)
        draw_rows(img, 14, ey + 4, {"kkkk", "krrk", "kppk", ".kk."}, {ink, red, pink});
      else
        draw_rows(img, 14, ey + 4, {"k..k", ".kk."}, {ink});
      break;
  }
  draw_rows(img, 8, ey + 3, {"pp"}, {{'p', with_alpha(pal::pink, 190)}});
  draw_rows(img, 22, ey + 3, {"pp"}, {{'p', with_alpha(pal::pink, 190)}});
}

void paint_frame(Image& img, int frame) {
  // Frame 0 stands, frame 1 leans: the scene rocks between them. Frames 2..6
  // wobble harder as the cracks spread.
  static constexpr double leans[7] = {0, 9, -5, 5, -7, 7, 0};
  if (frame <= 6) return paint_egg(img, leans[frame], frame <= 1 ? 0 : frame - 1);
  if (frame == 7) return paint_broken_shell(img);
  paint_baby(img, Face(frame - 8));
}

}  // namespace

void add_egg_baby_sheet(ArtCatalogue& art) {
  SheetInfo info = sheet_info_full("spr_mon_egg_baby", 13, frame_w, frame_h, frame_w / 2, frame_h);
  // Hit tests use the body, not the empty air above the egg.
  info.bbox_left = 6;
  info.bbox_right = 25;
  info.bbox_top = 6;
  art.add_sheet(spr_mon_egg_baby, info, paint_frame);
}

}  // namespace vpet
