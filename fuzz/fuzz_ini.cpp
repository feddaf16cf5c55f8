// Parses arbitrary bytes as an INI text, writes values over what it found,
// saves, parses the saved text again and traps when anything written does not
// read back exactly, when the saved text is not clean, or when a key is lost.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ini/ini.h"
#include "platform/log.h"

namespace {

void check(bool ok) {
  if (!ok) __builtin_trap();
}

struct Written {
  bool is_text = false;
  double number = 0;
  std::string text;
};

// The value the store keeps for a number: NaN and infinity become 0, and so does -0.
double stored(double v) { return (std::isfinite(v) && v != 0) ? v : 0.0; }

class Quiet {
 public:
  explicit Quiet(int* count)
      : previous_(vpet::set_log_sink([count](const std::string&) { ++*count; })) {}
  ~Quiet() { vpet::set_log_sink(previous_); }

 private:
  vpet::LogSink previous_;
};

double double_at(const std::uint8_t* data, std::size_t size, std::size_t offset) {
  std::uint64_t bits = 0x3FB999999999999Aull;  // 0.1 when the input is short
  if (size >= offset + 8) std::memcpy(&bits, data + offset, 8);
  return std::bit_cast<double>(bits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int logged = 0;
  Quiet quiet(&logged);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  vpet::IniFile ini = vpet::IniFile::parse(input, "fuzz.ini");

  // Read everything that parsed, as both kinds, as the loaders do.
  const std::vector<std::string> sections = ini.sections();
  for (const auto& s : sections) {
    for (const auto& k : ini.keys(s)) {
      const double v = ini.read_real(s, k, -1);
      check(std::isfinite(v));
      (void)ini.read_string(s, k, "");
    }
  }

  std::map<std::pair<std::string, std::string>, Written> written;
  auto put_real = [&](const std::string& s, const std::string& k, double v) {
    ini.write_real(s, k, v);
    written[{s, k}] = Written{false, stored(v), {}};
  };
  auto put_text = [&](const std::string& s, const std::string& k, std::string t) {
    ini.write_string(s, k, t);
    written[{s, k}] = Written{true, 0, std::move(t)};
  };

  put_real("alpha", "money", double_at(data, size, 0));
  put_real("beta", "deck[2,15]", double_at(data, size, 8));
  put_text("beta", "mon_name_custom", std::string(input.substr(0, 300)));
  put_text("alpha", "direct_ip", std::string(input.substr(input.size() / 2)));
  if (!sections.empty()) {
    const std::string& first = sections.front();
    const std::vector<std::string> keys = ini.keys(first);
    if (!keys.empty()) {
      put_real(first, keys.front(), double_at(data, size, 16));
      put_text(first, keys.back(), std::string(input.substr(0, 40)));
    }
    put_real(first, "food_amount[12]", double_at(data, size, 3));
  }
  if (sections.size() > 1) {
    // As the monster save does with its lists: drop the section, write it again.
    const std::string& again = sections[1];
    check(ini.section_delete(again));
    for (auto it = written.begin(); it != written.end();) {
      it = it->first.first == again ? written.erase(it) : std::next(it);
    }
    put_real(again, "poop_pos_list[0]", double_at(data, size, 24));
    check(ini.sections().back() == again);
  }

  const std::string saved = ini.to_text();
  logged = 0;
  const vpet::IniFile back = vpet::IniFile::parse(saved, "fuzz.ini");
  check(logged == 0);
  check(back.malformed_lines() == 0);
  check(back.to_text() == saved);
  check(back.sections() == ini.sections());

  for (const auto& [where, w] : written) {
    const auto& [s, k] = where;
    check(back.key_exists(s, k));
    if (w.is_text) {
      check(back.read_string(s, k, "") == w.text);
    } else {
      const double v = back.read_real(s, k, -1);
      check(std::bit_cast<std::uint64_t>(v) == std::bit_cast<std::uint64_t>(w.number));
    }
  }
  for (const auto& s : ini.sections()) {
    check(back.keys(s) == ini.keys(s));
    for (const auto& k : ini.keys(s)) check(back.read_string(s, k, "") == ini.read_string(s, k, ""));
  }
  return 0;
}
