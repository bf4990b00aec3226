/*
 * Checks links, analytics and notifications on a test platform. Their effects are read back from
 * the analytics file and from the request log, which notes what the services ask of the outside.
 * Time for notifications comes from a simulated calendar and takes effect at the next Poll.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/time/calendar.h"
#include "platform/analytics.h"
#include "platform/json_node.h"
#include "platform/links.h"
#include "platform/notifications.h"
#include "platform/request_log.h"
#include "support/test_platform.h"

namespace mirt::platform {
namespace {

TEST(Links, OnlyTheFourSchemesOpen) {
  const TestPlatform device;
  for (const char* link : {"https://example.com/a b", "HTTP://example.com", "mailto:a@example.com",
                           "market://details?id=a.b"}) {
    EXPECT_TRUE(device->GetLinks().Open(link)) << link;
  }
  for (const char* link : {"", "file:///etc/passwd", "/bin/sh", "--help", " https://example.com",
                           "javascript:alert(1)", "https://example.com\nx", "https://"}) {
    EXPECT_FALSE(device->GetLinks().Open(link)) << link;
  }
  EXPECT_FALSE(device->GetLinks().RequestStoreReview());
  // Escaping works on UTF-8 bytes, so é becomes two groups, and a space becomes %20 and not a plus
  // sign.
  EXPECT_EQ(EscapeForLink("OS: é+\n"), "OS%3A%20%C3%A9%2B%0A");
}

TEST(Analytics, KeepsTheNewestLinesWhileCollectingAndDeletesOnRequest) {
  const TestPlatform device;
  const std::string path = device.folder.Path("analytics.jsonl");
  Analytics& analytics = device->GetAnalytics();
  analytics.Send("early");
  EXPECT_EQ(ReadFile(path), std::nullopt);

  analytics.StartCollection();
  // Each quote takes two bytes once escaped, so 600 names come to over 1.2 million bytes against a
  // limit of 262144. Old lines have to go, and only whole ones, as the first line left must still
  // parse.
  for (int i = 1; i <= 600; ++i) analytics.Send(std::string(1000, '"'), {{"zValue", i}});
  analytics.StopCollection();
  analytics.Send("late");
  const std::string lines = *ReadFile(path);
  EXPECT_LE(lines.size(), 256 << 10);
  EXPECT_TRUE(ParseJson(lines.substr(0, lines.find('\n'))));
  EXPECT_TRUE(lines.ends_with("{\"zValue\":600}}\n"));
  EXPECT_EQ(ParseJson(device->GetRequests().ToJson())->children.size(), RequestLog::kCapacity);

  analytics.DeleteCollectedData();
  EXPECT_EQ(ReadFile(path), std::nullopt);
}

TEST(Notifications, PostsWhatFallsDueWhileTheGameRuns) {
  constexpr Timestamp kStart = 4'000'000'000;
  TestPlatform device;
  const auto postsBy = [&](Timestamp elapsed) {
    SimulateCalendar(kStart + elapsed);
    device->Poll();
    return std::ranges::count(device->GetRequests().All(), "post", &Request::action);
  };
  postsBy(0);
  Notifications& notifications = device->GetNotifications();
  notifications.Schedule({.id = "again", .title = "Hi", .afterSeconds = 100, .repeats = true});
  notifications.Schedule({.id = "once", .title = "Hi", .afterSeconds = 150});
  EXPECT_EQ(postsBy(99), 0);
  EXPECT_EQ(postsBy(100), 1);
  // The repeats due from 200 to 500 were missed between two polls and give one post together. With
  // the post at 100 and the one for "once" that makes 3.
  EXPECT_EQ(postsBy(550), 3);
  EXPECT_EQ(postsBy(599), 3);

  device.Restart();
  // The log starts anew with the platform, and the repeats that fell due before its first poll at
  // 750 are skipped. The rhythm survives, so the next post comes at 800 and not at 850.
  EXPECT_EQ(postsBy(750), 0);
  EXPECT_EQ(postsBy(800), 1);
}

}  // namespace
}  // namespace mirt::platform
