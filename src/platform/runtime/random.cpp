#include "platform/runtime/random.h"

#include <cmath>
#include <exception>
#include <random>

#include "platform/log.h"

namespace vpet::rt {
namespace {

using u128 = unsigned __int128;

std::uint64_t splitmix64(std::uint64_t& x) {
  x += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

double finite_or_zero(double v) { return std::isfinite(v) ? v : 0.0; }

// floor(n) as the top of an irandom range, kept below 2^64 - 1 so that the
// range's size m + 1 still fits in 64 bits.
std::uint64_t irandom_top(double n) {
  n = finite_or_zero(n);
  if (n < 1.0) return 0;  // below 0 the range is 0..0; below 1 floor is 0
  if (n >= 0x1p64) return ~std::uint64_t{0} - 1;
  std::uint64_t m = static_cast<std::uint64_t>(std::floor(n));
  return m == ~std::uint64_t{0} ? m - 1 : m;
}

}  // namespace

void Random::seed(std::int64_t s) {
  std::uint64_t x = static_cast<std::uint64_t>(s);
  for (auto& w : s_) w = splitmix64(x);
}

void Random::seed_fresh() {
  if (pinned_) {
    seed(static_cast<std::int64_t>(static_cast<std::uint64_t>(*pinned_) + pinned_uses_++));
    return;
  }
  ++fresh_counter_;
  std::uint64_t entropy = 0;
  try {
    std::random_device device;
    entropy = (std::uint64_t{device()} << 32) ^ std::uint64_t{device()};
  } catch (const std::exception& e) {
    // Without a device the seed still differs per generator and per call.
    log_line(std::string("random: no random device (") + e.what() + "), seeding from a counter");
    entropy = reinterpret_cast<std::uintptr_t>(this);
  }
  std::uint64_t mix = entropy ^ (fresh_counter_ * 0x9e3779b97f4a7c15ULL);
  seed(static_cast<std::int64_t>(splitmix64(mix)));
}

std::uint64_t Random::next() {
  ++draws_;
  if (script_pos_ < script_.size()) {
    std::uint64_t v = script_[script_pos_++];
    if (script_pos_ == script_.size()) {
      script_.clear();
      script_pos_ = 0;
    }
    return v;
  }
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double Random::random(double r) {
  r = finite_or_zero(r);
  return static_cast<double>(next() >> 11) * 0x1p-53 * r;
}

double Random::irandom(double n) {
  const std::uint64_t b = irandom_top(n) + 1;
  const std::uint64_t threshold = (0 - b) % b;  // (2^64 - b) mod b
  u128 product = u128{next()} * b;
  while (static_cast<std::uint64_t>(product) < threshold) product = u128{next()} * b;
  return static_cast<double>(static_cast<std::uint64_t>(product >> 64));
}

double Random::irandom_range(double a, double b) {
  a = finite_or_zero(a);
  b = finite_or_zero(b);
  if (a > b) std::swap(a, b);
  const double lo = std::ceil(a);
  const double hi = std::floor(b);
  return lo + irandom(hi - lo);
}

void Random::script(std::vector<std::uint64_t> raw) {
  script_ = std::move(raw);
  script_pos_ = 0;
}

std::uint64_t Random::raw_for_irandom(std::uint64_t k, double n) {
  const std::uint64_t m = irandom_top(n);
  if (k > m) k = m;
  const u128 b = u128{m} + 1;
  // The largest raw whose product with b still has high word k: its low word
  // is at least 2^64 - b, never below the rejection threshold.
  const u128 top = ((u128{k} + 1) << 64) - 1;
  return static_cast<std::uint64_t>(top / b);
}

std::uint64_t Random::raw_for_random(double f) {
  f = finite_or_zero(f);
  if (f <= 0.0) return 0;
  if (f >= 1.0) return ~std::uint64_t{0};
  return static_cast<std::uint64_t>(f * 0x1p53) << 11;
}

}  // namespace vpet::rt
