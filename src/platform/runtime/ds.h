#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/runtime/fwd.h"

namespace vpet::rt {

// A map value: a number, a text or an array of values.
struct Value {
  std::variant<double, std::string, std::shared_ptr<Array>> v{0.0};

  Value() = default;
  // Any number (int, an instance id, a double) is kept as a double, so
  // `set("id", obj.id())` needs no cast.
  template <class N>
    requires std::is_arithmetic_v<N>
  Value(N n) : v(static_cast<double>(n)) {}
  Value(const char* s) : v(std::string(s ? s : "")) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(std::string_view s) : v(std::string(s)) {}
  // Arrays are shared between copies of a value; they are never changed in place.
  Value(Array a) : v(std::make_shared<Array>(std::move(a))) {}

  bool is_number() const { return std::holds_alternative<double>(v); }
  bool is_text() const { return std::holds_alternative<std::string>(v); }
  bool is_array() const { return std::holds_alternative<std::shared_ptr<Array>>(v); }
  // A number, or 0 for anything else.
  double num() const { return is_number() ? std::get<double>(v) : 0.0; }
  // A text, or "" for anything else.
  const std::string& text() const;
  // The array, or an empty one for anything else.
  const Array& array() const;
};

// A string-keyed map of values; keys are built by concatenation ("daily_battle_" + i + "_mon_id").
class Map {
 public:
  bool has(const std::string& key) const { return m_.count(key) != 0; }
  void set(const std::string& key, Value v) { m_[key] = std::move(v); }
  // The number at key, or `def` when missing or not a number.
  double num(const std::string& key, double def = 0) const;
  // The text at key, or `def` when missing or not a text.
  std::string text(const std::string& key, const std::string& def = "") const;
  const Value* find(const std::string& key) const;
  void erase(const std::string& key) { m_.erase(key); }
  void clear() { m_.clear(); }
  std::size_t size() const { return m_.size(); }
  bool empty() const { return m_.empty(); }
  auto begin() const { return m_.begin(); }
  auto end() const { return m_.end(); }

 private:
  std::map<std::string, Value> m_;
};

// A fixed two-dimensional table of numbers, indexed [x, y]; reads outside are 0.
class Grid {
 public:
  Grid() = default;
  // A negative size counts as 0.
  Grid(int w, int h, double fill = 0)
      : w_(std::max(w, 0)), h_(std::max(h, 0)), cells_(std::size_t(w_) * std::size_t(h_), fill) {}
  int width() const { return w_; }
  int height() const { return h_; }
  bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  double get(int x, int y) const { return in(x, y) ? cells_[std::size_t(y) * w_ + x] : 0.0; }
  void set(int x, int y, double v) {
    if (in(x, y)) cells_[std::size_t(y) * w_ + x] = v;
  }
  void fill(double v) { cells_.assign(cells_.size(), v); }

 private:
  int w_ = 0, h_ = 0;
  std::vector<double> cells_;
};

// Number formatting used when a key or a text is built from a number:
// whole numbers as plain digits ("12", "-3", "1000000", never "12.0" or
// "1e+06"), others in the shortest form that reads back exactly ("0.1",
// "1e-07"); -0 is "0"; NaN and the infinities are "nan", "inf" and "-inf".
std::string num_to_string(double d);

}  // namespace vpet::rt
