#pragma once
// What the input pages' writes to their rows share.
#include "db/access/db_dataset.h"

namespace kivu {

// A stored float this close to the entry is left as it is, so that showing
// a value and taking it back changes nothing.
inline constexpr double kSameWithin = 0.0001;

// Puts the row in edit unless it is already.
inline void EditRow(TDBDataSet& aRow) {
  if (aRow.State() == TDataSetState::dsBrowse) aRow.Edit();
}

}  // namespace kivu
