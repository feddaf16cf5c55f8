#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/host.h"

namespace vpet {

// True for an address the game may open: "https://" (any case) followed by
// a host, with no spaces or control characters.
bool is_openable_url(const std::string& url);

// The headless backend's machine: a display the test sets, and a record of
// the window sizes asked for and the addresses opened.
class FixedHost : public Host {
 public:
  FixedHost() = default;
  explicit FixedHost(Display d) : display_(d) {}

  Display display() const override { return display_; }
  void set_display(Display d) { display_ = d; }
  void set_window_size(int w, int h) override { window_sizes_.emplace_back(w, h); }
  // Opens (records) only https addresses; others are refused with a log line.
  bool open_url(const std::string& url) override;

  const std::vector<std::pair<int, int>>& window_sizes() const { return window_sizes_; }
  const std::vector<std::string>& opened_urls() const { return opened_; }
  const std::vector<std::string>& refused_urls() const { return refused_; }

 private:
  Display display_{};
  std::vector<std::pair<int, int>> window_sizes_;
  std::vector<std::string> opened_, refused_;
};

}  // namespace vpet
