#include "gap_core/results/retirement_age_values.h"

#include <cmath>

#include "gap_core/results/overview_values.h"
#include "pension/db_account.h"
#include "plans/plan/pension_plan.h"
#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

struct TRowHeaderInfo {
  bool UsesDBTerm;
  const char* Default;
  TDBPlanTerminology TermType;
};

constexpr TRowHeaderInfo kRowHeaders[kRetireAgeBaseRowCount] = {
    {false, "Date", dbptPrimaryOption},
    {false, "Age", dbptPrimaryOption},
    {false, "Years of Service", dbptPrimaryOption},
    {true, "Final Average Salary", dbptFAS},
    {true, "Percent Crediting", dbptPercentCrediting},
    {false, "Pre-Penalty Value", dbptPrimaryOption},
    {false, "Early Retirement Penalty ($)", dbptPrimaryOption},
    {false, "Early Retirement Penalty (%)", dbptPrimaryOption},
    {false, "Delayed Start Date", dbptPrimaryOption},
    {false, "Initial Annual Annuity", dbptPrimaryOption},
    {false, "Annual Change", dbptPrimaryOption},
    {false, "Initial Monthly Annuity", dbptPrimaryOption},
    {false, "Monthly Change", dbptPrimaryOption},
    {false, "Percent Change", dbptPrimaryOption},
};

constexpr const char* kSurvivorHeaders[4] = {"Initial Annual Annuity", "Initial Annual Cost",
                                             "Initial Monthly Annuity", "Initial Monthly Cost"};

std::string Money(double aValue) { return Format("%.0m", {aValue}); }
std::string Money(Currency aValue) { return Money(aValue.ToDouble()); }
std::string YearsText(double aYears) { return GetYearsDescription(aYears, true, false, true); }

}  // namespace

TSurvivorAnnuity& TSurvivorAnnuities::Add(double aMonthlyAnnuity, double aMonthlyCost) {
  const auto money = [](double aValue) { return Currency::FromRaw(std::llround(aValue * 10000)); };
  FItems.emplace_back(money(aMonthlyAnnuity), money(aMonthlyCost));
  return FItems.back();
}

std::string TRetirementAgeValues::GetDisplayValueByIdx(int aIdx) const {
  switch (aIdx) {
    case 0: return DateToStr(FDate);
    case 1: return YearsText(FAge);
    case 2: return YearsText(FYOS);
    case 3: return Money(FFAS);
    case 4: return PensionPercentText(FPercentCrediting);
    case 5: return Money(FPrePenaltyAnnuity);
    case 6: return Money(FPenaltyDollar);
    case 7: return PensionPercentText(FPenaltyPercent);
    case 8: return FDelayedDate > 0 ? DateToStr(FDelayedDate) : "N/A";
    case 9: return Money(AnnualAnnuity());
    case 10: return FIsCurrent ? "N/A" : Money(AnnualAnnuityChange());
    case 11: return Money(FMonthlyAnnuity1);
    case 12: return FIsCurrent ? "N/A" : Money(FMonthlyAnnuityChange);
    case 13: return TrimmedPercent(FPercentageChange);
    default: break;
  }
  if (aIdx >= kRetireAgeComparisonRowBase) {
    const TPensionComparison* line = FComparisons.ByID(aIdx - kRetireAgeComparisonRowBase);
    return line ? line->Value() : "N/A";
  }
  if (aIdx >= kRetireAgeSurvivorRowBase) {
    const int k = (aIdx - kRetireAgeSurvivorRowBase) / 4;
    if (k >= FSurvivorAnnuities.Count()) return "Not Available";
    const TSurvivorAnnuity& s = FSurvivorAnnuities.Items(k);
    switch ((aIdx - kRetireAgeSurvivorRowBase) % 4) {
      case 0: return Money(s.AnnualAnnuity());
      case 1: return Money(s.AnnualCost());
      case 2: return Money(s.MonthlyAnnuity());
      default: return Money(s.MonthlyCost());
    }
  }
  return {};
}

TRetirementAgeValues& TRetirementAgeValuesList::Add(bool aIsCurrent, TDateTime aDate, double aAge,
                                                    TDateTime aDelayedDate, double aYOS, double aFAS,
                                                    Currency aPrePenaltyValue, Currency aPenaltyDollar,
                                                    double aPenaltyPercent, double aPercentageChange,
                                                    Currency aMonthlyValue, Currency aMonthlyChange,
                                                    double aPercentCrediting) {
  TRetirementAgeValues& v = Add(aIsCurrent);
  v.FDate = aDate;
  v.FAge = aAge;
  v.FDelayedDate = aDelayedDate;
  v.FYOS = aYOS;
  v.FFAS = aFAS;
  v.FPrePenaltyAnnuity = aPrePenaltyValue;
  v.FPenaltyDollar = aPenaltyDollar;
  v.FPenaltyPercent = aPenaltyPercent;
  v.FPercentageChange = aPercentageChange;
  v.FMonthlyAnnuity1 = static_cast<double>(aMonthlyValue.Raw()) / 10000;
  v.FMonthlyAnnuityChange = aMonthlyChange;
  v.FPercentCrediting = aPercentCrediting;
  return v;
}

TRetirementAgeValues& TRetirementAgeValuesList::Add(bool aIsCurrent) {
  FItems.push_back(std::make_unique<TRetirementAgeValues>());
  FItems.back()->FIsCurrent = aIsCurrent;
  return *FItems.back();
}

void TRetirementAgeValuesList::Clear() {
  FItems.clear();
  FOptionNames.clear();
  FComparisons.Clear();
}

bool TRetirementAgeValuesList::PenaltyOccurs() const {
  for (const auto& v : FItems)
    if (v->PenaltyDollar().Raw() > 0) return true;
  return false;
}

int TRetirementAgeValuesList::CurrentColumnIdx() const {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i]->IsCurrent()) return static_cast<int>(i);
  return -1;
}

TDBOptionDisplayGridData::TDBOptionDisplayGridData() = default;

bool TDBOptionDisplayGridData::BaseRowShown(int aID) const {
  switch (aID) {
    case 0: return FShowDate;
    case 3:
    case 4: return FShowCalcValues;
    case 5: return FShowCalcValues && FShowPenalties;
    case 6: return FShowCalcValues && FShowPenalties && FShowPenaltyDollar;
    case 7: return FShowCalcValues && FShowPenalties && FShowPenaltyPercent;
    case 8: return FShowDelayedDate;
    case 9:
    case 10: return FDisplayValues != dbpgdMonthly;
    case 11:
    case 12: return FDisplayValues != dbpgdAnnual;
    default: return true;
  }
}

void TDBOptionDisplayGridData::DataChanged() {
  FIndexes.clear();
  if (FDBAct) {
    for (int id = 0; id <= 8; ++id)
      if (BaseRowShown(id)) Add(id, 0);
    int category = 1;
    const TPensionComparisons& lines = FData.Comparisons();
    if (FShowPensionComparisons && lines.Count() > 0) {
      for (const TPensionComparison* line : lines)
        Add(line->ID() + kRetireAgeComparisonRowBase, lines.CategoryIdx(line) + 1);
      category = lines.CategoryCount() + 1;
    }
    for (int id = 9; id <= 13; ++id)
      if (BaseRowShown(id)) Add(id, category);
    if (FShowAltOptions) {
      for (int k = 0; k < static_cast<int>(FData.OptionNames().size()); ++k) {
        ++category;
        const int base = kRetireAgeSurvivorRowBase + 4 * k;
        if (FDisplayValues != dbpgdMonthly) {
          Add(base, category);
          Add(base + 1, category);
        }
        if (FDisplayValues != dbpgdAnnual) {
          Add(base + 2, category);
          Add(base + 3, category);
        }
      }
    }
  }
  griddata::GridDataSource::DataChanged();
}

std::string TDBOptionDisplayGridData::RowHeader(int aItemID) const {
  if (aItemID >= 0 && aItemID < kRetireAgeBaseRowCount) {
    const TRowHeaderInfo& info = kRowHeaders[aItemID];
    if (info.UsesDBTerm && FDBAct && FDBAct->DBPlan()) return FDBAct->DBPlan()->Terms().Term(info.TermType);
    return info.Default;
  }
  if (aItemID >= kRetireAgeSurvivorRowBase && aItemID < kRetireAgeComparisonRowBase)
    return kSurvivorHeaders[(aItemID - kRetireAgeSurvivorRowBase) % 4];
  if (aItemID >= kRetireAgeComparisonRowBase && FDBAct)
    if (const TPensionComparison* line = FDBAct->Comparisons().ByID(aItemID - kRetireAgeComparisonRowBase))
      return line->Title();
  return {};
}

Variant TDBOptionDisplayGridData::GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const {
  if (aRecord < 0 || aRecord >= static_cast<griddata::RecordHandle>(FIndexes.size())) return {};
  const TCategoryItem& row = FIndexes[static_cast<std::size_t>(aRecord)];
  if (aItem == 0) return row.CategoryIdx;
  if (aItem == 1) {
    std::string header = RowHeader(row.ItemID);
    return header.empty() ? "Unknown row header: " + std::to_string(aRecord) : header;
  }
  const auto column = static_cast<int>(aItem - 2);
  if (column < 0 || column >= FData.Count()) return "Column information not found";
  return FData.Items(column).GetDisplayValueByIdx(row.ItemID);
}

}  // namespace kivu
