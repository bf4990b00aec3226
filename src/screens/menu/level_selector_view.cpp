/*
 * Builds the object tree of the level map and wires it to its `LevelSelector`. The component is
 * added early, because the pages and the button handlers need a reference to it, and the handles
 * it works with are filled in as the parts are made. Visibility is not decided here: the selector
 * switches pages, arrows, offers and the rating button on or off when it starts.
 */
#include "core/fx/ambience.h"
#include "core/localization/localize.h"
#include "core/scenes/stage.h"
#include "kit/kit.h"
#include "screens/hud/bar_money.h"
#include "screens/menu/level_selector.h"
#include "screens/menu/scenery.h"
#include "screens/menu/share_rewards.h"
#include "screens/menu/stage_page.h"
#include "screens/menu/star_gifts.h"

namespace mirt {
namespace {

// The two offers are never on show together.
kit::ButtonParts AddOffer(SceneObject& screen, std::string name, Term caption) {
  // Both offers get this same spot, so showing the two at once would stack them.
  // `LevelSelector::ShowOffers` prevents that by testing `didShareRewardBoostGrow` in opposite
  // senses.
  const auto offer =
      kit::BareButton(screen, std::move(name), ui::Centre(690, -430).Sized(380, 124));
  kit::Plate(offer.face, "Plate", ui::Fill(), "kit/ButtonOrange"_sprite);
  TextStyle style = kit::kButtonText.Sized(36);
  style.outlineColor = kit::OutlineOf(kit::Tone::Orange);
  Localize(kit::Label(offer.face, "Text", ui::Inset(124, 6, 18, 18), {}, style), caption);
  return offer;
}

void AddOffers(LevelSelector& selector, SceneObject& screen) {
  constexpr Placement kPrize = ui::Left(66, 12).Sized(124, 124);
  const auto boost = AddOffer(screen, "ButtonOfferBoost", ScriptLocalization::aSpecial_offer)
                         .OnPress(ShowPopupShareRewardBoostGrow);
  Enliven(kit::Picture(boost.face, "Icon", kPrize, "icons/Boost"_sprite).Object(), "rattle");
  selector.goAskShareRewardBoostGrow = boost.object;

  const auto pet = AddOffer(screen, "ButtonOfferPet", ScriptLocalization::aSpecial_offer)
                       .OnPress(ShowPopupShareRewardRarePet);
  AddCreature(pet.face, "Pet", kPrize, kRarePetRig, "swim");
  selector.goAskShareReward = pet.object;
}

}  // namespace

void BuildLevelSelectorScene(SceneObject& root) {
  SceneObject& canvas = BuildStage(root, {.canvasMode = Canvas::Mode::Camera}).canvas;
  SceneObject& screen = canvas.AddChild("Selector", ui::Fill());
  auto& selector = screen.Add<LevelSelector>();
  kit::StillBackdrop(screen, "selector/Backdrop"_sprite);
  BuildAmbience(screen);

  // Each entry has to be filled, as `LevelSelector::OnStart` goes through all the stages without a
  // null test.
  for (int stage = 0; stage < CS::NUMBER_STAGES; ++stage)
    selector.levels[stage] = BuildStagePage(selector, screen, stage);
  selector.textStage = kit::Ribbon(screen, "Title", ui::Centre(0, 414));
  selector.buttonLeft =
      kit::RoundButton(screen, "ButtonLeft", ui::Centre(-866, 28).Sized(128, 128), kit::Glyph::Back)
          .OnPress(selector, &LevelSelector::ActionButtonLeft);
  selector.buttonRight =
      kit::RoundButton(screen, "ButtonRight", ui::Centre(866, 28).Sized(128, 128), kit::Glyph::Next)
          .OnPress(selector, &LevelSelector::ActionButtonRight);

  selector.starGifts = BuildStarGifts(screen, ui::Centre(-110, -436));
  AddOffers(selector, screen);

  kit::BackButton(screen).OnPress(selector, &LevelSelector::ActionButtonBack);
  // `LevelSelector::OnCreate` uses this handle and those of the offers, so they must be set by the
  // time it runs.
  selector.goWriteReview =
      kit::SquareButton(screen, "ButtonRate", ui::TopLeft(214, -80), "icons/Rate"_sprite)
          .OnPress(selector, &LevelSelector::ActionButtonRate);
  auto& diamonds = BuildBarMoneyYellow(screen, ui::TopRight(-210, -70));
  // Opening the shop from the money bar slides the current page away and hides the arrows, leaving
  // room for the shop.
  diamonds.shopOpened.Connect(selector, &LevelSelector::HideLevels);
  // The star gifts need the bar as well, so this link can be made only after both have been built.
  selector.starGifts->barMoneyYellow = diamonds;
}

}  // namespace mirt
