#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vpet::rt {

// The game's one pseudo-random generator: xoshiro256**, seeded through
// splitmix64, with mappings pinned so every device draws the same sequence.
class Random {
 public:
  Random() { seed(0); }
  void seed(std::int64_t s);
  // A fresh, unpredictable seed (random_device mixed with a counter), unless
  // a fixed seed was set with `pin_fresh_seed`, which then replaces it.
  void seed_fresh();
  void pin_fresh_seed(std::optional<std::int64_t> s) { pinned_ = s; }

  std::uint64_t next();
  // A real in [0, r).
  double random(double r);
  // A whole number 0..floor(n), 0 when n < 0 (Lemire's method; always draws once).
  double irandom(double n);
  // A whole number k with a <= k <= b (bounds swapped when a > b, then ceil/floor).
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
  // values in order (then falls back to the generator).
  void script(std::vector<std::uint64_t> raw);
  std::array<std::uint64_t, 4> state() const { return s_; }
  std::uint64_t draws() const { return draws_; }

 private:
  std::array<std::uint64_t, 4> s_{};
  std::vector<std::uint64_t> script_;
  std::size_t script_pos_ = 0;
  std::optional<std::int64_t> pinned_;
  std::uint64_t fresh_counter_ = 0;
  std::uint64_t draws_ = 0;
};

// Seeded 2-D simplex noise summed over octaves and mapped to [lo, hi].
// Deterministic for a seed on every machine; never draws from the game's generator.
double simplex_octaves(std::int64_t seed, double x, double y, int octaves, double persistence, double scale,
                       double lo, double hi);
// One octave in [-1, 1].
double simplex2(std::int64_t seed, double x, double y);

}  // namespace vpet::rt
