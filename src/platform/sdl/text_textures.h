#pragma once
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace vpet::sdl {

// Rendered lines of text, white on transparent (tinted when drawn), kept for
// the few hundred lines drawn most recently.
class TextTextures {
 public:
  struct Line {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
  };

  explicit TextTextures(SDL_Renderer* r, std::size_t capacity = 300) : r_(r), capacity_(capacity > 0 ? capacity : 1) {}
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // nullptr when the line cannot be rendered (empty, bad UTF-8, no font).
  const Line* get(_TTF_Font* ttf, int font, const std::string& line);
  void clear();
  std::size_t size() const { return lru_.size(); }

 private:
  struct Node {
    std::string key;
    Line line;
  };
  SDL_Renderer* r_;
  std::size_t capacity_;
  std::list<Node> lru_;  // most recent first
  std::unordered_map<std::string, std::list<Node>::iterator> index_;
};

}  // namespace vpet::sdl
