// The cache of text widths: bounded, bound to one set of metrics, and
// answering with that set's own values.
#include "platform/runtime/text_width_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/graphics.h"
#include "runtime/runtime_fakes.h"

using vpet::TextMetrics;
using vpet::rt::TextWidthCache;

namespace {

// Widths of `per_char` a character; counts what it is asked.
class Counted : public TextMetrics {
 public:
  explicit Counted(double per_char, double line = 20) : per_char_(per_char), line_(line) {}
  double text_width(int font, const std::string& t) const override {
    asked.push_back(std::to_string(font) + ":" + t);
    return per_char_ * double(t.size()) + font;
  }
  double line_height(int font) const override {
    asked.push_back(std::to_string(font) + ":line");
    return line_ + font;
  }
  mutable std::vector<std::string> asked;

 private:
  double per_char_, line_;
};

using Asked = std::vector<std::string>;

}  // namespace

TEST(TextWidthCache, AsksItsMetricsOncePerFontAndText) {
  Counted m(10);
  TextWidthCache c;
  c.bind(m);
  EXPECT_EQ(c.text_width(0, "abc"), 30);
  EXPECT_EQ(c.text_width(0, "abc"), 30);
  EXPECT_EQ(c.text_width(2, "abc"), 32);
  EXPECT_EQ(c.text_width(0, ""), 0);
  EXPECT_EQ(c.text_width(-7, "abc"), 23);  // any id: the metrics judge it
  EXPECT_EQ(c.line_height(2), 22);
  EXPECT_EQ(c.line_height(2), 22);
  EXPECT_EQ(c.text_width(2, "abc"), 32);
  EXPECT_EQ(c.text_width(0, ""), 0);
  EXPECT_EQ(m.asked, (Asked{"0:abc", "2:abc", "0:", "-7:abc", "2:line"}));
  EXPECT_EQ(c.size(), 4u);
}

TEST(TextWidthCache, PastItsCapacityItForgetsEveryTextAtOnce) {
  Counted m(10);
  TextWidthCache c(3);
  c.bind(m);
  c.line_height(0);
  c.text_width(0, "a");
  c.text_width(1, "b");
  c.text_width(0, "c");  // the last that fits
  EXPECT_EQ(c.size(), 3u);
  c.text_width(0, "a");
  c.text_width(1, "b");
  EXPECT_EQ(m.asked, (Asked{"0:line", "0:a", "1:b", "0:c"}));
  m.asked.clear();
  EXPECT_EQ(c.text_width(0, "d"), 10);  // the first past it: the others go
  EXPECT_EQ(c.size(), 1u);
  c.text_width(0, "d");
  c.text_width(0, "a");
  c.text_width(1, "b");
  c.line_height(0);  // line heights are kept
  EXPECT_EQ(m.asked, (Asked{"0:d", "0:a", "1:b"}));
  EXPECT_EQ(c.size(), 3u);
}

TEST(TextWidthCache, OtherMetricsOrForgetStartAfresh) {
  Counted narrow(10, 20), wide(30, 40);
  TextWidthCache c;
  c.bind(narrow);
  EXPECT_EQ(c.text_width(0, "ab"), 20);
  EXPECT_EQ(c.line_height(0), 20);
  c.bind(narrow);  // the same metrics keep what was measured
  EXPECT_EQ(c.text_width(0, "ab"), 20);
  EXPECT_EQ(narrow.asked, (Asked{"0:ab", "0:line"}));
  c.bind(wide);
  EXPECT_EQ(c.source(), &wide);
  EXPECT_EQ(c.text_width(0, "ab"), 60);
  EXPECT_EQ(c.line_height(0), 40);
  c.forget();
  EXPECT_EQ(c.size(), 0u);
  EXPECT_EQ(c.text_width(0, "ab"), 60);
  EXPECT_EQ(wide.asked, (Asked{"0:ab", "0:line", "0:ab"}));
}

// A canvas that can answer with other metrics: the front end's widths follow.
TEST(TextWidthCache, GraphicsFollowsTheMetricsItsCanvasAnswersWith) {
  struct Switching : rtfake::NullCanvas {
    const TextMetrics* m = nullptr;
    const TextMetrics& metrics() const override { return *m; }
  };
  Counted narrow(10), wide(30);
  Switching canvas;
  canvas.m = &narrow;
  rtfake::FakeSheets sheets;
  vpet::rt::Graphics g(canvas, sheets);
  EXPECT_EQ(g.string_width("abc"), 30);
  EXPECT_EQ(g.string_width("abc"), 30);
  canvas.m = &wide;
  EXPECT_EQ(g.string_width("abc"), 90);
  EXPECT_EQ(g.string_height("abc"), 20);
  EXPECT_EQ(narrow.asked, (Asked{"0:abc"}));
  EXPECT_EQ(wide.asked, (Asked{"0:abc", "0:line"}));
}
