/*
 * Keeps the table of tuned numbers and puts them into the text of levels. The table is read as a
 * map by level and written back whole, under a lock on the level folder that keeps processes using
 * it apart. `LevelText` takes a hand-made level from its file, or designs one and spells it out,
 * and passes either through `Retune`, which replaces the move or time limit and the star scores.
 */
#include "levelgen/tuning.h"

#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/assets/data_file.h"
#include "levelgen/design.h"
#include "levelgen/level_writer.h"
#include "levelgen/plan.h"

namespace mirt::levelgen {
namespace {

constexpr char kTablePath[] = MIRT_LEVEL_FOLDER "/_tuning.txt";
constexpr char kHeading[] =
    "# Written by leveltune and read by levelgen. See docs/content.md.\n"
    "# level draft limit  star1  star2  star3  won%  seed\n";

// Holds an exclusive lock for as long as it lives, and waits for its turn when another has it. The
// lock is advisory: it binds only those that take it too.
class FolderLock {
 public:
  FolderLock() : folder_(open(MIRT_LEVEL_FOLDER, O_RDONLY | O_CLOEXEC)) { flock(folder_, LOCK_EX); }
  // Closing the descriptor also gives up the lock.
  ~FolderLock() { close(folder_); }
  // A copy would close the same descriptor a second time.
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int folder_;
};

// The caller holds the lock. Taking it again here, through a descriptor of its own, would wait for
// the caller without end. When a level has two rows, the later one counts.
std::map<int, Tuning> ReadTable() {
  std::map<int, Tuning> tunings;
  for (const DataNode& row : DataNode::Load(kTablePath).children) {
    tunings[row.Integer(0)] = {.draft = row.Integer(1),
                               .limit = row.Integer(2),
                               .stars = {row.Integer(3), row.Integer(4), row.Integer(5)},
                               .winPercent = row.Integer(6),
                               .seed = row.Integer(7)};
  }
  return tunings;
}

// Taking the stream as a temporary lets a file and a string go through the same code.
std::string Retune(std::istream&& file, const Tuning& tuning) {
  std::string text;
  // The line is added in the loop's last part, after the body may have replaced it. The text ends
  // with a line break even if the source did not.
  for (std::string line; std::getline(file, line); text += line + '\n') {
    // A line without a space is a keyword as a whole. An indented line has an empty one, so
    // nothing inside a board is mistaken for a limit or for stars.
    const std::string keyword = line.substr(0, line.find(' '));
    if (keyword == "moves" || keyword == "seconds")
      line = fmt::format("{} {}", keyword, tuning.limit);
    if (keyword == "stars") line = fmt::format("stars {}", fmt::join(tuning.stars, " "));
  }
  return text;
}

}  // namespace

std::map<int, Tuning> LoadTunings() {
  // The lock ends with this function, so it is not held while the levels are being written.
  const FolderLock lock;
  return ReadTable();
}

void StoreTuning(int level, const Tuning& tuning) {
  // Held from the reading to the writing. Otherwise two processes could start from the same table,
  // and the later one would drop the other's row.
  const FolderLock lock;
  std::map<int, Tuning> tunings = ReadTable();
  tunings[level] = tuning;
  // Opening empties the file, so the rows must have been read by now.
  std::ofstream file(kTablePath);
  file << kHeading;
  for (const auto& [number, row] : tunings) {
    // The columns are in the order in which `ReadTable` counts them. The width of 6 applies to
    // each of the three star scores.
    file << fmt::format("{:<7} {:5} {:5} {:6} {:5} {:5}\n", number, row.draft, row.limit,
                        fmt::join(row.stars, " "), row.winPercent, row.seed);
  }
  // Flushing here brings out a failed write while it can still be reported; the stream's
  // destructor would keep silent.
  if (!file.flush()) throw DataError(fmt::format("{}: cannot be written", kTablePath));
}

std::string LevelPath(int level) {
  return fmt::format("{}/Level_{}.level", MIRT_LEVEL_FOLDER, level);
}

std::string LevelText(int level, const Tuning& tuning) {
  // A hand-made level keeps its text, apart from the limit and the stars. The file is only read
  // here, and the caller writes the result back.
  if (level <= kHandMadeLevels) return Retune(std::ifstream(LevelPath(level)), tuning);
  // The draft chooses among designs for the same level. The limit and stars that the design came
  // with are replaced by the tuned ones.
  return fmt::format("# {}. Written by levelgen.\n", PlanOf(level).chapter) +
         Retune(std::istringstream(WriteLevel(Design(level, tuning.draft))), tuning);
}

}  // namespace mirt::levelgen
