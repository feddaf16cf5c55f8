/*
 * Builds the texts for amounts, decimals and places, and draws amounts with their coin. Both
 * drawing calls end in money_at, which measures the text in the current font and places the coin
 * from that width, so the font must be set beforehand.
 */
#include "ui/money.h"

#include <charconv>
#include <cmath>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/world.h"

namespace vpet {

namespace {

// Holds for negative amounts too, as fmod then gives -0, which equals 0.
bool multiple_of(double v, double m) { return std::fmod(v, m) == 0; }

// v with exactly d decimals, correctly rounded from the double itself, so
// every device writes the same digits.
std::string fixed(double v, int d) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, d);
  return std::string(buf, r.ptr);
}

// The largest power of ten that divides the amount decides: 1250000 gets 2 decimals and reads
// "1.25M", while 1234567 matches none and is rounded to "1.235M".
int million_decimals(double a) {
  if (multiple_of(a, 1000000)) return 0;
  if (multiple_of(a, 100000)) return 1;
  if (multiple_of(a, 10000)) return 2;
  if (multiple_of(a, 1000)) return 3;
  if (multiple_of(a, 100)) return 4;
  if (multiple_of(a, 10)) return 6;  // as the game writes it: six, not five
  return 3;
}

int thousand_decimals(double a) {
  if (multiple_of(a, 1000)) return 0;
  if (multiple_of(a, 100)) return 1;
  if (multiple_of(a, 10)) return 2;
  return 3;
}

}  // namespace

std::string money_text(double amount) {
  if (!std::isfinite(amount)) amount = 0;
  // The unit is chosen by size without the sign, so -1500 reads "-1.5K".
  const double m = std::fabs(amount);
  if (m >= 1000000) return fixed(amount / 1000000, million_decimals(amount)) + "M";
  if (m >= 1000) return fixed(amount / 1000, thousand_decimals(amount)) + "K";
  return rt::num_to_string(std::floor(amount));
}

namespace {

// The text in the current alignment, the coin placed by halign and valign.
void money_at(rt::World& w, double x, double y, double amount, double halign, double valign,
              const std::string& prefix) {
  rt::Graphics& g = w.gfx;
  const std::string text = prefix + money_text(amount);
  const double tw = g.string_width(text);
  const double s = g.string_width("b");
  const double o = 0.8 * s;

  // The coin's point lies o past the text's end in all three cases. With tw 40 and o 8, centred
  // text ends at x + 16 with the coin at x + 24; right-aligned text ends at x - 16 with the coin
  // at x - 8.
  double tx = x, ix = x + tw + o;
  if (halign == 1) tx = x - o / 2, ix = x + tw / 2 + o / 2;
  if (halign == 2) tx = x - 2 * o, ix = x - o;
  const double iy = valign == 0 ? y + g.string_height("b") / 2 - 1 : y - 1;

  const Colour colour = g.colour();
  g.draw_sprite_ext(spr_icons, icon_money, ix, iy, s / 7, s / 7, 0, colour, g.alpha());
  if (colour != c_black) {
    g.set_colour(c_black);
    g.draw_text(tx + 2, y + 2, text);
    g.set_colour(colour);
  }
  g.draw_text(tx, y, text);
}

}  // namespace

void draw_money(rt::World& w, double x, double y, double amount, double halign, double valign) {
  money_at(w, x, y, amount, halign, valign, "");
}

void draw_money_ext(rt::World& w, double x, double y, double amount, double halign, double valign,
                    const std::string& prefix) {
  rt::Graphics& g = w.gfx;
  g.set_halign(halign == 1 ? HAlign::center : halign == 2 ? HAlign::right : HAlign::left);
  g.set_valign(valign == 1 ? VAlign::middle : VAlign::top);
  money_at(w, x, y, amount, halign, valign, prefix);
}

std::string fixed_text(double v, int decimals) {
  if (!std::isfinite(v)) v = 0;
  // Rounding first sends halves away from zero, and adding 0.0 turns a negative zero into a plain
  // one, so no "-0" is written.
  if (decimals <= 0) return fixed(round_nearest(v) + 0.0, 0);
  return fixed(v, decimals);
}

std::string get_place_string(double n) {
  // Comes first, so minus infinity is "Negative" while plus infinity and NaN reach "None".
  if (n < 0) return "Negative";
  if (n == 1) return "1st";
  if (n == 2) return "2nd";
  if (n == 3) return "3rd";
  if (n == 0 || !std::isfinite(n)) return "None";
  return rt::num_to_string(n) + "th";
}

}  // namespace vpet
