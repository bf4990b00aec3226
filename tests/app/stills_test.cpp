/*
 * Brings up one scene after another by script and checks that each opaque still picture can stand
 * for what lies below it in the tree. One walk gathers the active still pictures, a second lists
 * the pictures under each. The first of these must be opaque and cover whatever the others show on
 * the screen.
 */
#include "engine/assets/sprite_data.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_view.h"
#include "engine/render/still_picture.h"
#include "engine/render/surround.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "support/play_test.h"

namespace mirt {
namespace {

void FindOpaqueStills(SceneObject& object, std::vector<const StillPicture*>& found) {
  // An inactive object hides everything below it, so the walk ends here.
  if (!object.IsActive()) return;
  if (const auto* still = object.Get<StillPicture>(); still && !still->IsTranslucent()) {
    found.push_back(still);
  }
  for (SceneObject* child : object.Children()) FindOpaqueStills(*child, found);
}

// In the order of the tree, as the still picture paints them.
void FindPictures(const SceneObject& object, std::vector<const Drawable*>& found) {
  if (!object.IsActive()) return;
  for (const auto& component : object.Components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component.get());
    // The walk starts at the still picture's own object, and a still picture is a Drawable too, so
    // without the last condition it would count among its own pictures.
    if (drawable && drawable->IsEnabled() && !dynamic_cast<const StillPicture*>(drawable)) {
      found.push_back(drawable);
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) FindPictures(object.Child(i), found);
}

bool IsOpaque(const Drawable& drawable) {
  Sprite sprite;
  if (const auto* view = dynamic_cast<const SpriteView*>(&drawable)) sprite = view->GetSprite();
  if (const auto* image = dynamic_cast<const ui::Image*>(&drawable)) sprite = image->GetSprite();
  // A sprite without data counts as not opaque, so a first picture that has none fails the test.
  const SpriteData* data = FindSprite(sprite);
  return data && data->isOpaque;
}

// Pictures can lie in different surrounds, so their bounds are comparable only once they are on
// the screen.
Box ShownBoxOf(const Drawable& drawable) {
  const SceneObject& object = drawable.Object();
  return SurroundOf(object).PixelsToScreen(object).Bounds(drawable.Bounds());
}

bool Covers(const Box& outer, const Box& inner) {
  // Forgives up to a pixel at each edge: an outer box that begins at 0.6 still covers an inner one
  // that begins at 0, as 0.6 <= 0 + 1.
  constexpr float kSlack = 1;
  return outer.min.x <= inner.min.x + kSlack && outer.min.y <= inner.min.y + kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

class StillsTest : public PlayTest {};

// An opaque still picture is cut to the first picture that it stands for: where that is not opaque
// or leaves another uncovered on the screen, the copy would show black.
TEST_F(StillsTest, EachSceneStillPictureBeginsWithAnOpaquePictureThatCoversTheRestOnTheScreen) {
  struct Case {
    const char* scene;
    const char* script;
  };
  const Case cases[] = {
      {"menu", "start menu 15"},
      {"selector", "start menu 45\nwait-press ButtonAdventure\nuntil LevelSelector"},
      {"tank", "start adventure 8"},
      {"pairs", "start pairs"},
      {"match3", "start match3 12"},
      {"arena menu", "start menu 15\nwait-press ButtonArena\nuntil CS_StartMenu__Tollwick"},
      {"arena", "start arena"},
      {"gallery menu", "start menu 15\nwait-press ButtonGallery\nuntil DovMenu__Pelltoss"},
      {"gallery", "start gallery"},
  };
  const Box screen{{0, 0}, ScreenSize()};
  for (const Case& c : cases) {
    Play(std::string(c.script) + "\nwait 1");
    std::vector<const StillPicture*> stills;
    FindOpaqueStills(SceneRoot(), stills);
    // Without this, a scene that has lost its still pictures would pass, since the loop below
    // would have nothing to check.
    EXPECT_FALSE(stills.empty()) << c.scene;
    for (const StillPicture* still : stills) {
      std::vector<const Drawable*> pictures;
      FindPictures(still->Object(), pictures);
      // This has to end the test, as front() on an empty vector is undefined.
      ASSERT_FALSE(pictures.empty()) << c.scene;
      const Drawable& first = *pictures.front();
      EXPECT_TRUE(IsOpaque(first)) << c.scene << ": " << first.Object().Name();
      const Box cut = ShownBoxOf(first);
      for (const Drawable* picture : pictures) {
        // Only the part on the screen needs cover: a picture that hangs over the edge is cut to
        // it, and one wholly outside leaves an empty box, which passes.
        const Box shown = Intersection(ShownBoxOf(*picture), screen);
        EXPECT_TRUE(shown.IsEmpty() || Covers(cut, shown))
            << c.scene << ": " << picture->Object().Name();
      }
    }
  }
}

}  // namespace
}  // namespace mirt
