#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"

namespace vpet::rt {

// Text metrics that remember what they were told: the width of each text in
// each font and each font's line height, asked of the metrics it is bound to
// once, then answered from memory. A screen measures the same few dozen
// labels every frame, and shaping a text is the dearest part of measuring it.
//
// The answers are the bound metrics' own, so a cached layout is the uncached
// one exactly. They must not change while the metrics live; binding other
// metrics, or forget(), starts afresh. Past `capacity` texts it forgets them
// all at once, so a stream of texts shown once (a timer, a typed name) cannot
// make it grow without end.
class TextWidthCache : public TextMetrics {
 public:
  static constexpr std::size_t default_capacity = 4096;
  explicit TextWidthCache(std::size_t capacity = default_capacity) : capacity_(capacity > 0 ? capacity : 1) {}

  // Answers for `source` from now on; forgets everything when it differs
  // from the metrics bound before.
  void bind(const TextMetrics& source);
  // The metrics bound, or nullptr.
  const TextMetrics* source() const { return source_; }
  void forget();
  // Texts remembered, over every font.
  std::size_t size() const { return texts_; }
  std::size_t capacity() const { return capacity_; }

  // Both need metrics bound.
  double text_width(int font, const std::string& text) const override;
  double line_height(int font) const override;

 private:
  struct Font {
    int font = 0;
    bool has_line_height = false;
    double line_height = 0;
    std::unordered_map<std::string, double> widths;
  };
  Font& of(int font) const;

  const TextMetrics* source_ = nullptr;
  std::size_t capacity_;
  mutable std::size_t texts_ = 0;
  // A game has a handful of fonts, so a short list beats a map here.
  mutable std::vector<Font> fonts_;
};

}  // namespace vpet::rt
