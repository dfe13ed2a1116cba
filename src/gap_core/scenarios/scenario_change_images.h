#pragma once
// The change markers of the scenario editor: the small "changed" item beside
// an editor, watching one data type or a set of them. The layout item is the
// window's own object; the core only hands it back.
#include <memory>
#include <vector>

#include "gap_core/scenarios/scenario_data_types.h"
#include "shared/owned_list.h"

namespace kivu {

struct TScenarioChangeImage {
  void* FLayoutItem = nullptr;
  TRetireScenarioDataType FDataType = rsdtInflationBeforeReitre;
  TRetireScenarioDataTypeSet FDataTypes;
  bool FHasDataSet = false;
};

class TScenarioChangeImages : public TOwnedList<TScenarioChangeImage> {
public:
  TScenarioChangeImage* Add(TRetireScenarioDataType aDataType, void* aLayoutItem);
  TScenarioChangeImage* Add(const TRetireScenarioDataTypeSet& aDataTypes, void* aLayoutItem);
  // Appends copies of existing markers.
  void Add(const std::vector<TScenarioChangeImage>& aItems);
  // The first marker of that one type; with aIncludeSet also the first set
  // marker holding it. Null when none.
  TScenarioChangeImage* ByType(TRetireScenarioDataType aDataType, bool aIncludeSet) const;
};

}  // namespace kivu
