// The local player's coins and points as the headers of the lobby and the halls show them. A null node is ignored.
#pragma once

namespace engine {
class Node;
}

class CCoinNode;

/// About the origin of the number's parent, moved right by `shiftX`.
void ShowHostCoins(CCoinNode* number, int shiftX = 0);

/// From the place of `anchor`, a hidden sibling, to the right.
void ShowHostPoints(CCoinNode* number, const engine::Node* anchor);
