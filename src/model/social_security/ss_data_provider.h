#pragma once
// Where a projection's Social Security account finds its client's stored
// Social Security data and chosen claiming scenario: one provider keyed by
// client, handed in by the context that runs the projection (the open
// client's data module for a window, the client database for batch and
// script runs), so that no run ever computes with another client's data.
namespace kivu {

class TSocialSecurityData;
class TSSScenario;

class ISSDataProvider {
public:
  virtual ~ISSDataProvider() = default;
  // Fills aData with the client's stored inputs and aScenario (a scenario
  // over aData) with the chosen stored scenario, its ID -1 when none is
  // chosen. False when the client has no stored Social Security data.
  virtual bool LoadStoredScenario(int aClientID, TSocialSecurityData& aData, TSSScenario& aScenario) const = 0;
  // The same with the stored scenario of an ID in place of the chosen one
  // (-1: none); a what-if claims through it.
  virtual bool LoadScenarioByID(int aClientID, int aScenarioID, TSocialSecurityData& aData,
                                TSSScenario& aScenario) const = 0;
};

}  // namespace kivu
