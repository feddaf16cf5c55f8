// A frame's records as the JSON a script reads, the layers they are drawn
// in, and a canvas that draws through another while recording.
#include "platform/headless/frame_dump.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/recording_canvas.h"
#include "platform/headless/tee_canvas.h"
#include "platform/runtime/graphics.h"
#include "support/fake_sheets.h"
#include "support/headless_rig.h"

namespace vpet {
namespace {

class FixedMetrics : public TextMetrics {
 public:
  double text_width(int, const std::string& t) const override { return 5.0 * double(t.size()); }
  double line_height(int) const override { return 12; }
};

// The members refer to one another: the canvas takes the metrics, and gfx takes the canvas and the
// sheets. They are built in the order declared, so that order must stay.
struct DumpRig {
  FixedMetrics metrics;
  FakeSheets sheets;
  RecordingCanvas canvas{metrics};
  rt::Graphics gfx{canvas, sheets};
  // Reads the records of the frame still being drawn, so the tests need no end_frame before it.
  std::string json() { return frame_dump_json(canvas.records(), canvas.layers(), sheets, metrics); }
};

TEST(FrameDump, EachRecordWithItsLayerTargetAndPlace) {
  DumpRig r;
  r.canvas.begin_frame();
  r.canvas.begin_layer("instances");
  r.gfx.draw_sprite_ext(FakeSheets::four_frames, 2, 100, 50, 2, 1, 0, c_red, 0.5);
  r.canvas.begin_layer("gui");
  r.gfx.set_halign(HAlign::center);
  r.gfx.set_valign(VAlign::middle);
  r.gfx.draw_text(200, 100, "Feed\nme");
  r.gfx.set_alpha(0.25);
  r.gfx.set_colour(c_black);
  r.gfx.draw_rectangle(0, 0, 1152, 576, false);
  // The sprite's box is 64 by 32 around its anchor: x scale 2 gives 100 - 32 to 100 + 32, and y
  // scale 1 gives 50 - 16 to 50 + 16. The text's box takes its longer line, "Feed", at 4 * 5 = 20
  // wide and two lines at 24 high, centred on (200, 100). The sprite carries its own alpha, while
  // the rectangle takes the 0.25 set before it.
  EXPECT_EQ(r.json(),
            "[{\"kind\":\"sprite\",\"layer\":\"instances\",\"target\":-1,\"sheet\":\"fake_0\",\"sheet_id\":0,"
            "\"frame\":2,\"x\":100,\"y\":50,\"xscale\":2,\"yscale\":1,\"angle\":0,\"colour\":\"#ff0000\","
            "\"alpha\":0.5,\"box\":[68,34,132,66]},"
            "{\"kind\":\"text\",\"layer\":\"gui\",\"target\":-1,\"text\":\"Feed\\nme\",\"font\":0,\"x\":200,"
            "\"y\":100,\"halign\":\"center\",\"valign\":\"middle\",\"xscale\":1,\"yscale\":1,\"angle\":0,"
            "\"colour\":\"#ffffff\",\"alpha\":1,\"box\":[190,88,210,112]},"
            "{\"kind\":\"rect\",\"layer\":\"gui\",\"target\":-1,\"x1\":0,\"y1\":0,\"x2\":1152,\"y2\":576,"
            "\"colour\":\"#000000\",\"alpha\":0.25,\"outline\":false}]");
}

TEST(FrameDump, DrawsIntoASurfaceNameTheirTarget) {
  DumpRig r;
  r.canvas.begin_frame();
  const int s = r.canvas.surface_create(40, 30);
  r.canvas.surface_set_target(s);
  r.gfx.draw_sprite(FakeSheets::one_frame, 0, 5, 6);
  r.canvas.surface_reset_target();
  r.gfx.draw_surface_ext(s, 10, 20, 1, 1, 0, c_white, 0.75);
  r.canvas.blur(s, BlurQuality::high, 2, 0.01);
  // Each record names the target in force when the call was made. That is why set_target still
  // says -1 and reset_target still says 0, though the first enters the surface and the second
  // leaves it.
  EXPECT_EQ(r.json(),
            "[{\"kind\":\"surface_create\",\"layer\":\"\",\"target\":-1,\"surface\":0,\"w\":40,\"h\":30,\"ok\":true},"
            "{\"kind\":\"set_target\",\"layer\":\"\",\"target\":-1,\"surface\":0,\"w\":40,\"h\":30,\"ok\":true},"
            "{\"kind\":\"sprite\",\"layer\":\"\",\"target\":0,\"sheet\":\"fake_1\",\"sheet_id\":1,\"frame\":0,"
            "\"x\":5,\"y\":6,\"xscale\":1,\"yscale\":1,\"angle\":0,\"colour\":\"#ffffff\",\"alpha\":1,"
            "\"box\":[5,6,21,22]},"
            "{\"kind\":\"reset_target\",\"layer\":\"\",\"target\":0,\"surface\":0,\"w\":0,\"h\":0,\"ok\":true},"
            "{\"kind\":\"surface_draw\",\"layer\":\"\",\"target\":-1,\"surface\":0,\"x\":10,\"y\":20,\"xscale\":1,"
            "\"yscale\":1,\"angle\":0,\"colour\":\"#ffffff\",\"alpha\":0.75},"
            "{\"kind\":\"blur\",\"layer\":\"\",\"target\":-1,\"surface\":0,\"quality\":1,\"u_vratio\":2,"
            "\"u_threshold\":0.01}]");
}

TEST(FrameDump, ATurnedSpriteBoxesItsTurnedCorners) {
  DumpRig r;
  r.canvas.begin_frame();
  // 16 x 16 from its top-left corner, turned a quarter anticlockwise: it
  // then reaches up from the anchor.
  r.gfx.draw_sprite_ext(FakeSheets::one_frame, 0, 100, 100, 1, 1, 90, c_white, 1);
  const std::string json = r.json();
  // Unturned, the box would be 100,100 to 116,116. The turn takes the top right corner to (100,
  // 84) and the bottom left one to (116, 100), so x keeps its range and y moves up by 16.
  EXPECT_NE(json.find("\"box\":[100,84,116,100]"), std::string::npos) << json;
}

// A small instance drawing on a layer in each pass.
class Painter : public rt::Object {
 public:
  void draw() override { world().gfx.draw_rectangle(0, 0, 1, 1, false); }
  void draw_gui() override { world().gfx.draw_rectangle(2, 2, 3, 3, false); }
};

TEST(FrameLayers, TheWorldNamesTheLayerOfEveryDraw) {
  HeadlessRig rig;
  rt::World& w = rig.world();
  w.create<Painter>(0, 0, "instances");
  w.create<Painter>(0, 0, "explosions_layer");
  w.text_input.show_message_async("Hello");
  rig.run_frames(1);
  std::vector<std::string> layers;
  // Neighbouring records on the same layer are merged into one name. Both painters draw in the GUI
  // pass, yet "gui" is listed once; a layer returned to later would be listed again and fail the
  // comparison.
  for (const DrawRecord& r : rig.canvas().last_frame()) {
    const std::string& name = rig.canvas().layer_name(r.layer);
    if (layers.empty() || layers.back() != name) layers.push_back(name);
  }
  // The draw pass by layer, then the GUI pass, then the overlay.
  EXPECT_EQ(layers, (std::vector<std::string>{"instances", "explosions_layer", "gui", "overlay"}));
}

// Sends one frame through the tee and compares its records with those of the canvas behind it.
// Surfaces, view size and frame end must reach that canvas, and the surface id it gives must be
// valid on both sides.
TEST(TeeCanvas, DrawsThroughTheOtherCanvasAndRecordsWhatItDrew) {
  FixedMetrics metrics;
  FakeSheets sheets;
  RecordingCanvas shown(metrics);
  TeeCanvas tee(shown);
  rt::Graphics g(tee, sheets);
  tee.begin_frame();
  tee.begin_layer("gui");
  const int s = g.surface_create(20, 10);
  EXPECT_TRUE(shown.surface_exists(s));
  EXPECT_EQ(tee.surface_width(s), 20);
  ASSERT_TRUE(g.surface_set_target(s));
  g.draw_text(1, 2, "inside");
  g.surface_reset_target();
  g.draw_text(3, 4, "outside");
  tee.set_view(300, 200);
  tee.end_frame();
  EXPECT_EQ(shown.view_width(), 300);
  EXPECT_EQ(shown.frames_ended(), 1);
  // Both saw the same calls.
  ASSERT_EQ(tee.last_frame().size(), shown.last_frame().size());
  for (std::size_t i = 0; i < tee.last_frame().size(); ++i) {
    EXPECT_EQ(tee.last_frame()[i].kind, shown.last_frame()[i].kind) << i;
    EXPECT_EQ(tee.last_frame()[i].target, shown.last_frame()[i].target) << i;
  }
  // The records run: create, set target, "inside", reset target, "outside". So index 2 is the text
  // on the surface and index 4 the one on the screen.
  EXPECT_EQ(tee.last_frame()[2].as<TextCmd>().text, "inside");
  EXPECT_EQ(tee.last_frame()[2].target, s);
  EXPECT_EQ(tee.last_frame()[4].target, -1);
  EXPECT_EQ(tee.layers().name(tee.last_frame()[4].layer), "gui");
  // A target that cannot be taken is recorded as refused and not pushed.
  tee.begin_frame();
  // No surface 99 was created. If the refused target were pushed anyway, the text after it would
  // be recorded against 99 although it went to the screen.
  EXPECT_FALSE(g.surface_set_target(99));
  g.draw_text(0, 0, "screen");
  tee.end_frame();
  EXPECT_EQ(tee.last_frame().back().target, -1);
}

}  // namespace
}  // namespace vpet
