#pragma once
#include <string>

namespace vpet {

// What a value read from a save file must be before the game uses it. The
// store already turns NaN, infinity and unreadable numbers into the default;
// these rules guard the values that index a table or pick a state.
struct SaveCheck {
  enum class Kind {
    any,          // every finite number
    whole_range,  // a whole number lo..hi
    id_or_none,   // -1, or a whole number lo..hi
    real_range,   // any number lo..hi
    clamped,      // any number, brought into lo..hi
    sign,         // -1 or 1
  };
  Kind kind = Kind::any;
  double lo = 0;
  double hi = 0;
  // Named in the log line: "is not <what>".
  const char* what = "";

  bool accepts(double v) const;
  // "a monster species (0..76)", "-1 or a monster species (0..76)".
  std::string described() const;
};

inline SaveCheck any_value() { return {}; }
inline SaveCheck whole_in(double lo, double hi, const char* what) {
  return {SaveCheck::Kind::whole_range, lo, hi, what};
}
// One of `count` catalogue rows: 0..count - 1.
inline SaveCheck row_of(double count, const char* what) { return {SaveCheck::Kind::whole_range, 0, count - 1, what}; }
// -1 (none) or one of `count` catalogue rows.
inline SaveCheck row_or_none(double count, const char* what) {
  return {SaveCheck::Kind::id_or_none, 0, count - 1, what};
}
inline SaveCheck real_in(double lo, double hi, const char* what) { return {SaveCheck::Kind::real_range, lo, hi, what}; }
// Any number, where the game itself keeps the value in lo..hi: one outside
// is brought to the nearest bound rather than lost.
inline SaveCheck clamped_to(double lo, double hi, const char* what) { return {SaveCheck::Kind::clamped, lo, hi, what}; }
// 0 or 1.
inline SaveCheck a_flag(const char* what) { return {SaveCheck::Kind::whole_range, 0, 1, what}; }
// -1 or 1.
inline SaveCheck a_sign(const char* what) { return {SaveCheck::Kind::sign, -1, 1, what}; }
// A whole number of things owned or done, 0..save_limits::count.
SaveCheck a_count();
// A statistic: any number 0..save_limits::statistic.
SaveCheck a_statistic();
// A date-time the calendar can take apart.
SaveCheck a_date();

// The value when `check` accepts it; otherwise `def` (or the nearest bound
// of a clamped value), after one log line naming the file, the key, the bad
// value and the value used.
double checked_value(double v, double def, const SaveCheck& check, const std::string& source,
                     const std::string& section, const std::string& key);

// The largest save counter a file may carry: far more saves than a device
// could make, yet small enough that adding 1 still changes the number.
inline constexpr double save_inc_limit = 1125899906842624.0;  // 2^50

}  // namespace vpet
