#include "platform/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

int fsync_retrying(int fd) {
  int r;
  do {
    r = ::fsync(fd);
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

std::optional<std::string> DiskFiles::read(const std::string& name) const {
  if (!check_plain_file_name(name, "read")) return std::nullopt;
  const int fd = ::open(path_of(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> out;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    std::string data;
    char buf[1 << 16];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      if (n == 0) {
        out = std::move(data);
        break;
      }
      data.append(buf, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return out;
}

bool DiskFiles::write(const std::string& name, const std::string& contents) {
  if (!check_plain_file_name(name, "write")) return false;
  const std::string target = path_of(name);
  const std::string temp = path_of("." + name + ".tmp");

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log_line("files: cannot write " + name + ": " + errno_text(errno) + "; the previous file is kept");
    return false;
  }
  const char* failed = nullptr;
  int err = 0;
  if (!write_all(fd, contents)) {
    failed = "write";
    err = errno;
  } else if (fsync_retrying(fd) != 0) {
    failed = "sync";
    err = errno;
  }
  if (::close(fd) != 0 && !failed) {
    failed = "close";
    err = errno;
  }
  if (!failed && ::rename(temp.c_str(), target.c_str()) != 0) {
    failed = "rename";
    err = errno;
  }
  if (failed) {
    ::unlink(temp.c_str());
    log_line("files: " + std::string(failed) + " of " + name + " failed: " + errno_text(err) +
             "; the previous file is kept");
    return false;
  }

  // The rename is durable only once the folder itself is synced.
  const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    if (fsync_retrying(dir) != 0 && errno != EINVAL && errno != ENOTSUP) {
      log_line("files: wrote " + name + " but could not sync the folder: " + errno_text(errno));
    }
    ::close(dir);
  }
  return true;
}

bool DiskFiles::exists(const std::string& name) const {
  if (!check_plain_file_name(name, "exists")) return false;
  struct stat st {};
  return ::stat(path_of(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DiskFiles::remove(const std::string& name) {
  if (!check_plain_file_name(name, "remove")) return false;
  if (::unlink(path_of(name).c_str()) == 0) return true;
  if (errno != ENOENT) log_line("files: cannot remove " + name + ": " + errno_text(errno));
  return false;
}

}  // namespace vpet
