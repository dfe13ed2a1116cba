#pragma once
// The members every plan class declares again for its own class: the
// constructor, the clone and Assign from any plan.
#include <memory>

#include "plans/plan/pension_plan.h"
#include "bindings/script_library_rows.h"

namespace kivu::script_rows {

// Create of plan class P: the new plan belongs to the script.
template <class P>
ScriptFunctionDef PlanConstructor() {
  return RawMethod("Create", "", 0, ScriptResultKind::srkClass,
                   [](ScriptCallContext& ctx) { ctx.SetResult(ctx.Services().OwnObject(std::make_unique<P>())); },
                   true);
}

// A copy of the plan that the script owns.
template <class P>
ScriptFunctionDef PlanCreateClone() {
  return OfClass(RawMethod("CreateClone", "", 0, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             ctx.SetResult(ctx.Services().OwnObject(ctx.Self<P>().CreateClone()));
                           }),
                 "TPensionPlan");
}

// Assign from any plan; nil and the plan itself change nothing.
template <class P>
ScriptFunctionDef PlanAssign() {
  return Method("Assign", "aPlan: TPensionPlan", [](P& p, TPensionPlan* a) {
    if (a && a != &p) p.Assign(*a);
  });
}

}  // namespace kivu::script_rows
