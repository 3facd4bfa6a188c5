// What a blast does to the table: it throbs three times and shows a crack for a while. All that a shake knows is kept
// in the shaken node's own actions, so it needs nobody else to outlive it.
#pragma once

namespace engine {
class Node;
}

/// Starts the shake a moment from now, when the blast has grown. Null is ignored.
void preStartShake(engine::Node* table);

/// Stops the node's other actions, an earlier shake included. However a shake ends, the node gets its scale back.
void startShake(engine::Node* table);

/// Ends a shake that is under way or about to start, as when the table is left: the crack goes with it.
void stopShake(engine::Node* table);
