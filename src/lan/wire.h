#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "lan/wire_layouts.h"

namespace vpet {

// Values as they travel, little-endian. A game value (a double) written in
// an integer type is first clamped into the type's range, then rounded to
// the nearest whole number as the game rounds (NaN travels as 0); in single
// precision a value beyond its range travels as the infinity of its sign.
class WireWriter {
 public:
  void put(WireType type, double value);
  const std::string& bytes() const { return out_; }
  std::size_t size() const { return out_.size(); }

 private:
  std::string out_;
};

// The value `value` becomes on the wire, read back as a double.
double wire_value(WireType type, double value);

// Reads values in order while the bytes last.
class WireReader {
 public:
  explicit WireReader(std::string_view bytes) : in_(bytes) {}
  // False, reading nothing, when fewer bytes are left than the type takes.
  bool get(WireType type, double& value);
  std::size_t left() const { return in_.size() - at_; }

 private:
  std::string_view in_;
  std::size_t at_ = 0;
};

}  // namespace vpet
