#pragma once
// The names of a wire struct's fields, in the order it holds them.
#include <string>
#include <vector>

#include "settings/web/wire_value.h"

namespace kivu::testing {

inline std::vector<std::string> FieldNames(const TWireValue& aStruct) {
  std::vector<std::string> names;
  for (const auto& [name, value] : aStruct.Fields) names.push_back(name);
  return names;
}

}  // namespace kivu::testing
