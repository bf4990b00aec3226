// The cases that visit every scene.

#include <algorithm>
#include <set>

#include "app/scenes.h"
#include "bench/cases.h"
#include "bench/drawn_game.h"
#include "bench/process.h"
#include "bench/timing.h"
#include "core/state/cs_scenes.h"
#include "playtest/start.h"
#include "tank/rules/displays.h"

namespace mirt::bench {
namespace {

constexpr float kSettlingSeconds = 4;

struct Stop {
  std::string_view name;
  std::string_view mode;  // As for playtest's `start`.
  int level = 1;
  std::string_view scene;  // If it is not the mode's own.
  std::string_view script;
  void (*action)() = nullptr;  // After the script.
  // What comes and goes by itself is measured while it rests.
  float settlingSeconds = kSettlingSeconds;
  // A popup: where the tour times the frames, the screen under it is timed too, once it has
  // settled and before the popup opens, so that the two compare at one moment of the machine's
  // load.
  bool isOver = false;
};

constexpr Stop Over(Stop stop) {
  stop.isOver = true;
  return stop;
}

constexpr Stop kTour[] = {
    {"menu", "menu", 45},
    {"shop", "menu", 45, {}, "wait-press BarButtonsExtra/ButtonShop"},
    {"pets", "menu", 45, {}, "wait-press BarButtonsExtra/ButtonPets"},
    // The popups of the menu, each over the menu as the first stop shows it.
    Over({"missions", "menu", 45, {}, "wait-press ButtonMissions"}),
    Over({"calendar", "menu", 45, {}, "wait-press ButtonCalendar"}),
    Over({"settings", "menu", 45, {}, "wait-press ButtonSettings"}),
    Over({"alert", "menu", 45, {}, "wait-press ButtonGiftAds\nuntil PopupAlert"}),
    Over({"level_up", "menu", 45, {}, {}, UtilsMirt::ShowVfxLevelUp, 2.5f}),
    {"selector", "menu", 45, CS::SCENE_NAME__LEVEL_SELECTOR},
    Over({"star_gift", "menu", 45, CS::SCENE_NAME__LEVEL_SELECTOR,
          "wait-press ButtonLeft\nwait 1\nwait-press ButtonGift1", nullptr, 2.2f}),
    {"stage1", "adventure", 8},
    {"stage2", "adventure", 17},
    {"stage3", "adventure", 26},
    {"stage4", "adventure", 35},
    {"stage5", "adventure", 44},
    {"match3_map", "match3-map", 12},
    {"rush", "rush"},
    {"match3", "match3", 12},
    {"zen", "zen"},
    {"pairs", "pairs"},
    {"arena_menu", "arena", 1, CS::SCENE_NAME__MINI_GAME__TOLLWICK},
    {"arena", "arena"},
    {"gallery_menu", "gallery", 1, CS::SCENE_NAME__MINI_GAME__PELLTOSS},
    {"gallery", "gallery"},
    {"splash", "menu", 45, CS::SCENE_NAME__SPLASH},
};

constexpr int kFramesPerStop = 21;
constexpr int kFramesBeforeTiming = 10;

struct Visit {
  std::string name;
  double loadMilliseconds;
  double frameMilliseconds;
  double frameProcessorMilliseconds;      // Over all threads.
  double underProcessorMilliseconds = 0;  // Of the screen under a popup.
};

// Where the tour times the frames, the last of the settling are drawn too: the game draws every
// frame, so by then it has painted the still pictures of what rests there.
enum class Drawing { WhenTimed, BeforeTimed };

struct Timed {
  double frameMilliseconds;
  double processorMilliseconds;
};

// The median frame once what shows has settled that long.
Timed Settle(DrawnGame& game, float seconds, Drawing drawing) {
  const int settling = game.GetSession().FramesIn(seconds);
  const int drawn = drawing == Drawing::BeforeTimed ? std::min(kFramesBeforeTiming, settling) : 0;
  game.GetSession().Step(settling - drawn);
  for (int i = 0; i < drawn; ++i) game.TimeFrame();
  std::vector<double> frames;
  std::vector<double> work;
  for (int i = 0; i < kFramesPerStop; ++i) {
    const double workBefore = ProcessorMilliseconds();
    frames.push_back(game.TimeFrame());
    work.push_back(ProcessorMilliseconds() - workBefore);
  }
  return {Median(frames), Median(work)};
}

// Without the transition, whose cover would put off the loading of pictures to a later frame.
Visit Pay(DrawnGame& game, const Stop& stop, Drawing drawing) {
  const playtest::Mode* mode = playtest::Registered<playtest::Mode>::Find(stop.mode);
  if (!mode) playtest::Fail("there is no mode \"{}\"", stop.mode);
  const std::string_view modeScene = mode->prepare(stop.level);
  LoadScene(stop.scene.empty() ? modeScene : stop.scene);
  const double load = game.TimeFrame();

  if (mode->enter) mode->enter(game.GetSession(), stop.level);
  const bool timesUnder = stop.isOver && drawing == Drawing::BeforeTimed;
  const Timed under = timesUnder ? Settle(game, kSettlingSeconds, drawing) : Timed{};
  if (!stop.script.empty()) game.Play(stop.script);
  if (stop.action) stop.action();
  const Timed timed = Settle(game, stop.settlingSeconds, drawing);
  return {std::string(stop.name), load, timed.frameMilliseconds, timed.processorMilliseconds,
          under.processorMilliseconds};
}

std::vector<Visit> Tour(DrawnGame& game, Drawing drawing = Drawing::WhenTimed) {
  game.Play("start menu 45");
  std::vector<Visit> visits;
  std::set<std::string_view> seen;
  for (const Stop& stop : kTour) {
    visits.push_back(Pay(game, stop, drawing));
    seen.insert(SceneName());
  }
  for (const SceneEntry& scene : AllScenes()) {
    if (!seen.contains(scene.name)) playtest::Fail("the tour leaves out {}", scene.name);
  }
  return visits;
}

}  // namespace

Figures Startup() {
  DrawnGame game;
  game.Draw();
  const double firstFrame = MillisecondsSinceLaunch();
  const Visit slowest = std::ranges::max(Tour(game), {}, &Visit::loadMilliseconds);
  return {{"first_frame_ms", firstFrame}, {"scene_load_ms", slowest.loadMilliseconds}};
}

Figures Memory() {
  DrawnGame game;
  game.Draw();
  Tour(game);
  return {{"rss_mb", PeakResidentMegabytes()}};
}

Figures Screens() {
  DrawnGame game;
  Figures figures;
  for (const Visit& visit : Tour(game, Drawing::BeforeTimed)) {
    figures.push_back({visit.name + "_ms", visit.frameMilliseconds});
    figures.push_back({visit.name + "_cpu_ms", visit.frameProcessorMilliseconds});
    if (visit.underProcessorMilliseconds > 0) {
      figures.push_back({visit.name + "_under_cpu_ms", visit.underProcessorMilliseconds});
    }
  }
  return figures;
}

}  // namespace mirt::bench
