#include "platform/runtime/noise.h"

#include <algorithm>
#include <cmath>

namespace vpet::rt {
namespace {

using u128 = unsigned __int128;

// The permutation's own generator: splitmix64, so the noise of a seed does not
// depend on how the game's generator is used or scripted.
std::uint64_t splitmix64(std::uint64_t& x) {
  x += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// A whole number 0..m, unbiased (Lemire's method).
std::uint64_t below(std::uint64_t& x, std::uint64_t m) {
  const std::uint64_t b = m + 1;
  const std::uint64_t threshold = (0 - b) % b;
  u128 product = u128{splitmix64(x)} * b;
  while (static_cast<std::uint64_t>(product) < threshold) product = u128{splitmix64(x)} * b;
  return static_cast<std::uint64_t>(product >> 64);
}

// (sqrt(3) - 1) / 2 and (3 - sqrt(3)) / 6, written out so no library call can differ.
constexpr double F2 = 0.36602540378443864676;
constexpr double G2 = 0.21132486540518711775;

constexpr double grad[12][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0},
                                {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 1}, {0, -1}};

double finite_or_zero(double v) { return std::isfinite(v) ? v : 0.0; }

// Far beyond where doubles still hold a fraction; keeps the skewed sum finite.
constexpr double max_coordinate = 0x1p52;
double coordinate(double v) { return std::clamp(finite_or_zero(v), -max_coordinate, max_coordinate); }

// The lattice index of a cell, wrapped to the permutation's 256 entries.
// fmod is exact, so huge coordinates wrap without overflowing an integer.
int wrap256(double cell) {
  double r = std::fmod(cell, 256.0);
  if (r < 0) r += 256.0;
  return static_cast<int>(r) & 255;
}

double corner(double x, double y, int g) {
  double t = 0.5 - x * x - y * y;
  if (t < 0) return 0.0;
  t *= t;
  return t * t * (grad[g][0] * x + grad[g][1] * y);
}

// The layer count is bounded so a bad argument cannot stall a step.
constexpr int max_octaves = 32;

}  // namespace

SimplexNoise::SimplexNoise(std::int64_t seed) : seed_(seed) {
  std::array<std::uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
  std::uint64_t x = static_cast<std::uint64_t>(seed);
  for (int i = 255; i > 0; --i) std::swap(p[i], p[below(x, static_cast<std::uint64_t>(i))]);
  for (int i = 0; i < 512; ++i) perm_[i] = p[i & 255];
}

double SimplexNoise::noise(double xin, double yin) const {
  xin = coordinate(xin);
  yin = coordinate(yin);
  // Skew to find the simplex cell, then unskew to the cell origin.
  const double s = (xin + yin) * F2;
  const double ci = std::floor(xin + s);
  const double cj = std::floor(yin + s);
  const double t = (ci + cj) * G2;
  const double x0 = xin - (ci - t);
  const double y0 = yin - (cj - t);
  const int i1 = x0 > y0 ? 1 : 0;
  const int j1 = x0 > y0 ? 0 : 1;
  const double x1 = x0 - i1 + G2;
  const double y1 = y0 - j1 + G2;
  const double x2 = x0 - 1.0 + 2.0 * G2;
  const double y2 = y0 - 1.0 + 2.0 * G2;
  const int ii = wrap256(ci);
  const int jj = wrap256(cj);
  const int g0 = perm_[ii + perm_[jj]] % 12;
  const int g1 = perm_[ii + i1 + perm_[jj + j1]] % 12;
  const int g2 = perm_[ii + 1 + perm_[jj + 1]] % 12;
  const double n = corner(x0, y0, g0) + corner(x1, y1, g1) + corner(x2, y2, g2);
  // 70 brings the sum to about [-1, 1]; the clamp makes the bound exact.
  return std::clamp(70.0 * n, -1.0, 1.0);
}

double SimplexNoise::octaves(double x, double y, int octaves, double persistence, double scale, double lo,
                             double hi) const {
  x = finite_or_zero(x);
  y = finite_or_zero(y);
  persistence = finite_or_zero(persistence);
  scale = finite_or_zero(scale);
  lo = finite_or_zero(lo);
  hi = finite_or_zero(hi);
  octaves = std::clamp(octaves, 1, max_octaves);
  double total = 0.0;
  double amplitude = 1.0;
  double amplitudes = 0.0;
  double frequency = scale;
  for (int i = 0; i < octaves; ++i) {
    total += noise(x * frequency, y * frequency) * amplitude;
    // Magnitudes, so a negative persistence cannot cancel the total to zero.
    amplitudes += std::fabs(amplitude);
    amplitude *= persistence;
    frequency *= 2.0;
  }
  const double v = std::clamp(total / amplitudes, -1.0, 1.0);
  const double mapped = lo + (v + 1.0) * 0.5 * (hi - lo);
  return std::clamp(mapped, std::min(lo, hi), std::max(lo, hi));
}

const SimplexNoise& NoiseCache::get(std::int64_t seed) {
  ++uses_;
  entries_.reserve(capacity);
  for (auto& e : entries_) {
    if (e.noise.seed() == seed) {
      e.last_use = uses_;
      return e.noise;
    }
  }
  if (entries_.size() < capacity) {
    entries_.push_back({SimplexNoise(seed), uses_});
    return entries_.back().noise;
  }
  auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                 [](const Entry& a, const Entry& b) { return a.last_use < b.last_use; });
  *oldest = {SimplexNoise(seed), uses_};
  return oldest->noise;
}

double simplex_octaves(NoiseCache& cache, std::int64_t seed, double x, double y, int octaves, double persistence,
                       double scale, double lo, double hi) {
  return cache.get(seed).octaves(x, y, octaves, persistence, scale, lo, hi);
}

double simplex_octaves(std::int64_t seed, double x, double y, int octaves, double persistence, double scale,
                       double lo, double hi) {
  return SimplexNoise(seed).octaves(x, y, octaves, persistence, scale, lo, hi);
}

double simplex2(std::int64_t seed, double x, double y) { return SimplexNoise(seed).noise(x, y); }

}  // namespace vpet::rt
