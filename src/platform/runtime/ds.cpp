#include "platform/runtime/ds.h"

#include <charconv>
#include <cmath>

namespace vpet::rt {

const std::string& Value::text() const {
  static const std::string empty;
  return is_text() ? std::get<std::string>(v) : empty;
}

const Array& Value::array() const {
  static const Array empty;
  if (!is_array()) return empty;
  const auto& p = std::get<std::shared_ptr<Array>>(v);
  return p ? *p : empty;
}

double Map::num(const std::string& key, double def) const {
  const Value* v = find(key);
  return v && v->is_number() ? v->num() : def;
}

std::string Map::text(const std::string& key, const std::string& def) const {
  const Value* v = find(key);
  return v && v->is_text() ? v->text() : def;
}

const Value* Map::find(const std::string& key) const {
  auto it = m_.find(key);
  return it == m_.end() ? nullptr : &it->second;
}

std::string num_to_string(double d) {
  if (std::isnan(d)) return "nan";
  if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
  if (d == 0) return "0";  // also -0, which would print as "-0"
  char buf[400];
  // Whole numbers in plain digits: the shortest general form would turn a
  // million into "1e+06", which is not what a text shown to the player wants.
  // Above 1e21 the digits would only be noise of the binary value.
  const bool whole = std::trunc(d) == d && std::fabs(d) < 1e21;
  auto r = whole ? std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed)
                 : std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, r.ptr);
}

}  // namespace vpet::rt
