#pragma once

// The 169 starting-hand classes ("AA", "AKs", "AKo"), keys of every per-class map.
//
// Class grid: 13 x 13, rows and columns over "AKQJT98765432" (0 = ace). Cell (i, j) holds the
// pair for i = j, the suited class of ranks i and j for i < j ("AKs" is row 0, column 1), and
// the offsuit class written higher rank first for i > j ("AKo" is row 1, column 0). Row-major
// order of the cells is the class order of every per-class list.

#include <string>
#include <vector>

#include "solver_engine/cards.h"

namespace tarvena {

// The 169 labels in grid order (row-major).
const std::vector<std::string> &handClassLabels();

// The class label of two hole cards. Card codes of 52 and above throw std::out_of_range
// "Rank is out of range".
std::string comboClassLabel(HandCode hand);

} // namespace tarvena
