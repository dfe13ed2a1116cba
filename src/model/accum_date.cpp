#include "model/accum_date.h"

#include "model/accum_date_script_object.h"

#include "shared/rtl/format.h"

namespace kivu {

namespace {

TAccumDateScriptObjectFactory& AccumDateScriptObjectFactory() {
  static TAccumDateScriptObjectFactory factory;
  return factory;
}

TAccumDateScriptObjectRetarget& AccumDateScriptObjectRetarget() {
  static TAccumDateScriptObjectRetarget retarget;
  return retarget;
}

}  // namespace

void InstallAccumDateScriptObjectRetarget(TAccumDateScriptObjectRetarget aRetarget) {
  AccumDateScriptObjectRetarget() = std::move(aRetarget);
}

bool RetargetAccumDateScriptObject(TKIVUObject& aObject, const TAccumDate& aAccumDate) {
  if (const TAccumDateScriptObjectRetarget& retarget = AccumDateScriptObjectRetarget()) {
    retarget(aObject, aAccumDate);
    return true;
  }
  if (AccumDateScriptObjectFactory()) return false;
  static_cast<TAccumDate&>(aObject) = aAccumDate;  // the plain copy the factory stands in for
  return true;
}

void InstallAccumDateScriptObjectFactory(TAccumDateScriptObjectFactory aFactory) {
  AccumDateScriptObjectFactory() = std::move(aFactory);
}

std::unique_ptr<TKIVUObject> MakeAccumDateScriptObject(const TAccumDate& aAccumDate) {
  if (const TAccumDateScriptObjectFactory& factory = AccumDateScriptObjectFactory()) return factory(aAccumDate);
  return std::make_unique<TAccumDate>(aAccumDate);
}

void TAccumDate::SetDates(TDateTime aDate, TDateTime aNextDate) {
  int y = 0, m = 0, d = 0;
  Date = aDate;
  DecodeDate(aDate, y, m, d);
  Year = static_cast<std::uint16_t>(y);
  Month = static_cast<std::uint16_t>(m);
  DayOfMonth = static_cast<std::uint16_t>(d);
  IsLeapYear = kivu::IsLeapYear(y);
  Quarter = (m + 2) / 3;

  NextDate = aNextDate;
  DecodeDate(aNextDate, y, m, d);
  NextYear = static_cast<std::uint16_t>(y);
  NextMonth = static_cast<std::uint16_t>(m);
  NextQuarter = static_cast<std::uint16_t>((m + 2) / 3);

  LastInYear = Year < NextYear;
}

std::string AccumDateToText(const TAccumDate& a) {
  auto b = [](bool v) { return v ? 1 : 0; };
  return Format("%d\t%s\t%d\t%.2f\t%.2f\t%.2f\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%s\t%d",
                {a.Number, DateToStr(a.Date), a.PaycheckNo, a.Salary, a.YTDSalary, a.MTDSalary,
                 static_cast<int>(a.Year), b(a.IsLeapYear), a.Days, b(a.LastInYear), b(a.FirstInYear),
                 b(a.HasDeposit), b(a.IsLastDate), DateToStr(a.NextDate), static_cast<int>(a.NextYear)});
}

std::string AccumDateTextHeader() {
  return "Number\tDate\tPaycheckNo\tSalary\tYTDSalary\tMTDSalary\tYear\tIsLeapYear\tDays\tLastDepositInYear\t"
         "FirstDepositInYear\tHasDeposit\tIsLastDate\tNextDate\tNextYear";
}

std::string AccumDatesToText(std::span<const TAccumDate> aAccumDates) {
  std::string text = AccumDateTextHeader();
  for (const TAccumDate& a : aAccumDates) {
    text += '\r';
    text += AccumDateToText(a);
  }
  return text;
}

}  // namespace kivu
