/*
 * Times the game with a crowded tank: first its updates, its whole frames and one still frame
 * against SDL's renderer, then how the cost of an update grows with the crowd. Both cases sample
 * updates in the same way, tending the tank before each one and leaving that out of the time.
 */
#include "bench/cases.h"
#include "bench/crowded_tank.h"
#include "bench/drawn_game.h"
#include "bench/plain_list.h"
#include "bench/sdl_peer.h"
#include "bench/timing.h"

namespace mirt::bench {
namespace {

constexpr int kFish = 60;
constexpr int kItems = 100;
constexpr int kUpdates = 1800;
constexpr int kDrawnFrames = 300;
constexpr int kPeerRounds = 60;

constexpr int kGrowth = 4;
constexpr int kGrowthRounds = 3;
constexpr int kUpdatesPerRound = 600;

void TimeUpdates(DrawnGame& game, CrowdedTank& tank, int count, std::vector<double>& times) {
  for (int i = 0; i < count; ++i) {
    tank.Tend();
    times.push_back(MillisecondsOf([&] { game.Update(); }));
  }
}

// One frame, still, drawn by the engine and by SDL's renderer in turns.
Figures AgainstPeer(DrawnGame& game) {
  const PlainList plain = RecordPlainList(game.ViewSize());
  SdlPeer theirs(plain);
  Figures figures = theirs.Race(kPeerRounds, [&] { game.Draw(); });
  figures.push_back({"items", static_cast<double>(plain.items.size())});
  return figures;
}

}  // namespace

Figures Tank() {
  DrawnGame game;
  CrowdedTank tank(game, kFish, kItems);
  std::vector<double> updates;
  TimeUpdates(game, tank, kUpdates, updates);

  std::vector<double> frames;
  std::vector<double> work;
  std::vector<double> calls;
  for (int i = 0; i < kDrawnFrames; ++i) {
    tank.Tend();
    // Processor time adds up all threads, so it can exceed the time of the frame, or fall short of
    // it where the frame waits.
    const double workBefore = ProcessorMilliseconds();
    frames.push_back(game.TimeFrame());
    work.push_back(ProcessorMilliseconds() - workBefore);
    calls.push_back(game.DrawCalls());
  }
  // Of 1800 updates the 0.99 quantile is sorted sample 1781, with 18 above it; a share of 1 gives
  // the largest.
  Figures figures{{"update_ms", Median(updates)}, {"update_p99_ms", Quantile(updates, 0.99)},
                  {"draw_calls", Median(calls)},  {"draw_calls_max", Quantile(calls, 1)},
                  {"frame_ms", Median(frames)},   {"frame_cpu_ms", Median(work)}};
  for (Figure& figure : AgainstPeer(game)) figures.push_back(std::move(figure));
  return figures;
}

// The two tanks take turns, so that other work on the machine slows them alike.
Figures TankGrowth() {
  DrawnGame game;
  std::vector<double> small;
  std::vector<double> large;
  for (int round = 0; round < kGrowthRounds; ++round) {
    for (const int factor : {1, kGrowth}) {
      // A new tank for each turn, gone before the next is made, while the game stays. The large
      // one has 240 fish and 400 items, so a ratio above 4 means that updates grow faster than the
      // crowd.
      CrowdedTank tank(game, kFish * factor, kItems * factor);
      TimeUpdates(game, tank, kUpdatesPerRound, factor == 1 ? small : large);
    }
  }
  return {{"small_ms", Median(small)},
          {"large_ms", Median(large)},
          {"ratio", Median(large) / Median(small)}};
}

}  // namespace mirt::bench
