#pragma once
// The name a colour list shows for a colour: one of the twenty basic colour
// names, else a CSS extended colour keyword written with a capital first
// letter ("Aliceblue"), else its red, green and blue values ("12.34.56").
#include <string>

#include "shared/highlight_colors.h"

namespace kivu {

std::string ColorDisplayName(TColor aColor);

}  // namespace kivu
