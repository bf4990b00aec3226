#pragma once

namespace mirt::match3 {

class FieldBoard;

// What never changes: tiles, rim, walls, teleports, and with `showsExits` where ingredients leave.
void BuildBoardView(FieldBoard& board, bool showsExits);

}  // namespace mirt::match3
