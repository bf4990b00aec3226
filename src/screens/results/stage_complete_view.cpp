/*
 * Builds the level-complete screen in the state from which its show starts. What appears later is
 * made inactive, transparent or both, and each part is stored in the `StageComplete` handle that
 * the show or the claim animates. Objects that get a burst of particles have a parent of their
 * own, because the burst is added to the parent and not to the object that is being scaled. The
 * mode decides the icon, the name of the count and whether the guide text is seen.
 */
#include "core/localization/terms.h"
#include "core/resources/effects.h"
#include "engine/animation/rig.h"
#include "engine/text/utf8.h"
#include "kit/kit.h"
#include "screens/hud/bar_level.h"
#include "screens/hud/bar_money.h"
#include "screens/hud/ornaments.h"
#include "screens/results/banner.h"
#include "screens/results/share_bar.h"
#include "screens/results/stage_complete.h"
#include "tank/rules/mode.h"

namespace mirt {
namespace {

using UtilsMirt::IsAdventure;

// One star's centre within the row, its width and height, and its tilt.
struct StarPose {
  Vec2 at;
  float side;
  float degrees;
};

// Needs an entry for each of `StageComplete::stars`, since `AddStars` goes through both with one
// index. The middle star is larger and upright, and the outer two are lower and tilted in opposite
// directions.
constexpr StarPose kStarPoses[] = {
    {{-220, -26}, 184, 14}, {{0, 0}, 226, 0}, {{220, -26}, 184, -14}};
// Shared by the row of stars and the rays in the sky, which keeps the rays centred behind them.
constexpr float kStarsY = 146;

// Both inactive and transparent, so whoever shows it must switch it on and raise its alpha, as
// `FadeIn` does.
ui::Group& Hidden(SceneObject& object) {
  object.SetActive(false);
  return Faded(object, 0);
}

void AddStars(SceneObject& root, StageComplete& screen) {
  screen.starBackLight = root.AddChild("Stars", ui::Centre(0, kStarsY));
  screen.starBackLight->SetActive(false);
  for (std::size_t i = 0; i < screen.stars.size(); ++i) {
    const auto& [at, side, degrees] = kStarPoses[i];
    // The sockets stay active within the row, so a win with two stars shows the third socket
    // empty.
    SceneObject& socket =
        kit::Picture(*screen.starBackLight, "Socket", ui::Centre(at.x, at.y).Sized(side, side),
                     "hud/StarSocket"_sprite)
            .Object();
    // The star is a child of the socket and takes the tilt from it, which leaves its own scale to
    // the show.
    socket.SetRotation(degrees);
    screen.stars[i] =
        kit::Picture(socket, "Star" + std::to_string(i + 1), ui::Fill(-4), "hud/Star"_sprite)
            .Object();
    screen.stars[i]->SetActive(false);
  }
}

RewardCard AddCard(SceneObject& row, std::string name) {
  SceneObject& card = kit::Card(row, std::move(name), ui::Centre().Sized(236, 190));
  AddRays(card, ui::Centre(0, 12).Sized(230, 230), Color::Rgb(0xffc21f));
  // The picture is an empty holder, filled later with the diamond or the pet. It is the part that
  // flies to a bar in a claim, while the rest of the card stays behind.
  return {card, card.AddChild("Picture", ui::Centre(0, 18)),
          kit::Pill(card, "Quantity", ui::Bottom(0, 10).Sized(176, 60), {}, kit::Tone::Blue)};
}

void AddRewards(SceneObject& panel, StageComplete& screen) {
  SceneObject& heading = panel.AddChild("Heading", ui::TopBand(-196, 56, 70));
  screen.cgRewardsText = Hidden(heading);
  kit::Label(heading, "Text", ui::Fill(), ScriptLocalization::REWARDS(),
             kit::kHeadingText.Sized(38).Colored(kit::kSoftInk));

  SceneObject& rewards = panel.AddChild("Rewards", ui::Bottom(0, 166));
  SceneObject& row = kit::Row(rewards, "Cards", {}, 36);
  // The row is what fades and shrinks. Its parent keeps its scale and receives the confetti.
  screen.cgRewards = Hidden(row);
  screen.rewardMoney = AddCard(row, "Diamonds");
  kit::Picture(*screen.rewardMoney.picture, "Diamond", ui::Centre().Sized(146, 130),
               "hud/Diamond"_sprite);
  screen.rewardDna = AddCard(row, "Dna");
  // Hung on the card and not on the picture, so it does not fly off with the pet.
  kit::Picture(*screen.rewardDna.card, "Helix", ui::Bottom(-84, 16).Sized(92, 92),
               "items/Dna"_sprite);
  screen.textRewardsGuide = kit::Label(row, "Guide", ui::Centre().Sized(330, 170));
  // The guide explains the percentage of a rush scene, and `PrepareRewards` writes its text in
  // that mode alone.
  screen.textRewardsGuide->Object().SetActive(!IsAdventure());

  // A fixed parent for the badge, whose scale is animated from 0 and then pulses; the confetti is
  // added here.
  SceneObject& corner = panel.AddChild("Corner", ui::BottomRight(-50, 220));
  screen.goVfx2x = kit::Picture(corner, "Badge2X", {}, "hud/Burst"_sprite).Object();
  screen.goVfx2x->SetRotation(-12);
  screen.goVfx2x->SetActive(false);
  kit::Label(*screen.goVfx2x, "Text", ui::Fill(), "2X", kit::kTitleText.Sized(78));
}

void AddPanel(SceneObject& root, StageComplete& screen) {
  SceneObject& panel = kit::Panel(root, "Panel", ui::Centre(0, -135).Sized(880, 490));
  // This group is the whole panel, not just the score. The rewards inside it stay unseen after it
  // fades in, because they have hidden groups of their own.
  screen.cgScore = Hidden(panel);
  SceneObject& score = kit::Inset(panel, "Score", ui::Top(0, -120).Sized(720, 92));
  kit::Picture(score, "Icon", ui::Left(56).Sized(72, 72),
               IsAdventure() ? "icons/Score"_sprite : "hud/Coin"_sprite);
  kit::Label(
      score, "Name", ui::Inset(108, 0, 320, 0),
      IsAdventure() ? ScriptLocalization::SCORE() : utf8::UpperCase(ScriptLocalization::Coins()),
      kit::kHeadingText.Sized(46).Aligned(Align::Left));
  screen.textScoreValue = kit::Label(score, "Value", ui::Inset(400, -10, 36, -10), "0",
                                     kit::kTitleText.Colored(kit::kGold).Aligned(Align::Right));
  AddRewards(panel, screen);
}

void AddButtons(SceneObject& root, StageComplete& screen) {
  SceneObject& row = kit::Row(root, "Buttons", ui::Centre(0, -454), 32);
  // Inactive until the end of the show, so nothing can be claimed earlier.
  row.SetActive(false);
  screen.goButtons = row;
  kit::GreenButton(row, "ButtonClaim", ui::Centre().Sized(360, 124), ScriptLocalization::Claim())
      .OnPress(screen, &StageComplete::ActionButtonClaim);
  kit::OrangeButton(row, "ButtonClaimAds", ui::Centre().Sized(480, 124),
                    ScriptLocalization::Claim() + " 2X")
      .WithIcon({"icons/Video"_sprite, 1.15f})
      .OnPress(screen, &StageComplete::ActionButtonClaimAds);
  // Belongs to the root and not to the row, so it stays when a claim fades the buttons out.
  screen.shareBar = BuildShareBar(root, ui::BottomRight(-170, 96));
}

}  // namespace

StageComplete& BuildStageComplete(SceneObject& parent) {
  SceneObject& root = parent.AddChild("StageComplete", ui::Fill());
  auto& screen = root.Add<StageComplete>();
  screen.cgBg = AddDim(root);
  // The rays and effects hang on the dimmed background and fade in along with it.
  SceneObject& sky = screen.cgBg->Object();
  AddRays(sky, ui::Centre(0, kStarsY).Sized(1500, 1500), Color::Rgb(0x59c2ff, 0.7f));
  AddEffect(sky, ui::Bottom(), "hud/RisingBubbles"_effect);
  AddEffect(sky, {}, ManagerResource::vfxFireworks);

  screen.goMascot = root.AddChild("Mascot", ui::Centre(-680, -400));
  screen.goMascot->SetActive(false);
  screen.goMascot->AddChild("Rig").Add<Rig>("mascot/Zora"_rig, "win").Object().SetScale(0.9f);
  AddPanel(root, screen);
  AddStars(root, screen);
  screen.goTitle = AddBanner(root, ui::Centre(), true, ScriptLocalization::VICTORY());
  // A first text, which the show replaces after the stars.
  screen.textTitle = kit::Pill(*screen.goTitle, "Title", ui::Centre(0, -62).Sized(380, 48),
                               ScriptLocalization::Congratulations_(), kit::Tone::Orange);
  AddButtons(root, screen);

  screen.barLevel = BuildBarLevel(root, ui::TopLeft(280, -76));
  // Transparent but active, unlike the hidden groups: `OnStart` calls `Init` on the bar before it
  // fades in.
  screen.barLevel->cgBarLevel->alpha = 0;
  screen.barMoney = BuildBarMoneyYellow(root, ui::TopRight(-190, -76));
  screen.barMoney->HideButton();
  screen.cgBarMoneyYellow = Faded(screen.barMoney->Object(), 0);
  return screen;
}

}  // namespace mirt
