#include "engine/render/gl/look_programs.h"

#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>

#include "engine/assets/asset_name.h"
#include "engine/base/files.h"
#include "engine/render/graphics_error.h"
#include "engine/time/clock.h"

namespace mirt::gl {
namespace {

// The looks that have code of their own in the shader, under a macro and with one uniform each.
struct Pattern {
  const char* macro;
  const char* uniform;
  float Look::* amount;
  float off;
};
constexpr Pattern kPatterns[] = {
    {"CAMOUFLAGE", "camouflage", &Look::camouflage, 0},
    {"RAINBOW", "rainbow", &Look::rainbow, 0},
    {"FROZEN", "frozen", &Look::frozen, 0},
    {"BURN", "burn", &Look::burn, 0},
    {"HOLOGRAM", "hologram", &Look::hologram, 0},
    {"ALPHA_DISSOLVE", "alphaDissolve", &Look::alphaDissolve, 1},
    {"GLOW_DISSOLVE", "glowDissolve", &Look::glowDissolve, 1},
};

// A program's features are a bit for each pattern, and these.
constexpr unsigned kTextured = 1U << std::size(kPatterns);
constexpr unsigned kGraded = kTextured << 1;
constexpr unsigned kMask = kTextured << 2;
constexpr unsigned kToned = kTextured << 3;

constexpr float kHueShiftRate = 0.2f;  // Turns a second.
constexpr float kTintGain = 1.5f;      // So that a picture's middle tones become the tint itself.
// The shaders' time starts again after this, before a float gets too coarse for it.
constexpr double kTimeSpan = 3600;

// Real time, so that a skin also shimmers in a shop over a paused game.
float ShaderTime() { return static_cast<float>(std::fmod(RealTime(), kTimeSpan)); }

bool IsGraded(const Look& look) {
  return look.hue != 0 || look.hueShift > 0 || look.strongTint > 0;
}

// Turns colours about the axis of the greys.
glm::mat3 HueTurn(float turns) {
  const float cosine = std::cos(2 * kPi * turns);
  const float sine = std::sin(2 * kPi * turns) / std::sqrt(3.0f);
  const float grey = (1 - cosine) / 3;
  const float own = grey + cosine;
  return {{own, grey + sine, grey - sine},
          {grey - sine, own, grey + sine},
          {grey + sine, grey - sine, own}};
}

// Makes every colour a shade of one, as light as it was.
glm::mat3 ShadesOf(Color tint) {
  const glm::vec3 color(tint.r, tint.g, tint.b);
  return {color * 0.299f, color * 0.587f, color * 0.114f};
}

// The other looks that are linear in the colour, as one matrix.
glm::mat3 Grade(const Look& look) {
  const glm::mat3 same(1);
  const glm::mat3 shift = Lerp(same, HueTurn(ShaderTime() * kHueShiftRate), Clamp01(look.hueShift));
  const glm::mat3 tint = Lerp(same, ShadesOf(look.tint * kTintGain), Clamp01(look.strongTint));
  return tint * shift * HueTurn(look.hue);
}

unsigned FeaturesOf(const Batch& batch, bool isMask) {
  const DrawState& state = batch.state;
  unsigned features = (state.page || state.texture ? kTextured : 0) |
                      (IsGraded(state.look) ? kGraded : 0) | (isMask ? kMask : 0) |
                      (batch.isToned ? kToned : 0);
  for (unsigned i = 0; i < std::size(kPatterns); ++i) {
    if (Clamp01(state.look.*kPatterns[i].amount) != kPatterns[i].off) features |= 1U << i;
  }
  return features;
}

std::string Preamble(unsigned features) {
  std::string text = "#version 300 es\n";
  const auto define = [&](unsigned bits, const char* macro) {
    if (features & bits) text += fmt::format("#define {}\n", macro);
  };
  for (unsigned i = 0; i < std::size(kPatterns); ++i) define(1U << i, kPatterns[i].macro);
  define(kTextured - 1, "PATTERNED");
  define(kTextured, "TEXTURED");
  define(kGraded, "GRADED");
  define(kToned, "TONED");
  define(kMask, "MASK");
  return text;
}

std::string ReadShader(std::string_view name) {
  const std::string path = AssetPath(fmt::format("shaders/{}", name));
  std::optional<std::string> source = ReadFile(path);
  if (!source) throw GraphicsError(fmt::format("The game's file {} is missing.", path));
  return std::move(*source);
}

}  // namespace

LookPrograms::LookPrograms()
    : vertexSource_(ReadShader("sprite.vert")),
      fragmentSource_(ReadShader("looks.glsl") + ReadShader("sprite.frag")) {
  ProgramFor(kTextured);
}

void LookPrograms::Use(const Batch& batch, Vec2 viewSize, bool isMask) {
  const Look& look = batch.state.look;
  const unsigned features = FeaturesOf(batch, isMask);
  const Program& program = ProgramFor(features);
  program.Use();
  glUniform2f(program.Uniform("viewSize"), viewSize.x, viewSize.y);
  if (features & kGraded) {
    glUniformMatrix3fv(program.Uniform("grade"), 1, GL_FALSE, glm::value_ptr(Grade(look)));
  }
  if (!(features & (kTextured - 1))) return;
  glUniform1f(program.Uniform("time"), ShaderTime());
  for (const Pattern& pattern : kPatterns) {
    glUniform1f(program.Uniform(pattern.uniform), Clamp01(look.*pattern.amount));
  }
}

const Program& LookPrograms::ProgramFor(unsigned features) {
  if (const auto found = programs_.find(features); found != programs_.end()) return found->second;
  return programs_.try_emplace(features, Preamble(features), vertexSource_, fragmentSource_)
      .first->second;
}

}  // namespace mirt::gl
