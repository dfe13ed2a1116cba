#include "pension/db_cola_script_memo.h"

#include <bit>
#include <utility>

#include "pension/db_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/risk_profile.h"
#include "plans/custom/global_script_vars.h"
#include "plans/plan/custom_pension_calc_mgr.h"
#include "plans/plan/pension_plan.h"
#include "script/engine/script_value.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

// Bit for bit: a kept raise is given back only for the very same figures.
bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Plain values compared as they are; an object, class or array held in a
// plan global could change behind it, so such a value never matches.
bool SamePlain(const ScriptValue& a, const ScriptValue& b) {
  if (a.Kind() != b.Kind()) return false;
  switch (a.Kind()) {
    case ScriptValueKind::svkEmpty:
    case ScriptValueKind::svkNull: return true;
    case ScriptValueKind::svkBoolean: return a.RawBool() == b.RawBool();
    case ScriptValueKind::svkInteger:
    case ScriptValueKind::svkCurrency: return a.RawInt() == b.RawInt();
    case ScriptValueKind::svkDouble:
    case ScriptValueKind::svkDate: return Same(a.RawDouble(), b.RawDouble());
    case ScriptValueKind::svkString: return a.RawString() == b.RawString();
    default: return false;
  }
}

TDBCOLAScriptMemo::TFields Read(const TCustomPensionInflationCalc& c) {
  TDBCOLAScriptMemo::TFields f;
  f.Age = c.Age;
  f.Years = c.Years;
  f.InitialValue = c.InitialValue;
  f.PreviousValue = c.PreviousValue;
  f.COLARate = c.COLARate;
  f.Value = c.Value;
  f.CalendarYear = c.CalendarYear;
  f.COLAEventCount = c.COLAEventCount;
  f.Date = c.Date;
  return f;
}

void Write(const TDBCOLAScriptMemo::TFields& f, TCustomPensionInflationCalc& c) {
  c.Age = f.Age;
  c.Years = f.Years;
  c.InitialValue = f.InitialValue;
  c.PreviousValue = f.PreviousValue;
  c.COLARate = f.COLARate;
  c.Value = f.Value;
  c.CalendarYear = f.CalendarYear;
  c.COLAEventCount = f.COLAEventCount;
  c.Date = f.Date;
}

// A script with globals of its own besides the plan globals could carry
// state from one run to the next that nothing here sees.
bool OnlyPlanGlobals(TCustomPensionInflationCalc& aCalc) {
  if (!aCalc.GlobalNamesListed()) return false;
  std::size_t own = 0;
  for (const TScriptVariableInfo& g : aCalc.Scripter().Globals())
    if (!g.IsConstant) ++own;
  return own == aCalc.GlobalNames().size();
}

// Beyond this many different sets of figures the account is not settling
// into a repeated run; the kept ones are dropped and gathered afresh.
constexpr std::size_t kMaxKept = 4096;

}  // namespace

bool TDBCOLAScriptMemo::TFields::operator==(const TFields& o) const {
  return Same(Age, o.Age) && Same(Years, o.Years) && Same(InitialValue, o.InitialValue) &&
         Same(PreviousValue, o.PreviousValue) && Same(COLARate, o.COLARate) && Same(Value, o.Value) &&
         CalendarYear == o.CalendarYear && COLAEventCount == o.COLAEventCount && Same(Date, o.Date);
}

// What the kept results were worked out under.
struct TDBCOLAScriptMemo::TContext {
  const void* Calc = nullptr;
  const void* Plan = nullptr;
  std::uint64_t EditCount = 0;
  double Today = 0;
  std::size_t ScriptErrors = 0;
  std::vector<std::pair<const TGlobalScriptVar*, ScriptValue>> Globals;

  void Read(TDBAccount& aAct, TCustomPensionInflationCalc& aCalc) {
    Calc = &aCalc;
    Plan = aAct.Plan();
    EditCount = aAct.ActMgr()->EditCount();
    Today = Date();
    ScriptErrors = aAct.ScriptErrors().size();
    Globals.clear();
    for (const TGlobalScriptVar* g : aAct.Plan()->CustomPensionCalcs().GlobalVars()) Globals.emplace_back(g, g->Value());
  }
  bool SameGlobals(TDBAccount& aAct) const {
    const TGlobalScriptVars& now = aAct.Plan()->CustomPensionCalcs().GlobalVars();
    if (static_cast<std::size_t>(now.Count()) != Globals.size()) return false;
    std::size_t i = 0;
    for (const TGlobalScriptVar* g : now) {
      if (g != Globals[i].first || !SamePlain(g->Value(), Globals[i].second)) return false;
      ++i;
    }
    return true;
  }
};

TDBCOLAScriptMemo::TDBCOLAScriptMemo() = default;
TDBCOLAScriptMemo::~TDBCOLAScriptMemo() = default;

bool TDBCOLAScriptMemo::SameContext(TDBAccount& aAct, TCustomPensionInflationCalc& aCalc) const {
  const TContext& c = *FContext;
  return c.Calc == &aCalc && c.Plan == aAct.Plan() && c.EditCount == aAct.ActMgr()->EditCount() &&
         Same(c.Today, Date()) && c.SameGlobals(aAct);
}

bool TDBCOLAScriptMemo::TakeKept(TDBAccount& aAct, TCustomPensionInflationCalc& aCalc) {
  FNoted = false;
  TRetireActMgr* mgr = aAct.ActMgr();
  if (!mgr || !aAct.Plan() || mgr->RiskProfile().Active()) {
    Forget();
    return false;
  }
  if (FValid && !SameContext(aAct, aCalc)) {
    FValid = false;
    FEntries.clear();
  }
  const TFields in = Read(aCalc);
  if (FValid) {
    // The dates come in the same order run after run: look from where the
    // last one was found.
    const std::size_t n = FEntries.size();
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t i = (FNext + k) % n;
      if (FEntries[i].In == in) {
        Write(FEntries[i].Out, aCalc);
        FNext = i + 1;
        return true;
      }
    }
  }
  if (!FBefore) FBefore = std::make_unique<TContext>();
  FBefore->Read(aAct, aCalc);
  FPendingIn = in;
  FNoted = true;
  return false;
}

void TDBCOLAScriptMemo::Keep(TDBAccount& aAct, TCustomPensionInflationCalc& aCalc) {
  if (!FNoted) return;
  FNoted = false;
  const TContext& before = *FBefore;
  if (aAct.ScriptErrors().size() != before.ScriptErrors || aAct.ActMgr()->EditCount() != before.EditCount ||
      !before.SameGlobals(aAct) || !OnlyPlanGlobals(aCalc)) {
    Forget();
    return;
  }
  // Every global compared must be plain, or nothing kept could be trusted.
  for (const auto& g : before.Globals)
    if (!SamePlain(g.second, g.second)) {
      Forget();
      return;
    }
  if (!FValid) {
    if (!FContext) FContext = std::make_unique<TContext>();
    std::swap(FContext, FBefore);
    FEntries.clear();
    FNext = 0;
    FValid = true;
  }
  if (FEntries.size() >= kMaxKept) {
    FEntries.clear();
    FNext = 0;
  }
  // The inputs as they were handed in: the script may have written to them.
  FEntries.push_back({FPendingIn, Read(aCalc)});
}

void TDBCOLAScriptMemo::Forget() {
  FValid = false;
  FNoted = false;
  FEntries.clear();
  FNext = 0;
}

}  // namespace kivu
