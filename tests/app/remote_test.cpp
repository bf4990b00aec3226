/*
 * Tests what the game takes from the network: a remote configuration document and the promotion
 * picture that it names. A loopback server gives good, broken, oversized, slow and redirected
 * answers. LaunchWith puts the document's link into the settings, starts the game and gives the
 * promotion time to open; the tests then look at the values, the popup and the stored files. A
 * test serves its own paths before it starts the server.
 */
#include <cstdio>

#include <jpeglib.h>

#include "core/services/cross_promo.h"
#include "core/services/promo_store.h"
#include "core/state/cs_scenes.h"
#include "core/state/cs_services.h"
#include "core/state/gb.h"
#include "engine/render/texture.h"
#include "support/loopback_server.h"
#include "support/play_test.h"

namespace mirt {
namespace {

using namespace std::chrono_literals;
using namespace PavikCrossPromo::SaveValues;

std::string GreyJpeg(int side) {
  jpeg_error_mgr errors;
  // The error handler has to be in place before jpeg_create_compress, which already reports its
  // failures through it.
  jpeg_compress_struct codec{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&codec);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  // With a null buffer the library allocates one itself, and may replace it as the file grows. The
  // pointer and the size are final only after jpeg_finish_compress, and the buffer is the caller's
  // to free.
  jpeg_mem_dest(&codec, &bytes, &size);
  codec.image_width = codec.image_height = side;
  codec.input_components = 1;
  codec.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&codec);
  jpeg_start_compress(&codec, TRUE);
  std::vector<JSAMPLE> row(side, 128);
  // One row of middle grey serves for every line. The count uses up `side`, which the header and
  // the row have taken by now.
  for (JSAMPROW start = row.data(); side > 0; --side) jpeg_write_scanlines(&codec, &start, 1);
  jpeg_finish_compress(&codec);
  jpeg_destroy_compress(&codec);
  std::string file(bytes, bytes + size);
  std::free(bytes);
  return file;
}

class RemoteTest : public PlayTest {
 protected:
  RemoteTest() {
    server.Serve("/png", EncodePng(Bitmap(40, 30)));
    server.Serve("/jpeg", GreyJpeg(64));
    // The header is whole but the picture data breaks off, so the fault shows only while decoding.
    server.Serve("/cut-jpeg", GreyJpeg(512).substr(0, 1000));
    // One pixel beyond the limit on both sides; the PNG below is beyond it in width alone.
    server.Serve("/vast-jpeg", GreyJpeg(kLargestImageSide + 1));
    server.Serve("/vast-png", EncodePng(Bitmap(kLargestImageSide + 1, 1)));
    server.Serve("/malformed", R"({"appName":"Cut)");
    server.Serve("/list", "[1]");
    // A parser that recurses without a limit would run out of stack on this.
    server.Serve("/deep", std::string(100'000, '['));
    // Well-formed JSON of a little over 9 MiB, so that its size is the only reason to refuse it.
    server.Serve("/huge", R"({"appName":")" + std::string(9 << 20, 'x') + R"("})");
    server.Stream("/slow", 1, 20ms);
    server.Redirect("/to-file", "file:///etc/passwd");
    Play("start menu");
  }

  // The server is a member and goes after this body, so the game is closed while its requests can
  // still be answered.
  ~RemoteTest() override { CloseGame(); }

  // An image that begins with a slash is a path on this server and becomes a full link; one such
  // as a file: link goes into the document as it stands. The occasion is the name of the flag that
  // is set.
  void Promote(const std::string& path, const std::string& id, const std::string& image,
               int version = 1, const std::string& occasion = "isAtLaunch") {
    server.Serve(path,
                 fmt::format(R"({{"appName":"Remote","adrIsOn":true,"{}":true,
        "textButtonOK":"Play now","adrId":"{}","adrImage":"{}","adrVersion":{}}})",
                             occasion, id, image[0] == '/' ? server.Link(image) : image, version));
  }

  // Reaches the main menu and gives its promotion time to open.
  void LaunchWith(const std::string& path) {
    CloseGame();
    WriteSettings(fmt::format(R"({{"remoteConfigLinks":["{}"],"storePagePrefix":"market://app/",
        "privacyPolicyLink":"https://example.com/own"}})",
                              server.Link(path)));
    // The limit of 5 is the check that a slow or endless answer does not hold up the launch.
    Play("until MainMenu 5");
    CrossPromo::Instance().Initialize();
    Play("wait 5");
  }

  LoopbackServer server;
};

TEST_F(RemoteTest, AGoodDocumentReplacesTheBuiltInValuesForOneLaunch) {
  server.Serve("/good", R"({"appName":"Remote","frequencyCrossPromoWin":7,"isOnAnalytics":true,
      "shareTextAppLinkIOS":"https://example.com/ios","linkPrivacyPolicy":"file:///etc/passwd"})");
  server.Serve("/nameless", R"({"frequencyCrossPromoWin":7})");
  server.Start();

  LaunchWith("/good");
  EXPECT_EQ(CS::APP_NAME, "Remote");
  EXPECT_EQ(GB.FREQUENCY_CROSS_PROMO_WIN, 7);
  // The document has no entry for rewarded advertisements, and what it leaves out does not keep
  // the built-in true.
  EXPECT_FALSE(GB.IS_ON_ADS_REWARDED);
  EXPECT_EQ(CS::SHARE_TEXT_APP_LINK_IOS, "https://example.com/ios");
  // The link from the settings holds against the document's file: link.
  EXPECT_EQ(CS::LINK_PRIVACY_POLICY, "https://example.com/own");

  LaunchWith("/nameless");
  // A document without a name is loaded but not ready for use. The frequency of 2 shows both that
  // its own 7 is not taken and that the 7 of the launch before has gone.
  EXPECT_TRUE(GB.mRemoteData);
  EXPECT_FALSE(CrossPromo::Instance().IsRemoteDataReady());
  EXPECT_EQ(CS::APP_NAME, "MIRT BRASK");
  EXPECT_EQ(GB.FREQUENCY_CROSS_PROMO_WIN, 2);
}

TEST_F(RemoteTest, ABadDocumentChangesAndDelaysNothing) {
  server.Start();
  for (const char* path :
       {"/malformed", "/list", "/deep", "/huge", "/slow", "/absent", "/to-file"}) {
    LaunchWith(path);
    CrossPromo::Instance().ShowCrossPromoPopupNext();
    EXPECT_FALSE(GB.mRemoteData) << path;
    EXPECT_TRUE(GB.IS_ON_ADS_REWARDED) << path;
  }
}

TEST_F(RemoteTest, APromotionShowsOnceALaunchUntilItIsFollowed) {
  Promote("/first", "com.example.app", "/png");
  Promote("/kept", "com.example.app", "/absent");
  Promote("/newer", "com.example.app", "/jpeg", 2);
  Promote("/other", "com.example.other", "/png");
  server.Start();

  LaunchWith("/first");
  Play("expect text.PopupCrossPromo/ButtonOk \"PLAY NOW\"\npress PopupCrossPromo/ButtonClose");
  CrossPromo::Instance().ShowCrossPromoPopupNext();
  Play("until-gone PopupCrossPromo 1");

  // The server has no picture at this document's path, so the popup can open only with the one
  // that the first launch stored.
  LaunchWith("/kept");
  Play("expect shows.PopupCrossPromo true");

  LaunchWith("/newer");
  // Pixel 63, 63 lies outside the earlier picture of 40 by 30, so it can come only from the newer
  // version's 64 by 64.
  EXPECT_EQ(LoadSprite("com.example.app")->Pixels().At(63, 63), (Pixel{128, 128, 128, 255}));
  Play("press PopupCrossPromo/ButtonOk");
  Play(R"(expect services has {"detail":"market://app/com.example.app"})");

  // The promotion was followed in the last launch, so it must stay away even when asked for.
  // Another identifier, below, shows again.
  LaunchWith("/newer");
  CrossPromo::Instance().ShowCrossPromoPopupNext();
  Play("wait 1\nexpect shows.PopupCrossPromo false");

  LaunchWith("/other");
  Play("expect shows.PopupCrossPromo true");
}

TEST_F(RemoteTest, TheSelectorPromotesAfterEverySecondWin) {
  Promote("/promotion", "com.example.app", "/png", 1, "isAtWinMirt");
  server.Start();
  LaunchWith("/promotion");
  // The promotion's document gives no frequency, so it is set here, after the document has been
  // applied.
  GB.FREQUENCY_CROSS_PROMO_WIN = 2;
  GB.levelMax = E_LevelId::_1_2;
  Play("wait-press CalendarPopup/ButtonClaim");
  // With a frequency of 2, three wins show nothing and four show the popup.
  for (const int wins : {3, 4}) {
    GB.winsMirt = wins;
    GB.fromMirt = CS::FROM_WIN;
    Play(fmt::format(R"(wait-press ButtonAdventure
                        until LevelSelector
                        wait 1
                        expect shows.PopupCrossPromo {}
                        key Escape)",
                     wins == 4));
  }
}

TEST_F(RemoteTest, ABadImageOrIdentifierLeavesNothingBehind) {
  const std::pair<std::string, std::string> cases[] = {
      {"app", "/malformed"}, {"app", "/cut-jpeg"},     {"app", "/vast-jpeg"},
      {"app", "/vast-png"},  {"app", "/huge"},         {"app", "/slow"},
      {"app", "/absent"},    {"app", "/to-file"},      {"app", "file:///etc/passwd"},
      {"cloud/app", "/png"}, {"cloud/../app", "/png"}, {"", "/png"},
  };
  // The row has to be a reference into `cases`: its distance from the start is its index, so the
  // third row is served at /case2. A copy would give a meaningless number.
  const auto pathOf = [&](const auto& row) { return fmt::format("/case{}", &row - cases); };
  for (const auto& row : cases) Promote(pathOf(row), row.first, row.second);
  server.Start();

  for (const auto& row : cases) {
    SCOPED_TRACE(row.first + ' ' + row.second);
    LaunchWith(pathOf(row));
    // The document itself is good in each case, so only its picture or its identifier can keep the
    // popup away.
    EXPECT_TRUE(CrossPromo::Instance().IsRemoteDataReady());
    Play("expect shows.PopupCrossPromo false");
    EXPECT_EQ(LoadVersion(row.first), 0);
    // The whole data folder is searched, as an identifier with a slash in it could lead a picture
    // out of its usual place.
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(options.game.platform.dataDir)) {
      EXPECT_NE(file.path().extension(), ".jpg");
    }
  }
}

}  // namespace
}  // namespace mirt
