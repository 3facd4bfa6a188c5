// The robots' judgement, which also plays for a player who is away. It looks only at what its seat may know: its own
// cards, the play on the table and how many cards the others hold.
#pragma once

#include "standin/Hand.h"

namespace standin::robot {

/// A legal bid for the seat whose turn it is.
int ChooseBid(const Hand& hand);
/// A legal play for the seat whose turn it is; no cards to pass.
CardList ChoosePlay(const Hand& hand);

}  // namespace standin::robot
