#pragma once
// What the federal accumulators ask of the TSP account they grow: which of
// the two TSP tax types it holds. The TSP accounts implement it; an account
// without it cannot be accumulated as TSP money.
#include "model/model_enums.h"
#include "shared/rtl/kivu_interface.h"

namespace kivu {

class ITSPAccumAccount : public virtual IKIVUInterface {
public:
  virtual TTSPActTaxType TSPTaxType() const = 0;
};

}  // namespace kivu
