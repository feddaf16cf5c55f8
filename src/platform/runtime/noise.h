#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace vpet::rt {

// Seeded 2-D simplex noise. The permutation comes from the seed through a
// generator of its own, so reading noise never moves the game's generator.
// Only +, -, * and floor are used, so every machine gets the same values.
class SimplexNoise {
 public:
  explicit SimplexNoise(std::int64_t seed);
  std::int64_t seed() const { return seed_; }
  // One octave, in [-1, 1].
  double noise(double x, double y) const;
  // `octaves` layers sampled at (x, y) times scale, the frequency doubling and
  // the amplitude multiplied by `persistence` each layer, normalised by the
  // total amplitude and mapped linearly from [-1, 1] to [lo, hi].
  double octaves(double x, double y, int octaves, double persistence, double scale, double lo, double hi) const;

 private:
  std::int64_t seed_;
  std::array<std::uint8_t, 512> perm_{};
};

// Building a permutation costs more than reading a point, and the game
// re-seeds per tile or per step with a handful of seeds, so it keeps the last
// few. The reference from `get` stays valid until the next `get`.
class NoiseCache {
 public:
  const SimplexNoise& get(std::int64_t seed);

 private:
  struct Entry {
    SimplexNoise noise;
    std::uint64_t last_use;
  };
  static constexpr std::size_t capacity = 8;
  std::vector<Entry> entries_;
  std::uint64_t uses_ = 0;
};

// The seeded noise summed over octaves and mapped to [lo, hi]; the same value
// with or without a cache.
double simplex_octaves(NoiseCache& cache, std::int64_t seed, double x, double y, int octaves, double persistence,
                       double scale, double lo, double hi);
double simplex_octaves(std::int64_t seed, double x, double y, int octaves, double persistence, double scale,
                       double lo, double hi);
// One octave in [-1, 1].
double simplex2(std::int64_t seed, double x, double y);

}  // namespace vpet::rt
