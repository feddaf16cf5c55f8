#pragma once
#include "platform/calendar/clocks.h"
#include "platform/files.h"
#include "platform/headless/fixed_host.h"
#include "platform/headless/memory_network.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_canvas.h"
#include "platform/headless/recording_online.h"
#include "platform/headless/scripted_input.h"
#include "platform/runtime/world.h"

namespace vpet {

// Text metrics without a font file: every character 8 units wide, lines 16
// high. For fuzzing and benchmarks, where layouts need not match a window.
class MonospaceMetrics : public TextMetrics {
 public:
  double text_width(int, const std::string& t) const override { return 8.0 * double(t.size()); }
  double line_height(int) const override { return 16; }
};

// A catalogue with no sheets, for runs that draw nothing they look at.
class EmptySheets : public SheetSource {
 public:
  int sheet_count() const override { return 0; }
  const SheetInfo* sheet_info(int) const override { return nullptr; }
  const Image& sheet_frame(int, int) const override { return empty_; }

 private:
  Image empty_{1, 1};
};

// The recording backends of one headless game, bundled: a canvas that
// records (measuring text with the metrics given), scripted input, recorded
// sound, a settable clock, a fixed host and a recording online service that
// is never signed in, and an in-memory network (alone on a lan of its own
// until it joins another). The files, the sheets and the metrics are the
// caller's and must outlive the machine.
struct HeadlessMachine {
  HeadlessMachine(const TextMetrics& metrics, Files& save_files, const SheetSource& art, double now)
      : canvas(metrics), clock(now), files(save_files), sheets(art) {}

  // What a world is made with; `draw_into` replaces the recording canvas
  // (the headless tool renders its screenshots through a real renderer).
  rt::Backends backends(Profile profile = {}, Canvas* draw_into = nullptr) {
    rt::Backends b;
    b.canvas = draw_into ? draw_into : &canvas;
    b.input = &input;
    b.audio = &audio;
    b.clock = &clock;
    b.files = &files;
    b.host = &host;
    b.online = &online;
    b.sheets = &sheets;
    b.network = &network;
    b.profile = profile;
    return b;
  }

  RecordingCanvas canvas;
  ScriptedInput input;
  RecordingAudio audio;
  ManualClock clock;
  FixedHost host;
  RecordingOnline online;
  MemoryNetwork network{clock};
  Files& files;
  const SheetSource& sheets;
};

}  // namespace vpet
