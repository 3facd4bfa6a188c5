#include "slot/SlotSymbols.h"

std::string_view SlotLetterOf(double value) {
    // Also false for a value that is not a number.
    if (!(value > -1 && value < static_cast<double>(kSlotSymbols.size()))) return kSlotSymbols.front().letter;
    return kSlotSymbols[static_cast<std::size_t>(static_cast<int>(value))].letter;
}
