/*
 * Builds the layers of the tank's scenery once and then refits them to whichever backdrop is
 * chosen. OnAttach creates the objects and starts the endless swaying. Show stores the index,
 * which the fitting methods read to look up sprites and layout, and scales and places everything
 * from the measured play field. Stir is a passing effect on top that changes neither the index nor
 * the layout.
 */
#include "tank/level/backdrop.h"

#include "core/audio/sound.h"
#include "core/fx/ambience.h"
#include "core/resources/backdrops.h"
#include "core/state/cs_screen.h"
#include "core/state/cs_tank.h"
#include "core/utils/delay.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/sprite_view.h"
#include "engine/render/still_picture.h"
#include "engine/scene/scene_object.h"
#include "tank/level/backdrop_layout.h"

namespace mirt {
namespace {

constexpr Sorting kBehind{SortingLayer::Bg2, 0};
constexpr Sorting kPlants{SortingLayer::Bg2, 5};
constexpr Sorting kWaterBehind{SortingLayer::Bg2, 20};
constexpr Sorting kFront{SortingLayer::Bg4, 0};
constexpr Sorting kWaterInFront{SortingLayer::Bg4, 1};

constexpr float kWaterOverhang = 0.5f;
// The background is stretched upwards on a screen that is less wide than this.
constexpr float kNarrowestAspect = 1.7f;
constexpr float kStretchMargin = 0.05f;
// What a shaking camera sees beyond each edge of the play field.
constexpr float kOverscan = 0.3f;
constexpr float kSeamOverlap = 0.05f;
constexpr float kSquareScreenScale = 0.7f;

constexpr float kSwayDegrees = 3.5f;
constexpr float kSwaySeconds[] = {2.3f, 1.9f, 1.6f};  // one way, unlike each other

constexpr float kCloudSeconds = 6;
constexpr float kCloudedLight = 0.15f;
constexpr float kLightFadeSeconds = 2.5f;
constexpr float kBubblingSeconds = 2;

SpriteView& AddLayer(SceneObject& parent, const char* name, Sorting sorting, Sprite sprite = {}) {
  return parent.AddChild(name).Add<SpriteView>(sprite, sorting);
}

// The scale at which a picture spans the play field.
float ScaleAcross(const SpriteView& view) {
  // The overscan counts on both sides: a field 18 units wide is covered to 18.6, so a picture of
  // 9.3 units gets a scale of 2.
  return (CS::W_GAME + 2 * kOverscan) / view.SizeInUnits().x;
}

// Positions go by the picture's centre, so half the scaled height is taken off the wanted top
// edge. A picture 10 units high at scale 1 with its top at 5 is centred at 0.
void HangFrom(SpriteView& view, float top, Vec2 scale) {
  view.Object().SetScale(scale);
  view.Object().SetPosition({0, top - view.SizeInUnits().y * scale.y / 2});
}

float XOf(DecorationLayout::Corner corner) {
  using enum DecorationLayout::Corner;
  return corner == Right ? CS::X_END_GAME : (corner == WallLeft ? CS::X_GAME : CS::X_GAME_ORIGIN);
}

}  // namespace

void Backdrop::OnAttach() {
  SceneObject& root = Object();
  still_ = root.AddChild("Still").Add<StillPicture>();
  still_->sorting = {SortingLayer::Bg1};
  // The background and the two rear decorations are children of the still picture, while the front
  // ones hang from the root and are drawn by themselves.
  SceneObject& still = still_->Object();
  background_ = AddLayer(still, "Background", {SortingLayer::Bg1});
  decorations_ = {AddLayer(still, "Behind1", kBehind), AddLayer(still, "Behind2", kBehind),
                  AddLayer(root, "Front1", kFront), AddLayer(root, "Front2", kFront)};
  floor_ = AddLayer(root, "Floor", {SortingLayer::Bg3});
  subsoil_ = AddLayer(root, "Subsoil", {SortingLayer::Bg3, -1});
  water_ = AddLayer(root, "Water", kWaterBehind, "ambience/Water"_sprite);

  for (std::size_t i = 0; i < plants_.size(); ++i) {
    plants_[i] = AddLayer(root, "Plant", kPlants);
    // Neighbouring plants start at opposite ends of the sway. The first goes from -3.5 to 3.5
    // degrees in 2.3 s and back again, the second begins at 3.5.
    const float lean = i % 2 == 0 ? kSwayDegrees : -kSwayDegrees;
    plants_[i]->Object().SetRotation(-lean);
    tween::Rotate(plants_[i]->Object(), lean, kSwaySeconds[i]).Curve(Ease::InOutSine).PingPong();
  }

  // The rays are built apart from the drifting bubbles, so that hiding the sunlight leaves the
  // bubbles alone.
  sunlight_ = BuildAmbience(root.AddChild("Sunlight"), {.bubbles = 0, .motes = 0});
  BuildAmbience(root, {.rays = 0, .bubbles = 10});
  bubbles_ = root.AddChild("Bubbles").Add<Particles>(
      "tank/BubblesEnvironment"_effect,
      ParticlesOptions{.sorting = {SortingLayer::Bg3, 1}, .playsOnEnable = false});
}

// Can be called again to change the backdrop, since each step overwrites what the last one set.
// The index has to be stored first, and the still picture refreshed last, once its sprites and
// places are final.
void Backdrop::Show(int idBg) {
  idBg_ = idBg;
  FitWater();
  FitBackground();
  FitFloor();
  PlaceDecorations();
  PlacePlants();
  ShowWaterAndLight(true);
  still_->Refresh();
}

void Backdrop::ShowWaterAndLight(bool isShown) {
  water_->Object().SetActive(isShown);
  // A backdrop without sunlight keeps it off even when the rest is shown again.
  sunlight_->Object().SetActive(isShown && LayoutOfBackdrop(idBg_).hasSunlight);
}

// The light sinks to 0.15 within 2.5 s, begins to return at 6 s and is full again at 8.5 s. The
// bubbles start at once, from a random spot low in the tank, and are stopped after 2 s.
void Backdrop::Stir() {
  tween::Fade(*sunlight_, kCloudedLight, kLightFadeSeconds);
  DoDelay(*this, kCloudSeconds, [this] { tween::Fade(*sunlight_, 1, kLightFadeSeconds); });

  Random& random = DecorationRandom();
  bubbles_->Object().SetLocalPosition({random.Float(-5, 5), random.Float(-4.5f, -4)});
  bubbles_->Play();
  PlaySound(acSound_BubbleBubbling);
  DoDelay(*this, kBubblingSeconds, [this] { bubbles_->Stop(); });
}

void Backdrop::FitWater() {
  const BackdropLayout& layout = LayoutOfBackdrop(idBg_);
  water_->color = layout.water;
  water_->sorting = layout.isWaterInFront ? kWaterInFront : kWaterBehind;
  HangFrom(*water_, CS::H_GAME / 2 + kWaterOverhang, Vec2(ScaleAcross(*water_)));
}

void Backdrop::FitBackground() {
  background_->SetSprite(ManagerResource::spritesBg_Bg[idBg_]);
  const float across = ScaleAcross(*background_);
  const float aspect = CS::W_GAME / CS::H_GAME;
  // At an aspect of 1.5 this gives 1.7 - 1.5 + 0.05 = 0.25, which is added to the vertical scale.
  // From 1.7 upwards it is zero.
  const float stretch = aspect < kNarrowestAspect ? kNarrowestAspect - aspect + kStretchMargin : 0;
  // Between that aspect and the picture's own, the width alone would leave a gap at the bottom.
  const float covering = (CS::H_GAME + 2 * kOverscan) / background_->SizeInUnits().y;
  HangFrom(*background_, CS::H_GAME / 2 + kOverscan,
           {across, std::max(across + stretch, covering)});
}

void Backdrop::FitFloor() {
  floor_->SetSprite(ManagerResource::spritesBg_Floor[idBg_]);
  subsoil_->SetSprite(ManagerResource::spritesBg_Floor[idBg_]);
  const float across = ScaleAcross(*floor_);
  const float height = floor_->SizeInUnits().y;
  // The floor's lower edge rests on Y_GAME. It is stretched in width but keeps its own height.
  HangFrom(*floor_, CS::Y_GAME + height, {across, 1});
  // With a scale of -1, HangFrom adds half the height instead of taking it off, so the value
  // passed is the lower edge. The flipped picture ends 0.05 above Y_GAME, and that overlap covers
  // the seam with the floor.
  HangFrom(*subsoil_, CS::Y_GAME + kSeamOverlap - height, {across, -1});
}

void Backdrop::PlaceDecorations() {
  using namespace ManagerResource;
  // The order must match decorations_ and the layout's array: behind 1, behind 2, front 1, front
  // 2.
  const Sprite sprites[] = {spritesBg_Behind1[idBg_], spritesBg_Behind2[idBg_],
                            spritesBg_Front1[idBg_], spritesBg_Front2[idBg_]};
  for (std::size_t i = 0; i < decorations_.size(); ++i) {
    const DecorationLayout& layout = LayoutOfBackdrop(idBg_).decorations[i];
    const Vec2 offset = CS::IS_SCREEN_TOO_SQUARE ? layout.offsetSquare : layout.offset;
    // On a square screen the layout's own scale is ignored: one of 0.9 becomes 0.7, not 0.63.
    const float scale = CS::IS_SCREEN_TOO_SQUARE ? kSquareScreenScale : layout.scale;
    decorations_[i]->SetSprite(sprites[i]);
    SceneObject& object = decorations_[i]->Object();
    object.SetPosition(Vec2{XOf(layout.corner), CS::Y_GAME} + offset);
    object.SetScale({layout.isMirrored ? -scale : scale, scale});
  }
}

void Backdrop::PlacePlants() {
  for (std::size_t i = 0; i < plants_.size(); ++i) {
    const PlantLayout& layout = LayoutOfBackdrop(idBg_).plants[i];
    plants_[i]->SetSprite(layout.sprite);
    SceneObject& object = plants_[i]->Object();
    // The share is counted from X_GAME_ORIGIN: 0.27 of a field 20 units wide puts the plant 5.4
    // units to the right of it.
    object.SetPosition(
        {CS::X_GAME_ORIGIN + layout.across * CS::W_GAME, CS::Y_GAME + layout.rootHeight});
    object.SetScale(CS::IS_SCREEN_TOO_SQUARE ? CS::RATIO_SIZE_FOR_SQUARE_SCREEN : 1);
  }
}

}  // namespace mirt
