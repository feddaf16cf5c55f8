// Sound through SDL2_mixer on the dummy driver, and with no device at all.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/sdl/sdl_audio.h"
#include "sdl_rig.h"

namespace vpet::sdltest {
namespace {

// Sets an environment variable for one scope.
class EnvVar {
 public:
  // The old value is copied before `setenv`, which may invalidate the pointer from `getenv`. The
  // name is kept only as a pointer, so it must outlive this object.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* v = std::getenv(name)) prev_ = v;
    setenv(name, value, 1);
  }
  // An empty `prev_` means the variable was not set, which is not the same as set to an empty
  // string, so it is unset again.
  ~EnvVar() {
    if (prev_)
      setenv(name_, prev_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> prev_;
};

TEST(SdlAudio, PlaysOnTheDummyDevice) {
  EnvVar driver("SDL_AUDIODRIVER", "dummy");
  TinySounds sounds;
  SdlAudio audio(sounds);
  ASSERT_TRUE(audio.has_device());
  LogCapture log;
  for (int i = 0; i < 40; ++i) audio.play(0);  // more than the channels: the extra ones are skipped
  EXPECT_TRUE(log.lines().empty());
}

TEST(SdlAudio, UnknownSoundsAreLoggedOnceEach) {
  EnvVar driver("SDL_AUDIODRIVER", "dummy");
  TinySounds sounds;
  SdlAudio audio(sounds);
  LogCapture log;
  // Nine plays but three lines, one for each distinct number. That 1 is unknown means the bank
  // holds only sound 0.
  for (int i = 0; i < 3; ++i) {
    audio.play(-1);
    audio.play(1);
    audio.play(1 << 30);
  }
  EXPECT_EQ(log.count("not in the sound bank"), 3);
}

TEST(SdlAudio, GainIsClampedAndANonNumberIsKeptOut) {
  EnvVar driver("SDL_AUDIODRIVER", "dummy");
  TinySounds sounds;
  SdlAudio audio(sounds);
  struct Case {
    // The order matters: the last two cases expect the 0.25 set just before them to survive.
    double set, want;
  } cases[] = {{0.5, 0.5}, {2, 1}, {-1, 0}, {0.25, 0.25}, {std::nan(""), 0.25}, {double(INFINITY), 0.25}};
  for (const Case& k : cases) {
    audio.set_gain(k.set);
    EXPECT_DOUBLE_EQ(audio.gain(), k.want) << k.set;
  }
}

TEST(SdlAudio, NoDeviceLogsOneLineAndStaysSilent) {
  EnvVar driver("SDL_AUDIODRIVER", "no-such-driver");
  TinySounds sounds;
  LogCapture log;
  SdlAudio audio(sounds);
  EXPECT_FALSE(audio.has_device());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_GT(log.count("no audio device"), 0);
  audio.play(0);
  audio.set_gain(0.3);
  EXPECT_DOUBLE_EQ(audio.gain(), 0.3);
  // Still the one line from construction, although a sound was played and the gain changed since.
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace vpet::sdltest
