/*
 * Builds the options popup: one row for each entry of kZenOptions, with an emblem, a label and a
 * toggle. A toggle starts from the stored switch and reports changes to OptionsVTTank, which
 * writes and saves them.
 */
#include "core/localization/localize.h"
#include "engine/text/utf8.h"
#include "screens/inventory/furnishings.h"
#include "screens/inventory/options.h"
#include "tank/rules/run.h"

namespace mirt {
namespace {

// Matched to kZenOptions by position alone, so a switch that is added or moved there needs the
// same change here.
constexpr Emblem kEmblems[] = {kEmblemMonsters,
                               kEmblemNoHunger,
                               kEmblemNoCoins,
                               {"shop/NameTag"_sprite, kMarkWithout},
                               {"items/Teleport"_sprite}};

void AddOption(OptionsVTTank& options, SceneObject& column, int index) {
  const ZenOption& option = kZenOptions[index];
  const std::string number = std::to_string(index + 1);
  SceneObject& row = kit::Card(column, "Option" + number, ui::Centre().Sized(960, 128));
  AddEmblem(row, ui::Left(80, 4).Sized(96, 96), kEmblems[index]);
  Localize(kit::Label(row, "Text", ui::Inset(160, 8, 200, 16), {},
                      kit::kPanelText.Sized(44).Aligned(Align::Left)),
           [option] { return option.Label(); });
  // The handler keeps its own copy of the option but only a reference to the component, which is
  // also the one that the handler is bound to.
  kit::Toggle(row, "Toggle" + number, ui::Right(-108, 4))
      .OnChange(options, [&options, option](bool isOn) { options.ActionToggle(option, isOn); })
      .Show(ZenOptions().*option.field);
}

}  // namespace

OptionsVTTank& BuildOptionsVTTank(SceneObject& parent) {
  const auto frame =
      kit::PopupFrame(parent, "OptionsVTTank", {.size = {1090, 850}, .motion = kChooserMotion});
  auto& options = frame.root.Add<OptionsVTTank>();
  options.popup = frame.popup;
  Localize(kit::Title(frame.panel), [] { return utf8::UpperCase(ScriptLocalization::Options()); });
  kit::CloseButton(frame.panel).OnPress(options, &OptionsVTTank::Close);

  SceneObject& column = kit::Column(frame.panel, "Options", ui::Inset(0, 84, 0, 50), 10);
  // Five rows of 128 with four gaps of 10 take 680.
  for (int index = 0; index < std::ssize(kZenOptions); ++index) AddOption(options, column, index);
  return options;
}

}  // namespace mirt
