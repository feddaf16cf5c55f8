#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/network.h"

namespace vpet {

// One TCP connection's stream, both ways, as every network implementation
// frames it: each message travels as a u16 little-endian length, then that
// many bytes. The implementation moves the bytes; this keeps the rules.
class FramedStream {
 public:
  explicit FramedStream(const NetSettings& settings) : settings_(&settings) {}

  // --- out
  enum class Queued { ok, too_long, full, stalled };
  // Adds one framed message to the unsent bytes unless it is longer than the
  // largest message, would take the unsent bytes past their limit, or the
  // output has waited the server time-out without a byte going out.
  Queued queue(std::string_view message, double now);
  // The unsent bytes, oldest first.
  const char* unsent_data() const { return out_.data() + out_at_; }
  std::size_t unsent() const { return out_.size() - out_at_; }
  // `n` of the unsent bytes went out at `now`.
  void sent(std::size_t n, double now);
  // The output waits and no byte of it has gone out for the server time-out.
  bool stalled(double now) const;

  // --- in
  // How many more bytes may be taken in before whole messages are handled:
  // a connection that floods is left waiting in the transport.
  std::size_t input_room() const;
  void received(const char* data, std::size_t n);
  enum class Taken { ok, too_long };
  // Appends up to `limit` whole messages to `out`. too_long: a length above
  // the largest message came next; the stream is unusable from there.
  Taken take(int limit, std::vector<std::string>& out);
  // A whole message (or a bad length) waits to be taken.
  bool has_message() const;
  // Bytes that came in but are not yet a whole message.
  std::size_t partial() const { return in_.size() - in_at_; }
  // The length that a too_long take met.
  std::size_t bad_length() const { return bad_length_; }

  // The limits come from the settings at the time they are checked.
  const NetSettings& settings() const { return *settings_; }

 private:
  const NetSettings* settings_;
  std::string out_;
  std::size_t out_at_ = 0;
  // When the output last was empty or last moved.
  double out_since_ = 0.0;
  std::string in_;
  std::size_t in_at_ = 0;
  std::size_t bad_length_ = 0;
};

// queue() with one log line naming the refusal; true when queued.
bool queue_or_log(FramedStream& stream, int socket, std::string_view message, double now);
// Appends a connection's messages of this poll (at most the per-poll limit)
// as data events, and its end as a disconnect event when it ends here: at a
// length above the largest message (logged), or when the peer is done
// (`peer_done`) and no whole message is left (a cut-short tail logged).
// `server` is the server that accepted the connection, -1 for a client socket.
enum class StreamReport { open, bad_length, ended };
StreamReport report_messages(FramedStream& stream, int socket, int server, const std::string& ip, int port,
                             bool peer_done, std::vector<NetEvent>& out);

// An event with its ids and the peer's address filled in.
NetEvent net_event(NetEventType type, int id, int socket, const std::string& ip, int port);

}  // namespace vpet
