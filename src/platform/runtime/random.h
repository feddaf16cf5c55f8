#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/runtime/noise.h"

namespace vpet::rt {

// The game's one pseudo-random generator: xoshiro256**, seeded through
// splitmix64, with mappings pinned so every device draws the same sequence.
// A real argument that is NaN or infinite counts as 0, so no draw is undefined.
class Random {
 public:
  Random() { seed(0); }
  // The four state words are four successive outputs of splitmix64 started at s.
  // Seeding keeps a test's script: scripted draws stand in whatever the seed.
  void seed(std::int64_t s);
  // A fresh, unpredictable seed (random_device mixed with a counter), unless
  // a fixed seed was set with `pin_fresh_seed`, which then replaces it: the
  // first fresh seed is the pinned one, the next ones pinned + 1, + 2, ...,
  // so a pinned run repeats and its fresh seeds still differ from each other.
  void seed_fresh();
  void pin_fresh_seed(std::optional<std::int64_t> s) {
    pinned_ = s;
    pinned_uses_ = 0;
  }

  std::uint64_t next();
  // A real in [0, r): (next() >> 11) * 2^-53 * r.
  double random(double r);
  // A whole number 0..floor(n), 0 when n < 0 (Lemire's method; always draws once).
  double irandom(double n);
  // A whole number k with a <= k <= b (bounds swapped when a > b, then
  // lo = ceil(a), hi = floor(b), lo + irandom(hi - lo)). When no whole number
  // lies between the bounds (1.2..1.8) the result is lo.
  double irandom_range(double a, double b);
  // Shuffle: for i from n-1 down to 1 swap i with irandom(i).
  template <class T>
  void shuffle(std::vector<T>& v) {
    for (std::size_t i = v.size(); i-- > 1;) {
      std::size_t j = static_cast<std::size_t>(irandom(double(i)));
      std::swap(v[i], v[j]);
    }
  }

  // Tests script the draws: while a script is set, next() returns its
  // values in order (then falls back to the generator, whose state the
  // script leaves untouched). A new script replaces what is left of the old.
  void script(std::vector<std::uint64_t> raw);
  std::size_t scripted_left() const { return script_.size() - script_pos_; }
  // The raw draw that makes irandom(n) return k (0 <= k <= floor(n)), and the
  // raw draw that makes random(r) return f * r (f in [0, 1), to 2^-53).
  static std::uint64_t raw_for_irandom(std::uint64_t k, double n);
  static std::uint64_t raw_for_random(double f);

  std::array<std::uint64_t, 4> state() const { return s_; }
  // Raw draws taken since construction, scripted ones included.
  std::uint64_t draws() const { return draws_; }

 private:
  std::array<std::uint64_t, 4> s_{};
  std::vector<std::uint64_t> script_;
  std::size_t script_pos_ = 0;
  std::optional<std::int64_t> pinned_;
  std::uint64_t pinned_uses_ = 0;
  std::uint64_t fresh_counter_ = 0;
  std::uint64_t draws_ = 0;
};

}  // namespace vpet::rt
