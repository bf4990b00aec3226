/*
 * Builds the four kinds of shop card: diamonds for advertisements, fish, backdrops and extras.
 * Each builder makes a card, puts a picture in it and lets AddButtons connect the two buttons to
 * the CellShop and fill the handles that it writes to later. Texts that depend on the player's
 * progress, such as the countdown and the owned count, start out empty, and the shop fills them
 * once the card is built. A card without such a text leaves that handle empty.
 */
#include "core/localization/terms.h"
#include "core/resources/effects.h"
#include "core/state/cs_fish.h"
#include "core/state/cs_progress.h"
#include "core/state/ids.h"
#include "core/utils/format.h"
#include "screens/hud/ornaments.h"
#include "screens/inventory/cell_backdrop.h"
#include "screens/inventory/furnishings.h"
#include "screens/shop/cell_shop.h"
#include "screens/shop/shop_rules.h"

namespace mirt {
namespace {

constexpr Sprite kDiamond = "hud/Diamond"_sprite;
constexpr Sprite kPlus = "shop/Plus"_sprite;
// Indexed by the rank of a scarcity, so the order has to follow the CS::FISH_SCARCITY values.
constexpr Sprite kNichesByScarcity[] = {kNicheBlue, kNichePurple, kNicheOrange};
// By `E_MiscId`.
constexpr Emblem kExtraEmblems[] = {{"icons/Pets"_sprite, kPlus},
                                    {"icons/FishTank"_sprite, kPlus},
                                    {"menu/ModeZen"_sprite, kPlus},
                                    kEmblemMonsters,
                                    kEmblemNoHunger,
                                    kEmblemNoCoins};
// The picture of a tall cell, above its buttons.
constexpr Placement kPicturePlace = ui::Inset(12, 12, 12, 118);

// `level` is only a position, because AddButtons gives the pill its size. The money card leaves it
// out: the shop never calls ShowPrice on that card, so its pill stays hidden.
struct ButtonPlaces {
  Placement buy;
  Placement info;
  Placement level;
};

constexpr ButtonPlaces kUnderPicture{.buy = ui::Bottom(-40, 64).Sized(276, 92),
                                     .info = ui::Bottom(144, 64).Sized(76, 76),
                                     .level = ui::BottomLeft(130, 148)};

// The page needs its ui::Grid before the first card is added, as the size is read from there.
CellShop& AddCard(SceneObject& page, std::string name) {
  return kit::Card(page, std::move(name), {.size = page.Get<ui::Grid>()->options.cell})
      .Add<CellShop>();
}

// Sets goButton, goPriceIcon, textPrice and textLevel, so it has to run before anything recolours
// the button or writes a price. The buttons are bound to the methods of the cell, not to the
// shop's actions, which only arrive later through Init.
void AddButtons(CellShop& cell, const ButtonPlaces& places, Sprite icon = kDiamond) {
  SceneObject& card = cell.Object();
  const auto buy = kit::OrangeButton(card, "ButtonBuy", places.buy)
                       .WithIcon(icon)
                       .OnPress(cell, &CellShop::ActionButton);
  buy.label->SetStyle(buy.label->Style().OnOneLine());
  cell.goButton = buy.object;
  cell.goPriceIcon = buy.icon->Object();
  cell.textPrice = buy.label;
  kit::RoundButton(card, "ButtonInfo", places.info, kit::Glyph::Info)
      .OnPress(cell, &CellShop::ActionInfo);

  // Pill returns its label, and the pill itself is the label's parent. Hiding that parent hides
  // the lock and the text together.
  cell.textLevel = kit::Pill(card, "Level", places.level.Sized(220, 44), {}, kit::Tone::Red);
  SceneObject& pill = *cell.textLevel->Object().Parent();
  kit::Picture(pill, "Lock", ui::Left(4, 2).Sized(48, 48), "icons/Lock"_sprite);
  // Shifts the text inside the pill to leave room for the lock at its left.
  cell.textLevel->Object().GetRect().Place(ui::Inset(26, -8, 6, -6));
  pill.SetActive(false);
}

// A tilted tag that grows with its word.
void AddStatus(SceneObject& niche, std::string word) {
  constexpr float kLeastWidth = 120;
  constexpr float kPadding = 34;
  // The pivot on the left edge keeps that edge in place when the width changes below. The width of
  // 300 is only a start.
  const Placement place = ui::TopLeft(-18, -108).Pivoted(0, 0.5f).Sized(300, 44);
  Text& label = kit::Pill(niche, "Status", place, std::move(word), kit::Tone::Green);
  label.SetStyle(label.Style().Sized(28));
  SceneObject& pill = *label.Object().Parent();
  // Measured after the style is set, since the size of the letters changes the result. A word 100
  // wide gives a tag of 134; one 60 wide would give 94 and gets 120 instead.
  pill.GetRect().SetSize({std::max(kLeastWidth, label.UsedSize().x + kPadding), place.size.y});
  pill.SetRotation(5);
}

// Returned so that a caller can still move it, as the backdrop card does.
Text& AddTitle(SceneObject& picture, std::string title) {
  return kit::Label(picture, "Title", ui::TopBand(-36, 52, 20), std::move(title),
                    kit::kTitleText.Sized(38));
}

}  // namespace

CellShop& BuildCellMoney(SceneObject& page, const M_ShopItem& pack) {
  CellShop& cell = AddCard(page, "CellMoney");
  SceneObject& niche = AddLitNiche(cell.Object(), ui::Inset(14, 14, 14, 220), kNichePurple);
  cell.goPicture = niche;
  Bob(kit::Picture(niche, "Treasure", ui::Centre(0, -50), "shop/WatchAds"_sprite).Object(), {0, 14},
      1.4f);
  AddEffect(niche, ui::Centre(0, -30), ManagerResource::vfxSparkles);
  kit::Label(niche, "Title", ui::TopBand(-70, 110, 20),
             "x" + UtilsMirt::FormatNumberMoney(pack.valueMoney), kit::kTitleText.Sized(96));
  kit::Pill(niche, "Free", ui::TopLeft(120, -56).Sized(200, 68), ScriptLocalization::Free(),
            kit::Tone::Green)
      .Object()
      .Parent()
      ->SetRotation(10);

  cell.textCountdown = kit::Label(cell.Object(), "Countdown", ui::BottomBand(184, 56, 30), {},
                                  kit::kPanelText.OnOneLine());
  AddButtons(cell,
             {.buy = ui::Bottom(0, 88).Sized(500, 120), .info = ui::Bottom(310, 88).Sized(88, 88)},
             "icons/Video"_sprite);
  // Has to follow AddButtons, which makes the button orange and sets goButton.
  kit::SetTone(*cell.goButton, kit::Tone::Green);
  cell.textPrice->SetText(ScriptLocalization::Watch_Ads());
  return cell;
}

// The slot, not the fish, decides the scarcity and with it the colour of the niche. Slots count
// from 0 but the object names from 1, so slot 0 becomes "CellFish1". Only scarce fish get a status
// tag and a countdown, so code that updates the cards must test textCountdown first.
CellShop& BuildCellFish(SceneObject& page, int slot, E_FishId fishId) {
  const Scarcity& scarcity = ScarcityOfSlot(slot);
  const bool isScarce = scarcity.rank != CS::FISH_SCARCITY_NORMAL;
  CellShop& cell = AddCard(page, "CellFish" + std::to_string(slot + 1));
  SceneObject& niche = AddLitNiche(cell.Object(), kPicturePlace, kNichesByScarcity[scarcity.rank]);
  cell.goPicture = niche;
  AddFishPreview(niche.AddChild("Fish", isScarce ? ui::Centre(14, -6) : ui::Centre(0, -18)), fishId,
                 {230, isScarce ? 128 : 146});
  AddTitle(niche, CS::DATA_FISH.At(fishId)->name);
  if (isScarce) {
    AddStatus(niche, scarcity.name());
    cell.textCountdown = kit::Label(niche, "Countdown", ui::BottomBand(34, 40, 18), {},
                                    kit::kNumberText.Sized(28).Aligned(Align::Right));
  }
  AddButtons(cell, kUnderPicture);
  return cell;
}

CellShop& BuildCellBackdrop(SceneObject& page, const M_ShopItem& item) {
  CellShop& cell = AddCard(page, "Cell" + item.name);
  // goPicture is the parent of what AddFramedBackdrop returns. The title hangs from it and
  // Celebrate bursts on it.
  cell.goPicture =
      AddFramedBackdrop(cell.Object(), kPicturePlace, ToInt(item.valueTankId)).Object().Parent();
  AddTitle(*cell.goPicture, item.name).Object().GetRect().SetAnchoredPosition({0, -48});
  AddButtons(cell, kUnderPicture);
  return cell;
}

CellShop& BuildCellExtra(SceneObject& page, const M_ShopItem& item) {
  CellShop& cell = AddCard(page, "Cell" + std::string(NameOf(item.valueMiscId)));
  SceneObject& card = cell.Object();
  SceneObject& niche = AddLitNiche(card, ui::TopLeft(124, -78).Sized(224, 132), kNicheBlue);
  cell.goPicture = niche;
  // The pointer is null for an extra that sells only once. Such a card gets no count, and its
  // emblem stays in the middle instead of moving 26 to the right.
  const bool isCounted = CountOfExtra(item.valueMiscId).owned;
  AddEmblem(niche, ui::Centre(isCounted ? 26 : 0, 4).Sized(108, 108),
            kExtraEmblems[ToInt(item.valueMiscId)]);
  if (isCounted) {
    cell.textOwned =
        kit::Label(niche, "Owned", ui::TopLeft(14, -26).Pivoted(0, 0.5f).Sized(100, 36), {},
                   kit::kNumberText.Sized(28).Aligned(Align::Left));
  }
  kit::Label(card, "Title", ui::Inset(250, 10, 70, 164), item.name,
             kit::kPanelText.Sized(32).Aligned(Align::Left));
  // The info button has the guide read out all of it.
  SetTextCutToFit(kit::Label(card, "Description", ui::Inset(250, 82, 12, 14), {},
                             kit::kSmallText.Sized(28).Aligned(Align::Left, VerticalAlign::Top)),
                  item.description);
  AddButtons(cell, {.buy = ui::BottomLeft(124, 54).Sized(228, 80),
                    .info = ui::TopRight(-40, -40).Sized(60, 60),
                    .level = ui::BottomLeft(124, 106)});
  return cell;
}

}  // namespace mirt
