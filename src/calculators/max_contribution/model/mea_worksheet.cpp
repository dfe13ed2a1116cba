#include "calculators/max_contribution/model/mea_worksheet.h"

#include <algorithm>
#include <cmath>

#include "calculators/max_contribution/model/mea_input.h"
#include "calculators/max_contribution/model/mea_plan_rules.h"
#include "calculators/max_contribution/model/mea_texts.h"
#include "model/contrib/annual_contrib_info.h"
#include "model/contrib/contrib_limit_tables.h"
#include "paycheck/mea_dollar_limits.h"
#include "shared/amount_texts.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr double kFifteenYearYearly = 3000;
constexpr double kFifteenYearLifetime = 15000;
constexpr double kFifteenYearPerYOS = 5000;
constexpr double kCatchUpAge = 50;
const char* const kNA = "N/A";

}  // namespace

int MEALimitsYear(int aYear) { return std::min<int>(aYear, LimitTableYear); }

double Get415cLimit(int aYear) {
  if (aYear > LimitTableYear) aYear = LimitTableYear;
  if (aYear >= FirstLimitTableYear) return LimitForYear(DCAnnualAdditionsLimits, aYear).ToDouble();
  switch (aYear) {
    case 2004: return 41000;
    case 2005: return 42000;
    case 2006: return 44000;
    case 2007: return 45000;
    default: return 40000;
  }
}

double GetMEADoubleUpLimit(int aYear) {
  switch (aYear) {
    case 2003: return 24000;
    case 2004: return 26000;
    case 2005: return 28000;
    case 2006: return 30000;
    case 2007: return 31000;
    default: break;
  }
  const int year = aYear >= FirstLimitTableYear && aYear <= LimitTableYear ? aYear : LimitTableYear;
  return 2 * LimitForYear(ElectiveDeferralLimits, year).ToDouble();
}

double GetMEADoubleUpBase(int aYear) { return GetMEADoubleUpLimit(aYear) / 2; }

std::string TMEAWorksheet::LimitsNote() const {
  if (FLimitsYear == FMEAYear) return "";
  return Format("The limits for %d are not yet published; the limits of %d are used.", {FMEAYear, FLimitsYear});
}

double TMEAWorksheet::MandatoryContrib(TMEAInputClass& aInput) const {
  const TMEAPlanRules& rules = aInput.PlanRules();
  if (!rules.HasPlan() || !rules.MandatoryEEContrib()) return 0;
  TMEAContribArgs args;
  args.YOS = aInput.EndOfYearYOS();
  args.ContribAge = aInput.CurrAge();
  args.ContribDate = FEndDate;
  args.EmploymentAge = aInput.EmploymentAge();
  args.DOE = aInput.DOE();
  args.PayPerYear = aInput.PayPerYear();
  args.Salary = MoneyRoundCurrency(aInput.AnnualGrossComp() + aInput.BenePkgValue());
  return rules.PreTaxDollarContrib(args).ToDouble();
}

double TMEAWorksheet::PlanERContrib(TMEAInputClass& aInput) const {
  const TMEAPlanRules& rules = aInput.PlanRules();
  if (!rules.HasPlan()) return 0;
  TMEAContribArgs args;
  args.YOS = aInput.EndOfYearYOS();
  args.ContribAge = aInput.DOE() > 0 ? CalculateAge(aInput.DOE(), FEndDate) : 0;
  args.ContribDate = FEndDate;
  args.EmploymentAge = aInput.EmploymentAge();
  args.DOE = aInput.DOE();
  args.PayPerYear = aInput.PayPerYear();
  args.Salary = aInput.AnnualGrossComp();
  const Currency ee = rules.PreTaxDollarContrib(args);
  const double limit = TAnnualSalaryLimit::GetSalaryLimitForYear(FLimitsYear, 1).ToDouble();
  return rules.Plan403bERContrib(Date(), aInput.CurrAge(), aInput.EndOfYearYOS(), limit, aInput.AnnualGrossComp(),
                                 ee);
}

double TMEAWorksheet::CatchUpFor(TMEAInputClass& aInput, bool aApplies) const {
  if (!aApplies || aInput.CurrAge() < kCatchUpAge) return 0;
  // Participants aged 60 to 63 at the end of the year have the higher catch-up from 2025.
  const int eoyAge = static_cast<int>(std::floor(aInput.CurrAge() + 1e-9));
  const double higher = GetMEAAge60To63CatchUpLimit(FLimitsYear).ToDouble();
  if (IsAge60To63CatchUpAge(eoyAge) && higher > FCatchupAmount) return higher;
  return FCatchupAmount;
}

void TMEAWorksheet::Calculate(TMEAInputClass& aInput) {
  FMEAYear = aInput.MEAYear();
  FLimitsYear = MEALimitsYear(FMEAYear);
  FEndDate = EncodeDate(FMEAYear, 12, 31);
  FBasicLimit = GetMEABasicLimit(FLimitsYear).ToDouble();
  FCatchupAmount = GetMEACatchUpLimit(FLimitsYear).ToDouble();
  FOverviewLeftColumn.Clear();
  FOverviewRightColumn.Clear();
  FCalcsLeftColumn.Clear();
  FCalcsRightColumn.Clear();
  for (TMEAPrintItems* list : {&FOverviewLeftColumn, &FOverviewRightColumn, &FCalcsLeftColumn, &FCalcsRightColumn})
    list->FGroupID = 0;
  const TMEACalcType type = aInput.CalcType();
  if (Includes403b(type)) Prepare403bPrint(aInput, FOverviewLeftColumn, FCalcsLeftColumn);
  if (Includes457(type)) {
    if (type == mctBoth) Prepare457Print(aInput, FOverviewRightColumn, FCalcsRightColumn);
    else Prepare457Print(aInput, FOverviewLeftColumn, FCalcsLeftColumn);
  }
}

void TMEAWorksheet::Prepare403bPrint(TMEAInputClass& aInput, TMEAPrintItems& aOverview, TMEAPrintItems& aCalcs) {
  F403b_402gLimit = F403b_IncludableComp = F403b_415cLimit = F403b_MAC = 0;
  aCalcs.AddHeader("403(b) Account");
  if (!LimitsNote().empty()) aCalcs.AddSubHeader(LimitsNote());

  // 402(g)(7): the 15-year catch-up of a qualified employer whose plan allows it.
  aCalcs.FGroupID = 1;
  aCalcs.AddSubHeader("402(g)(7) Limitation on Voluntary Contributions");
  const double yos = aInput.EndOfYearYOS();
  const bool eligible = yos >= 15 && aInput.EmployerNonProfit() && aInput.Allows15YearCatchup();
  auto shown = [&](double aValue) { return eligible ? MEAMoneyText(aValue) : std::string(kNA); };
  aCalcs.Add("Years of Service with the current employer through 12/31 of this year. (If less than 15 or the "
             "employer is not a non-profit employer, skip to line 8)",
             TrimmedValue(yos, 4));
  const double line2 = aInput.Excess402gContrib().ToDouble();
  aCalcs.Add("Historic elective contributions in excess of the general limit", shown(line2));
  const double line3 = yos * kFifteenYearPerYOS;
  aCalcs.Add("Multiply Line 1 by $5,000", shown(line3));
  const double line4 = aInput.TtlEEPriorOp403b().ToDouble() + aInput.TtlEEPrior401k().ToDouble();
  aCalcs.Add("Employee prior elective contributions", shown(line4));
  const double line5 = std::max(line3 - line4, 0.0);
  aCalcs.Add("Line 3 minus Line 4", shown(line5));
  const double line6 = std::max(kFifteenYearLifetime - line2, 0.0);
  aCalcs.Add("$15,000 minus Line 2", shown(line6));
  const double line7 = std::min({line5, line6, kFifteenYearYearly});
  aCalcs.Add("The lesser of Line 5, Line 6 and $3,000", shown(line7));
  const double line8 = FBasicLimit;
  aCalcs.Add("Basic Dollar Limitation", MEAMoneyText(line8));
  const double line9 = eligible ? line7 : 0;
  aCalcs.Add("If the client has over 15 YOS (Line 1) at the end of this year enter Line 7, otherwise enter $0",
             MEAMoneyText(line9));
  const double line10 = line8 + line9;
  aCalcs.Add("Add Line 8 and Line 9", MEAMoneyText(line10));
  F403b_402gLimit = line10;
  aCalcs.Add("402(g)(7) Limitation: Line 10", MEAMoneyText(F403b_402gLimit))->FBoldValue = true;

  aCalcs.FGroupID = 2;
  aCalcs.AddSubHeader("Includable Compensation");
  const double comp = aInput.AnnualGrossComp().ToDouble();
  aCalcs.Add("Annual compensation", MEAMoneyText(comp));
  const double mandatory = MandatoryContrib(aInput);
  aCalcs.Add("Mandatory Retirement System Contributions", MEAMoneyText(mandatory));
  aCalcs.Add("Line 1 minus Line 2", MEAMoneyText(comp - mandatory));
  F403b_IncludableComp = comp - mandatory;
  aCalcs.Add("Includable Compensation:  Line 3", MEAMoneyText(F403b_IncludableComp))->FBoldValue = true;

  aCalcs.FGroupID = 3;
  aCalcs.AddSubHeader("Section 415(c) Limitation");
  const double limit415 = Get415cLimit(FMEAYear);
  const double c1 = std::min(F403b_IncludableComp, limit415);
  aCalcs.Add(Format("Includable Compensation (up to %.0m for 403(b))", {limit415}), MEAMoneyText(c1));
  const double c2 = aInput.ERThisYear403b().ToDouble() + PlanERContrib(aInput);
  aCalcs.Add("Employer Contributions to 403(b) Retirement Plans", MEAMoneyText(c2));
  const double c3 = aInput.EmployerContribsExcessFring() ? aInput.ExcessFringeToTSA().ToDouble() : 0;
  aCalcs.Add("Employer Fringe TSA", MEAMoneyText(c3));
  const double c4 = aInput.OwnerDCContrib().ToDouble();
  aCalcs.Add("Enter Contribution Made by 5% Control Owner to a Defined Contribution Plan", MEAMoneyText(c4));
  const double c5 = c1 - c2 - c3 - c4;
  aCalcs.Add("Line 1 Minus the Sum of Line 2, 3 and 4", MEAMoneyText(c5));
  F403b_415cLimit = c5;
  aCalcs.Add("Remaining 415(c) Limitation: Line 5", MEAMoneyText(F403b_415cLimit))->FBoldValue = true;

  aCalcs.FGroupID = 4;
  aCalcs.AddSubHeader("403(b) Maximum Allowable Contribution (MAC)");
  aCalcs.Add("402(g)(7) Limitation", MEAMoneyText(F403b_402gLimit));
  aCalcs.Add("415(c) Limitation", MEAMoneyText(F403b_415cLimit));
  const double m3 = std::min(F403b_402gLimit, F403b_415cLimit);
  aCalcs.Add("The lesser of Line 1 and Line 2", MEAMoneyText(m3));
  const TMatureSaverAppliedTo saver = aInput.MatureSaverAppliedTo();
  const double m4 = CatchUpFor(aInput, saver == msat403b || saver == msatBoth);
  std::string catchUpCaption = Format(
      "Catch up opportunity of mature savers: Enter %.0m if the client is 50 years by the end of this year",
      {FCatchupAmount});
  const double higher = GetMEAAge60To63CatchUpLimit(FLimitsYear).ToDouble();
  if (higher > FCatchupAmount) catchUpCaption += Format(" (%.0m at ages 60 to 63)", {higher});
  aCalcs.Add(catchUpCaption, MEAMoneyText(m4));
  const double m5 = m3 + m4;
  aCalcs.Add("403(b) MAC: Line 3 plus Line 4", MEAMoneyText(m5));
  const double m6 = aInput.EEThisYear401k().ToDouble();
  aCalcs.Add("Voluntary employee contributions to 401(k) plans", MEAMoneyText(m6));
  const double m7 = aInput.EEThisYearOther().ToDouble();
  aCalcs.Add("Voluntary employee contributions to the 401 qualified plans", MEAMoneyText(m7));
  aCalcs.Add("Line 6 plus Line 7", MEAMoneyText(m6 + m7));
  const double m9 = m5 - (m6 + m7);
  aCalcs.Add("Line 5 minus Line 8", MEAMoneyText(m9));
  F403b_MAC = m9;
  aCalcs.Add("Remaining 403(b) Maximum Allowable Contribution: Line 9", MEAMoneyText(F403b_MAC))->FBoldValue = true;

  F403b_EEThisYearContrib = aInput.EEThisYear403b().ToDouble();
  F403b_EENetAllowable = std::max(F403b_MAC - F403b_EEThisYearContrib, 0.0);

  aOverview.AddSubHeader("403(b) Calculation Overview");
  aOverview.Add("Basic Dollar Limitation", MEAMoneyText(FBasicLimit));
  aOverview.Add("Over Age 50 Catch Up Amount", MEAMoneyText(FCatchupAmount));
  aOverview.Add("15-Year Catch-Up (402(g)(7) Limitation", MEAMoneyText(F403b_402gLimit));
  TMEAPrintItem* mac = aOverview.Add("Maximum Allowable Contribution", MEAMoneyText(F403b_MAC));
  mac->FBoldValue = mac->FUnderline = true;
  aOverview.Add("Minus Employee Account Contributions", MEAMoneyText(F403b_EEThisYearContrib));
  aOverview.Add("Net Allowable Increase in Contributions", MEAMoneyText(F403b_EENetAllowable))->FCustomBottomOffset =
      0.2f;
  aOverview.Add("New Elective Annual 403(b) Contribution", "")->FShading = true;
}

void TMEAWorksheet::Prepare457Print(TMEAInputClass& aInput, TMEAPrintItems& aOverview, TMEAPrintItems& aCalcs) {
  F457_IncludableComp = F457_MAC = 0;
  aCalcs.AddHeader("457(b) Account");
  if (!LimitsNote().empty()) aCalcs.AddSubHeader(LimitsNote());

  aCalcs.FGroupID = 1;
  aCalcs.AddSubHeader("Includable Compensation");
  const double comp = aInput.AnnualGrossComp().ToDouble();
  aCalcs.Add("Annual Compensation", MEAMoneyText(comp));
  const double deductions = MandatoryContrib(aInput) + aInput.PreTaxDollarsToBuyYOS().ToDouble();
  aCalcs.Add("Deductions to Annual Compensation: Mandatory Retirement System Contributions", MEAMoneyText(deductions));
  const double line3 = std::max(comp - deductions, 0.0);
  aCalcs.Add("Line 1 minus Line 2", MEAMoneyText(line3));
  F457_IncludableComp = line3;
  aCalcs.Add("Includable Compensation: Line 3", MEAMoneyText(F457_IncludableComp))->FBoldValue = true;

  aCalcs.FGroupID = 2;
  aCalcs.AddSubHeader("457(b) Maximum Allowable Contribution (MAC)");
  F457_DoubleUpLimit = GetMEA457Limit(FLimitsYear).ToDouble();
  const double limit = F457_DoubleUpLimit;
  const double l1 = std::min(F457_IncludableComp, limit);
  aCalcs.Add(Format("Includable compensation up to %.0m", {limit}), MEAMoneyText(l1));
  const bool doubleUp = aInput.Within3YearsOfNormalRetire() && aInput.EEDoubleUpParticipation();
  const double l2 = doubleUp ? std::min(aInput.Unused457Contribs().ToDouble(), limit) : 0;
  aCalcs.Add(Format("3 Year Catch Up: If within 3 years of normal retirement age, enter %.0m (the annual limit, not "
                    "to exceed the annual limit plus historic unused 457 contribution)",
                    {limit}),
             doubleUp ? MEAMoneyText(l2) : std::string(kNA));
  const bool hasCatchUp = aInput.Four57HasCatchUp();
  double l3 = 0;
  if (hasCatchUp) {
    const TMatureSaverAppliedTo saver = aInput.MatureSaverAppliedTo();
    l3 = CatchUpFor(aInput, saver == msat457 || saver == msatBoth);
    std::string caption = Format(
        "If not participating in the double-up option: catch up opportunity for age 50 and over: Enter %.0m if the "
        "client is age 50 by the end of the calculation year",
        {FCatchupAmount});
    const double higher = GetMEAAge60To63CatchUpLimit(FLimitsYear).ToDouble();
    if (higher > FCatchupAmount) caption += Format(" (%.0m at ages 60 to 63)", {higher});
    aCalcs.Add(caption, MEAMoneyText(l3));
  }
  // The double-up and the catch-up are never added together: the greater applies.
  const double macLine = std::min(F457_IncludableComp, l1 + std::max(l2, l3));
  const TMEAPrintItem* n = aCalcs.Add(hasCatchUp ? "457(b) MAC: Line 1 plus the greater of line 2 and 3 (not to "
                                                   "exceed includable comp)"
                                                 : "457(b) MAC: Line 1 plus line 2 (not to exceed includable comp)",
                                      MEAMoneyText(macLine));
  const int number = n->FNumber;
  const double er = aInput.ERThisYear457().ToDouble();
  aCalcs.Add("Employer contributions to the 457 plan", MEAMoneyText(er));
  aCalcs.Add(Format("Line %d minus Line %d", {number, number + 1}), MEAMoneyText(macLine - er));
  F457_MAC = macLine - er;
  aCalcs.Add("Remaining 457(b) Maximum Allowable Contribution", MEAMoneyText(F457_MAC))->FBoldValue = true;

  F457_EEThisYearContrib = aInput.EEThisYear457().ToDouble();
  F457_EENetAllowable = std::max(F457_MAC - F457_EEThisYearContrib, 0.0);

  aOverview.AddSubHeader("457 Calculation Overview");
  aOverview.Add("Basic Dollar Limitation", MEAMoneyText(FBasicLimit));
  aOverview.Add("Over Age 50 Catch Up Amount", MEAMoneyText(FCatchupAmount));
  aOverview.Add("Double Up Option Limit", MEAMoneyText(F457_DoubleUpLimit));
  TMEAPrintItem* mac = aOverview.Add("Maximum Allowable Contribution", MEAMoneyText(F457_MAC));
  mac->FBoldValue = mac->FUnderline = true;
  aOverview.Add("Minus Employee Account Contributions", MEAMoneyText(F457_EEThisYearContrib));
  aOverview.Add("Net Allowable Increase in Contributions", MEAMoneyText(F457_EENetAllowable))->FCustomBottomOffset =
      0.2f;
  aOverview.Add("New Elective Annual 457 Contribution", "")->FShading = true;
}

}  // namespace kivu
