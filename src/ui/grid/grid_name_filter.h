#pragma once
// What windows with name boxes over a client grid share (the load and
// delete windows, the batch client picker): the name filter that the boxes
// build, and the keys of a box that move the grid under it.
#include <string>
#include <utility>
#include <vector>

#include "platform/griddata/filter_tree.h"

namespace kivu {

namespace kui {
class GridView;
}

// An AND of one "begins with" condition per (column, typed text) whose
// trimmed text is not empty. Each sits in a list captioned with its display
// text: the typed text and "*", in double quotes. The text matches as typed,
// so "%", "_" and "*" match themselves.
griddata::FilterNode BeginsWithFilter(const std::vector<std::pair<std::string, std::string>>& aColumnTexts);
// The text of the filter's condition on that column ("" when none), to put
// back into its box.
std::string BeginsWithText(const griddata::FilterNode& aFilter, const std::string& aColumn);

// Down, Up, Home, End, Page Down and Page Up move the grid's focused row
// (pages by the rows that fit); true when the key was one of them.
bool MoveGridByKey(kui::GridView& aGrid, int aKey);
// Focuses that view row (the first when out of range) when rows show, in
// the focused column (the first shown when none).
void FocusGridRow(kui::GridView& aGrid, int aRow);

}  // namespace kivu
