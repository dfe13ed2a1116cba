#pragma once
// The default withdrawal order of the gap analysis settings in the form a
// projection's distribution manager takes it.
#include "engine/dist_default_setup.h"

namespace kivu {

class TGapActDist;

TRetireActDistPriority ToDistPriority(const TGapActDist& aActDist);

}  // namespace kivu
