/*
 * Checks how text is laid out, drawn, cached in the glyph atlas and typed out. Most tests put a
 * label under the scene root and draw it into a painter that records quads, so places, colours and
 * atlas areas can be compared as numbers without rendering a picture. Changes of size, style, text
 * or language must show in the next query or drawing, with no frame in between. Effects that need
 * time are driven by stepping the engine, often with the time scale at zero.
 */
#include "engine/text/text.h"

#include <vector>

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/text/typewriter.h"
#include "support/engine_test.h"

namespace mirt {
namespace {

using testing::ElementsAre;

// Keeps only textured quads, the form in which glyphs arrive; other drawing calls are dropped.
struct QuadRecorder final : Painter {
  struct Quad {
    const Texture* texture;
    Box box;
    Box uv;
    Color color;
  };

  void DrawTexture(const Texture& texture, const Box& box, const Box& uv, Color color) override {
    quads.push_back({&texture, box, uv, color});
  }
  const Affine& ToDevice() const override { return toDevice; }
  void DrawSprite(const SpriteData&, const Affine&, Color) override {}
  void DrawStretched(const SpriteData&, const Box&, Color) override {}
  void DrawCut(const SpriteData&, const Box&, const Box&, Color) override {}
  void DrawMesh(const SpriteData*, std::span<const MeshVertex>,
                std::span<const std::uint16_t>) override {}
  void FillBox(const Box&, Color) override {}
  void SetBlend(Blend) override {}

  // Lets a test pretend that the text is shown at another scale.
  Affine toDevice;
  std::vector<Quad> quads;
};

class TextTest : public EngineTest {
 protected:
  // The language is shared by all texts, so it is put back for the tests that follow.
  ~TextTest() override { SetTextLanguage("en"); }

  static Text& Label(std::string text, Vec2 room = {}, const TextStyle& style = {}) {
    return SceneRoot().AddChild("Label", {.size = room}).Add<Text>(std::move(text), style);
  }

  static std::vector<QuadRecorder::Quad> Quads(const Text& text, float scale = 1) {
    QuadRecorder recorder;
    recorder.toDevice = Affine::Scaling({scale, scale});
    text.Draw(recorder);
    return recorder.quads;
  }

  static Box Ink(const Text& text) {
    const auto quads = Quads(text);
    // at() throws if nothing was drawn, where [] would read past the end.
    Box ink = quads.at(0).box;
    for (const auto& quad : quads) ink = Union(ink, quad.box);
    return ink;
  }
};

TEST_F(TextTest, EveryScriptHasGlyphsAndSitsInTheMiddleOfItsBox) {
  for (const char* word : {"PLAY 123", "ИГРАТЬ", "CHƠI", "开始游戏", "開始遊戲", "プレイ開始",
                           "게임 시작", "ตกลง", "🐟"}) {
    SCOPED_TRACE(word);
    const Text& text = Label(word, {400, 90});
    EXPECT_FALSE(text.HasMissingGlyphs());
    EXPECT_NEAR(Ink(text).Centre().x, 0, 3);
    EXPECT_NEAR(Ink(text).Centre().y, 0, 3.5);
    EXPECT_NEAR(Ink(text).Size().y, 38, 14);
  }
  EXPECT_FALSE(Label("Đừng để cá đói ¿ñ ğış ßœ ą №…’«»×★♥→").HasMissingGlyphs());
  // No font has this sign, which shows that the check above is able to fail.
  EXPECT_TRUE(Label("𓆟").HasMissingGlyphs());
}

TEST_F(TextTest, WrapsThenShrinksThenBreaksAWordThenOverflows) {
  Text& text = Label("Feed every hungry fish", {260, 200});
  EXPECT_EQ(text.LineCount(), 2);
  // Wrapping alone was enough, so the size is still the full 40.
  EXPECT_EQ(text.UsedFontSize(), 40);

  // Now there is height for one line only, so the text shrinks to the width instead of wrapping.
  text.Object().GetRect().SetSize({380, 60});
  EXPECT_EQ(text.LineCount(), 1);
  EXPECT_NEAR(text.UsedSize().x, 377, 3);

  text.SetText("Unterwassergeschwindigkeit");
  text.Object().GetRect().SetSize({460, 200});
  EXPECT_EQ(text.LineCount(), 1);
  text.Object().GetRect().SetSize({250, 200});
  EXPECT_GT(text.LineCount(), 1);
  EXPECT_FALSE(text.Overflows());

  // With breaks ruled out, shrinking is all that is left; it stops at 28 and lets the word stick
  // out.
  text.SetStyle(TextStyle{}.OnOneLine());
  EXPECT_TRUE(text.Overflows());
  EXPECT_EQ(text.UsedFontSize(), 28);
}

TEST_F(TextTest, ThaiAndKoreanBreakBetweenWords) {
  for (const auto& [sentence, lastWord] :
       {std::pair{"ให้อาหารปลา", "ปลา"}, std::pair{"먹이를 주세요", "주세요"}}) {
    const TextStyle style = TextStyle{}.Aligned(Align::Left);
    // The room is 5 narrower than the whole sentence, which forces a break; aligned left, both
    // lines start at the same x.
    const Text& text = Label(sentence, {Label(sentence).UsedSize().x - 5, 200}, style);
    // The index where the last word begins. The Korean sentence has 7 characters and its last word
    // 3, so the break is expected at 4, just after the space. The Thai one has no space to go by.
    const int breakAt = text.CharacterCount() - Label(lastWord).CharacterCount();
    EXPECT_EQ(text.Caret(breakAt).min.x, text.Caret(0).min.x) << sentence;
    EXPECT_LT(text.Caret(breakAt).max.y, text.Caret(0).min.y) << sentence;
  }
}

TEST_F(TextTest, HanCharactersFollowTheLanguage) {
  const Text& text = Label("直");
  // The label exists already, so a change of language has to reach glyphs that were chosen before
  // it.
  SetTextLanguage("zh-CN");
  const Box chinese = Quads(text)[0].uv;
  SetTextLanguage("ja");
  EXPECT_NE(Quads(text)[0].uv, chinese);
}

TEST_F(TextTest, OutlinesLieUnderAllFillsAndEmojiKeepTheirColours) {
  constexpr Color kRed{1, 0, 0};
  std::vector<Color> colors;
  for (const auto& quad : Quads(Label("a b🐟", {}, {.color = kRed, .outline = 4}))) {
    colors.push_back(quad.color);
  }
  // Both outlines come first, so none covers a neighbour's fill. The space draws nothing, and the
  // emoji has no outline and is tinted white, which leaves its colours alone.
  EXPECT_THAT(colors, ElementsAre(kBlack, kBlack, kRed, kRed, kWhite));
}

TEST_F(TextTest, OnlyTaggedCharactersWaveAndTheyDoInAPause) {
  SetTimeScale(0);
  const Text& text = Label("<wave>a</>b");
  const auto before = Quads(text);
  Step(10);
  EXPECT_NE(Quads(text)[0].box, before[0].box);
  EXPECT_EQ(Quads(text)[1].box, before[1].box);
}

TEST_F(TextTest, AScaleTweenMeetsFewRastersAndNoneIsStretched) {
  const Text& text = Label("W");
  std::vector<Box> rasters;
  for (float scale = 0; scale < 1.1f; scale += 0.01f) {
    const auto quad = Quads(text, scale)[0];
    // The glyph's width in atlas pixels must be no less than its width on the device, so it is
    // only ever scaled down.
    EXPECT_GE(quad.uv.Size().x * GlyphAtlas::kPageSide, quad.box.Size().x * scale);
    // Runs of scales that share an atlas area count once: some 110 scales may use four at most.
    if (rasters.empty() || rasters.back() != quad.uv) rasters.push_back(quad.uv);
  }
  EXPECT_LE(rasters.size(), 4);
}

TEST_F(TextTest, TheAtlasIsBoundedButKeepsWhatTheFrameHasUsed) {
  const Face* face = TextLayout(Unmarked("鱼"), {}, {}).glyphs[0].face;
  const auto key = [&](std::uint32_t index) { return GlyphKey{face, 5000 + index, 256, 0, false}; };
  GlyphAtlas atlas;
  const Handle<const Texture> first = atlas.Find(key(0)).texture;
  // All within one frame, so no page may be dropped, even beyond the limit.
  for (int i = 1; i < 130; ++i) atlas.Find(key(i));
  EXPECT_TRUE(first);
  EXPECT_GT(atlas.PageCount(), GlyphAtlas::kMostPages);

  // One new glyph a frame lets the old pages fall out of use, until the count is back at the
  // limit.
  for (int i = 130; i < 170; ++i) {
    Step();
    atlas.Find(key(i));
  }
  EXPECT_EQ(atlas.PageCount(), GlyphAtlas::kMostPages);
  EXPECT_FALSE(first);
  // A dropped glyph is simply made again when asked for.
  EXPECT_NE(atlas.Find(key(0)).texture, nullptr);
}

TEST_F(TextTest, TheCaretFollowsSpacesAndStandsInAnEmptyField) {
  Text& text = Label("", {400, 80}, TextStyle{}.Aligned(Align::Left).OnOneLine());
  // Half of the width of 400, left of the centre.
  EXPECT_EQ(text.Caret().min.x, -200);
  EXPECT_NEAR(text.Caret().Centre().y, 0, 0.01);
  text.SetText("a");
  const float afterLetter = text.Caret().min.x;
  text.SetText("a ");
  // The space has no ink, so the caret must follow its advance and not what is drawn.
  EXPECT_GT(text.Caret().min.x, afterLetter);
}

TEST_F(TextTest, AnyBytesCanBeDrawn) {
  // Broken UTF-8, a zero byte (its length is given, or the string would end there) and control,
  // right-to-left and joining characters, all in a room too small for any of them.
  for (const std::string& bytes : {std::string("\xff\xc3<b>\xe0\x80"), std::string("a\0b", 3),
                                   std::string("\n\t\r\n\u202eשלום\u0301\u200d")}) {
    EXPECT_FALSE(Quads(Label(bytes, {1, 1}, {.outline = 3})).empty());
  }
}

TEST_F(TextTest, TypingShowsWholeCharactersInTheirFinalPlacesInAPause) {
  SetTimeScale(0);
  Text& text = Label("");
  std::vector<int> typed;
  const RoutineHandle typing = text.StartRoutine(
      TypeText(text, "a<b>น้</b>c", 0.03f, {text, [&](int index) { typed.push_back(index); }}));
  // The first character shows at once, before any frame has run.
  ASSERT_EQ(Quads(text).size(), 1);
  const Box first = Quads(text)[0].box;
  Step(2);
  // Three quads for two characters: the Thai letter and its mark are separate glyphs, but appear
  // together.
  EXPECT_EQ(Quads(text).size(), 3);
  Step(3);
  EXPECT_TRUE(typing.IsRunning());
  Step();
  EXPECT_FALSE(typing.IsRunning());
  EXPECT_THAT(typed, ElementsAre(0, 1, 2));
  // Had the line been laid out anew for each character, the first would have moved as the centred
  // text grew.
  EXPECT_EQ(Quads(text)[0].box, first);
}

TEST_F(TextTest, TheTypewriterBringsAndTakesEvenALongTextInTime) {
  SetTimeScale(0);
  Text& text = Label("");
  auto& typewriter = text.Object().Add<Typewriter>();
  // The second round shows that the typewriter can be used again once its text has gone.
  for (int round = 0; round < 2; ++round) {
    typewriter.ShowText(std::string(200, 'x'));
    EXPECT_TRUE(Quads(text).empty());
    RunFor(1.6f);
    EXPECT_EQ(Quads(text).size(), 200);
    // Opaque, so the last character has finished fading in as well.
    EXPECT_EQ(Quads(text).back().color.a, 1);
    typewriter.StartDisappearing();
    RunFor(0.75f);
    // About half are left after 0.75 s, so they go at an even pace and not all at the end.
    EXPECT_NEAR(Quads(text).size(), 100, 6);
    RunFor(0.8f);
    EXPECT_TRUE(Quads(text).empty());
  }
}

}  // namespace
}  // namespace mirt
