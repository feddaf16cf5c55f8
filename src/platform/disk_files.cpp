#include "platform/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/log.h"

namespace vpet {

namespace {

std::string errno_text(int err) { return std::error_code(err, std::generic_category()).message(); }

bool write_all(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// A sync interrupted by a signal is made again. A new file needs
// fdatasync only: its bytes and what reads them back, not its times.
int retrying(int (*sync)(int), int fd) {
  int r;
  do {
    r = sync(fd);
  } while (r != 0 && errno == EINTR);
  return r;
}

}  // namespace

DiskFiles::DiskFiles(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty()) folder_ = ".";
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  ready_ = std::filesystem::is_directory(folder_, ec);
  if (!ready_) log_line("files: cannot make the save folder " + folder_ + ": " + ec.message());
}

std::string DiskFiles::path_of(const std::string& name) const {
  if (!folder_.empty() && folder_.back() == '/') return folder_ + name;
  return folder_ + "/" + name;
}

namespace {

// What an entry that is not a regular file is, in words for a log line.
std::string kind_of(mode_t mode) {
  if (S_ISLNK(mode)) return "a link, not a file";
  if (S_ISFIFO(mode)) return "a pipe, not a file";
  if (S_ISDIR(mode)) return "a folder, not a file";
  if (S_ISSOCK(mode)) return "a socket, not a file";
  return "a device, not a file";
}

}  // namespace

FileRead DiskFiles::read_file(const std::string& name, std::size_t limit) const {
  FileRead r;
  if (!check_plain_file_name(name, "read")) return r;
  const std::string path = path_of(name);
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return r;
    r.status = FileStatus::unreadable;
    r.error = errno_text(errno);
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.status = FileStatus::not_regular;
    r.error = kind_of(st.st_mode);
    return r;
  }
  // Whatever may have replaced the file since: no link is followed and no
  // pipe makes the open wait; what was opened is asked again.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT) return r;
    r.status = err == ELOOP ? FileStatus::not_regular : FileStatus::unreadable;
    r.error = err == ELOOP ? "a link, not a file" : errno_text(err);
    return r;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    r.status = FileStatus::not_regular;
    r.error = "not a regular file";
    ::close(fd);
    return r;
  }
  std::string data;
  if (st.st_size > 0) data.reserve(std::min<std::size_t>(std::size_t(st.st_size), limit) + 1);
  char buf[1 << 16];
  for (;;) {
    // One byte past the limit tells a file that is too large.
    const std::size_t want = std::min(sizeof buf, limit + 1 - data.size());
    const ssize_t n = ::read(fd, buf, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.status = FileStatus::unreadable;
      r.error = errno_text(errno);
      break;
    }
    data.append(buf, static_cast<std::size_t>(n));
    if (data.size() > limit) {
      data.resize(limit);
      r.status = FileStatus::too_large;
      r.error = "larger than " + std::to_string(limit) + " bytes";
      r.text = std::move(data);
      break;
    }
    if (n == 0) {
      r.status = FileStatus::ok;
      r.text = std::move(data);
      break;
    }
  }
  ::close(fd);
  return r;
}

FileWrite DiskFiles::write(const std::string& name, const std::string& contents) {
  FileWrite result;
  auto failed = [&](const char* step, int err) {
    result.step = step;
    result.error = errno_text(err);
    return result;
  };
  if (!check_plain_file_name(name, "write")) {
    result.step = "name";
    result.error = "not a plain file name";
    return result;
  }
  const std::string target = path_of(name);
  const std::string temp = path_of("." + name + ".tmp");

  // The temporary file is always a new one: whatever has its name (the half
  // file of a crash, or a link someone put there) is taken away first, and
  // removing a name never touches what a link points to.
  constexpr int create = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temp.c_str(), create, 0644);
  if (fd < 0 && errno == EEXIST) {
    if (::unlink(temp.c_str()) != 0) return failed("create", errno);
    fd = ::open(temp.c_str(), create, 0644);
  }
  if (fd < 0) return failed("create", errno);

  const char* step = nullptr;
  int err = 0;
  if (!write_all(fd, contents)) {
    step = "write";
    err = errno;
  } else if (retrying(::fdatasync, fd) != 0) {
    step = "sync";
    err = errno;
  }
  if (::close(fd) != 0 && !step) {
    step = "close";
    err = errno;
  }
  if (!step && ::rename(temp.c_str(), target.c_str()) != 0) {
    step = "rename";
    err = errno;
  }
  if (step) {
    ::unlink(temp.c_str());
    return failed(step, err);
  }

  // The rename is durable only once the folder itself is synced.
  const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    if (retrying(::fsync, dir) != 0 && errno != EINVAL && errno != ENOTSUP) {
      log_line("files: wrote " + name + " but could not sync the folder: " + errno_text(errno));
    }
    ::close(dir);
  }
  result.ok = true;
  return result;
}

bool DiskFiles::exists(const std::string& name) const {
  if (!check_plain_file_name(name, "exists")) return false;
  struct stat st {};
  return ::lstat(path_of(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DiskFiles::remove(const std::string& name) {
  if (!check_plain_file_name(name, "remove")) return false;
  if (::unlink(path_of(name).c_str()) == 0) return true;
  if (errno != ENOENT) log_line("files: cannot remove " + name + ": " + errno_text(errno));
  return false;
}

}  // namespace vpet
