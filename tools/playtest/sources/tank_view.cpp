/*
 * Writes one `TankView` out as JSON and gives the part that a path asks for. `GetView` looks once,
 * so all the values in an answer come from the same look. Things with an id and a place go through
 * `ListOf`, which writes those two and lets a callback add what is particular to the kind.
 */
#include "playtest/tank_view.h"

#include "core/state/id_names.h"
#include "playtest/source.h"

namespace mirt::playtest {
namespace {

using namespace tank;

json::Node Place(Vec2 place) { return json::ToNode(std::vector{place.x, place.y}); }

template <class Seen, class Describe>
json::Node ListOf(const std::vector<Seen>& seen, Describe describe) {
  // An empty list still gives an array, so the key is there when nothing of the kind is in view.
  json::Node list{.kind = json::Node::Kind::Array};
  for (const Seen& thing : seen) {
    Answer answer;
    answer.Add("id", thing.id).Add("place", Place(thing.place));
    describe(thing, answer);
    list.children.push_back(answer.Node());
  }
  return list;
}

void DescribeFish(const FishSeen& fish, Answer& answer) {
  // The kind goes out by name, but the size as the bare number of its enum value.
  answer.Add("kind", NameOf(fish.kind)).Add("size", static_cast<int>(fish.size));
  for (const auto& [name, isOn] : {std::pair{"isArriving", fish.isArriving},
                                   {"isEating", fish.isEating},
                                   {"isGrey", fish.isGrey},
                                   {"isDead", fish.isDead},
                                   {"isHeld", fish.isHeld},
                                   {"isGlowing", fish.isGlowing}}) {
    // Only what is true is written, so a missing key means false: a grey fish that is eating gets
    // just two of these keys. Bosses differ and carry their flags either way.
    if (isOn) answer.Add(name, true);
  }
}

json::Node DescribeSlot(const SlotSeen& slot) {
  Answer answer;
  answer.Add("shows", slot.shows).Add("isOpen", slot.isOpen).Add("hasPadlock", slot.hasPadlock);
  // Without a fish the key is left out, while price, label and level are written even for a closed
  // slot, with their defaults.
  if (slot.fish) answer.Add("fish", NameOf(*slot.fish));
  return answer.Add("price", slot.price).Add("label", slot.label).Add("level", slot.level).Node();
}

// `get view`: all that the tank bot knows of the game.
json::Node GetView(std::string_view path) {
  // Looking has a side effect: things seen for the first time are given their numbers. The
  // numbering is shared by all callers of `SeeTank`, so an id here means the same thing as in
  // their views.
  const TankView view = SeeTank();
  json::Node slots{.kind = json::Node::Kind::Array};
  // Slots have no id or place, so `ListOf` cannot serve them. The order is kept: element 0 is the
  // first slot.
  for (const SlotSeen& slot : view.slots) slots.children.push_back(DescribeSlot(slot));
  Answer answer;
  // The narrowing costs precision as the game runs: around 20000 s, neighbouring floats are about
  // 2 ms apart.
  answer.Add("time", static_cast<float>(view.time))
      .Add("fish", ListOf(view.fish, DescribeFish))
      .Add("pellets",
           ListOf(view.pellets,
                  [](const PelletSeen& pellet, Answer& entry) {
                    entry.Add("quality", NameOf(pellet.quality)).Add("isMelting", pellet.isMelting);
                  }))
      .Add("coins", ListOf(view.coins, [](const CoinSeen& coin,
                                          Answer& entry) { entry.Add("kind", NameOf(coin.kind)); }))
      .Add("bosses", ListOf(view.bosses,
                            [](const BossSeen& boss, Answer& entry) {
                              entry.Add("kind", NameOf(boss.kind))
                                  .Add("health", boss.health)
                                  .Add("isArriving", boss.isArriving)
                                  .Add("isGhostly", boss.isGhostly)
                                  .Add("isSecondAttack", boss.isSecondAttack)
                                  .Add("isDead", boss.isDead);
                            }))
      .Add("bullets", view.bullets)
      .Add("money", view.money)
      .Add("diamonds", view.diamonds)
      .Add("score", view.score)
      .Add("clock", view.clock)
      .Add("slots", std::move(slots))
      .Add("showsGun", view.showsGun)
      .Add("isGunOn", view.isGunOn)
      .Add("showsGunOffer", view.showsGunOffer)
      .Add("toast", view.toast)
      .Add("isWarning", view.isWarning)
      .Add("hints", view.hints)
      .Add("warningHeard", view.warningHeard)
      .Add("roarHeard", view.roarHeard)
      .Add("isPlaying", view.isPlaying)
      .Add("showsWin", view.showsWin)
      .Add("showsLoss", view.showsLoss);
  return Descend(answer.Node(), path);
}

const Registered<Source> kSource("view", {GetView});

}  // namespace
}  // namespace mirt::playtest
