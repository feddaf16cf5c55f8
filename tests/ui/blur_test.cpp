// The blur shows a blurred copy of a surface and leaves the surface alone.
#include <gtest/gtest.h>

#include <vector>

#include "state/game_state.h"
#include "ui/blur.h"
#include "ui_game.h"

namespace vpet::uitest {
namespace {

// Runs draw_blur against a recording canvas and reads back what it drew, sorted by kind of record.
// A draw copies the source into a surface whose handle is kept in blur_surface, blurs that copy
// and shows it on the screen. The tests follow this handle from call to call, through loss, a
// change of size and freeing. The call to touch before an inspected draw starts the records
// afresh, so set-up work does not count.
std::vector<DrawRecord> of_kind(UiGame& ui, DrawKind k) {
  std::vector<DrawRecord> out;
  for (const auto& r : ui.canvas().records())
    if (r.kind == k) out.push_back(r);
  return out;
}

struct BlurCase {
  const char* name;
  double quality;
  BlurQuality want;
  double radius;
};

class Blur : public ::testing::TestWithParam<BlurCase> {};

TEST_P(Blur, CopyIsBlurredWithTheViewsRatioAndShownAtTheCurrentAlpha) {
  UiGame ui;
  rt::Graphics& g = ui.w().gfx;
  ui.canvas().set_view(1024, 576);
  const int src = g.surface_create(300, 200);
  // An alpha other than 1 tells the two surface draws apart: the copy must be filled at 1 and only
  // the showing may use 0.6, or the opacity would be applied twice.
  g.set_alpha(0.6);
  ui.touch(hover_at(0, 0));
  draw_blur(ui.c(), ui.w(), src, 12, -7, GetParam().radius, GetParam().quality);

  const auto blurs = of_kind(ui, DrawKind::blur);
  ASSERT_EQ(blurs.size(), 1u);
  const BlurArgs& b = blurs[0].as<BlurArgs>();
  const int copy = int(ui.c().blur_surface);
  EXPECT_NE(copy, src);
  EXPECT_EQ(b.surface, copy);
  EXPECT_EQ(b.quality, GetParam().want);
  EXPECT_DOUBLE_EQ(b.u_vratio, 1024.0 / 576.0);
  EXPECT_EQ(b.u_threshold, GetParam().radius);
  EXPECT_EQ(g.surface_get_width(copy), 300);
  EXPECT_EQ(g.surface_get_height(copy), 200);

  const auto draws = of_kind(ui, DrawKind::surface_draw);
  ASSERT_EQ(draws.size(), 2u);
  // The source is copied whole into the copy, then the copy is shown.
  EXPECT_EQ(draws[0].target, copy);
  EXPECT_EQ(draws[0].as<SurfaceCmd>().surface, src);
  EXPECT_EQ(draws[0].as<SurfaceCmd>().alpha, 1);
  EXPECT_EQ(draws[1].target, -1);
  EXPECT_EQ(draws[1].as<SurfaceCmd>().surface, copy);
  EXPECT_EQ(draws[1].as<SurfaceCmd>().x, 12);
  EXPECT_EQ(draws[1].as<SurfaceCmd>().y, -7);
  EXPECT_EQ(draws[1].as<SurfaceCmd>().alpha, 0.6);
  EXPECT_EQ(ui.canvas().target(), -1);
}

// Quality 1 selects the high blur and 0 the low one. The radius reaches the shader unchanged, so
// the dialog case expects 0.01 * 2 * 0.35 = 0.007.
INSTANTIATE_TEST_SUITE_P(Cases, Blur,
                         ::testing::Values(BlurCase{"HighBehindFullScreen", 1, BlurQuality::high, 0.01},
                                           BlurCase{"LowBehindADialog", 0, BlurQuality::low, 0.01 * 2 * 0.35},
                                           BlurCase{"UnderTheOverlay", 0, BlurQuality::low, 0.005}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Blur, CopyIsKeptThenRemadeWhenLostOrOfAnotherSize) {
  UiGame ui;
  rt::Graphics& g = ui.w().gfx;
  const int src = g.surface_create(300, 200);
  draw_blur(ui.c(), ui.w(), src, 0, 0, 0.01, 1);
  const double first = ui.c().blur_surface;
  ui.touch(hover_at(0, 0));
  draw_blur(ui.c(), ui.w(), src, 0, 0, 0.01, 1);
  EXPECT_EQ(ui.c().blur_surface, first);
  EXPECT_TRUE(of_kind(ui, DrawKind::surface_create).empty());

  // The surface goes but blur_surface still holds its old number, so the handle alone does not
  // prove that the copy exists.
  ui.canvas().drop_surface(int(first));
  ui.touch(hover_at(0, 0));
  draw_blur(ui.c(), ui.w(), src, 0, 0, 0.01, 1);
  EXPECT_NE(ui.c().blur_surface, first);
  EXPECT_EQ(of_kind(ui, DrawKind::surface_create).size(), 1u);

  const double second = ui.c().blur_surface;
  const int bigger = g.surface_create(400, 200);
  ui.touch(hover_at(0, 0));
  draw_blur(ui.c(), ui.w(), bigger, 0, 0, 0.01, 1);
  // Going from 300 to 400 px wide must free the old copy as well as make a new one, or a surface
  // would be left behind at each change of size.
  EXPECT_FALSE(g.surface_exists(int(second)));
  EXPECT_EQ(g.surface_get_width(int(ui.c().blur_surface)), 400);

  free_blur_surface(ui.c(), ui.w());
  EXPECT_EQ(ui.c().blur_surface, -1);
}

TEST(Blur, ASurfaceThatDoesNotExistDrawsNothing) {
  UiGame ui;
  const int src = ui.w().gfx.surface_create(300, 200);
  // After the drop src is still a plausible number, while -1 is the value for no surface. Both
  // calls must stop before a copy is created, since even a surface_create would show up in the
  // records.
  ui.canvas().drop_surface(src);
  ui.touch(hover_at(0, 0));
  draw_blur(ui.c(), ui.w(), src, 0, 0, 0.01, 1);
  draw_blur(ui.c(), ui.w(), -1, 0, 0, 0.01, 1);
  EXPECT_TRUE(ui.canvas().records().empty());
}

}  // namespace
}  // namespace vpet::uitest
