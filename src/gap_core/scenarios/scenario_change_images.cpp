#include "gap_core/scenarios/scenario_change_images.h"

namespace kivu {

TScenarioChangeImage* TScenarioChangeImages::Add(TRetireScenarioDataType aDataType, void* aLayoutItem) {
  auto image = std::make_unique<TScenarioChangeImage>();
  image->FLayoutItem = aLayoutItem;
  image->FDataType = aDataType;
  return TOwnedList::Add(std::move(image));
}

TScenarioChangeImage* TScenarioChangeImages::Add(const TRetireScenarioDataTypeSet& aDataTypes, void* aLayoutItem) {
  auto image = std::make_unique<TScenarioChangeImage>();
  image->FLayoutItem = aLayoutItem;
  image->FDataTypes = aDataTypes;
  image->FHasDataSet = true;
  return TOwnedList::Add(std::move(image));
}

void TScenarioChangeImages::Add(const std::vector<TScenarioChangeImage>& aItems) {
  for (const TScenarioChangeImage& item : aItems) TOwnedList::Add(std::make_unique<TScenarioChangeImage>(item));
}

TScenarioChangeImage* TScenarioChangeImages::ByType(TRetireScenarioDataType aDataType, bool aIncludeSet) const {
  for (TScenarioChangeImage* image : *this) {
    if (image->FHasDataSet ? aIncludeSet && image->FDataTypes.Contains(aDataType) : image->FDataType == aDataType)
      return image;
  }
  return nullptr;
}

}  // namespace kivu
