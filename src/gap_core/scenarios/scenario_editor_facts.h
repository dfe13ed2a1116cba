#pragma once
// What the scenario editor's rules need to know of one client's calculation,
// as plain values: the facts are read from the projection context and the
// editor configuration once (BuildScenarioEditorFacts), and the relevance
// rules and the current-value labels are pure functions of them.
#include <optional>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "model/social_security/ss_account_enums.h"

namespace kivu {

class TDefaultSetup;
class TGapScenarioConfig;
class TPensionConfig;

// One of a person's two plan accounts (pre-tax or Roth).
struct TScenarioActFacts {
  bool Shown = false;            // the configuration shows the account
  bool TakesContribs = false;    // a TSP account, or a plan taking employee contributions
  int ContribMethod = 0;         // 0 percent of pay, 1 dollars, 2 maximum
  bool ShowAccumROR = false;     // with the accumulation-rate option
  bool ShowPayoutMethod = false; // with the distribution-options option
  bool ShowPayoutROR = false;    // with the distribution-options option
  bool CanTSPAnnuity = false;    // a federal person's TSP account, with the option
  // The account's current settings (the labels).
  double ContribDollar = 0;
  double ContribPercent = 0;
  double AccumROR = 0;
  TRetirePayoutMethod PayoutMethod = rpmAsNeeded;
  double PayoutROR = 0;
  double PayoutPercent = 0;
  double PayoutDollar = 0;
  int AnnuityReduceMethod = 0;
  double AnnuityReduceValue = 0;
  int TSPAnnuity = 0;
};

struct TScenarioPersonFacts {
  bool Exists = false;
  bool ShowDBAct = false;   // a defined-benefit pension
  bool FedDBAct = false;    // ... on a federal plan: its accounts are TSP accounts
  bool ShowSSStartMethod = false;
  TLifeExpectMethod LifeExpectMethod = lemIRSTables;
  TSSStartMethod SSStartMethod = sssmNone;
  bool SSShowsBenefit = false;
  double SSBenefit = 0;
  double SSManualAge = 62;
  int RetireAge = 65;
  int RetireMonth = 1;  // 1 = January
  double RetireAgeYears = 65;  // with the months as a fraction
  double LifeExpectAdjust = 0;
  double LifeExpectPercentile = 0;
  double LifeExpectAge = 0;
  // The plan's options by ID and name, and the one selected (0 for none).
  std::vector<std::pair<int, std::string>> DBOptions;
  int DBOptionID = 0;
  int PlanID = 0;
  TScenarioActFacts Acts[2];
};

struct TScenarioEditorFacts {
  bool HasSpouse = false;
  // Taxation.
  TRetireTaxMethod TaxMethod = rtmNone;
  TTaxWiseDistributionControl DistControl = twdcActType;
  double TaxFactorRatePercent = 0;  // a fraction (0.25 for 25 %)
  int TaxFactorRate = 0;            // the rate's position (the track bar's)
  int TaxFactorYear = 1;
  bool HasStateTaxMethod = false;
  double FedDeduct = 0;
  double StateDeduct = 0;
  double ActTypeThreshold = 0;
  // Cash-balance defaults of the settings.
  bool UseDefaultPayoutMethod = false;
  bool UseDefaultPayoutROR = false;
  TRetirePayoutMethod DefaultPayoutMethod = rpmAnnuitize;
  double DefaultPayoutROR = 0;
  double DefaultAnnuityRate = 0;
  double DefaultPayoutPercent = 0;
  int DefaultAnnuityReduceMethod = 0;
  double DefaultAnnuityReduceValue = 0;
  // The gap default payout method (an account the configuration does not show).
  TRetirePayoutMethod GapPayoutMethod = rpmAsNeeded;
  // Income need.
  bool ShowIncomePercent = false;
  bool ShowIncomeAdj = true;
  double IncomeFirst = 0, IncomeBoth = 0, IncomeSurvivor = 0;
  double IncomeOffset = 0;
  // Rates.
  double PreRetireCOLA = 0, RetireCOLA = 0;
  double SideFundPreRetire = 0, SideFundRetire = 0;
  bool ShowSSScenarios = false;
  std::string SSScenarioText;  // the chosen claiming scenario ("" for none)
  // The ID of the claiming scenario the client's account holds; empty when
  // the client does not claim through one or none is set.
  std::optional<int> SSScenarioID;
  // The editor's options.
  bool IncludeAccumROR = false;
  bool IncludeDistOptions = false;
  bool DisableNonRelevant = false;
  TScenarioPersonFacts Persons[2];

  const TScenarioPersonFacts& Person(TClientSpouse aCS) const { return Persons[aCS == csSpouse ? 1 : 0]; }
  // The client, and the spouse of a client who has one.
  std::vector<TClientSpouse> PersonsShown() const {
    return HasSpouse ? std::vector<TClientSpouse>{csClient, csSpouse} : std::vector<TClientSpouse>{csClient};
  }
};

// The facts of the configuration's projection context; the settings objects
// may be null (the gap default payout method then is "Use Funds as Needed").
TScenarioEditorFacts BuildScenarioEditorFacts(const TGapScenarioConfig& aConfig, TDefaultSetup* aDefaults);

}  // namespace kivu
