#pragma once
#include <vector>

// The runtime's types by name only, for headers that pass them along
// without using them.
namespace vpet::rt {

class World;
class Object;
class Graphics;
class TextInput;
class Random;
class Map;
class Grid;
class JsonWriter;
struct Value;
struct AsyncEvent;
struct Backends;

// A list of numbers, as the game state keeps them (growable, ordered).
using List = std::vector<double>;
using Array = std::vector<Value>;

}  // namespace vpet::rt
