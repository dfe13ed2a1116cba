#pragma once
// The Setup page's values as the page reads them from its editors, and
// their copy into the projection: the calculation settings, the projection
// values, the distribution manager and the side fund.
#include <string>

namespace kivu {

class TPensionConfig;
class TRetireCalcs;

struct TSetupPageValues {
  bool SpouseIncluded = false;
  std::string ClientFirstName;
  std::string SpouseFirstName;
  bool TaxWise = false;
  bool SpecificAccountControl = false;
  double TaxThreshold = 0;
  bool UseDefaultAccumRate = false;
  double DefaultAccumRate = 0;
  bool UseDefaultDistMethod = false;
  int DistMethod = 2;
  bool UseDefaultDistValues = false;
  double PayoutRate = 0;
  double AnnuityRate = 0;
  int AnnuityReduceMethod = 0;
  double AnnuityReduceValue = 0;
  double PayoutPercent = 0;
  int AssetAlloc = 0;
  int TimeHorizon = 0;
  double PayoutDollar = 0;
  bool TrackAssetClasses = false;
  bool RestrictedDistFunds = false;
  bool RestrictedTaxFunds = false;
  double SideFundPreRetireROR = 0;
  double SideFundRetireROR = 0;
  bool IncreaseMonthlySavings = false;
  int HandleExcessIncome = 0;
  int TierInclusionModel = 0;
  double TierValue = 0;
  int TierCount = 0;
};

// Page values → model. Names left empty become "Client" and "Spouse".
void AssignSetupValues(const TSetupPageValues& aValues, const TPensionConfig& aGapSettings, TRetireCalcs& aCalcs);

}  // namespace kivu
