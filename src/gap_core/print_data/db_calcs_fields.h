#pragma once
// Field-name matching shared by the gap report module's handlers.
#include <string_view>

#include "shared/text_utils.h"

namespace kivu {

inline bool SameField(std::string_view aField, std::string_view aName) { return SameText(aField, aName); }

}  // namespace kivu
