/*
 * Loads one SDL2_ttf font per game font id and measures text with them. The factories start
 * SDL2_ttf, open the whole set from a regular and a bold file, and return an object even when that
 * fails. The set is complete or empty, and measuring falls back to widths and heights estimated
 * from the nominal size when it is empty. Font ids pass through one check that replaces an unknown
 * id with the normal font, so array lookups stay in range.
 */
#include "platform/sdl/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "platform/log.h"

namespace vpet {

// Ids without a case of their own get the regular face at size 12.
FontFace font_face(int font) {
  switch (font) {
    case font_bold_12:
      return {12, true};
    case font_bold_16:
      return {16, true};
    case font_medium:
      return {20, true};
    case font_large:
      return {24, true};
    case font_bold_32:
      return {32, true};
    default:
      return {12, false};
  }
}

struct TtfFonts::Impl {
  bool ttf_started = false;
  std::array<TTF_Font*, font_count> fonts{};
  std::string regular, bold;
  // Mutable because the const measuring calls record here which unknown ids have been reported, so
  // each is logged once.
  mutable std::set<int> bad_ids_logged;

  // Fonts are closed before TTF_Quit, since they must not outlive the library's last user.
  ~Impl() {
    for (TTF_Font*& f : fonts)
      if (f) TTF_CloseFont(f), f = nullptr;
    // SDL2_ttf counts its users, so this ends only our share of it.
    if (ttf_started) TTF_Quit();
  }

  int checked(int font) const {
    if (font >= 0 && font < font_count) return font;
    if (bad_ids_logged.insert(font).second)
      log_line("fonts: font " + std::to_string(font) + " is not one of the game's fonts; the normal font is used");
    return font_normal_12;
  }
};

namespace {

// The file fontconfig picks for a pattern such as "DejaVu Sans:style=Bold".
std::string match_font_file(FcConfig* cfg, const char* pattern) {
  std::string out;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!pat) return out;
  // Both substitutions have to come before the match: they apply the configuration's rules and
  // fill in defaults the pattern leaves open. The match is the closest font available, so it may
  // belong to another family.
  FcConfigSubstitute(cfg, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res = FcResultNoMatch;
  if (FcPattern* m = FcFontMatch(cfg, pat, &res)) {
    FcChar8* file = nullptr;
    // The file name belongs to the matched pattern, so it is copied before that pattern is
    // destroyed.
    if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch && file) out = reinterpret_cast<char*>(file);
    FcPatternDestroy(m);
  }
  FcPatternDestroy(pat);
  return out;
}

// Opens all six sizes from the two files; on any failure none stays open.
bool open_all(TtfFonts::Impl& im, const std::string& regular, const std::string& bold, bool synthetic_bold) {
  // Fonts gather here and reach the Impl only once all have opened, so a failed attempt leaves it
  // unchanged for the next one.
  std::array<TTF_Font*, font_count> got{};
  for (int f = 0; f < font_count; ++f) {
    FontFace face = font_face(f);
    const std::string& path = face.bold ? bold : regular;
    got[f] = TTF_OpenFont(path.c_str(), face.size);
    if (!got[f]) {
      log_line("fonts: cannot open \"" + path + "\" at size " + std::to_string(face.size) + ": " + TTF_GetError());
      for (TTF_Font* g : got)
        if (g) TTF_CloseFont(g);
      return false;
    }
    // When one file serves both faces, SDL2_ttf thickens the glyphs for the bold ids.
    if (synthetic_bold && face.bold) TTF_SetFontStyle(got[f], TTF_STYLE_BOLD);
  }
  im.fonts = got;
  im.regular = regular;
  im.bold = bold;
  return true;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as
// é counts once.
std::size_t code_points(const std::string& s) {
  return std::size_t(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

TtfFonts::TtfFonts(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TtfFonts::~TtfFonts() = default;

namespace {
// SDL2_ttf counts its starts, so each font set holds one share of it.
bool start_ttf(TtfFonts::Impl& im) {
  if (TTF_Init() != 0) {
    log_line(std::string("fonts: SDL2_ttf did not start (") + TTF_GetError() +
             "); text is measured with a fixed-width stand-in");
    return false;
  }
  // Tells the destructor that there is a TTF_Init to balance with TTF_Quit.
  im.ttf_started = true;
  return true;
}
constexpr const char* stand_in_note = "; text is measured with a fixed-width stand-in";
}  // namespace

std::unique_ptr<TtfFonts> make_ttf_fonts_from_files(const std::string& regular, const std::string& bold) {
  auto im = std::make_unique<TtfFonts::Impl>();
  if (start_ttf(*im) && !open_all(*im, regular, bold, false))
    log_line(std::string("fonts: the font files cannot be used") + stand_in_note);
  return std::unique_ptr<TtfFonts>(new TtfFonts(std::move(im)));
}

// Tries the override file for both faces, then the system's DejaVu Sans, and finally settles for
// an empty set. The result is never null; loaded() tells whether fonts were opened.
std::unique_ptr<TtfFonts> make_ttf_fonts(const std::string& override_path) {
  auto im = std::make_unique<TtfFonts::Impl>();
  if (!start_ttf(*im)) return std::unique_ptr<TtfFonts>(new TtfFonts(std::move(im)));

  bool ok = false;
  if (!override_path.empty()) {
    ok = open_all(*im, override_path, override_path, true);
    if (!ok) log_line("fonts: the font file \"" + override_path + "\" is not usable; using the system fonts");
  }
  if (!ok) {
    // A private configuration, so nothing of fontconfig's global state is ours to share.
    if (FcConfig* cfg = FcInitLoadConfigAndFonts()) {
      std::string regular = match_font_file(cfg, "DejaVu Sans:style=Book");
      std::string bold = match_font_file(cfg, "DejaVu Sans:style=Bold");
      FcConfigDestroy(cfg);
      if (!regular.empty() && !bold.empty())
        ok = open_all(*im, regular, bold, false);
      else
        log_line("fonts: fontconfig found no DejaVu Sans");
    } else {
      log_line("fonts: fontconfig did not load its configuration");
    }
  }
  if (!ok) log_line(std::string("fonts: no font file could be opened") + stand_in_note);
  return std::unique_ptr<TtfFonts>(new TtfFonts(std::move(im)));
}

// Looking at one slot is enough because open_all fills all of them or none.
bool TtfFonts::loaded() const { return impl_->fonts[0] != nullptr; }
const std::string& TtfFonts::regular_path() const { return impl_->regular; }
const std::string& TtfFonts::bold_path() const { return impl_->bold; }

// Null when no fonts are loaded. The font stays owned by this object, so the caller must not close
// it or keep it longer.
_TTF_Font* TtfFonts::ttf_font(int font) const { return impl_->fonts[std::size_t(impl_->checked(font))]; }

// Returns the width of the widest line. A trailing newline adds an empty line of width 0, which
// changes nothing.
double TtfFonts::text_width(int font, const std::string& text) const {
  int f = impl_->checked(font);
  TTF_Font* ttf = impl_->fonts[std::size_t(f)];
  double widest = 0;
  std::size_t start = 0;
  for (;;) {
    std::size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    double w = 0;
    int iw = 0, ih = 0;
    // Without a font, or when SDL2_ttf cannot measure the line, each code point counts as 0.6 of
    // the size: "abc" at size 20 gives 36.
    if (ttf && !line.empty() && TTF_SizeUTF8(ttf, line.c_str(), &iw, &ih) == 0)
      w = iw;
    else if (!line.empty())
      w = 0.6 * font_face(f).size * double(code_points(line));
    widest = std::max(widest, w);
    if (nl == std::string::npos) return widest;
    start = nl + 1;
  }
}

double TtfFonts::line_height(int font) const {
  int f = impl_->checked(font);
  if (TTF_Font* ttf = impl_->fonts[std::size_t(f)]) return TTF_FontLineSkip(ttf);
  // The estimate is rounded to whole pixels: size 16 gives 19.2 and so 19.
  return std::round(1.2 * font_face(f).size);
}

}  // namespace vpet
