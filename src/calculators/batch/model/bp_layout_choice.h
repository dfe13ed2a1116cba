#pragma once
// Which stored layout a batch run uses. The batch settings keep the id of
// the layout last chosen; once that layout is deleted the id names no row,
// and the run takes the first layout of the kind instead of failing.
#include "datamodules/kivu_configs_dm.h"

namespace kivu {

// The stored id while a layout of the list has it; otherwise the first
// layout's (logged), or 0 when the list is empty.
int ChooseStoredLayoutID(const TKIVUConfigItems& aConfigs, int aStoredID);

}  // namespace kivu
