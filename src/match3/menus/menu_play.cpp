/*
 * Opens the popup that comes before a level and carries the chosen boosts into the game.
 * OpenMenuPlay loads the level before it shows the popup. Play then checks the lives and starts a
 * fade, whose callback, Start, applies the boosts and begins the game.
 */
#include "match3/menus/menu_play.h"

#include "core/audio/sound.h"
#include "core/persistence/save.h"
#include "core/ui/placing.h"
#include "kit/popup.h"
#include "match3/economy/init_script.h"
#include "match3/hud/boost_icon.h"
#include "match3/menus/life_shop.h"
#include "match3/play/crossscene_data.h"
#include "match3/play/level_manager.h"
#include "match3/play/progress.h"
#include "match3/scene/flow.h"
#include "match3/scene/transitor.h"

namespace mirt::match3 {
namespace {

// How many pieces each boost turns into bonus pieces.
struct PreBoost {
  BoostType type;
  // Names the LevelManager field that receives the count, so Apply needs no case for each boost.
  int LevelManager::* amount;
  int pieces;
};

constexpr PreBoost kPreBoosts[] = {
    {BoostType::Stripes, &LevelManager::BoostStriped, 3},
    {BoostType::Packages, &LevelManager::BoostPackage, 2},
    {BoostType::Marmalade, &LevelManager::BoostMarmalade, 3},
    {BoostType::MulticolorCandy, &LevelManager::BoostColorfullBomb, 1},
};

// A boost that is not selected writes 0, which clears a count left from before; Stripes, when
// selected, writes 3.
void Apply(const BoostIcon& icon) {
  for (const PreBoost& boost : kPreBoosts) {
    if (boost.type == icon.type)
      (*LevelManager::THIS).*boost.amount = icon.IsSelected() ? boost.pieces : 0;
  }
}

}  // namespace

void OpenMenuPlay(int level) {
  UtilsMirt::SaveInt(kOpenLevelKey, level);
  CrosssceneData::openNextLevel = false;
  if (!LevelManager::THIS->LoadLevel()) return;
  PlaySound(acSound_Transition);
  UtilsMirt::ShowPopupTemplate(BuildMenuPlay);
}

void MenuPlay::Play() {
  PlayClick();
  // This popup stays open beneath the shop, so Play can be pressed again after a refill.
  if (InitScript::Instance->GetLives().count < 1) return LifeShop::Open();
  Transitor::FadeIn({*this, &MenuPlay::Start});
}

void MenuPlay::Start() {
  // The counts have to be in place before the game starts, and this object goes last.
  for (const BoostIcon* icon : boosts) Apply(*icon);
  StartGame();
  Transitor::FadeOut();
  Object().Destroy();
}

}  // namespace mirt::match3
