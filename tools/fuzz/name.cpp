/*
 * Types the input into the rename popup of one fish, then checks the fish in memory, its stored
 * record and the error log. The constructor starts a single game that serves each run, so a run
 * has to see the popup gone before the next one can open it.
 */
#include "core/persistence/save.h"
#include "core/state/creature_records.h"
#include "core/state/cs_keys.h"
#include "core/state/gb.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "fuzz/target.h"
#include "screens/inventory/zen_fish.h"

namespace mirt::fuzz {
namespace {

// A fish's name: typed, laid out in the field, the inventory and the tank, and stored.
class NameTarget : public Target {
 public:
  NameTarget() { Play("start zen\n wait-press Slot1\n wait-press Fish1"); }

  void Run(std::string_view input) override {
    const auto fish = GB.fishVTTank[0].front();
    // Gives each run the same name to start from, whatever the last one left.
    zen_fish::Rename(fish, "");
    Play("wait-press ButtonRename\n wait 0.5");
    input::Text(std::string(input));
    Play("step 1\n look\n key Return\n until-gone PopupInput\n look");

    const std::string& name = fish->nameCustom;
    // Repair changes nothing in sound UTF-8, so a difference gives a broken name away.
    if (name != utf8::Repaired(name)) Fail("the name is not UTF-8");
    const auto stored = UtilsMirt::LoadExisted<SharedList<M_FishSaved>>(
        fmt::format("{}0", CS::KEYSAVED_FISH_VT_TANK));
    if (stored.front()->nameCustom != name) Fail("the name was not stored as it shows");
    if (!GetSession().Errors().empty()) Fail("the game logged: {}", GetSession().Errors().front());
  }
};

const Registered<MakeTarget> kTarget("name", Make<NameTarget>);

}  // namespace
}  // namespace mirt::fuzz
