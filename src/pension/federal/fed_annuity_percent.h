#pragma once
// The federal annuity percentage: the share of the high-3 average salary a
// CSRS or FERS member receives for the service, by employee type, with the
// CSRS 80% limit, the CSRS-to-FERS transfer and the share of service left
// once unbought military time stops counting at 62.
#include "pension/federal/fed_dur_rec.h"
#include "pension/federal/fed_types.h"

namespace kivu {

struct TFedCreditingInputs {
  bool FERS = false;
  TFedEmployeeType EEType = fetRegular;
  // Service counted as durations (years and whole months); otherwise the
  // decimal years below.
  bool Durations = true;
  // Crediting service, and the unused sick leave it already holds.
  TFedDurRec Crediting;
  TFedDurRec SickLeave;
  double CreditingYears = 0;
  double SickLeaveYears = 0;
  // Service at separation (without sick leave): whole years for the 1.1% test.
  TFedDurRec Separation;
  double SeparationYears = 0;
  double RetireAge = 0;
  double MRA = 55;
  // A qualified controller's Vision 100 time lengthens the 1.7% part.
  double Vision100Time = 0;
  // The CSRS service of a member who transferred to FERS.
  bool Transferred = false;
  TFedDurRec CSRSService;
  double CSRSYears = 0;
  // Customs and border protection officers.
  bool CBPOOptOut = false;
  bool CBPOHiredPre2008 = false;
  double CBPOYOSBefore2008 = 0;
  double OfficerYears = 0;
  double QualifyingYOS = 0;
  double BenefitStartAge = 0;
  // Unbought military time kept until 62.
  bool MilitaryEndsAt62 = false;
  double MilitarySvcUnpurchased = 0;
};

struct TFedCreditingResult {
  double Percent = 0;
  double FinalYearCrediting = 0;
  double CSRSCrediting = -1;
  double FERSCrediting = -1;
  double MilitaryAt62Factor = 1;
};

TFedCreditingResult CalcFedCrediting(const TFedCreditingInputs& aIn);

// A sum over rate brackets: rates[i] applies up to limits[i], the last rate
// above the last limit; the marginal rate is the bracket the service ends in
// (on a limit: the one below it).
struct TFedBracketSum {
  double Percent = 0;
  double Marginal = 0;
};
TFedBracketSum CSRSGeneralSum(double aYears);

}  // namespace kivu
