#include "state/save_twins.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/ini/ini_text.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "state/game_state.h"
#include "state/save_checks.h"
#include "state/save_limits.h"

namespace vpet {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// How far above the largest counter on disk the saves of a run start when a
// twin could not be read. The game saves the global file beside every
// monster file and writes a record's twins in turn, so a twin's counter
// lies within a few saves of the counters of the files written with it.
constexpr double unknown_counter_margin = 1000;

constexpr std::array<std::uint32_t, 256> crc_table = [] {
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}();

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The line at `pos` without its line end and the blanks around it.
std::string_view trimmed_line(std::string_view text, std::size_t pos, std::size_t& next) {
  std::size_t nl = text.find('\n', pos);
  if (nl == std::string_view::npos) nl = text.size();
  next = nl + 1;
  std::string_view line = text.substr(pos, nl - pos);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  while (!line.empty() && is_blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && is_blank(line.back())) line.remove_suffix(1);
  return line;
}

bool whole_number(double v) { return std::isfinite(v) && v == std::floor(v); }

// `save_inc` is what mark_save_inc answered, read once so a bad counter is
// logged once.
double rank_of(double complete, double save_inc) {
  if (std::isnan(complete)) return -1;
  if (complete != 1) return 0;
  return save_inc;
}

void read_mark(const IniFile& ini, TwinFile& t) {
  t.complete = ini.read_real(check_section, "save_complete", kNaN);
  t.save_inc = mark_save_inc(ini);
  const bool has_length = ini.key_exists(check_section, "save_length");
  const bool has_crc = ini.key_exists(check_section, "save_crc");
  if (!has_length && !has_crc) return;
  const double length = ini.read_real(check_section, "save_length", kNaN);
  const double crc = ini.read_real(check_section, "save_crc", kNaN);
  const std::size_t offset = checked_text_offset(t.text);
  bool match = offset != std::string::npos && whole_number(length) && whole_number(crc);
  if (match) {
    const std::string_view body = std::string_view(t.text).substr(offset);
    match = length == double(body.size()) && crc == double(save_checksum(body));
  }
  t.check = match ? TextCheck::match : TextCheck::mismatch;
}

}  // namespace

TwinNames global_twins() { return {global_save_name, global_save_twin_name}; }

TwinNames monster_twins(int slot) {
  const std::string n = std::to_string(slot);
  return {"save" + n + ".ini", "save" + n + "_1.ini"};
}

std::uint32_t save_checksum(std::string_view text) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (char ch : text) c = crc_table[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::size_t checked_text_offset(std::string_view text) {
  std::size_t next = 0;
  if (text.empty() || trimmed_line(text, 0, next) != "[check]") return std::string::npos;
  for (std::size_t pos = next; pos < text.size(); pos = next) {
    const std::string_view line = trimmed_line(text, pos, next);
    if (!line.empty() && line.front() == '[') return pos;
  }
  return text.size();
}

std::string save_text(const IniFile& ini, double save_inc) {
  const std::string body = ini.to_text_without(check_section);
  // Every save marks itself unfinished first and finished last; written
  // whole at once, the file only ever holds the finished mark.
  std::string out = "[check]\nsave_length=" + ini_format_real(double(body.size())) +
                    "\nsave_crc=" + ini_format_real(double(save_checksum(body))) +
                    "\nsave_complete=1\nsave_inc=" + ini_format_real(save_inc) + "\n";
  if (!body.empty()) {
    out += '\n';
    out += body;
  }
  return out;
}

double mark_save_inc(const IniFile& ini) {
  if (!ini.key_exists(check_section, "save_inc")) return -1;
  const double v = ini.read_real(check_section, "save_inc", kNaN);
  if (std::isnan(v)) return -1;  // unreadable: the store logged it
  if (v >= 0 && v <= save_inc_limit && v == std::floor(v)) return v;
  log_line("save: " + ini.source() + " [check] save_inc = " + rt::num_to_string(v) + " is not a save counter (0.." +
           rt::num_to_string(save_inc_limit) + "); it counts as missing");
  return -1;
}

double twin_rank(const IniFile& ini, bool exists) {
  if (!exists) return -1;
  return rank_of(ini.read_real(check_section, "save_complete", kNaN), mark_save_inc(ini));
}

bool TwinFile::whole() const {
  return status == FileStatus::ok && check != TextCheck::mismatch && complete == 1 && save_inc >= 0 && rank >= 0;
}

TwinFile read_twin(const Files& files, const std::string& name) {
  TwinFile t;
  t.name = name;
  FileRead r = files.read_file(name, save_limits::file_bytes);
  t.status = r.status;
  switch (r.status) {
    case FileStatus::missing:
      return t;
    case FileStatus::unreadable:
    case FileStatus::not_regular:
      log_line("save: cannot read " + name + " (" + r.error + "); it is not loaded and not written over");
      return t;
    case FileStatus::too_large:
      log_line("save: " + name + " is " + r.error + ", more than any save the game writes; it ranks as an " +
               "unfinished save and is read no further");
      r.text.resize(r.text.rfind('\n') == std::string::npos ? 0 : r.text.rfind('\n') + 1);
      break;
    case FileStatus::ok:
      break;
  }
  t.text = std::move(r.text);
  // Only the mark at the top is parsed to rank the twin; the twin chosen is
  // parsed whole once. A file whose mark is elsewhere (edited by hand) is
  // parsed whole for it.
  const std::size_t offset = checked_text_offset(t.text);
  read_mark(IniFile::parse(std::string_view(t.text).substr(0, offset), name), t);
  t.rank = rank_of(t.complete, t.save_inc);
  if (t.status == FileStatus::too_large) t.check = TextCheck::mismatch;
  if (t.check == TextCheck::mismatch) {
    if (t.status == FileStatus::ok)
      log_line("save: " + name + " does not hold the text its save wrote (cut short or damaged); it ranks as an " +
               "unfinished save");
    t.rank = 0;
  }
  return t;
}

namespace {

// Without a check of its own beside a whole twin with one, a twin is an
// older save or one whose mark was damaged: either way not the newest whole
// one. Beside a damaged twin it may be the only whole record, and is not.
void demote_unchecked(TwinFile& t, const TwinFile& other) {
  if (t.status != FileStatus::ok || t.check != TextCheck::none || other.check != TextCheck::match) return;
  if (t.rank > 0) log_line("save: " + t.name + " has no checksum while " + other.name + " has one; it ranks as an " +
                           "unfinished save");
  t.rank = std::min(t.rank, 0.0);
  t.check = TextCheck::mismatch;
}

}  // namespace

ChosenTwin choose_twin(const Files& files, const TwinNames& names, bool parse_chosen) {
  TwinFile plain = read_twin(files, names.plain);
  TwinFile second = read_twin(files, names.second);
  demote_unchecked(plain, second);
  demote_unchecked(second, plain);

  ChosenTwin out;
  out.highest_save_inc = std::max(plain.rank, second.rank);
  out.counter_unknown = plain.unreadable() || second.unreadable();
  bool second_wins = false;
  if (out.counter_unknown) {
    // Which twin is newer cannot be told: only a whole twin beside it is
    // read, and the one that cannot be read is kept as it is.
    const bool plain_usable = !plain.unreadable() && plain.whole();
    const bool second_usable = !second.unreadable() && second.whole();
    if (!plain_usable && !second_usable) {
      out.kept_aside = true;
      out.file.name = names.plain;
      return out;
    }
    second_wins = second_usable;
    out.keep = second_wins ? 0 : 1;
  } else {
    // At equal ranks a whole twin beats one that is not.
    const bool tie = second.rank == plain.rank;
    second_wins = second.rank > plain.rank || (tie && second.whole() && !plain.whole()) ||
                  (tie && !plain.present() && second.present());
  }
  out.second = second_wins;
  out.file = second_wins ? std::move(second) : std::move(plain);
  if (parse_chosen && out.file.present()) out.ini = IniFile::parse(out.file.text, out.file.name);
  return out;
}

const std::string& save_target(const TwinNames& names, double alt, int keep, double save_inc) {
  if (keep == 0) return names.second;
  if (keep == 1) return names.plain;
  if (save_inc >= save_inc_limit) return names.plain;
  return alt == 1 ? names.second : names.plain;
}

void raise_save_inc(GameState& c, double save_inc_read, bool unknown) {
  double floor = save_inc_read < 0 ? (unknown ? 0 : -1) : save_inc_read;
  if (floor < 0) return;
  if (unknown) floor += unknown_counter_margin;
  const double next = std::min(floor + 1, save_inc_limit);
  if (!(c.global_save_inc >= next)) c.global_save_inc = next;
}

double save_inc_written(double save_inc) {
  if (!(save_inc >= 0)) return 0;
  return std::min(save_inc, save_inc_limit);
}

double save_inc_after(double save_inc) { return std::min(save_inc_written(save_inc) + 1, save_inc_limit); }

double flipped(double alt) { return alt == 1 ? 0 : 1; }

}  // namespace vpet
