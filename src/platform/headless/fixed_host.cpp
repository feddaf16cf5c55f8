/*
 * Decides whether an address may be opened and files each request under opened or refused, without
 * starting a browser. A refused address is logged shortened and cleaned, but recorded in full.
 */
#include "platform/headless/fixed_host.h"

#include "platform/log.h"

namespace vpet {

bool is_openable_url(const std::string& url) {
  static constexpr char scheme[] = "https://";
  constexpr std::size_t n = sizeof(scheme) - 1;
  if (url.size() <= n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != scheme[i]) return false;
  }
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return url[n] != '/';
}

bool FixedHost::open_url(const std::string& url) {
  if (!is_openable_url(url)) {
    // The address may hold anything; the log keeps one line.
    std::string shown = url.substr(0, 200);
    for (char& c : shown)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    log_line("host: refused to open \"" + shown + "\": only https addresses are opened");
    refused_.push_back(url);
    return false;
  }
  opened_.push_back(url);
  return true;
}

}  // namespace vpet
