#pragma once
// The two event types of the model types library and their dispatcher. A
// set argument reaches the script handler as its integer bit mask (bit n for
// ordinal n), an enumeration as its ordinal, the sender as the object.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "model/model_enums.h"
#include "script/engine/script_events.h"

namespace kivu {

// The quick-change panel of the gap analysis reports which of its data
// changed (and the index of the item within its list).
using TGapDataChangedEvent =
    std::function<void(TKIVUObject* Sender, TGapQuickChangeDataSet aDataChanged, int aIndex)>;
// The pension viewer reports how its values were assigned and which of them.
using TPensionViewerDataChangedEvent =
    std::function<void(TKIVUObject* Sender, TPensionCalcValuesAction aAction, TRetireSavingsSolutionSet aDataType)>;

namespace pension_types_detail {
template <class T>
struct EventArg {
  using Type = T;
  static T To(T aValue) { return aValue; }
};
template <class E>
struct EventArg<TEnumSet<E>> {
  using Type = std::int64_t;
  static std::int64_t To(TEnumSet<E> aValue) { return static_cast<std::int64_t>(aValue.Bits()); }
};
}  // namespace pension_types_detail

template <class Sig>
class TatPensionTypesDispatcher;

template <class... A>
class TatPensionTypesDispatcher<void(A...)> {
public:
  using Handler = std::function<void(A...)>;

  TatPensionTypesDispatcher(ScriptRuntimeServices& aServices, std::string aRoutine, Handler aPrevious)
      : FScript(aServices, std::move(aRoutine), nullptr), FPrevious(std::move(aPrevious)) {}

  const std::string& Routine() const { return FScript.Routine(); }
  const Handler& Previous() const { return FPrevious; }

  // The script routine replaces the previous handler (the engine's default
  // placement), so only the routine runs.
  void operator()(A... aArgs) const { FScript(pension_types_detail::EventArg<A>::To(aArgs)...); }

private:
  TatEventDispatcher<void, typename pension_types_detail::EventArg<A>::Type...> FScript;
  Handler FPrevious;
};

// A published event property of class C of one of the two event types.
template <class C, class Sig>
ScriptPropertyDef PensionTypesEvent(std::string aName, std::function<Sig> C::*aField) {
  return ScriptEventWith<TatPensionTypesDispatcher<Sig>>(std::move(aName), aField);
}

}  // namespace kivu
