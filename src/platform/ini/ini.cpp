/*
 * Parses INI text into ordered sections and entries, answers reads and writes on them, and turns
 * them back into text. Both levels keep a vector for the order and a hash index from name to
 * position, and the two have to be changed together. Writes check their names first, so that what
 * to_text produces parses back to the same keys. IniStore joins this to the save files: open turns
 * a failed read into an empty IniFile, and save writes the whole text.
 */
#include "platform/ini/ini.h"

#include <cmath>

#include "platform/ini/ini_text.h"
#include "platform/log.h"

namespace vpet {

namespace {

// A damaged file can hold thousands of bad lines; the log keeps the first few
// and a count of the rest.
constexpr std::size_t kMaxLoggedLines = 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

bool has_control(std::string_view s) {
  for (char c : s) {
    // Tabs are let through because they count as blanks around names and values.
    if (ini_is_control(c) && c != '\t') return true;
  }
  return false;
}

// Names are shown in log lines cut short and without control bytes, so the
// line stays one short line whatever the name holds.
std::string shown(std::string_view s) {
  std::string out;
  for (char c : s.substr(0, 64)) out += ini_is_control(c) ? '?' : c;
  if (s.size() > 64) out += "...";
  return out;
}

// The empty name passes, since "[]" reads back as it. Outer blanks fail because the parser trims
// them away, so " a" would come back as "a".
bool valid_section_name(const std::string& s) {
  return !has_control(s) && s == trim(s);
}

// An '=' in the key would move the point where the line is split, and a leading '[', ';' or '#'
// would make the line read as a header or a comment.
bool valid_key(const std::string& k) {
  if (k.empty() || has_control(k)) return false;
  if (k.find('=') != std::string::npos) return false;
  if (k.front() == '[' || k.front() == ';' || k.front() == '#') return false;
  return k == trim(k);
}

}  // namespace

IniFile IniFile::parse(std::string_view text, std::string_view source) {
  IniFile ini;
  ini.source_ = std::string(source);
  const std::string prefix = ini.source_.empty() ? "ini: line " : "ini: " + ini.source_ + " line ";
  std::size_t logged = 0;
  auto report = [&](std::size_t line_no, const std::string& what) {
    // The count goes up even when nothing is logged, which is what lets the closing line give the
    // number left out.
    if (logged++ < kMaxLoggedLines) log_line(prefix + std::to_string(line_no) + ": " + what);
  };

  if (text.substr(0, 3) == kByteOrderMark) text.remove_prefix(3);
  std::string section;  // keys before any header belong to ""
  // The section the lines go to, made on its first key when it has no header.
  std::size_t current = std::string::npos;
  bool skipping = false;
  std::size_t pos = 0;
  std::size_t line_no = 0;
  std::string unquoted;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    // For a last line without a newline this lands one past the end, which ends the loop.
    pos = nl + 1;
    ++line_no;
    // trim knows only spaces and tabs, so the carriage return of a CRLF ending has to go first.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;

    const char* problem = nullptr;
    if (has_control(line)) {
      problem = "the line holds control bytes; skipped";
    } else if (line.front() == '[') {
      if (line.back() == ']' && line.size() >= 2) {
        section = std::string(trim(line.substr(1, line.size() - 2)));
        skipping = false;
        // A repeated header finds the existing section, so its keys join the earlier ones. A
        // header with no keys still makes a section.
        ini.section_for_write(section);
        current = ini.section_index_.at(section);
      } else {
        problem = "the section header has no closing ']'; its keys are skipped up to the next section";
        // Without this, keys under the broken header would land in the section before it. Their
        // lines are still checked, and counted when malformed, but not stored.
        skipping = true;
      }
    } else {
      // Only the first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
      const std::size_t eq = line.find('=');
      if (eq == std::string_view::npos) {
        problem = "the line has no '='; skipped";
      } else {
        const std::string_view key = trim(line.substr(0, eq));
        const std::string_view value = trim(line.substr(eq + 1));
        const bool quoted = !value.empty() && value.front() == '"';
        if (key.empty()) {
          problem = "the line has no key before '='; skipped";
        } else if (quoted) {
          // A null result means success. On failure the line is dropped whole, so an earlier good
          // value of the same key stays in force.
          problem = ini_unquote(value, unquoted);
        }
        if (!problem && !skipping) {
          // Only keys ahead of the first good header get here. Making the section this late means
          // a text that opens with a header gains no empty unnamed section.
          if (current == std::string::npos) {
            ini.section_for_write(section);
            current = ini.section_index_.at(section);
          }
          Section& s = ini.sections_[current];
          // The index is given the position the new entry is about to take, so the entry has to be
          // pushed before anything else is added. A repeat keeps the first position with the last
          // value: a=1, b=2, a=3 becomes a=3, b=2.
          auto [it, added] = s.index.try_emplace(std::string(key), s.entries.size());
          if (added) {
            s.entries.push_back(Entry{it->first, quoted ? unquoted : std::string(value), quoted, line_no});
          } else {
            report(line_no, "key " + shown(key) + " repeats in [" + shown(section) + "]; the later value is used");
            Entry& e = s.entries[it->second];
            e.value = quoted ? unquoted : std::string(value);
            e.quoted = quoted;
            e.line = line_no;
          }
        }
      }
    }
    if (problem) {
      ++ini.malformed_lines_;
      report(line_no, problem);
    }
  }
  // With 20 problems, 16 have been logged by now and this line reports the other 4.
  if (logged > kMaxLoggedLines) {
    log_line("ini: " + (ini.source_.empty() ? std::string() : ini.source_ + ": ") +
             std::to_string(logged - kMaxLoggedLines) + " more problems not logged");
  }
  return ini;
}

// Comments, blank lines and skipped lines were not stored by parse, so they do not appear in this
// text.
std::string IniFile::to_text() const {
  std::string out;
  append_text(out, {}, false);
  return out;
}

std::string IniFile::to_text_without(std::string_view section) const {
  std::string out;
  append_text(out, section, true);
  return out;
}

// every_header also says whether leave_out counts. An empty leave_out cannot say so itself,
// because "" is the name of the section for keys before any header.
void IniFile::append_text(std::string& out, std::string_view leave_out, bool every_header) const {
  bool first = true;
  for (const Section& s : sections_) {
    if (every_header && s.name == leave_out) continue;
    if (!first) out += '\n';
    // Keys before any header read as section "", so its header can be left out
    // only when it comes first, and not when the text would then start with
    // what reads as a byte order mark.
    const bool headerless = first && !every_header && s.name.empty() && !s.entries.empty() &&
                            std::string_view(s.entries.front().key).substr(0, 3) != kByteOrderMark;
    // Cleared only once a section is really written, so leaving out the first one does not start
    // the text with a blank line.
    first = false;
    if (!headerless) {
      out += '[';
      out += s.name;
      out += "]\n";
    }
    for (const Entry& e : s.entries) {
      out += e.key;
      out += '=';
      // Unquoted values go out as they stand: they came from one trimmed line or from
      // ini_format_real, so they cannot break the line.
      out += e.quoted ? ini_quote(e.value) : e.value;
      out += '\n';
    }
  }
}

const IniFile::Section* IniFile::find_section(const std::string& section) const {
  auto it = section_index_.find(section);
  return it == section_index_.end() ? nullptr : &sections_[it->second];
}

const IniFile::Entry* IniFile::find(const std::string& section, const std::string& key) const {
  const Section* s = find_section(section);
  if (!s) return nullptr;
  auto it = s->index.find(key);
  return it == s->index.end() ? nullptr : &s->entries[it->second];
}

IniFile::Section& IniFile::section_for_write(const std::string& section) {
  // The position is claimed before the push and is right only because the push follows at once.
  // The returned reference lasts until another section is added or one is deleted, as either can
  // move the elements.
  auto [it, added] = section_index_.emplace(section, sections_.size());
  if (added) sections_.push_back(Section{section, {}, {}});
  return sections_[it->second];
}

void IniFile::put(const std::string& section, const std::string& key, std::string value, bool quoted,
                  std::size_t line) {
  Section& s = section_for_write(section);
  auto it = s.index.find(key);
  if (it != s.index.end()) {
    Entry& e = s.entries[it->second];
    e.value = std::move(value);
    e.quoted = quoted;
    // Writes pass 0 here, so a later log line about this value does not point at a line of the old
    // text.
    e.line = line;
    return;
  }
  s.index.emplace(key, s.entries.size());
  s.entries.push_back(Entry{key, std::move(value), quoted, line});
}

std::string IniFile::where(const Entry& e, const std::string& section) const {
  std::string w = "ini: ";
  if (!source_.empty()) w += source_ + " ";
  if (e.line > 0) w += "line " + std::to_string(e.line) + " ";
  return w + "[" + shown(section) + "] " + shown(e.key);
}

bool IniFile::writable(const std::string& section, const std::string& key) const {
  if (valid_section_name(section) && valid_key(key)) return true;
  log_line("ini: " + (source_.empty() ? std::string() : source_ + ": ") + "refused to write key " +
           shown(key) + " in [" + shown(section) + "]: the name would not read back as itself");
  return false;
}

double IniFile::read_real(const std::string& section, const std::string& key, double def) const {
  const Entry* e = find(section, key);
  if (!e) return def;
  // A number that fails to parse is logged on each read, since the entry is left as it is.
  if (auto v = ini_parse_real(e->value)) return *v;
  log_line(where(*e, section) + " is not a finite number; the default is used");
  return def;
}

std::string IniFile::read_string(const std::string& section, const std::string& key,
                                 const std::string& def) const {
  const Entry* e = find(section, key);
  // A key that is present with an empty value gives the empty string, not def.
  return e ? e->value : def;
}

void IniFile::write_real(const std::string& section, const std::string& key, double v) {
  if (!writable(section, key)) return;
  // There is no return here: ini_format_real turns any value that is not finite into "0", so the
  // key is still written.
  if (!std::isfinite(v)) {
    log_line("ini: " + (source_.empty() ? std::string() : source_ + " ") + "[" + shown(section) + "] " +
             shown(key) + ": " + (std::isnan(v) ? "NaN" : "infinity") + " cannot be stored; 0 is written");
  }
  put(section, key, ini_format_real(v), false, 0);
}

void IniFile::write_string(const std::string& section, const std::string& key, const std::string& s) {
  if (!writable(section, key)) return;
  put(section, key, s, true, 0);
}

bool IniFile::section_delete(const std::string& section) {
  auto it = section_index_.find(section);
  if (it == section_index_.end()) return false;
  // Copied out because the erase below invalidates the iterator.
  const std::size_t gone = it->second;
  section_index_.erase(it);
  sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(gone));
  // Erasing from the vector moves later sections down one. With three sections and position 1
  // deleted, the one at 2 is now at 1, and its index entry has to follow or lookups would run past
  // the end.
  for (auto& [name, i] : section_index_) {
    if (i > gone) --i;
  }
  return true;
}

bool IniFile::key_delete(const std::string& section, const std::string& key) {
  auto found = section_index_.find(section);
  if (found == section_index_.end()) return false;
  Section& s = sections_[found->second];
  auto it = s.index.find(key);
  if (it == s.index.end()) return false;
  const std::size_t gone = it->second;
  s.index.erase(it);
  s.entries.erase(s.entries.begin() + static_cast<std::ptrdiff_t>(gone));
  // Entries after the deleted one moved down, so their positions follow, as in section_delete. The
  // section stays even when its last key is gone, and its header can still be written.
  for (auto& [k, i] : s.index) {
    if (i > gone) --i;
  }
  return true;
}

bool IniFile::section_exists(const std::string& section) const { return find_section(section) != nullptr; }

bool IniFile::key_exists(const std::string& section, const std::string& key) const {
  return find(section, key) != nullptr;
}

std::vector<std::string> IniFile::sections() const {
  std::vector<std::string> out;
  out.reserve(sections_.size());
  for (const Section& s : sections_) out.push_back(s.name);
  return out;
}

std::vector<std::string> IniFile::keys(const std::string& section) const {
  std::vector<std::string> out;
  if (const Section* s = find_section(section)) {
    out.reserve(s->entries.size());
    for (const Entry& e : s->entries) out.push_back(e.key);
  }
  return out;
}

IniFile IniStore::open(const Files& files, const std::string& name, std::size_t limit) {
  // A refused name gives an empty IniFile without touching the disk.
  if (!check_plain_file_name(name, "ini open")) return IniFile::parse({}, name);
  FileRead r = files.read_file(name, limit);
  switch (r.status) {
    case FileStatus::missing:
      return IniFile::parse({}, name);
    case FileStatus::unreadable:
    case FileStatus::not_regular:
      log_line("ini: cannot read " + name + " (" + r.error + "); it is treated as empty");
      return IniFile::parse({}, name);
    case FileStatus::too_large:
      log_line("ini: " + name + " is " + r.error + "; only its first whole lines within that are read");
      // The cut may fall inside a line, and half a line can still parse: "score=1200" cut to
      // "score=12" would read as 12. Everything after the last newline goes, which is the whole
      // text when there is none.
      r.text.resize(r.text.rfind('\n') == std::string::npos ? 0 : r.text.rfind('\n') + 1);
      break;
    case FileStatus::ok:
      break;
  }
  // The game never writes an empty file, so one on disk is damage worth a line.
  if (r.text.empty()) log_line("ini: " + name + " is empty; every key takes its default");
  return IniFile::parse(r.text, name);
}

FileWrite IniStore::save(Files& files, const std::string& name, const IniFile& ini) {
  return files.write(name, ini.to_text());
}

bool IniStore::file_exists(const Files& files, const std::string& name) { return files.exists(name); }

bool IniStore::file_delete(Files& files, const std::string& name) { return files.remove(name); }

}  // namespace vpet
