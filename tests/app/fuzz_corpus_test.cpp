/*
 * Replays the stored corpus of each fuzz target through that target, one file after another, and
 * holds that bad input throws nothing but is complained about. The suite's parameter is the
 * registered target's name, its folder under MIRT_CORPUS_DIR and the test's suffix at once.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "fuzz/target.h"

namespace mirt::fuzz {
namespace {

namespace fs = std::filesystem;

class FuzzCorpusTest : public testing::TestWithParam<const char*> {};

TEST_P(FuzzCorpusTest, BadInputIsLoggedAndCostsNothing) {
  const auto target = (*Registered<MakeTarget>::Find(GetParam()))();
  for (const auto& file : fs::directory_iterator(fs::path(MIRT_CORPUS_DIR) / GetParam())) {
    const std::string name = file.path().filename();
    SCOPED_TRACE(name);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(target->Run(ReadFile(file.path()).value()));
    const std::string log = testing::internal::GetCapturedStderr();
    const bool hasComplained = testing::Value(log, testing::ContainsRegex("(warning|error): "));
    // The file's name decides: one that begins with "sound" must log no warning or error, any
    // other at least one.
    EXPECT_EQ(hasComplained, !name.starts_with("sound")) << log;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusTest,
                         testing::Values("save", "cloud", "remote", "image", "settings", "name"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace mirt::fuzz
