/*
 * Reads .effect files into emitter settings and keeps the loaded effects by name. An emitter
 * starts from the defaults or as a copy of an earlier one. Each line below it is then looked up by
 * keyword in `kSettings`, whose function writes the values into the emitter. `Check` runs last, on
 * the finished emitter, because its rules join several settings. Vectors and angles change sign on
 * the way in, from y up to y down.
 */
#include "engine/assets/effect_data.h"

#include <algorithm>

#include "engine/assets/asset_cache.h"

namespace mirt {
namespace {

using Emitter = EmitterData;
using Line = const DataNode&;

// `rate-by-distance` counts particles for this many pixels.
constexpr float kDistanceUnit = 100;

// Without ".." there is one piece, which is both front and back: "3" gives 3 to 3, and "1..4"
// gives 1 to 4. The ends are not sorted, so `min` may be the larger one.
ParticleRange ReadRange(Line line, std::size_t word = 1) {
  const auto ends = Split(line.Word(word), "..");
  if (ends.size() > 2) line.Fail(fmt::format("\"{}\" is not a..b", line.Word(word)));
  return {line.ToNumber(ends.front()), line.ToNumber(ends.back())};
}

// Each end changes sign in its place, so 10..30 becomes -10..-30 and `min` ends up above `max`.
ParticleRange ReadTurn(Line line) {
  const ParticleRange clockwise = ReadRange(line);
  return {-clockwise.min, -clockwise.max};
}

// One number stands for both.
Vec2 ReadSize(Line line) { return {line.Number(1), line.NumberOr(2, line.Number(1))}; }

// Turns y over: "gravity 0 -300" is stored as {0, 300}.
Vec2 ReadVector(Line line) { return {line.Number(1), -line.Number(2)}; }

// Whether the line chooses `yes`.
bool ReadChoice(Line line, std::string_view no, std::string_view yes) {
  // With other words refused here, a false result surely means `no`.
  if (line.Word(1) != no && line.Word(1) != yes) line.Fail(fmt::format("say {} or {}", no, yes));
  return line.Word(1) == yes;
}

// Serves both "sprite" and "frames", so the later of the two lines decides. The list is replaced,
// not extended, which also drops sprites copied from another emitter. A line without names leaves
// it empty, and `Check` refuses that.
void ReadSprites(Line line, Emitter& emitter) {
  emitter.isFlipbook = line.Keyword() == "frames";
  emitter.sprites.clear();
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    emitter.sprites.push_back(Sprite::Named(line.Word(i)));
  }
}

// Replaces the default white or the copied colours. Word 0 is the keyword, so the values start at
// 1.
void ReadColors(Line line, Emitter& emitter) {
  emitter.colors.clear();
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    const auto color = Color::Parse(line.Word(i));
    if (!color) line.Fail(fmt::format("\"{}\" is not a colour", line.Word(i)));
    emitter.colors.push_back(*color);
  }
}

// Burst lines add up, unlike those for sprites and colours. Sorting after each one keeps the order
// of time that `Check` and the simulation rely on; bursts at the same time stay in file order.
void ReadBurst(Line line, Emitter& emitter) {
  emitter.bursts.push_back({ReadRange(line), line.NumberOr(2, 0)});
  std::ranges::stable_sort(emitter.bursts, {}, &Emitter::Burst::seconds);
}

// The shape is a template argument so that each instance is a plain function that fits the table.
template <Emitter::Shape shape>
void ReadShape(Line line, Emitter& emitter) {
  emitter.shape = shape;
  // A line's extent is a way with a direction, so its y is turned over. The others are sizes,
  // where "circle 50" gives {50, 50}.
  emitter.extent = shape == Emitter::Shape::Line ? ReadVector(line) : ReadSize(line);
}

void ReadDirection(Line line, Emitter& emitter) {
  emitter.isRadial = line.Word(1) == "out" || line.Word(1) == "in";
  // "in" is stored as 180 and "out" as 0, both marked radial. Only other words are read as a
  // number, since `Number` would throw on these two. "direction 90 30" stores -90 with a spread of
  // 30.
  emitter.direction = emitter.isRadial ? (line.Word(1) == "in" ? 180 : 0) : -line.Number(1);
  emitter.spread = line.NumberOr(2, 0);
}

// Both values are required: without a second one, `ReadRange` throws.
void ReadWobble(Line line, Emitter& emitter) {
  emitter.wobble = ReadRange(line);
  emitter.wobbleRate = ReadRange(line, 2);
}

// One keyword of the format. `mostValues` does not count the keyword itself. `read` is a plain
// function pointer, so a lambda in the table cannot capture anything.
struct Setting {
  std::string_view keyword;
  std::size_t mostValues;
  void (*read)(Line, Emitter&);
};

// The limit for keywords that take a list.
constexpr std::size_t kMany = 99;

// clang-format off
constexpr Setting kSettings[] = {
    {"sprite",           kMany, ReadSprites},
    {"frames",           kMany, ReadSprites},
    {"blend",            1, [](Line l, Emitter& e) { e.isAdditive = ReadChoice(l, "normal", "add"); }},
    {"space",            1, [](Line l, Emitter& e) { e.isInWorld = ReadChoice(l, "local", "world"); }},
    {"delay",            1, [](Line l, Emitter& e) { e.delay = l.Number(1); }},
    {"duration",         1, [](Line l, Emitter& e) { e.duration = l.Number(1); }},
    {"loop",             0, [](Line, Emitter& e) { e.loops = true; }},
    {"prewarm",          0, [](Line, Emitter& e) { e.isPrewarmed = true; }},
    {"burst",            2, ReadBurst},
    {"rate",             1, [](Line l, Emitter& e) { e.perSecond = l.Number(1); }},
    {"rate-by-distance", 1, [](Line l, Emitter& e) { e.perPixel = l.Number(1) / kDistanceUnit; }},
    {"life",             1, [](Line l, Emitter& e) { e.life = ReadRange(l); }},
    {"lasting",          0, [](Line, Emitter& e) { e.isLasting = true; }},
    {"at",               2, [](Line l, Emitter& e) { e.centre = ReadVector(l); }},
    {"circle",           2, ReadShape<Emitter::Shape::Circle>},
    {"ring",             2, ReadShape<Emitter::Shape::Ring>},
    {"box",              2, ReadShape<Emitter::Shape::Box>},
    {"line",             2, ReadShape<Emitter::Shape::Line>},
    {"even",             0, [](Line, Emitter& e) { e.isEven = true; }},
    {"direction",        2, ReadDirection},
    {"speed",            1, [](Line l, Emitter& e) { e.speed = ReadRange(l); }},
    {"gravity",          2, [](Line l, Emitter& e) { e.gravity = ReadVector(l); }},
    {"drag",             1, [](Line l, Emitter& e) { e.drag = l.Number(1); }},
    {"orbit",            1, [](Line l, Emitter& e) { e.orbit = ReadTurn(l); }},
    {"wobble",           2, ReadWobble},
    {"size",             1, [](Line l, Emitter& e) { e.size = ReadRange(l); }},
    {"stretch",          2, [](Line l, Emitter& e) { e.stretch = ReadSize(l); }},
    {"streak",           1, [](Line l, Emitter& e) { e.streak = l.Number(1); }},
    {"rotate",           1, [](Line l, Emitter& e) { e.rotation = ReadTurn(l); }},
    {"spin",             1, [](Line l, Emitter& e) { e.spin = ReadTurn(l); }},
    {"tumble",           1, [](Line l, Emitter& e) { e.tumble = ReadRange(l); }},
    {"align",            0, [](Line, Emitter& e) { e.isAligned = true; }},
    {"color",            kMany, ReadColors},
    {"size-over-life",   kMany, [](Line l, Emitter& e) { e.sizeOverLife = Track<Vec2>::Read(l, 1, 1, {1, 1}); }},
    {"alpha-over-life",  kMany, [](Line l, Emitter& e) { e.alphaOverLife = Track<float>::Read(l, 1, 1, 1); }},
    {"color-over-life",  kMany, [](Line l, Emitter& e) { e.colorOverLife = Track<Color>::Read(l, 1, 1, kWhite); }},
};
// clang-format on

void Check(Line node, const Emitter& emitter) {
  const auto require = [&](bool holds, std::string_view message) {
    if (!holds) node.Fail(message);
  };
  const bool hasRate = emitter.perSecond > 0 || emitter.perPixel > 0;
  require(!emitter.sprites.empty(), "the emitter has no sprite");
  require(!emitter.colors.empty(), "the emitter has no colour");
  require(hasRate || !emitter.bursts.empty(), "the emitter has neither a burst nor a rate");
  // Both ends are tested because a range may be written with the larger number first.
  require(emitter.life.min > 0 && emitter.life.max > 0, "the life must be above 0");
  // The simulation subtracts the duration until the time falls below it, which would never end
  // with 0.
  require(emitter.duration > 0, "the duration must be above 0");
  require(std::min({emitter.delay, emitter.drag, emitter.perSecond, emitter.perPixel}) >= 0,
          "a delay, a drag or a rate cannot be negative");
  // The bursts are sorted, so the last one is the latest. One exactly at the end is allowed.
  require(emitter.bursts.empty() || emitter.bursts.back().seconds <= emitter.duration,
          "a burst comes after the duration");
  require(!emitter.isLasting || !emitter.loops, "lasting particles would pile up in a loop");
  require(!emitter.isPrewarmed || emitter.loops, "only a loop can be prewarmed");
}

// `earlier` holds the emitters read so far, so "like" can only refer backwards, and a name can be
// used once per file.
Emitter ReadEmitter(Line node, const std::vector<Emitter>& earlier) {
  const auto named = [&](const std::string& name) {
    return std::ranges::find(earlier, name, &Emitter::name);
  };
  if (node.Keyword() != "emitter") node.Fail("\"emitter NAME\" is expected");
  if (named(node.Word(1)) != earlier.end()) node.Fail("an earlier emitter has this name");

  Emitter emitter;
  if (node.words.size() > 2) {
    if (node.Word(2) != "like" || named(node.Word(3)) == earlier.end()) {
      node.Fail("only \"like\" and an earlier emitter may follow the name");
    }
    emitter = *named(node.Word(3));
    // `ReadBurst` only adds, so the copied bursts must go first if this emitter has its own.
    // Without a burst line it keeps the copied ones.
    if (node.Find("burst")) emitter.bursts.clear();
  }
  // Set after the copy, which would otherwise bring the other emitter's name along.
  emitter.name = node.Word(1);
  for (Line line : node.children) {
    const auto* setting = std::ranges::find(kSettings, line.Keyword(), &Setting::keyword);
    if (setting == std::end(kSettings)) line.Fail(fmt::format("\"{}\" is unknown", line.Keyword()));
    // The word count includes the keyword: "at 5 10" has three words, just within its 2 + 1. Lines
    // nested below a setting are refused here too.
    if (line.words.size() > setting->mostValues + 1 || !line.children.empty()) {
      line.Fail(fmt::format("\"{}\" has too many values", line.Keyword()));
    }
    setting->read(line, emitter);
  }
  Check(node, emitter);
  return emitter;
}

EffectData LoadEffect(std::string_view name) {
  return EffectData::Read(DataNode::Load(AssetPath(fmt::format("effects/{}.effect", name))));
}

}  // namespace

EffectData EffectData::Read(const DataNode& file) {
  EffectData effect;
  // `ReadEmitter` returns before `push_back` can move the emitters, so its look at the earlier
  // ones stays valid.
  for (Line node : file.children) effect.emitters.push_back(ReadEmitter(node, effect.emitters));
  if (effect.emitters.empty()) file.Fail("the effect has no emitter");
  return effect;
}

// Compares both ends, as `min` may be the larger. Gives 0 without emitters, and leaves delays and
// durations out.
float EffectData::LongestLifetime() const {
  float longest = 0;
  for (const Emitter& emitter : emitters) {
    longest = std::max({longest, emitter.life.min, emitter.life.max});
  }
  return longest;
}

const EffectData* FindEffect(EffectName name) {
  static AssetCache<EffectData> effects(LoadEffect);
  return effects.Find(name.name);
}

}  // namespace mirt
