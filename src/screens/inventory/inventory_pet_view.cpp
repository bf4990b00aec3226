/*
 * Builds the pet inventory's objects and redraws its team row and preview. BuildInventoryPet lays
 * out the frame, guide, card and buttons and stores their handles; Init then hides what the mode
 * does not need and adds the cells. The cells are made once and later only recoloured, whereas
 * ShowTeam and ShowPreview clear their containers and build the pets anew.
 */
#include <algorithm>

#include "core/localization/localize.h"
#include "core/resources/sprites.h"
#include "core/state/cs_progress.h"
#include "core/state/gb.h"
#include "core/state/id_names.h"
#include "creatures/pets/pet_display.h"
#include "screens/hud/ornaments.h"
#include "screens/inventory/furnishings.h"
#include "screens/inventory/inventory_pet.h"
#include "screens/inventory/pet_selection.h"

namespace mirt {
namespace {

constexpr float kMargin = 44;
constexpr float kGuideHeight = 100;
// The strip below the card that is kept free for the play button.
constexpr float kPlayHeight = 130;
constexpr float kPetSide = 150;  // of a display pet at a scale of 1
constexpr float kLargestCellPet = 150;
constexpr float kTeamSocket = 74;
constexpr Sprite kDna = "items/Dna"_sprite;

CellPet AddCellPet(InventoryPet& inventory, E_PetId petId, const Placement& place) {
  const kit::ButtonParts button =
      kit::BareButton(*inventory.content, "Pet" + std::string(NameOf(petId)), place)
          .OnPress(inventory, [&inventory, petId] { inventory.SelectPet(petId); });
  SceneObject& face = button.face;
  CellPet cell{.petId = petId, .imgBg = face.Add<ui::Image>(kNicheBlue)};
  // The pet fits the height of the cell but never grows past its natural size: a face 132 high
  // gives 100 and a scale of 0.67, one of 200 stops at 150 and a scale of 1.
  const float side = std::min(face.GetRect().Size().y - 32, kLargestCellPet);
  UtilsMirt::CreatePetStatic(petId, face.AddChild("Pet", ui::Centre(0, 10)), side / kPetSide);
  cell.imgStars5 = kit::StarRow(face, "Stars", ui::Bottom(0, 26).Sized(0, 30), CS::STARS_PET_MAX);
  // Always built and always bobbing; ShowCells decides whether it is seen.
  cell.goUpgradable =
      kit::Picture(face, "Upgradable", ui::TopLeft(28, -32), "shop/Upgrade"_sprite).Object();
  Bob(*cell.goUpgradable, {0, 8}, 0.5f);
  cell.goHighlight = AddHighlight(face);
  return cell;
}

// Keeps the place of a pet that is still to be won.
void AddEgg(SceneObject& content, const Placement& place) {
  SceneObject& niche = kit::Plate(content, "Unhatched", place, kNicheEmpty).Object();
  kit::Picture(niche, "Egg", ui::Centre().Sized(84, 84), ManagerResource::spritePetEgg).color.a =
      0.3f;
}

// The band is 92 high and stands from 44 to 136 above the cabinet's lower edge, just where the
// inset of the cells ends. Changing one means changing the other.
void AddGuide(InventoryPet& inventory, SceneObject& cabinet) {
  const float height = kGuideHeight - 8;
  SceneObject& guide =
      cabinet.AddChild("Guide", ui::BottomBand(kMargin + height / 2, height, kMargin + 10));
  inventory.goGuide = guide;
  // One socket and its gap take 78, so 3 slots need 234, and the text stops 250 short of the right
  // edge.
  const float teamWidth = static_cast<float>(GB.QUANTITY_SLOT_PET) * (kTeamSocket + 4);
  inventory.textGuide = kit::Label(guide, "Text", ui::Inset(12, 0, teamWidth + 16, 0), {},
                                   kit::kPanelText.Sized(44).Aligned(Align::Left));
  inventory.goTeam =
      kit::Row(guide, "Team", ui::Right().Pivoted(1, 0.5f).Sized(teamWidth, height), 4);
}

void AddUpgrading(InventoryPet& inventory, SceneObject& card) {
  SceneObject& dna = card.AddChild("Dna", ui::BottomLeft(176, 104).Sized(240, 60));
  inventory.goDnaOwning = dna;
  inventory.barDnaOwning = kit::ProgressBar(dna, "Bar", ui::Inset(30, 2, 0, 2));
  kit::Picture(dna, "Icon", ui::Left(24).Sized(92, 92), kDna);
  // Stays off, like the upgrade button, until ShowDetail has a pet to show.
  dna.SetActive(false);

  const kit::ButtonParts button =
      Localize(kit::OrangeButton(card, "ButtonUpgrade", ui::BottomRight(-214, 100).Sized(330, 104)),
               ScriptLocalization::Upgrade)
          .OnPress(inventory, &InventoryPet::ActionButtonUpgrade);
  // Leaves 128 free on the right for the DNA icon and the price.
  button.label->Object().GetRect().Place(ui::Inset(18, 0, 128, 12));
  button.label->SetStyle(button.label->Style().Sized(38));
  kit::Picture(button.face, "Icon", ui::Right(-106, 6).Sized(56, 56), kDna);
  // Takes over the label's style after it was set to 38, so that word and price have the same
  // size.
  inventory.textPriceUpgrade = kit::Label(button.face, "Price", ui::Right(-50, 6).Sized(70, 60), {},
                                          button.label->Style().OnOneLine());
  inventory.goButtonUpgrade = button.object;
  button.object.SetActive(false);
}

void AddDetail(InventoryPet& inventory, SceneObject& card) {
  const InventoryCard parts = FurnishCard(card);
  inventory.goContainerPet = parts.stage;
  inventory.textName = parts.name;
  inventory.textDescription = parts.description;
  // Fills the stage until the first pet is chosen; ShowPreview then clears it away.
  kit::Picture(parts.stage, "Egg", ui::Centre().Sized(130, 130), ManagerResource::spritePetEgg);
  inventory.imgStars5 =
      kit::StarRow(parts.showcase, "Stars", ui::Bottom(0, 12).Sized(0, 56), CS::STARS_PET_MAX);
  // Lies across the place of the DNA bar and the upgrade button, which is why ShowPreview switches
  // it off before those appear.
  inventory.goHint = Localize(kit::Label(card, "Hint", ui::BottomBand(190, 220, 90), {},
                                         kit::kSmallText.Sized(36)),
                              ScriptLocalization::aUse_DNA_to_upgrade)
                         .Object();
  AddUpgrading(inventory, card);
}

}  // namespace

// The cabinet has no cells until Init is called, which needs isManagementOnly to be set by then.
InventoryPet& BuildInventoryPet(SceneObject& parent) {
  const auto frame =
      BuildInventoryFrame(parent, "InventoryPet", ScriptLocalization::Pet_Management);
  auto& inventory = frame.root.Add<InventoryPet>();
  inventory.popup = frame.popup;
  frame.back.OnPress(inventory, &InventoryPet::ActionButtonBack);

  inventory.content = frame.cabinet.AddChild(
      "Cells", ui::Inset(kMargin, kMargin, kMargin, kMargin + kGuideHeight - 8));
  AddGuide(inventory, frame.cabinet);

  inventory.goDetail = frame.card;
  AddDetail(inventory, frame.card);
  // Comes after AddDetail, so that the showcase is measured on the card's full height.
  frame.card.GetRect().Place(ui::Inset(0, 0, 0, kPlayHeight));
  inventory.goPanelButtonPlay =
      Localize(kit::GreenButton(frame.side, "ButtonPlay", ui::Bottom(0, 64).Sized(560, 124)),
               ScriptLocalization::PLAY)
          .WithIcon(kit::Glyph::Play)
          .OnPress(inventory, &InventoryPet::ActionButtonPlay);
  return inventory;
}

// The card takes over the strip of the button and fills the side column.
void InventoryPet::HideButtonPlay() {
  goPanelButtonPlay->SetActive(false);
  goDetail->GetRect().Place(ui::Fill());
}

void InventoryPet::HideGuide() {
  goGuide->SetActive(false);
  // The cells move down into the guide's place: their lower inset shrinks from 136 to 50. Cells
  // added before this would keep pets scaled for the smaller size.
  content->GetRect().Place(ui::Inset(kMargin, kMargin, kMargin, kMargin + 6));
}

// Unlocked pets come first, in the order of GB.petsUnlocked, and eggs fill up to the number of all
// pets: with 4 unlocked, the eggs start at index 4. Only the pets enter listCellPet, so ShowCells
// never meets an egg.
void InventoryPet::AddCells() {
  int index = 0;
  for (E_PetId pet : GB.petsUnlocked)
    listCellPet.push_back(AddCellPet(*this, pet, CabinetPlace(index++)));
  while (index < kAllPets.size()) AddEgg(*content, CabinetPlace(index++));
}

// Called by ShowCells after each press, so the sockets always follow the present choice. Sockets
// beyond the chosen pets stay empty.
void InventoryPet::ShowTeam() {
  goTeam->DestroyChildren();
  const std::vector<E_PetId> chosen = pet_selection::Chosen();
  for (int slot = 0; slot < GB.QUANTITY_SLOT_PET; ++slot) {
    const bool isFilled = slot < std::ssize(chosen);
    SceneObject& socket = kit::Plate(*goTeam, "Slot", ui::Centre().Sized(kTeamSocket, kTeamSocket),
                                     isFilled ? kNicheBlue : kNicheEmpty)
                              .Object();
    // A pet gets 60 of the socket's 74, which is a scale of 0.4.
    if (isFilled) UtilsMirt::CreatePetStatic(chosen[slot], socket, (kTeamSocket - 14) / kPetSide);
  }
}

// Reads petId_CurrentSelected, so the new id must be stored before the call, as SelectPet does.
void InventoryPet::ShowPreview() {
  goHint->SetActive(false);
  goContainerPet->DestroyChildren();
  // Scaled to the stage's height without the limit that the cells have: a stage 300 high shows the
  // pet at twice its natural size.
  const float side = goContainerPet->GetRect().Size().y;
  PopIn(UtilsMirt::CreatePetStatic(petId_CurrentSelected, *goContainerPet, side / kPetSide), 0.3f);
}

}  // namespace mirt
