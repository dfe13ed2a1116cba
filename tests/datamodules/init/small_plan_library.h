#pragma once
// A built-in plan library for database tests: the configured default plan
// (156), plan 301 and a mapping of the retired plan 300 to 301.
#include <string>

#include "plans/container/builtin_resources.h"
#include "plans/plan_container_builder.h"

namespace kivu::test {

inline void RegisterSmallPlanLibrary() {
  // The register keeps a view of the bytes, so they live as long as the process.
  static const std::string bytes = [] {
    TTestPlanContainer library;
    library.AddPlan(156, "Default plan");
    library.AddPlan(301, "Current plan");
    library.MapPlan(300, 301);
    return library.Build();
  }();
  RegisterBuiltInResource(kPensionDataResource, bytes);
}

}  // namespace kivu::test
