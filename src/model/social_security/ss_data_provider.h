#pragma once
// Where a projection's Social Security account finds its client's stored
// Social Security data: one provider keyed by client, handed in by the
// context that runs the projection (the open client's data module for a
// window, the client database for batch and script runs), so that no run
// ever computes with another client's data.
#include <optional>
#include <vector>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

struct TSSScenarioMonth {
  TDateTime Date = 0;
  Currency Income;
};

// One person's side of a calculated claiming scenario.
struct TSSScenarioPersonMonths {
  TDateTime DOB = 0;
  TDateTime IncomeStartDate = 0;
  std::vector<TSSScenarioMonth> Incomes;
};

// The claiming scenario the adviser chose for a client, calculated.
struct TSSStoredScenario {
  int ID = -1;  // -1: none chosen
  bool HasErrors = false;
  bool IncludeSpouse = false;
  TSSScenarioPersonMonths Client;
  TSSScenarioPersonMonths Spouse;
};

class ISSDataProvider {
public:
  virtual ~ISSDataProvider() = default;
  // The client's chosen scenario; empty when the client has no stored data.
  virtual std::optional<TSSStoredScenario> StoredScenario(int aClientID) const = 0;
};

}  // namespace kivu
