#pragma once
// TAccumDateWrapper: one accumulation date as a plan script sees it, a copy
// of the TAccumDate record with 25 read-write properties. A script that
// writes a property changes only the wrapper; nothing is copied back into the
// accumulation. A calculation's hook keeps one for all its dates and
// retargets it at each.
#include <memory>

#include "model/accum_date.h"
#include "script/engine/script_records.h"

namespace kivu {

class TatPascalScripter;

using TAccumDateRecordDef = ScriptRecordDef<TAccumDate>;
using TAccumDateWrapper = TAccumDateRecordDef::Wrapper;

// The wrapper's properties, in their declaration order.
const std::shared_ptr<const TAccumDateRecordDef>& AccumDateRecordDef();

// Create: a wrapper holding a copy of the record.
std::unique_ptr<TAccumDateWrapper> CreateAccumDateWrapper(const TAccumDate& aRecord);
// The wrapper made a wrapper of another record, as a new one would be.
void RetargetAccumDateWrapper(TAccumDateWrapper& aWrapper, const TAccumDate& aRecord);
// ObjToRec: the record the wrapper's properties give.
TAccumDate AccumDateWrapperToRec(const TAccumDateWrapper& aWrapper);

// Hands a wrapper of aRecord to the scripter under "AccumDate" for as long as
// this object lives, and frees it afterwards, also when the run raised. A
// script that kept the object (in a "gv_" value) then holds a freed object:
// using it is a run-time error.
class TScopedAccumDateObject {
public:
  TScopedAccumDateObject(TatPascalScripter& aScripter, const TAccumDate& aRecord);
  ~TScopedAccumDateObject();
  TScopedAccumDateObject(const TScopedAccumDateObject&) = delete;
  TScopedAccumDateObject& operator=(const TScopedAccumDateObject&) = delete;

  TAccumDateWrapper& Wrapper() { return *FWrapper; }

private:
  TatPascalScripter& FScripter;
  std::unique_ptr<TAccumDateWrapper> FWrapper;
};

}  // namespace kivu
