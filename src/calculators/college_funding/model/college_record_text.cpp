#include "calculators/college_funding/model/college_record_text.h"

#include <algorithm>
#include <cmath>

#include "calculators/college_funding/model/college_entry_date.h"
#include "calculators/college_funding/model/college_funding_calc.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_encoding.h"

namespace kivu {

namespace {
const char* const kMain = "Main";

std::string StudentSection(int aIndex) { return "Student" + std::to_string(aIndex); }

// A day number as stored; anything outside the calendar keeps the default.
TDateTime ReadDay(const TMemIniFile& aIni, const std::string& aSection, const char* aKey, TDateTime aDefault) {
  const std::int64_t day = aIni.ReadInt64(aSection, aKey, static_cast<std::int64_t>(aDefault));
  TDateTime lowest = 0, highest = 0;
  TryEncodeDate(1, 1, 1, lowest);
  TryEncodeDate(9999, 12, 31, highest);
  return day >= lowest && day <= highest ? static_cast<double>(day) : aDefault;
}

// A number within the bounds; a value that is not a finite number reads as the default.
double ReadNumber(const TMemIniFile& aIni, const std::string& aSection, const char* aKey, double aDefault, double aMin,
                  double aMax) {
  const double value = aIni.ReadFloat(aSection, aKey, aDefault);
  return std::isfinite(value) ? std::clamp(value, aMin, aMax) : aDefault;
}

// A text value as UTF-8: bytes that are not (a text marked as UTF-8 may
// still hold some) read as Windows-1252, as an unmarked text would.
std::string ReadText(const TMemIniFile& aIni, const std::string& aSection, const char* aKey,
                     const std::string& aDefault) {
  std::string value = aIni.ReadString(aSection, aKey, aDefault);
  return IsValidUtf8(value) ? value : Windows1252ToUtf8(value);
}

template <class TEnum>
TEnum ReadChoice(const TMemIniFile& aIni, const std::string& aSection, const char* aKey, int aCount) {
  const int value = aIni.ReadInteger(aSection, aKey, 0);
  return static_cast<TEnum>(value >= 0 && value < aCount ? value : 0);
}
}  // namespace

std::string BuildCollegeRecordText(const TCollegeFundingCalc& aCalc) {
  TMemIniFile ini;
  ini.WriteFloat(kMain, "RateOfReturn", aCalc.RateOfReturn());
  ini.WriteFloat(kMain, "COLA", aCalc.COLA());
  ini.WriteInteger(kMain, "CostConfig", aCalc.CostConfig());
  ini.WriteFloat(kMain, "Balance", aCalc.Balance().ToDouble());
  ini.WriteFloat(kMain, "MonthlySavings", aCalc.MonthlySavings().ToDouble());
  ini.WriteFloat(kMain, "AnnIncMonthlySavings", aCalc.AnnIncMonthlySavings());
  ini.WriteInteger(kMain, "AnnIncMonth", aCalc.AnnIncMonthID());
  ini.WriteInteger(kMain, "ExpenseMethod", aCalc.ExpenseMethod());
  const TCollegeStudents& students = aCalc.Students();
  ini.WriteInteger(kMain, "Count", students.Count());
  for (int i = 0; i < students.Count(); ++i) {
    const TCollegeStudent& student = students.Items(i);
    const std::string section = StudentSection(i);
    ini.WriteString(section, "Name", student.Name());
    ini.WriteInteger(section, "DOB", Trunc(student.DOB()));
    ini.WriteString(section, "College", student.CollegeName());
    ini.WriteInteger(section, "EnrollmentDate", Trunc(student.EnrollmentDate()));
    ini.WriteInteger(section, "CostMethod", student.CostMethod());
    ini.WriteInteger(section, "CollegeType", student.CollegeTypeID());
    ini.WriteFloat(section, "EnrollmentYears", student.EnrollmentYears());
    ini.WriteFloat(section, "AnnualCosts", student.AnnualCost().ToDouble());
    ini.WriteFloat(section, "PercentToPay", student.PercentToPay());
    ini.WriteFloat(section, "CurrBalance", student.CurrentBalance().ToDouble());
  }
  return ini.SaveToText();
}

void LoadCollegeRecordText(TCollegeFundingCalc& aCalc, const std::string& aText) {
  if (aText.size() > kMaxCollegeRecordBytes)
    throw EKIVUException("The college funding record of this client is too large to read (" +
                         std::to_string(aText.size()) + " bytes; at most " + std::to_string(kMaxCollegeRecordBytes) +
                         ").");
  TMemIniFile ini;
  ini.LoadFromText(aText);
  aCalc.Clear();
  aCalc.SetRateOfReturn(ReadNumber(ini, kMain, "RateOfReturn", 8.0, -100, 1000));
  aCalc.SetCOLA(ReadNumber(ini, kMain, "COLA", 7.0, -100, 1000));
  aCalc.SetCostConfig(ReadChoice<TCollegeFudingConfigOption>(ini, kMain, "CostConfig", kCollegeConfigOptionCount));
  aCalc.SetBalance(ini.ReadCurrency(kMain, "Balance", Currency()));
  aCalc.SetMonthlySavings(ini.ReadCurrency(kMain, "MonthlySavings", Currency()));
  aCalc.SetAnnIncMonthlySavings(ReadNumber(ini, kMain, "AnnIncMonthlySavings", 0, -100, 1000));
  aCalc.SetAnnIncMonthID(ini.ReadInteger(kMain, "AnnIncMonth", 8));
  aCalc.SetExpenseMethod(ReadChoice<TCollegeExpenseMethod>(ini, kMain, "ExpenseMethod", kCollegeExpenseMethodCount));
  // The count is bounded both by the sections the text holds and by a fixed
  // limit, so a damaged count cannot make the model build students without end.
  const int count = std::clamp(ini.ReadInteger(kMain, "Count", 0), 0,
                               std::min<int>(kMaxCollegeStudents, static_cast<int>(ini.SectionCount())));
  TCollegeStudents& students = aCalc.Students();
  for (int i = 0; i < count; ++i) {
    TCollegeStudent& student = students.CreateNewStudent(i + 1);
    const std::string section = StudentSection(i);
    student.SetName(ReadText(ini, section, "Name", student.Name()));
    student.SetDOB(ReadDay(ini, section, "DOB", student.DOB()));
    student.SetCollegeName(ReadText(ini, section, "College", "College Name"));
    student.SetEnrollmentDate(
        ReadDay(ini, section, "EnrollmentDate", DefaultEnrollmentDate(student.DOB(), Date())));
    student.SetCostMethod(ReadChoice<TCollegeFundingMethod>(ini, section, "CostMethod", kCollegeFundingMethodCount));
    student.SetCollegeTypeID(ini.ReadInteger(section, "CollegeType", students.DefaultCollegeTypeID()));
    student.SetEnrollmentYears(ReadNumber(ini, section, "EnrollmentYears", 4, 0, 100));
    student.SetAnnualCost(ini.ReadCurrency(section, "AnnualCosts", Currency(20000)));
    student.SetPercentToPay(ReadNumber(ini, section, "PercentToPay", 100, 0, 1000));
    student.SetCurrentBalance(ini.ReadCurrency(section, "CurrBalance", Currency()));
    student.SetID(i);
  }
  if (students.Count() == 0) students.CreateNewStudent(1);
}

}  // namespace kivu
