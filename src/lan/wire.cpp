/*
 * Turns game values into little-endian bytes and back. Every type passes through one 32-bit
 * pattern whose low bytes are moved one at a time by shifts, so the result does not depend on the
 * machine's byte order. wire_value uses the writer's own conversions, so a sender can learn what
 * the other side will read.
 */
#include "lan/wire.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/runtime/game_math.h"

namespace vpet {

namespace {

struct Range {
  double lo, hi;
};

Range range_of(WireType t) {
  switch (t) {
    case WireType::u8:
      return {0, 255};
    case WireType::s8:
      return {-128, 127};
    case WireType::u16:
      return {0, 65535};
    case WireType::s16:
      return {-32768, 32767};
    case WireType::u32:
      return {0, 4294967295.0};
    case WireType::boolean:
      return {0, 1};
    case WireType::f32:
      break;
  }
  return {0, 0};
}

// The whole number an integer type carries for `v`.
std::int64_t whole_for(WireType t, double v) {
  // NaN fails both comparisons below and would reach the integer conversion, which is undefined
  // for it.
  if (std::isnan(v)) return 0;
  const Range r = range_of(t);
  if (v < r.lo) v = r.lo;
  if (v > r.hi) v = r.hi;
  // The bounds are whole numbers, so rounding after the clamp cannot leave the range: 300.4 as u8
  // gives 255.
  return static_cast<std::int64_t>(round_nearest(v));
}

// Converting a double beyond the range of float is undefined in C++, so those values are turned
// into infinities by hand.
float single_for(double v) {
  constexpr double most = std::numeric_limits<float>::max();
  if (v > most) return std::numeric_limits<float>::infinity();
  if (v < -most) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

}  // namespace

void WireWriter::put(WireType type, double value) {
  std::uint32_t bits = 0;
  if (type == WireType::f32) {
    bits = std::bit_cast<std::uint32_t>(single_for(value));
  } else {
    // Two's complement for the signed types: the low bytes of the number.
    bits = static_cast<std::uint32_t>(whole_for(type, value));
  }
  for (std::size_t i = 0; i < wire_size(type); ++i) out_.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
}

double wire_value(WireType type, double value) {
  if (type == WireType::f32) return double(single_for(value));
  return double(whole_for(type, value));
}

bool WireReader::get(WireType type, double& value) {
  const std::size_t n = wire_size(type);
  // On failure `value` and the position stay unchanged, so the caller keeps what it had.
  if (left() < n) return false;
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < n; ++i)
    bits |= std::uint32_t(static_cast<unsigned char>(in_[at_ + i])) << (8 * i);
  at_ += n;
  switch (type) {
    case WireType::s8:
      // Narrowing before widening restores the sign: -1 travels as the byte 255 and becomes -1
      // again here.
      value = double(static_cast<std::int8_t>(static_cast<std::uint8_t>(bits)));
      break;
    case WireType::s16:
      value = double(static_cast<std::int16_t>(static_cast<std::uint16_t>(bits)));
      break;
    case WireType::f32:
      value = double(std::bit_cast<float>(bits));
      break;
    default:
      value = double(bits);
      break;
  }
  return true;
}

}  // namespace vpet
