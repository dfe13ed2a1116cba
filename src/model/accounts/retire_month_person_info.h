#pragma once
// One projection month of one person, as the engine hands it to that
// person's accounts: ages, living and retirement status, whether required
// distributions have begun for the survivor.
#include <cstdint>
#include <optional>
#include <string>

#include "model/model_enums.h"
#include "shared/date_routines.h"
#include "shared/day_count_360.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TRetireActMgr;
class IRetirePersonManager;
class TRetirePersonBase;

// What a record filled month after month keeps from one month to the next:
// the birth and retirement dates split into calendar parts, the person's
// manager, and the values that only change with the year. Each part is
// worked out again as soon as anything it came from differs.
struct TRetireMonthPersonKeep {
  // The person's own dates, as read from the person.
  TRetirePersonBase* Person = nullptr;
  TDateTime DOB = 0;
  TDateTime SpouseDOB = 0;
  bool HasSpouseDOB = false;
  TDateTime RetireDate = 0;
  bool DatesValid = false;
  // Their calendar parts.
  TDate360 Birth;
  std::optional<TDate360> SpouseBirth;
  TDate360 Retirement;
  // The year's values, for the dates above.
  int Year = 0;
  bool HasSpouse = false;
  TDateTime LifeExpectDate = 0;
  int BirthYear = 0;
  bool YearValid = false;
  TDate360 YearEnd;
  double PersonEOYAge = 0;
  double SpouseEOYAge = 0;
  bool SurvivorsYear = false;
  // The calendar month of the last date filled for: the next date falls in
  // it or in the month after, so it is rarely decoded from its serial.
  int MonthYear = 0;
  int MonthOfYear = 0;
  bool MonthLeapYear = false;
  std::int64_t MonthFirstDay = 0;
  std::int64_t MonthEndDay = 0;  // one past the month's last day
  bool MonthValid = false;
  // The manager the person's own one is, or null.
  const IRetirePersonManager* MgrOf = nullptr;
  TRetireActMgr* Mgr = nullptr;
  bool MgrValid = false;
};

struct TRetireMonthPersonInfo {
  TRetirePersonBase* Person = nullptr;
  TDateTime Date = 0;
  int Year = 0;
  int Month = 0;
  bool LeapYear = false;
  TRetireLivingStatus LivingStatus = rlsBothAlive;
  TRetirementStatusSet RetirementStatus;
  double PersonAge = 0;
  double SpouseAge = 0;
  double PersonEOYAge = 0;
  double SpouseEOYAge = 0;
  bool IsRMDAge = false;
  int DaysFromStart = 0;
  double YearsRetired = 0;
  bool SpouseIsSurvivor = false;
  double SurvivorEOYAge = 0;
  int SurvivorBirthYear = 0;

  // Kept between the months it is filled for; not part of the month.
  TRetireMonthPersonKeep Keep;

  // Fills the record for the Person and Date already set; raises
  // EKIVUException without a person.
  void Update(TDateTime aStartDate);
};

// Words the additional-savings sentence ("Additional Savings is Monthly and
// Occurs Until Retirement.").
class TRetireAddSavingsMsg {
public:
  static std::string AddSavingsMsg(bool aHasSpouse, bool aDiffRetireDates, TClientSpouse aCS, int aPayPerYear,
                                   TAddSavingsFreq aAddPayConfig);
};

}  // namespace kivu
