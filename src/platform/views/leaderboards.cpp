/*
 * Shows a set of leaderboards in a popup, one at a time, with arrows to step through them when
 * there is more than one. The panel component owns the boards and the index of the one on show. A
 * step changes the index, then empties the list and fills it again from that board. The builder
 * sets the component's three handles before it shows the first board.
 */
#include "kit/kit.h"
#include "platform/kit_panels.h"
#include "platform/views/panel_frame.h"

namespace mirt::platform {
namespace {

// Beyond these only the player's own row shows.
constexpr std::size_t kMostRows = 50;

void AddRow(SceneObject& list, const LeaderboardRow& row) {
  SceneObject& card = kit::Card(list, row.isLocalPlayer ? "OwnRow" : "Row", ui::TopBand(0, 104));
  const TextStyle style =
      kit::kPanelText.Colored(row.isLocalPlayer ? kit::kGreen : kit::kInk).OnOneLine().Plain();
  kit::Badge(card, "Rank", ui::Left(66, 2).Sized(76, 76), std::to_string(row.rank),
             row.rank == 1 ? kit::Tone::Orange : kit::Tone::Blue);
  // The name stops 330 from the right edge. The score, 280 wide around 176, reaches 316, so a long
  // name cannot run into it.
  kit::Label(card, "Player", ui::Inset(130, 10, 330, 14), row.player, style.Aligned(Align::Left));
  kit::Label(card, "Score", ui::Right(-176, 2).Sized(280, 80), std::to_string(row.score),
             style.Aligned(Align::Right));
}

// Shows one board at a time.
class LeaderboardPanel : public Component {
 public:
  explicit LeaderboardPanel(std::vector<Leaderboard> boards) : boards_(std::move(boards)) {}

  // The size is added first because the index is unsigned and would wrap below zero. With 3
  // boards, going back from 0 gives (0 + 3 - 1) % 3 = 2.
  void ShowPrevious() { Show((shown_ + boards_.size() - 1) % boards_.size()); }
  void ShowNext() { Show((shown_ + 1) % boards_.size()); }

  void Show(std::size_t index) {
    shown_ = index;
    const Leaderboard& board = boards_[index];
    textBoard->SetText(board.title);
    textEmpty->Object().SetActive(board.rows.empty());
    list->Content().DestroyChildren();
    list->JumpTo(0);
    for (std::size_t i = 0; i < board.rows.size(); ++i) {
      // The test is on the place in the list, not on the rank. An own row at index 70 still gets a
      // card, while 50 to 69 are skipped.
      if (i < kMostRows || board.rows[i].isLocalPlayer) AddRow(list->Content(), board.rows[i]);
    }
  }

  Handle<Text> textBoard;
  Handle<Text> textEmpty;
  Handle<ui::ScrollView> list;

 private:
  std::vector<Leaderboard> boards_;
  std::size_t shown_ = 0;
};

}  // namespace

void KitPanels::ShowLeaderboards(std::vector<Leaderboard> boards) {
  // The panel needs at least one board, as it takes a remainder by their number and opens at index
  // 0.
  if (boards.empty()) return;
  const PanelWords words = supplies_.words();
  // Read before the boards are moved into the panel.
  const bool hasChoice = boards.size() > 1;
  const auto frame = PanelFrame("Leaderboards", {.size = {1120, 880}});
  auto& panel = frame.root.Add<LeaderboardPanel>(std::move(boards));
  kit::Title(frame.panel, words.leaderboardTitle);
  kit::CloseButton(frame.panel);

  panel.textBoard =
      kit::Label(frame.panel, "Board", ui::TopBand(-150, 90, 190), {}, kit::kHeadingText);
  if (hasChoice) {
    kit::RoundButton(frame.panel, "ButtonPrevious", ui::TopLeft(120, -150).Sized(96, 96),
                     kit::Glyph::Back)
        .OnPress(panel, &LeaderboardPanel::ShowPrevious);
    kit::RoundButton(frame.panel, "ButtonNext", ui::TopRight(-120, -150).Sized(96, 96),
                     kit::Glyph::Next)
        .OnPress(panel, &LeaderboardPanel::ShowNext);
  }

  SceneObject& inset = kit::Inset(frame.panel, "Scores", ui::Inset(60, 215, 60, 60));
  panel.list = kit::ScrollList(inset, "List", ui::Fill(18), ui::Axis::Vertical, 10);
  panel.textEmpty = kit::Label(inset, "Empty", ui::Fill(60), words.noScores);
  panel.Show(0);
}

}  // namespace mirt::platform
