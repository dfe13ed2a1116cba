#pragma once
// The name a colour list shows for a colour: one of the twenty basic colour
// names, else a CSS extended colour keyword written with a capital first
// letter ("Aliceblue"), else its red, green and blue values ("12.34.56").
#include <string>
#include <utility>
#include <vector>

#include "shared/highlight_colors.h"

namespace kivu {

std::string ColorDisplayName(TColor aColor);
// Every colour that has a name, once, with the name it shows: the basic
// colours, then the CSS keywords in alphabetical order.
const std::vector<std::pair<std::string, TColor>>& NamedColors();

}  // namespace kivu
