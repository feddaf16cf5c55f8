/*
 * Saves and loads images as PNG through SDL surfaces. Saving checks the image, encodes it into a
 * byte vector through a custom SDL stream, and only then writes the file, so a failed encode
 * leaves the disk untouched. Loading converts whatever format SDL2_image decoded to ARGB8888, the
 * layout that saving assumes, and copies it out. Failures are logged by save_png and load_png; the
 * helpers just return false.
 */
#include "platform/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include "platform/log.h"

namespace vpet {
namespace {

// An SDL stream that grows a byte vector, so the encoder never touches the
// file system itself.
struct MemoryOut {
  std::vector<unsigned char> bytes;
  std::size_t pos = 0;
};

Sint64 mem_size(SDL_RWops* rw) { return Sint64(static_cast<MemoryOut*>(rw->hidden.unknown.data1)->bytes.size()); }

Sint64 mem_seek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* m = static_cast<MemoryOut*>(rw->hidden.unknown.data1);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(m->pos) : Sint64(m->bytes.size());
  Sint64 to = base + offset;
  if (to < 0) return SDL_SetError("seek before the start");
  m->pos = std::size_t(to);
  return to;
}

size_t mem_read(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t mem_write(SDL_RWops* rw, const void* data, size_t size, size_t num) {
  auto* m = static_cast<MemoryOut*>(rw->hidden.unknown.data1);
  std::size_t n = size * num;
  // Grows only when the write runs past the end, so a write after seeking back overwrites in
  // place. With 10 bytes held and pos at 12, a 4-byte write resizes to 16 and leaves bytes 10 and
  // 11 zero.
  if (m->pos + n > m->bytes.size()) m->bytes.resize(m->pos + n);
  if (n) std::memcpy(m->bytes.data() + m->pos, data, n);
  m->pos += n;
  return num;
}

int mem_close(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

bool encode_png(const Image& image, std::vector<unsigned char>& out) {
  // SDL only reads the pixels, but its surface API takes them as mutable.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.px.data()), image.w, image.h, 32,
                                                      image.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  MemoryOut m;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    SDL_FreeSurface(s);
    return false;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = mem_size;
  rw->seek = mem_seek;
  rw->read = mem_read;
  rw->write = mem_write;
  rw->close = mem_close;
  rw->hidden.unknown.data1 = &m;
  // The 0 tells SDL2_image not to close the stream, so it is freed here, while m, which it points
  // to, is still alive.
  int rc = IMG_SavePNG_RW(s, rw, 0);
  SDL_FreeRW(rw);
  SDL_FreeSurface(s);
  if (rc != 0 || m.bytes.empty()) return false;
  out = std::move(m.bytes);
  return true;
}

bool write_whole(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
#if defined(_WIN32)
  ok = ok && _commit(_fileno(f)) == 0;
#else
  ok = ok && fsync(fileno(f)) == 0;
#endif
  // fclose comes first in the condition so that the file is closed even after an earlier failure,
  // and an error it reports still stops the rename.
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(tmp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace

bool save_png(const Image& image, const std::string& path) {
  // encode_png hands SDL a bare pointer and a size, so px must hold exactly w * h pixels; the
  // factors are widened first to keep the product from overflowing int.
  if (image.w <= 0 || image.h <= 0 || image.px.size() != std::size_t(image.w) * std::size_t(image.h)) {
    log_line("png: nothing to write to " + path + ": the image is empty");
    return false;
  }
  std::vector<unsigned char> bytes;
  if (!encode_png(image, bytes)) {
    log_line("png: cannot encode " + path + ": " + SDL_GetError());
    return false;
  }
  if (!write_whole(path, bytes)) {
    log_line("png: cannot write " + path + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

std::optional<Image> load_png(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    log_line("png: cannot read " + path + ": " + IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) {
    log_line("png: cannot convert " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  Image img(argb->w, argb->h);
  SDL_LockSurface(argb);
  // Copied row by row because SDL may pad its rows: pitch can be more than w * 4.
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(&img.px[std::size_t(y) * std::size_t(img.w)],
                static_cast<const unsigned char*>(argb->pixels) + std::size_t(y) * std::size_t(argb->pitch),
                std::size_t(img.w) * 4);
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return img;
}

}  // namespace vpet
