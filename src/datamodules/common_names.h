#pragma once
// Common first names (201: women's, then men's, then one women's name
// again) and surnames (200) that stand in for real names.
#include <string>
#include <vector>

namespace kivu {

const std::vector<std::string>& CommonFirstNames();
const std::vector<std::string>& CommonLastNames();

}  // namespace kivu
