/*
 * Answers text measurements from memory and asks the bound metrics only for what it has not
 * stored. Widths are kept per font and counted together against one capacity, while line heights
 * stay until the metrics change or forget() is called.
 */
#include "platform/runtime/text_width_cache.h"

namespace vpet::rt {

void TextWidthCache::bind(const TextMetrics& source) {
  if (source_ == &source) return;
  forget();
  source_ = &source;
}

void TextWidthCache::forget() {
  fonts_.clear();
  texts_ = 0;
}

// The reference points into a vector: adding another font may invalidate it.
TextWidthCache::Font& TextWidthCache::of(int font) const {
  for (Font& f : fonts_)
    if (f.font == font) return f;
  Font& f = fonts_.emplace_back();
  f.font = font;
  return f;
}

double TextWidthCache::text_width(int font, const std::string& text) const {
  Font& f = of(font);
  if (auto it = f.widths.find(text); it != f.widths.end()) return it->second;
  const double w = source_->text_width(font, text);
  // Clearing the maps leaves the font entries in place, so f is still valid for the insert below.
  if (texts_ >= capacity_) {
    // Line heights are few and stay.
    for (Font& g : fonts_) g.widths.clear();
    texts_ = 0;
  }
  f.widths.emplace(text, w);
  texts_ += 1;
  return w;
}

double TextWidthCache::line_height(int font) const {
  Font& f = of(font);
  if (!f.has_line_height) {
    f.line_height = source_->line_height(font);
    f.has_line_height = true;
  }
  return f.line_height;
}

}  // namespace vpet::rt
