// The entry points that libFuzzer calls. See docs/testing.md.

#include <cstdint>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "fuzz/edits.h"
#include "fuzz/target.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t limit);

namespace mirt::fuzz {
namespace {

// libFuzzer passes over options with two dashes.
constexpr std::string_view kOption = "--target=";
constexpr float kChanceOfEdits = 0.85f;
// A run launches the whole game, so each should try much.
constexpr int kMostNewEdits = 40;

Target* target = nullptr;

std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

// Constructs only the target that the first argument names, as a constructor may already play
// through a game. The target is released from its owner and lives until the process ends.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string_view option = *argc > 1 ? (*argv)[1] : "";
  for (const auto& [name, make] : Registered<MakeTarget>::All()) {
    if (option == fmt::format("{}{}", kOption, name)) target = make().release();
  }
  if (target) return 0;
  for (const auto& [name, make] : Registered<MakeTarget>::All())
    LogInfo("usage: fuzz {}{} [OPTION...] [FOLDER...]", kOption, name);
  std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    target->Run(TextOf(data, size));
  } catch (const playtest::Failure& failure) {
    Panic(failure.what());
  }
  return 0;
}

// Puts new edits in front of the old ones if the data is already a list of edits, and otherwise in
// place of the data. DocumentFrom applies lines in order, so the old edits still have the last
// word, but they are also the first to be cut at the limit. The seed decides which edits are
// drawn, so a mutation can be repeated.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t limit, unsigned seed) {
  Random random(seed);
  // Original is asked first, as it is null for a target that takes plain bytes.
  if (!target->Original() || !random.Chance(kChanceOfEdits))
    return LLVMFuzzerMutate(data, size, limit);

  std::string edits;
  for (int left = random.Int(1, kMostNewEdits); left > 0; --left)
    edits += InventEdit(*target->Original(), random);
  if (TextOf(data, size).starts_with('/')) edits += TextOf(data, size);
  return edits.copy(reinterpret_cast<char*>(data), limit);
}

}  // namespace mirt::fuzz
