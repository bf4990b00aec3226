/*
 * Tests the web client and the remote settings against a server on the loopback address. The
 * fixture registers its routes, good and faulty, before it starts the server. Fetch then turns the
 * callback interface into a plain return value: it sends a request, polls the device until the
 * callback has run, and hands back the one response, whose error and body the tests compare.
 */
#include "platform/web.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/loopback_server.h"
#include "support/test_platform.h"

namespace mirt::platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class WebTest : public testing::Test, public Tracked, public LoopbackServer {
 protected:
  WebTest() {
    Serve("/good", R"({"EnableUpdate":true,"AppID":"42"})");
    Serve("/malformed", "<html>");
    // 3 << 20 is 3,145,728 characters: a body that does end, but that the default limits still
    // refuse.
    Serve("/huge", std::string(3 << 20, 'x'));
    Stream("/endless", 1 << 16, 0ms);
    Stream("/slow", 1, 20ms);
    Redirect("/moved", "/good");
    Redirect("/loop", "/loop");
    Redirect("/to-file", "file:///etc/passwd");
    Redirect("/to-ftp", "ftp://127.0.0.1/");
    Start();
  }

  WebResponse Fetch(const std::string& link, WebLimits limits = {}) {
    std::vector<WebResponse> answers;
    const auto keep = [&](const WebResponse& response) { answers.push_back(response); };
    device->GetWeb().Get(link, {*this, keep}, limits);
    // Get must not call back from inside itself; the answer may come only from a later Poll.
    EXPECT_TRUE(answers.empty());
    while (answers.empty()) device->Poll();
    // One more poll gives a second, unwanted callback the chance to show up in the count.
    device->Poll();
    EXPECT_EQ(answers.size(), 1);
    return answers[0];
  }

  TestPlatform device;
};

TEST_F(WebTest, FetchesADocumentAlsoThroughARedirect) {
  for (const char* path : {"/good", "/moved"}) {
    const WebResponse response = Fetch(Link(path));
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, R"({"EnableUpdate":true,"AppID":"42"})");
  }
}

TEST_F(WebTest, EachBadServerGivesOneErrorAndNoBody) {
  const std::pair<std::string, const char*> cases[] = {
      {Link("/absent"), "404"},           {Link("/huge"), "too large"},
      {Link("/endless"), "too large"},    {Link("/loop"), "redirects"},
      {Link("/to-file"), "protocol"},     {Link("/to-ftp"), "protocol"},
      {"http://127.0.0.1:1/", "connect"}, {"file:///etc/passwd", "Only http"},
  };
  for (const auto& [link, reason] : cases) {
    const WebResponse response = Fetch(link);
    EXPECT_THAT(response.error, HasSubstr(reason)) << link;
    EXPECT_EQ(response.body, "") << link;
  }
  EXPECT_THAT(Fetch(Link("/slow"), {.seconds = 0.2f}).error, HasSubstr("Timeout"));
  device->GetOutside().isNetworkOn = false;
  EXPECT_THAT(Fetch(Link("/good")).error, HasSubstr("no network"));
}

TEST_F(WebTest, ASlowRequestHoldsUpNeitherAnotherNorClosing) {
  // The limit of 600 seconds outlasts the test, so this request is still open when the fixture
  // goes, and its callback must not run then either.
  device->GetWeb().Get(Link("/slow"), [](const WebResponse&) { ADD_FAILURE(); }, {.seconds = 600});
  EXPECT_EQ(Fetch(Link("/good")).error, "");
}

TEST_F(WebTest, RemoteSettingsAnnounceOnlyAReadableDocument) {
  for (const bool isGood : {true, false}) {
    const std::string link = Link(isGood ? "/good" : "/malformed");
    device.RestartWithSettings(fmt::format(R"({{"remoteSettingsLink": "{}"}})", link));
    RemoteSettings& remote = device->GetRemoteSettings();
    int updates = 0;
    remote.onUpdated.Connect(*this, [&] { ++updates; });
    remote.Refresh();
    // Serves as a clock: it keeps polling for about half a second, in which a malformed document
    // has time to arrive. Without it, the count of zero would be checked before anything could
    // have raised it.
    Fetch(Link("/slow"), {.seconds = 0.5f});
    while (isGood && updates == 0) device->Poll();

    EXPECT_EQ(updates, isGood ? 1 : 0);
    EXPECT_EQ(remote.GetBool("EnableUpdate"), isGood);
    EXPECT_EQ(remote.GetString("AppID", "none"), isGood ? "42" : "none");
  }
}

}  // namespace
}  // namespace mirt::platform
