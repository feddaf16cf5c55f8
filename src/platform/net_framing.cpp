/*
 * Carries messages over a byte stream by putting a two-byte length before each, and turns what
 * arrives into network events. queue() frames outgoing messages into one buffer, from which the
 * owner writes and then reports progress through sent(). Incoming bytes enter through received()
 * and leave as whole messages through take(), which report_messages calls before it decides
 * whether the stream has ended. Both buffers keep an offset to their first unused byte and drop
 * used bytes only now and then, so not every message moves the rest.
 */
#include "platform/net_framing.h"

#include "platform/log.h"

namespace vpet {

namespace {
constexpr std::size_t length_bytes = 2;

// Low byte first: 0x2c 0x01 gives 44 + 256 = 300. The casts keep bytes from 0x80 up from turning
// negative where char is signed. The caller makes sure both bytes are there.
std::size_t length_at(const std::string& s, std::size_t at) {
  return std::size_t(static_cast<unsigned char>(s[at])) | (std::size_t(static_cast<unsigned char>(s[at + 1])) << 8);
}
}  // namespace

FramedStream::Queued FramedStream::queue(std::string_view message, double now) {
  const NetSettings& s = *settings_;
  // 0xffff is the most that two length bytes can hold, even if max_message is set higher.
  if (message.size() > s.max_message || message.size() > 0xffff) return Queued::too_long;
  if (stalled(now)) return Queued::stalled;
  // The length bytes count too: with a limit of 100 and 90 bytes unsent, a message of 8 just fits
  // and one of 9 does not.
  if (unsent() + length_bytes + message.size() > s.max_unsent) return Queued::full;
  // What went out is dropped from the front once it is the larger part.
  if (out_at_ > 0 && out_at_ >= out_.size() / 2) {
    out_.erase(0, out_at_);
    out_at_ = 0;
  }
  // The stall time runs from when bytes began to wait. Without this, a connection that was idle
  // for long would count as stalled right after its first message.
  if (unsent() == 0) out_since_ = now;
  out_.push_back(char(message.size() & 0xff));
  out_.push_back(char((message.size() >> 8) & 0xff));
  out_.append(message);
  return Queued::ok;
}

void FramedStream::sent(std::size_t n, double now) {
  // Zero bytes is no progress and must not restart the stall time.
  if (n == 0) return;
  if (n > unsent()) n = unsent();
  out_at_ += n;
  out_since_ = now;
  if (out_at_ == out_.size()) {
    out_.clear();
    out_at_ = 0;
  }
}

bool FramedStream::stalled(double now) const {
  return unsent() > 0 && (now - out_since_) * 1000.0 >= double(settings_->server_timeout_ms);
}

std::size_t FramedStream::input_room() const {
  const NetSettings& s = *settings_;
  const int per_poll = s.messages_per_poll > 0 ? s.messages_per_poll : 1;
  // Room for a poll's worth of the largest messages: 10 messages of up to 1000 bytes give 10 *
  // 1002 = 10020, so 4000 unread bytes leave 6020. At least one largest message always fits, or it
  // could never become whole.
  const std::size_t cap = std::size_t(per_poll) * (length_bytes + s.max_message);
  return partial() < cap ? cap - partial() : 0;
}

void FramedStream::received(const char* data, std::size_t n) {
  if (in_at_ > 0 && in_at_ >= in_.size() / 2) {
    in_.erase(0, in_at_);
    in_at_ = 0;
  }
  in_.append(data, n);
}

bool FramedStream::has_message() const {
  if (partial() < length_bytes) return false;
  const std::size_t len = length_at(in_, in_at_);
  // A length over the maximum counts as a message, so report_messages does not call the stream
  // ended before take() has come to it.
  return len > settings_->max_message || partial() >= length_bytes + len;
}

FramedStream::Taken FramedStream::take(int limit, std::vector<std::string>& out) {
  for (int taken = 0; taken < limit && partial() >= length_bytes; ++taken) {
    const std::size_t len = length_at(in_, in_at_);
    if (len > settings_->max_message) {
      // The offset stays put, since after a bad length there is no telling where the next message
      // starts. Messages taken earlier in this call remain in `out`.
      bad_length_ = len;
      return Taken::too_long;
    }
    if (partial() < length_bytes + len) break;
    out.emplace_back(in_, in_at_ + length_bytes, len);
    in_at_ += length_bytes + len;
  }
  if (in_at_ == in_.size()) {
    in_.clear();
    in_at_ = 0;
  }
  return Taken::ok;
}

bool queue_or_log(FramedStream& stream, int socket, std::string_view message, double now) {
  const std::string on = "network: socket " + std::to_string(socket);
  switch (stream.queue(message, now)) {
    case FramedStream::Queued::ok:
      return true;
    case FramedStream::Queued::too_long:
      log_line(on + ": a message of " + std::to_string(message.size()) + " bytes is longer than the largest (" +
               std::to_string(stream.settings().max_message) + "), not sent");
      return false;
    case FramedStream::Queued::full:
      log_line(on + ": " + std::to_string(stream.unsent()) + " bytes wait unsent; a message of " +
               std::to_string(message.size()) + " bytes is not sent");
      return false;
    case FramedStream::Queued::stalled:
      log_line(on + ": nothing has gone out for " + std::to_string(stream.settings().server_timeout_ms) +
               " ms; the message is not sent");
      return false;
  }
  return false;
}

namespace {

void log_bad_length(int socket, const FramedStream& stream) {
  log_line("network: socket " + std::to_string(socket) + " sent a message length of " +
           std::to_string(stream.bad_length()) + " bytes (at most " + std::to_string(stream.settings().max_message) +
           "); the connection is closed");
}

void log_cut_short(int socket, const FramedStream& stream) {
  log_line("network: socket " + std::to_string(socket) + " ended in the middle of a message; " +
           std::to_string(stream.partial()) + " bytes dropped");
}

}  // namespace

StreamReport report_messages(FramedStream& stream, int socket, int server, const std::string& ip, int port,
                             bool peer_done, std::vector<NetEvent>& out) {
  std::vector<std::string> messages;
  const FramedStream::Taken t = stream.take(stream.settings().messages_per_poll, messages);
  for (std::string& m : messages) {
    NetEvent e = net_event(NetEventType::data, socket, socket, ip, port);
    e.buffer = std::move(m);
    out.push_back(std::move(e));
  }
  StreamReport r = StreamReport::open;
  if (t == FramedStream::Taken::too_long) {
    log_bad_length(socket, stream);
    r = StreamReport::bad_length;
  } else if (peer_done && !stream.has_message()) {
    if (stream.partial() > 0) log_cut_short(socket, stream);
    // Reached only when no whole message is left: with 10 messages a poll and 25 waiting, the
    // disconnect comes with the last 5, on the third poll.
    r = StreamReport::ended;
  }
  // For an accepted connection the event's id is its server, for a client the socket itself; data
  // events carry the socket as id in both cases.
  if (r != StreamReport::open)
    out.push_back(net_event(NetEventType::disconnect, server >= 0 ? server : socket, socket, ip, port));
  return r;
}

NetEvent net_event(NetEventType type, int id, int socket, const std::string& ip, int port) {
  NetEvent e;
  e.type = type;
  e.id = id;
  e.socket = socket;
  e.ip = ip;
  e.port = port;
  return e;
}

}  // namespace vpet
