#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mirt {

// A copy of `name` that lasts as long as the program.
std::string_view Intern(std::string_view name);

// Names an asset by its path below its kind's folder, without the extension. It is a constant
// that loads nothing. The build checks that every name written as a literal exists.
template <class Kind>
struct AssetName {
  std::string_view name;

  // For a name that is put together at run time, which the build cannot check.
  static AssetName Named(std::string_view computed) { return {Intern(computed)}; }

  explicit constexpr operator bool() const { return !name.empty(); }
  bool operator==(const AssetName&) const = default;
};

using Sprite = AssetName<struct SpriteKind>;
using RigName = AssetName<struct RigKind>;
using ClipsName = AssetName<struct ClipsKind>;
using EffectName = AssetName<struct EffectKind>;
// A sound effect or a tune: its path below assets/, such as "sounds/click" or "music/menu".
using Sound = AssetName<struct SoundKind>;

constexpr Sprite operator""_sprite(const char* text, std::size_t size) { return {{text, size}}; }
constexpr RigName operator""_rig(const char* text, std::size_t size) { return {{text, size}}; }
constexpr ClipsName operator""_clips(const char* text, std::size_t size) { return {{text, size}}; }
constexpr EffectName operator""_effect(const char* text, std::size_t size) {
  return {{text, size}};
}
constexpr Sound operator""_sound(const char* text, std::size_t size) { return {{text, size}}; }

// The folder of the baked assets. By default it is ../share/mirt-brask from the program's own.
void SetAssetFolder(std::string folder);
std::string AssetPath(std::string_view relativePath);

}  // namespace mirt
