#pragma once
#include <cstdint>

namespace vpet {

// A colour as the game stores it: one integer with blue in the high byte,
// green in the middle and red in the low byte (white 16777215, red 255).
using Colour = std::int32_t;

inline constexpr Colour c_white = 16777215;
inline constexpr Colour c_black = 0;
inline constexpr Colour c_red = 255;
inline constexpr Colour c_green = 65280;
inline constexpr Colour c_orange = 4235519;
inline constexpr Colour c_yellow = 65535;
inline constexpr Colour c_cyan = 16776960;
inline constexpr Colour c_grey = 8421504;
inline constexpr Colour c_silver = 12632256;
inline constexpr Colour c_dkgrey = 4210752;

constexpr Colour make_colour_rgb(int r, int g, int b) {
  return static_cast<Colour>((b & 255) << 16 | (g & 255) << 8 | (r & 255));
}
constexpr int colour_red(Colour c) { return c & 255; }
constexpr int colour_green(Colour c) { return (c >> 8) & 255; }
constexpr int colour_blue(Colour c) { return (c >> 16) & 255; }

// Packed 0xAARRGGBB pixel used by painted images.
using Pixel = std::uint32_t;
constexpr Pixel pixel_argb(int a, int r, int g, int b) {
  return (Pixel(a & 255) << 24) | (Pixel(r & 255) << 16) | (Pixel(g & 255) << 8) | Pixel(b & 255);
}

}  // namespace vpet
