#include "gap_core/input/plan_page_rules.h"

#include <algorithm>

#include "gap_core/input/person_page_rules.h"
#include "pension/federal/fed_dur_rec.h"
#include "plans/plan_utilities.h"
#include "shared/date_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr int kMinEmploymentAge = 15;
constexpr int kMaxEmploymentAge = 90;
constexpr int kMonthsBetweenDefaultBreaks = 12;

bool IsFederalPlanID(int aPlanID) {
  return aPlanID == kCSRSPlanID || aPlanID == kFERSPlanID || aPlanID == kCSRSOffsetPlanID;
}

TAddYOSEditor AddYOSEditor(bool aShow, const TPlanAddYOSRule& aRule, const char* aDefaultCaption) {
  TAddYOSEditor e;
  e.Visible = aShow && aRule.Active;
  e.Caption = aRule.Caption.empty() ? aDefaultCaption : aRule.Caption;
  e.DisplayFormat = AddYOSDisplayFormat(aRule.Decimals);
  e.Max = aRule.Max;
  return e;
}

void ApplyDBControls(const TPlanPageInput& aIn, int aMethod, TPlanPageLayout& r) {
  const bool fed = aIn.FederalPlan;
  r.CustomPlanName = aIn.CustomPlan;
  r.DBYOSMethod = !fed && aIn.AllowDateYOSMethod;
  r.DB_DOE = aMethod == 0;
  r.DBYOSDate = r.DBYOSThroughDate = aMethod == 1;
  r.BreaksInSvc = true;
  r.BreaksColumn = TBISColumn::DBRight;

  r.CustomCOLA = !fed && aIn.COLAAllowsOverride;
  if (r.CustomCOLA) {
    const bool o = aIn.COLAOverrideChecked;
    const int m = aIn.COLAMethod.value_or(0);
    r.COLANote = r.COLAMethod = o;
    r.COLAFreq = o && m != 3;
    r.COLAPercentOfInflation = r.COLAMax = o && m == 0;
    r.COLAFixedRate = o && (m == 1 || m == 2);
  }
  r.AddFunds = !fed && aIn.AllowAddFunds;
  r.AddCreditingYOS = AddYOSEditor(!fed, aIn.Crediting, "Additional Crediting YOS");
  r.AddQualifyingYOS = AddYOSEditor(!fed, aIn.Qualifying, "Additional Qualifying YOS");
  r.FedPrompts = fed;
  r.CSRSOffsetValue = fed && aIn.ShownPlanID == kCSRSOffsetPlanID;
  r.SpousesDOB = aIn.ClientPage && !aIn.ProjectionHasSpouse;

  const int divorce = aIn.DivorceMethod.value_or(0);
  r.DivorceDollar = divorce == 2;
  r.DivorcePercent = divorce == 1 || divorce == 3;
  r.DivorcePercentYOS = divorce == 3;
  r.Federal = r.FedRetireOptions = fed;
}

void ApplyDCControls(const TPlanPageInput& aIn, int aMethod, TPlanPageLayout& r) {
  r.CustomPlanName = aIn.CustomPlan;
  if (!aIn.RequiresDOEData) return;
  r.DCYOSMethod = true;
  r.DC_DOE = aMethod == 0;
  r.DCYOSDate = r.DCYOSThroughDate = aMethod == 1;
  r.BreaksInSvc = true;
  r.BreaksColumn = TBISColumn::DCLeft;
}

std::optional<TDateTime> RowStart(const std::vector<TBISRow>& aRows, int aRow, TDateTime aDOE) {
  if (aRow == 0) return aDOE > 0 ? std::optional<TDateTime>(aDOE) : std::nullopt;
  return aRows[static_cast<size_t>(aRow)].Start;
}

std::optional<TDateTime> RowEnd(const std::vector<TBISRow>& aRows, int aRow, TDateTime aRetireDate) {
  if (aRow + 1 == static_cast<int>(aRows.size()))
    return aRetireDate > 0 ? std::optional<TDateTime>(aRetireDate) : std::nullopt;
  return aRows[static_cast<size_t>(aRow)].End;
}

TFedDurRec ScaledService(TDateTime aStart, TDateTime aEnd, double aPercent) {
  TFedDurRec service = TFedDurRec::ServiceBetween(aEnd, aStart);
  if (aPercent < 100) service = service * (aPercent / 100);
  return service;
}

std::string Day(TDateTime aDate) { return DateToStr(aDate); }

}  // namespace

int EffectiveYOSMethod(const TPlanPageInput& aIn) {
  if (!aIn.YOSMethodList || aIn.FederalPlan || !aIn.HasAccount || !aIn.AllowDateYOSMethod) return 0;
  return *aIn.YOSMethodList;
}

TPlanPageLayout PlanPageLayout(const TPlanPageInput& aIn) {
  TPlanPageLayout r;
  const int t = aIn.HasAccount ? aIn.PlanType : kPlanTypeNone;
  const int method = EffectiveYOSMethod(aIn);
  if (t != kPlanTypeNone && !aIn.PlanWarning.empty()) {
    r.PlanWarning = true;
    r.PlanWarningText = aIn.PlanWarning;
  }
  r.DBEditors = t == kPlanTypeDB;
  r.DCEditors = t == kPlanTypeDC;
  r.DOECaption = aIn.FederalPlan ? "Service Computation Date" : "Date Entered Plan";
  if (method == 0 && aIn.HasAccount) r.DOEWarningText = aIn.DOEWarning;
  r.DOEWarning = !r.DOEWarningText.empty() && method == 0;
  if (t == kPlanTypeDB) ApplyDBControls(aIn, method, r);
  else if (t == kPlanTypeDC) ApplyDCControls(aIn, method, r);
  return r;
}

std::string AddYOSDisplayFormat(int aDecimals) {
  if (aDecimals < 1) return ",0";
  return ",0." + std::string(static_cast<size_t>(aDecimals), '0');
}

TBISCaptions BISCaptions(int aPlanType) {
  switch (aPlanType) {
    case kPlanTypeDB:
      return {"No Breaks in Service", "Breaks in Service within the Same Retirement Plan"};
    case kPlanTypeDC:
      return {"No Breaks in Service", "Breaks in Service"};
    default:
      return {"--none--", "--none--"};
  }
}

TDateRange DOERange(TDateTime aDOB, TDateTime aRetireDate) {
  return {GetMinDateFromDOB(aDOB), GetMaxDateFromDOB(aDOB, aRetireDate)};
}

TDOEValidation ValidateDOE(const std::string& aCaption, const std::optional<TDateTime>& aDate, bool aBlank,
                           const TDateRange& aRange, TDateTime aPreviousValue) {
  TDOEValidation v;
  if (aBlank) return v;
  if (!aDate) {
    v.Message = Format("The %s is an invalid date. The date has been reset.", {aCaption});
    v.Replacement = aPreviousValue;
  } else if (*aDate < aRange.Min) {
    v.Message = Format("The %s (%s) occurs before the minimum age of %d. The date has been reset to minimum date (%s).",
                       {aCaption, Day(*aDate), kMinEmploymentAge, Day(aRange.Min)});
    v.Replacement = aRange.Min;
  } else if (*aDate > aRange.Max) {
    v.Message = Format("The %s (%s) occurs after the maximum age (%d), or is more than one year from today. The date "
                       "has been reset to maximum date (%s).",
                       {aCaption, Day(*aDate), kMaxEmploymentAge, Day(aRange.Max)});
    v.Replacement = aRange.Max;
  }
  v.Error = !v.Message.empty();
  return v;
}

TDateRange SpouseDOBRange() { return {PersonDOBMin(), PersonDOBMax()}; }

std::string BISRowServiceText(const std::vector<TBISRow>& aRows, int aRow, TDateTime aDOE, TDateTime aRetireDate) {
  if (aRow < 0 || aRow >= static_cast<int>(aRows.size())) return "N/A";
  const std::optional<TDateTime> start = RowStart(aRows, aRow, aDOE);
  const std::optional<TDateTime> end = RowEnd(aRows, aRow, aRetireDate);
  const std::optional<double> percent = aRows[static_cast<size_t>(aRow)].Percent;
  if (!start || !end || !percent || *percent < 0 || *start > *end) return "N/A";
  return ScaledService(*start, *end, *percent).Text();
}

std::string BISTotalServiceText(const std::vector<TBISRow>& aRows, TDateTime aDOE, TDateTime aRetireDate) {
  TFedDurRec total;
  for (int i = 0; i < static_cast<int>(aRows.size()); ++i) {
    const std::optional<TDateTime> rowStart = i == 0 ? std::optional<TDateTime>(aDOE) : aRows[size_t(i)].Start;
    const std::optional<TDateTime> end = RowEnd(aRows, i, aRetireDate);
    const std::optional<double> percent = aRows[size_t(i)].Percent;
    if (!rowStart || !end || !percent || *percent < 0) continue;
    const TDateTime start = std::max(*rowStart, aDOE);
    if (*end <= aDOE || *end < start) continue;
    total = total + ScaledService(start, *end, *percent);
  }
  return total.Text();
}

bool BISStartCellError(const std::vector<TBISRow>& aRows, int aRow, TDateTime aDOE, TDateTime aRetireDate) {
  if (aRow < 1 || aRow >= static_cast<int>(aRows.size())) return false;
  const TDateTime start = aRows[size_t(aRow)].Start.value_or(0);
  const TDateTime prevEnd = aRows[size_t(aRow - 1)].End.value_or(0);
  const TDateTime end = RowEnd(aRows, aRow, aRetireDate).value_or(0);
  return aDOE >= start || start <= prevEnd || start >= end;
}

bool BISEndCellError(const std::vector<TBISRow>& aRows, int aRow, TDateTime aFirstStart, TDateTime aRetireDate) {
  if (aRow < 0 || aRow + 1 >= static_cast<int>(aRows.size())) return false;
  const TDateTime start = aRow == 0 ? aFirstStart : aRows[size_t(aRow)].Start.value_or(0);
  const TDateTime end = aRows[size_t(aRow)].End.value_or(0);
  return start >= end || end > aRetireDate;
}

int BISGridRowsShown(int aRowCount) { return std::clamp(aRowCount, 3, 10); }

std::optional<TBISDates> BISInsertedRowDates(const std::vector<TBISRow>& aRows, int aRow) {
  const int count = static_cast<int>(aRows.size());
  if (count < 2 || aRow < 0 || aRow >= count) return std::nullopt;
  const TBISRow& own = aRows[size_t(aRow)];
  TBISDates d;
  if (aRow > 0) {
    d.Start = IncMonth(aRows[size_t(aRow - 1)].End.value_or(0), kMonthsBetweenDefaultBreaks);
    d.End = aRow + 1 < count ? IncMonth(aRows[size_t(aRow + 1)].Start.value_or(0), -kMonthsBetweenDefaultBreaks)
                             : IncMonth(d.Start, kMonthsBetweenDefaultBreaks);
  } else if (count > 2) {
    d.Start = IncMonth(aRows[1].End.value_or(0), -kMonthsBetweenDefaultBreaks);
    d.End = IncMonth(d.Start, kMonthsBetweenDefaultBreaks);
  } else {
    d.Start = IncMonth(own.End.value_or(0), -kMonthsBetweenDefaultBreaks);
    d.End = IncMonth(d.Start, kMonthsBetweenDefaultBreaks);
  }
  return d;
}

std::vector<TPlanPageCheck> PlanPageChecks(const TPlanCheckInput& aIn) {
  std::vector<TPlanPageCheck> out;
  auto add = [&out](TPlanCheckTarget aTarget, TBadDataType aType, std::string aText) {
    out.push_back({aTarget, aType, std::move(aText)});
  };
  using T = TPlanCheckTarget;
  if (aIn.PlanType == kPlanTypeDB) {
    if (aIn.SpousesDOBVisible && aIn.SpousesDOB) {
      const TDateRange r = SpouseDOBRange();
      if (*aIn.SpousesDOB < r.Min || *aIn.SpousesDOB > r.Max)
        add(T::SpousesDOB, bdtError,
            Format("The spouse's date of birth is out of range (%s to %s)", {Day(r.Min), Day(r.Max)}));
    }
    if (aIn.DOEVisible && !aIn.DOE)
      add(T::DB_DOE, bdtError, Format("The client's %s has not ben entered.", {aIn.DOECaption}));
    if (IsFederalPlanID(aIn.PlanID) && aIn.FederalVisible) {
      if (aIn.DOEVisible && aIn.DOE) {
        if (*aIn.DOE <= aIn.DOB)
          add(T::DB_DOE, bdtError, "Service Computation Date (SCD) must be after the Date of Birth (DOB).");
        if (aIn.PlanID == kCSRSPlanID && *aIn.DOE >= EncodeDate(1984, 1, 1))
          add(T::DB_DOE, bdtWarning, "SCD for CSRS is after 12/31/1983. Date should normally be prior to January 1, 1984.");
      }
      if (aIn.FERSTransferVisible && aIn.Transferred) {
        const TDateTime scd = aIn.DOE.value_or(0);
        if (!aIn.FERSTransferDate) {
          add(T::FERSTransfer, bdtError, "No date entered for the FERS Transfer Date.");
        } else if (*aIn.FERSTransferDate < scd || *aIn.FERSTransferDate > aIn.Today) {
          add(T::FERSTransfer, bdtError,
              Format("The FERS Transfer date must be between date entering the plan (%s) and today. ", {Day(scd)}));
        } else if (!GetFERTransferDateValid(*aIn.FERSTransferDate)) {
          add(T::FERSTransfer, bdtWarning,
              Format("FERS Transfer Date is not in the required time periods (%s to %s, or %s to %s) for normal "
                     "transfer. Transfer must have occurred from a break in service.",
                     {Day(EncodeDate(1987, 7, 1)), Day(EncodeDate(1988, 6, 30)), Day(EncodeDate(1998, 7, 1)),
                      Day(EncodeDate(1998, 12, 31))}));
        }
      }
      if (!aIn.RetireNotAllowedText.empty()) add(T::None, bdtError, aIn.RetireNotAllowedText);
    } else if (!IsFederalPlanID(aIn.PlanID) && aIn.DOE && aIn.DOEVisible && aIn.DOB > *aIn.DOE) {
      add(T::DB_DOE, bdtError, "Date of Employment (DOE) must be after the Date of Birth (DOB).");
    }
  } else if (aIn.PlanType == kPlanTypeDC && aIn.DC_DOEVisible && !aIn.DC_DOE) {
    add(T::DC_DOE, bdtError, Format("The client's %s has not ben entered.", {aIn.DC_DOECaption}));
  }

  const int rows = static_cast<int>(aIn.BISRows.size());
  bool negative = false;
  for (const TBISRow& row : aIn.BISRows) negative = negative || (row.Percent && *row.Percent < 0);
  if (aIn.BreaksChosen && (rows > 1 || negative)) {
    std::string lines;
    for (int i = 0; i < rows; ++i) {
      const TBISRow& row = aIn.BISRows[size_t(i)];
      const bool first = i == 0;
      const bool last = i + 1 == rows;
      const TDateTime start =
          first ? (aIn.YOSMethod == 1 ? aIn.YOSDate + 1 : aIn.DOE.value_or(0)) : row.Start.value_or(0);
      const char* startName = first ? (aIn.YOSMethod == 1 ? "YOS Completed Date" : "Entered Plan Date") : "Start Date";
      const TDateTime end = last ? aIn.RetireDate : row.End.value_or(0);
      const char* endName = last ? "Retirement Date" : "End Date";
      auto line = [&lines](const std::string& aText) {
        if (!lines.empty()) lines += "\n";
        lines += aText;
      };
      if (rows > 1 && start >= end) {
        if (first)
          line(Format("Row #%d: The End Date (%s) must be greater than the %s (%s).",
                      {i + 1, Day(end), startName, Day(start)}));
        else
          line(Format("Row #%d: The Start Date (%s) must be less than the %s (%s).",
                      {i + 1, Day(start), endName, Day(end)}));
      }
      if (row.Percent && *row.Percent < 0)
        line(Format("Row #%d: The Percent (%s) must not be negative.", {i + 1, FormatFloat(",0.0000%", *row.Percent)}));
      if (rows > 1 && !first) {
        const TDateTime prevEnd = aIn.BISRows[size_t(i - 1)].End.value_or(0);
        if (prevEnd >= start)
          line(Format("Row #%d: The Start Date (%s) must be greater than the previous row's End Date (%s).",
                      {i + 1, Day(start), Day(prevEnd)}));
      }
    }
    if (!lines.empty())
      add(T::BISGrid, bdtError, "The Breaks in Service grid has the following error(s): \n" + lines);
  }
  return out;
}

}  // namespace kivu
