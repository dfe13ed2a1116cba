#pragma once
// What the vocabulary tests of the script libraries compare a declared class
// with: its name, ancestor and members in declaration order.
#include <string>
#include <vector>

#include "script/engine/script_binding.h"

namespace kivu::test {

struct TClassMembers {
  const char* Class;
  const char* Ancestor;
  std::vector<std::string> Members;  // methods, then properties, each in declaration order
};

// A class's methods, then its properties, by name.
inline std::vector<std::string> MemberNames(const ScriptClassDef& aClass) {
  std::vector<std::string> names;
  for (const auto& m : aClass.Methods()) names.push_back(m->Name);
  for (const auto& p : aClass.Properties()) names.push_back(p->Name);
  return names;
}

}  // namespace kivu::test
