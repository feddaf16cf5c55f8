// The bursts of the battle field: the one a projectile leaves when it is hit
// or destroyed (painted in whites and greys, for the battle tints it with
// the card's element), the clash burst over a strong loser and the large
// burst of a strong tie. Each plays once: a flash, a ring that spreads and
// breaks up, sparks flung outwards, a last wisp of smoke. They are painted
// with the chunky pixels of the flying card art, which the battle draws
// three times as large.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/catalogue.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

namespace {

using namespace paint;

constexpr double two_pi = 2.0 * std::numbers::pi;

// Frame counts: the battle plays them at its own speed and removes the
// burst after the last.
constexpr int bullet_burst_frames = 8;
constexpr int clash_burst_frames = 8;
constexpr int large_burst_frames = 10;

// Ease-out progress of a frame: fast at first, slowing as it spreads.
double spread(double t) { return 1 - (1 - t) * (1 - t); }

// A spiky star of `points` long rays and as many short ones between them.
std::vector<Pt> spiky_star(double cx, double cy, double r_long, double r_short, double r_in, int points,
                           double turn) {
  std::vector<Pt> pts;
  const int n = 4 * points;
  for (int i = 0; i < n; ++i) {
    const double a = two_pi * (turn + double(i) / n);
    const double r = i % 4 == 0 ? r_long : i % 4 == 2 ? r_short : r_in;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

// A ring between r_in and r_out, broken up by ordered dither to `coverage`.
void ring(Image& img, double cx, double cy, double r_in, double r_out, Pixel c, double coverage = 1) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d < r_in || d >= r_out) continue;
      if (coverage < 1 && !dither_on(x, y, coverage)) continue;
      blend(img, x, y, c);
    }
}

// Small square sparks on a circle, those flung forward (to the right, the
// way a projectile flies before the battle mirrors it) farther out.
void sparks(Image& img, double cx, double cy, double r, int count, double turn, int size, Pixel c,
            double forward = 1) {
  for (int i = 0; i < count; ++i) {
    const double a = two_pi * (turn + double(i) / count);
    const double reach = r * (1 + (forward - 1) * std::max(0.0, std::cos(a)));
    // Kept inside the frame, so that no spark is cut in half.
    const int x = std::clamp(int(std::floor(cx + reach * std::cos(a) - size / 2.0)), 0, img.w - size);
    const int y = std::clamp(int(std::floor(cy + reach * std::sin(a) - size / 2.0)), 0, img.h - size);
    fill_rect(img, x, y, size, size, c);
  }
}

// --- The projectile's burst: 20 art pixels across, in whites and greys ---------------

void paint_bullet_burst(Image& img, int frame) {
  Image a(20, 20);
  const double c = 10, t = double(frame) / bullet_burst_frames;
  const Pixel core = pal::white, light = rgb(230, 230, 234), mid = rgb(176, 176, 184);
  const int fade = frame < 5 ? 255 : 255 - 40 * (frame - 4);
  if (frame == 0) {
    fill_circle(a, c, c, 3.1, core);
    sparks(a, c, c, 5.5, 4, 0.125, 1, light);
  } else {
    // The ring drifts a little the way the projectile flew.
    const double rx = c + 1.0 * t;
    const double outer = 3.6 + 5.2 * spread(t);
    const double width = std::max(1.0, 4.2 * (1 - t));
    const double coverage = frame < 5 ? 1 : 1.0 - 0.18 * (frame - 4);
    ring(a, rx, c, outer - width, outer, with_alpha(mid, fade), coverage);
    ring(a, rx, c, outer - width, outer - width / 2, with_alpha(light, fade), coverage);
    if (frame < 4) fill_circle(a, rx, c, 3.8 * (1 - t * 2.2) + 0.7, core);
    if (frame < 7)
      sparks(a, rx, c, outer + 0.5 + t, 6, 0.08 + 0.04 * frame, frame < 3 ? 2 : 1, with_alpha(light, fade), 1.3);
    else
      sparks(a, rx, c, outer + 1, 3, 0.9, 1, with_alpha(mid, 170), 1.3);
  }
  blit(img, scale_up(a, 3), 0, 0);
}

// --- The clash burst: a fiery star that bursts into a ring of sparks -------------------

void paint_clash_burst(Image& img, int frame) {
  Image& a = img;  // 24 art pixels across, drawn three times as large
  const double c = 12, t = double(frame) / clash_burst_frames;
  const double turn = 0.02 * frame;
  if (frame < 4) {
    const double grow = spread(double(frame + 1) / 4);
    fill_polygon(a, spiky_star(c, c, 11 * grow, 7 * grow, 3.5 * grow, 4, turn), pal::orange);
    fill_polygon(a, spiky_star(c, c, 8 * grow, 5 * grow, 2.6 * grow, 4, turn), pal::gold);
    fill_circle(a, c, c, 3.4 * grow + 0.8, pal::gold_light);
    fill_circle(a, c, c, 2.0 * grow + 0.5, pal::white);
    outline(a, pal::red_dark);
  } else {
    const double outer = 7 + 4.5 * spread((t - 0.5) * 2);
    const double coverage = 1.0 - 0.22 * (frame - 4);
    ring(a, c, c, outer - 2.2, outer, with_alpha(pal::orange, 230), coverage);
    ring(a, c, c, outer - 2.2, outer - 1.1, with_alpha(pal::gold_light, 230), coverage);
    if (frame < 6) fill_circle(a, c, c, 3 - (frame - 4), with_alpha(pal::gold_light, 200));
    fill_circle(a, c - 2, c + 1, 1.6 + 0.5 * (frame - 4), with_alpha(pal::grey_light, 150 - 25 * (frame - 4)));
    fill_circle(a, c + 2, c - 1, 1.2 + 0.5 * (frame - 4), with_alpha(pal::grey, 140 - 25 * (frame - 4)));
    sparks(a, c, c, outer + 1.2, 8, turn + 1.0 / 16, frame < 6 ? 2 : 1, frame < 6 ? pal::yellow : pal::orange);
  }
}

// --- The large burst: a white flash, a fireball, a shock ring, then smoke --------------

void paint_large_burst(Image& img, int frame) {
  Image& a = img;  // 28 art pixels across, drawn five times as large
  const double c = 14, t = double(frame) / large_burst_frames;
  const Pixel fire_red = rgb(214, 58, 40);
  if (frame < 2) {
    fill_circle(a, c, c, 5 + 4 * frame, frame == 0 ? pal::white : pal::gold_light);
    fill_circle(a, c, c, 3 + 3 * frame, pal::white);
    sparks(a, c, c, 8 + 3 * frame, 8, 0.0625, 2, pal::gold_light);
    return;
  }
  // The shock ring runs ahead of the fireball and thins out.
  const double shock = 9 + 5 * spread(t);
  if (frame < 8) ring(a, c, c, shock - 1.2, shock, with_alpha(pal::cream, 220 - 25 * (frame - 2)), 1.0 - 0.1 * frame);
  // The fireball: lit balls that swell, then turn to smoke from the rim in.
  static constexpr double puffs[][3] = {{0, 0, 1.0}, {-4, -3, 0.7}, {4, -2, 0.75}, {-3, 4, 0.7}, {4, 4, 0.65}};
  const double size = frame < 6 ? 6 + 1.2 * (frame - 2) : 10.8 - 0.9 * (frame - 6);
  const double burnt = std::clamp((frame - 4) / 5.0, 0.0, 1.0);  // 0 fire .. 1 smoke
  for (const auto& p : puffs) {
    const double drift = 1 + 0.15 * (frame - 2);
    const double px = c + p[0] * drift, py = c + p[1] * drift - 0.4 * std::max(0, frame - 5);
    const double r = size * p[2];
    const Pixel outer = mix(fire_red, pal::grey_dark, burnt), inner = mix(pal::orange, pal::grey, burnt);
    const int alpha = frame < 7 ? 255 : 255 - 60 * (frame - 6);
    if (frame >= 7) {
      for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
          if (std::hypot(x + 0.5 - px, y + 0.5 - py) < r && dither_on(x, y, 1.0 - 0.2 * (frame - 6)))
            blend(a, x, y, with_alpha(outer, alpha));
    } else {
      fill_circle(a, px, py, r, with_alpha(outer, alpha));
      fill_circle(a, px - 0.6, py - 0.6, r * 0.72, with_alpha(inner, alpha));
    }
  }
  if (frame < 6) {
    fill_circle(a, c - 1, c - 1, size * 0.5, pal::gold);
    fill_circle(a, c - 1.5, c - 1.5, size * 0.28, frame < 4 ? pal::white : pal::gold_light);
  }
  // Embers fly on after the fire has gone.
  sparks(a, c, c, 10 + 3.5 * t, 10, 0.03 * frame, frame < 6 ? 2 : 1, frame < 7 ? pal::yellow : pal::orange);
}

}  // namespace

void add_explosion_sheets(ArtCatalogue& art) {
  art.add_sheet(spr_explosion_bullet, sheet_info_full("spr_explosion_bullet", bullet_burst_frames, 60, 60, 30, 30),
                paint_bullet_burst);
  art.add_sheet(spr_explosion_clash, sheet_info_full("spr_explosion_clash", clash_burst_frames, 24, 24, 12, 12),
                paint_clash_burst);
  art.add_sheet(spr_explosion_large, sheet_info_full("spr_explosion_large", large_burst_frames, 28, 28, 14, 14),
                paint_large_burst);
}

}  // namespace vpet
