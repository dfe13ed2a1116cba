#pragma once
// Remembered federal eligibility results. A set holds every input the result
// depends on (the retirement and calculation dates, the minimum retirement
// age and the start method among them), so a changed input never finds a
// stale set; a miss with more than 250 sets empties the cache first, which
// keeps a solver that tries many retirement dates from growing it without
// bound.
#include <vector>

#include "pension/db_support_records.h"
#include "pension/federal/fed_dur_rec.h"
#include "pension/federal/fed_retire_rules.h"

namespace kivu {

class TFederalAccount;

struct TFedRetireElgibilitySet {
  int PlanID = -1;
  // The person's dates, service method and employment history.
  TDBRetireElgibilitySet Person;
  TDateTime CalcDate = 0;
  double MRA = 0;
  int DistStartMethod = 0;
  double DistStartAge = 0;
  int EEType = 0;
  int RetireType = 0;
  double SickLeaveHoursPerWeek = 0;
  int SickLeaveHoursSaved = 0;
  TFedDurRec DepositYOS;
  TFedDurRec RedepositYOS;
  int FERSTransferMethod = 0;
  TDateTime FERSTransferDate = 0;
  double MilitarySvcUnpurchased = 0;
  double MilitarySvcPurchased = 0;
  bool Has40SSQuarters = false;
  TDBRetireAgeElgibilityOptions CalcedDates;

  static TFedRetireElgibilitySet FromAccount(TFederalAccount& aFedAct);
  bool SameInputs(const TFedRetireElgibilitySet& aOther) const;
};

class TFedRetireElgibility {
public:
  // Clears aCalcedValues; true with the result of the newest matching set.
  bool FindValues(TFederalAccount& aFedAct, TDBRetireAgeElgibilityOptions& aCalcedValues);
  void AddValues(TFederalAccount& aFedAct, const TDBRetireAgeElgibilityOptions& aCalcedValues);
  bool ValuesMatch(TFederalAccount& aFedAct) const;
  void Reset() { FSets.clear(); }
  int Count() const { return static_cast<int>(FSets.size()); }

private:
  std::vector<TFedRetireElgibilitySet> FSets;
};

}  // namespace kivu
