#pragma once
// One accumulation date of an account: a paycheck or a month end at which the
// accumulation engine books deposits, growth and salary. A plain value: the
// engine keeps an array of them per run. Plan scripts see it as "AccumDate".
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

struct TAccumDate : public TKIVUObject {
  std::int32_t Number = 0;  // sequence number within the run
  TDateTime Date = 0;
  std::uint16_t Year = 0, Month = 0, DayOfMonth = 0;
  std::int32_t PaycheckNo = 0;  // number of the paycheck within its year
  Currency Salary, MTDSalary, YTDSalary;
  bool IsLeapYear = false;
  std::int32_t Days = 0;  // days since the previous date: the growth period
  std::int32_t Quarter = 0;
  bool LastInYear = false, FirstInMonth = false, FirstInYear = false;
  bool HasDeposit = true;
  double YOS = 0;
  double PrevAge = 0;
  TDateTime PrevDate = 0;
  TDateTime NextDate = 0;
  std::uint16_t NextYear = 0;
  std::uint16_t NextQuarter = 0, NextMonth = 0;
  bool IsLastDate = false;
  Currency SSWB;  // Social Security wage base of the date's year
  double Age = 0;

  // Sets the date and the next date with their parts; no other field changes.
  void SetDates(TDateTime aDate, TDateTime aNextDate);
};

using PAccumDate = TAccumDate*;

// One tab-separated line of the engine's date dump, and its header.
// The object through which a plan script sees one accumulation date for one
// run of a hook. The script libraries install their record wrapper at
// start-up; until then a plain copy of the date stands in. Either way the
// script never touches the calendar entry itself.
using TAccumDateScriptObjectFactory = std::function<std::unique_ptr<TKIVUObject>(const TAccumDate&)>;
void InstallAccumDateScriptObjectFactory(TAccumDateScriptObjectFactory aFactory);
std::unique_ptr<TKIVUObject> MakeAccumDateScriptObject(const TAccumDate& aAccumDate);

std::string AccumDateToText(const TAccumDate& aAccumDate);
std::string AccumDateTextHeader();
// The header and one line per date, joined by carriage returns.
std::string AccumDatesToText(std::span<const TAccumDate> aAccumDates);

}  // namespace kivu
