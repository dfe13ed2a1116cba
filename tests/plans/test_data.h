#pragma once
// Test data files of the plan tests, found under the source tree.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include "support/build_paths.h"

namespace kivu::test {

inline std::string PlanTestDataPath(const std::string& aName) {
  return std::string(kivu::test::SourceTreeFolder()) + "/tests/plans/data/" + aName;
}

inline std::string ReadPlanTestData(const std::string& aName) {
  std::ifstream in(PlanTestDataPath(aName), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace kivu::test
