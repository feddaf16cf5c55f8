#pragma once
#include <string>

#include "platform/runtime/fwd.h"

// Money amounts as the game writes them, with the coin after the number,
// and the place texts of the generation labels.
namespace vpet {

// An amount as text: millions with "M" and thousands with "K", with as few
// decimals as the amount needs ("1.25K", "1.5M", "1.234560M"), below a
// thousand the whole number not above it ("12", "-1").
std::string money_text(double amount);

// The amount at (x, y) in the current font, colour and alpha, over a black
// shadow 2 right and down (none when the colour is black), with the coin
// after it. halign: 0 left, 1 centre, 2 right; valign: 0 top, 1 middle.
// The caller sets the text alignment to match.
void draw_money(rt::World& w, double x, double y, double amount, double halign, double valign);
// The same with `prefix` before the number ("+" for a gain); sets the text
// alignment to halign and valign and leaves it so.
void draw_money_ext(rt::World& w, double x, double y, double amount, double halign, double valign,
                    const std::string& prefix);

// v with exactly `decimals` decimals, correctly rounded from the double
// itself ("2.0", "0.5", "23.99"); with 0 decimals the whole number nearest
// to v, halves away from zero. NaN and the infinities write as 0.
std::string fixed_text(double v, int decimals);

// "Negative", "None", "1st", "2nd", "3rd", then n and "th" (11th, 21th).
std::string get_place_string(double n);

}  // namespace vpet
