#pragma once

#include "PBForward.h"

namespace qan {

class Node;

/// A board with a row for each member of the player's formation: its face, then the bonds that the script gives to its
/// slot. Null when there is no member to show.
Node* makeTeamBondPanel(const protocol::MsgBattleInit& script);

}  // namespace qan
