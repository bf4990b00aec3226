/*
 * Runs whole asset builds in temporary folders and checks the results, in part through the
 * engine's own loading functions. A test writes its sources with Put, then calls Bake for the
 * report alone, or BakeAndUse to point the engine at the output as well. The remaining tests cover
 * rebuilding, a shared cache, error messages and asset names in source code. Faults in assets come
 * back in the report's errors, while an unsuitable output folder raises an exception.
 */
#include "bake/build.h"

#include <cstdlib>
#include <future>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/names.h"
#include "bake/preview/preview.h"
#include "engine/assets/data_file.h"
#include "engine/assets/page_reader.h"
#include "engine/assets/rig_data.h"
#include "engine/assets/sprite_data.h"
#include "engine/base/log.h"

namespace mirt::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string Svg(std::string_view body, std::string_view attributes = "viewBox='0 0 40 20'") {
  return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' data-scale='1' {}>\n{}</svg>",
                     attributes, body);
}

const std::string kBlock = Svg("<rect width='40' height='20'/>");
const std::string kFish = Svg(R"(<g id='tail'><rect x='10' y='-8' width='6' height='4'/></g>
                                 <g id='body'><circle r='5'/></g>)",
                              "viewBox='-20 -20 40 40'");
// The tail needs a line of its own to tie it to a bone; the part "body" is matched by the bone of
// the same name.
constexpr std::string_view kFishRig =
    "bone body root 0 0\npart tail body\nclip eat 1\n event bite 1";

// The engine keeps what it has loaded, so each test that loads has folder names of its own.
class Baker : public testing::Test {
 protected:
  ~Baker() override { remove_all(root); }

  static Path MakeFolder() {
    // mkdtemp replaces the X's in place, so it needs a writable string, and the result is copied
    // into a Path before that string goes away.
    std::string pattern = testing::TempDir() + "bake-XXXXXX";
    return mkdtemp(pattern.data());
  }

  void Put(const Path& name, std::string_view text) const { StoreBytes(assets / name, text); }
  // The cache lies inside the test's own root, so nothing baked by an earlier test can lower the
  // counts.
  BuildReport Bake() const { return Build({assets, output, root / "cache", 2}); }
  void BakeAndUse() const {
    ASSERT_THAT(Bake().errors, IsEmpty());
    SetAssetFolder(output);
  }

  // Must be declared before assets and output, which are built from it.
  const Path root = MakeFolder();
  const Path assets = root / "assets";
  const Path output = root / "output";
};

Pixel PixelAt(const SpriteData& sprite, Vec2 point) {
  const Bitmap page = LoadPage(*sprite.page).value();
  // UvAt gives a fraction of the page, so multiplying by the page size gives the texel. Points at
  // half units keep clear of the borders between pixels, where rounding down could pick the
  // neighbour.
  const Vec2 texel = sprite.UvAt(point) * Vec2(page.width, page.height);
  return page.At(FloorToInt(texel.x), FloorToInt(texel.y));
}

TEST_F(Baker, TheEngineFindsPicturesWhereTheyWereDrawn) {
  Put("art/things/_shared.svg", Svg("<rect id='dot' width='4' height='2' fill='#00f'/>"));
  Put("art/things/Flag.svg", Svg(R"(<use href='_shared.svg#dot' x='10' y='4'/>
                                    <rect x='10' y='6' width='4' height='4' fill='red' opacity='.2'/>)",
                                 "width='7' height='9' viewBox='0 0 32 16' data-pivot='10 16'"));
  Put("art/things/Panel.svg",
      Svg("<rect width='4' height='4'/>", "viewBox='0 0 40 20' data-slice='1 2 3 4'"));
  Put("art/things/Block.svg", kBlock);
  BakeAndUse();

  const SpriteData& flag = *FindSprite(Sprite::Named("things/Flag"));
  // The box is measured from the pivot with y pointing up: the pivot at (10, 16) in a 32 by 16
  // picture gives x from -10 to 22 and y from 0 to 16. The width and height attributes have no
  // effect.
  EXPECT_EQ(flag.fullBox, (Box{{-10, 0}, {22, 16}}));
  // The two shapes cover (0, 6) to (4, 12), and the box adds 2 on each side.
  EXPECT_EQ(flag.box, (Box{{-2, 4}, {6, 14}}));
  EXPECT_EQ(PixelAt(flag, {0.5f, 11.5f}), (Pixel{0, 0, 255, 255}));
  // Colours are premultiplied by alpha: opacity .2 turns 255 into 51 in both the red and the alpha
  // channel.
  EXPECT_EQ(PixelAt(flag, {3.5f, 6.5f}), (Pixel{51, 0, 0, 51}));
  EXPECT_FALSE(flag.isOpaque);

  const SpriteData& panel = *FindSprite(Sprite::Named("things/Panel"));
  // A picture with a slice keeps its full box, although the shape drawn in it covers just 4 by 4.
  EXPECT_EQ(panel.box, panel.fullBox);
  EXPECT_EQ(panel.slice, (Borders{1, 2, 3, 4}));
  EXPECT_EQ(panel.page, flag.page);
  EXPECT_TRUE(FindSprite(Sprite::Named("things/Block"))->isOpaque);

  // Drops earlier messages, so that the check below sees those of these lookups alone. The
  // repeated name is logged once and the empty name not at all.
  TakeLoggedErrors();
  for (const char* name : {"things/Absent", "things/Absent", "nowhere/Flag", ""}) {
    EXPECT_EQ(FindSprite(Sprite::Named(name)), nullptr);
  }
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("Absent"), HasSubstr("nowhere")));

  // Comes last because it ruins the page the sprites share. LoadPage has to read the file again
  // instead of reusing what PixelAt loaded.
  StoreBytes(flag.page->file, "damaged");
  EXPECT_FALSE(LoadPage(*flag.page));
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("damaged")));
}

TEST_F(Baker, TheEngineFindsARigAndItsParts) {
  Put("rigs/shoal/_base.rig", kFishRig);
  Put("rigs/shoal/Minnow.rig", "like _base\nclip rest 2");
  Put("rigs/shoal/Minnow.svg", kFish);
  BakeAndUse();

  const RigData& rig = *FindRig(RigName::Named("shoal/Minnow"));
  // One clip comes from _base and one from Minnow itself.
  EXPECT_EQ(rig.clips.size(), 2);
  // The tail spans x 10 to 16 and y -8 to -4 in the drawing, so its centre (13, -6) becomes (13,
  // 6) with y pointing up.
  EXPECT_LT(Distance(FindSprite(rig.parts[0].sprite)->box.Centre(), {13, 6}), 1e-3);
  EXPECT_LT(Length(FindSprite(rig.parts[1].sprite)->box.Centre()), 1e-3);

  DrawSheet({&assets, 1}, root / "sheet.png");
  DrawStrip(assets / "rigs/shoal/Minnow.rig", "all", root / "strip.png");
  EXPECT_TRUE(ReadPng(root / "sheet.png") && ReadPng(root / "strip.png"));
}

TEST_F(Baker, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
  Put("art/a/One.svg", kBlock);
  Put("art/b/Two.svg", kBlock);
  Put("levels/1.txt", "first");
  // Two atlases, one for each art folder, and one level.
  EXPECT_EQ(Bake().baked, 3);
  EXPECT_EQ(Bake().baked, 0);

  Put("art/a/_shared.svg", kBlock);
  Put("levels/1.txt", "other");
  remove_all(assets / "art/b");
  // The new shared file makes atlas a bake again although One.svg is unchanged, and the level has
  // new text. Removing b bakes nothing.
  EXPECT_EQ(Bake().baked, 2);
  EXPECT_EQ(LoadBytes(output / "levels/1.txt"), "other");
  EXPECT_FALSE(exists(output / "atlases/b"));

  Put("levels/1.txt", "first");
  // The cache still holds the result for the first text, so it is put back without baking.
  EXPECT_EQ(Bake().baked, 0);
  EXPECT_EQ(LoadBytes(output / "levels/1.txt"), "first");
}

TEST_F(Baker, CheckoutsShareACacheAtTheSameTime) {
  std::vector<std::future<BuildReport>> builds;
  for (const char* checkout : {"a", "b", "c"}) {
    StoreBytes(root / checkout / "assets/art/One.svg", kBlock);
    builds.push_back(std::async(
        std::launch::async, Build,
        BuildOptions{root / checkout / "assets", root / checkout / "output", root / "cache"}));
  }
  int baked = 0;
  for (auto& build : builds) baked += build.get().baked;
  // The three sources are identical, so one build bakes the atlas and the other two take it from
  // the cache, even while running at the same time.
  EXPECT_EQ(baked, 1);
  for (const char* checkout : {"a", "b", "c"}) {
    EXPECT_TRUE(exists(root / checkout / "output/atlases/0.page"));
  }
}

TEST_F(Baker, LeavesSomeoneElsesFolderAlone) {
  Put("levels/1.txt", "first");
  StoreBytes(output / "letter.txt", "Dear");
  EXPECT_THROW(Bake(), DataError);
  EXPECT_TRUE(exists(output / "letter.txt"));
}

// Each row is written over a valid Fish rig, and exactly one error must come of it. The assets are
// wiped between rows, but output and cache carry over.
TEST_F(Baker, FailsWithTheFileAndTheName) {
  const struct {
    std::string file, text, message;
  } cases[] = {
      {"art/A.svg", Svg("<g>"), "A.svg:2: "},
      {"art/A.svg", "", "A.svg"},
      {"art/A.svg", Svg("", ""), "A.svg:1: the picture needs a viewBox"},
      {"art/A.svg", Svg("", "viewBox='0 0 9000 1'"), "A.svg: is more than"},
      {"art/A.svg", Svg("<rect fill='url(#sky)'/>"), "A.svg:2: \"#sky\""},
      {"art/A.svg", Svg("<use href='_b.svg#c'/>"), "A.svg:2: \"_b.svg#c\""},
      {"art/A.svg", Svg("<filter><feDropShadow/></filter>"), "A.svg:2: feDropShadow"},
      {"art/A.png", "", "A.png: is no kind of asset"},
      {"rigs/Lone.svg", kFish, "Lone.rig: cannot be read"},
      {"rigs/Fish.svg", kBlock, "Fish.svg:2: the shape is in no part"},
      {"rigs/Fish.rig", "bone body root 0 0", "Fish.svg: the part \"tail\" has no bone"},
      {"rigs/Fish.rig", "like Fish", "Fish.rig:1: \"Fish\" is itself like"},
      {"rigs/_needs.txt", "rigs F*\n bone fin", "_needs.txt:2: the rig Fish has no bone \"fin\""},
      {"rigs/_needs.txt", "rigs Fish\n clip die", "Fish has no clip \"die\""},
      {"rigs/_needs.txt", "rigs Fish\n clip eat bite gulp", "Fish has no event \"gulp\""},
      {"rigs/_needs.txt", "rigs Fish Eel", "no rig \"Eel\""},
      {"sounds/A.sound", "nonsense", "A.sound"},
      {"levels/1.txt", "\"open", "1.txt:1: "},
  };
  for (const auto& [file, text, message] : cases) {
    remove_all(assets);
    Put("rigs/Fish.svg", kFish);
    Put("rigs/Fish.rig", kFishRig);
    Put(file, text);
    EXPECT_THAT(Bake().errors, ElementsAre(HasSubstr(message)));
  }
}

TEST_F(Baker, FindsLiteralsThatNameNoAsset) {
  // Empty files are enough here, since CheckNames goes by the names and builds nothing.
  Put("art/items/Food.svg", "");
  Put("art/items/_shared.svg", "");
  Put("music/Menu.abc", "");
  StoreBytes(root / "src/a.cpp", R"(Use("items/Food"_sprite, "music/Menu"_sound, "\"", "a"_json);
Use('"', "//", "items/Food"_rig);  // "items/Example"_sprite
Use("items/_shared"_sprite); Sprite operator""_sprite();)");
  EXPECT_THAT(CheckNames(assets, root / "src"),
              ElementsAre(HasSubstr("a.cpp:2: there is no asset \"items/Food\"_rig"),
                          HasSubstr("a.cpp:3: there is no asset \"items/_shared\"")));
}

}  // namespace
}  // namespace mirt::bake
