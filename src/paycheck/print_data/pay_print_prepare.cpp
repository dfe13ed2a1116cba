// The preparation of the paycheck reports: the column layout, the
// disclaimers, the input summary of the current paycheck, the comparison
// table of the illustrated paychecks with its footnote, and the record
// counts of every pipeline.
#include <tuple>

#include "model/model_enums.h"
#include "paycheck/paycheck.h"
#include "plans/employer/employer.h"
#include "plans/employer/employer_local_taxes.h"
#include "plans/plan/dc_er_contrib.h"
#include "plans/plan/pension_plan.h"
#include "paycheck/print_data/pay_print_dm.h"
#include "shared/amount_texts.h"
#include "paycheck/paycheck_descriptions.h"
#include "paycheck/state_table_note.h"
#include "shared/diag_logger.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr std::uint32_t kLightRed = 0x9090FF;     // blue, green, red
constexpr std::uint32_t kLightYellow = 0x64F6F6;

std::string Money(Currency aValue) { return PaycheckReportMoney(aValue); }
const char* YesNo(bool aValue) { return aValue ? "Yes" : "No"; }

using TValueFunc = std::function<std::string(TPaycheck& aCurrent, TPaycheck& aColumn, int aIndex)>;
using TBoldFunc = std::function<bool(TPaycheck& aColumn)>;

bool FundUsesEmployeeClasses(const TERRetSysContrib& aFund) {
  return aFund.IsCustomPlan() && aFund.DCPlan() &&
         aFund.DCPlan()->ERContrib().ProfitSharing().Method() == epsmEmployeeClass;
}

}  // namespace

std::pair<TPaycheckIllustrationType, TPaycheckIllustrationType> PrintedPaycheckOrder(
    bool aQuickMaxOnRight, TPaycheckIllustrationType aSecond, TPaycheckIllustrationType aThird) {
  if (aQuickMaxOnRight && aSecond == pitMaximum) return {aThird, pitMaximum};
  return {aSecond, aThird};
}

void TdmPayPrint::SetColumnLayout(TPaycheckIllustrationType aSecond, TPaycheckIllustrationType aThird) {
  std::tie(F2ndScenario, F3rdScenario) = PrintedPaycheckOrder(Setup().ShowQuickGapOnRightInreport(), aSecond, aThird);
  if (Setup().ShowQuickGapOnRightInreport()) {
    FClm2Scenario = pitProposed1;
    FClm3Scenario = pitProposed2;
    FClm4Scenario = pitMaximum;
  } else {
    FClm2Scenario = pitMaximum;
    FClm3Scenario = pitProposed1;
    FClm4Scenario = pitProposed2;
  }
}

void TdmPayPrint::ComposeDisclaimers(const TEmployer* aEmployer) {
  std::string quickMax =
      "Values in parentheses represent negative values.  \"Quick Max\" is an estimate of the maximum allowable "
      "contribution per-paycheck to a retirement plan on an annual basis and does not take in to consideration "
      "year-to-date contributories";
  const bool has403b = aEmployer && aEmployer->Has403b();
  const bool has457 = aEmployer && aEmployer->Has457();
  if (has403b || has457) {
    quickMax += ", nor catch-up provisions that may be available in certain retirement plan products (specifically ";
    if (has403b) quickMax += "the 402(g)(7) catch-up available in 403(b) plans";
    if (has403b && has457) quickMax += " or ";
    if (has457) quickMax += "the double-up option available in 457 plans";
    quickMax += ")";
  }
  const std::string illustrative =
      " For illustrative purposes only. No representation or warranty as to the accuracy of the figures provided in "
      "this report has been made.  None of the information in this document should be considered tax or legal "
      "advice. Consult your tax or legal advisor for information concerning your individual situation before "
      "investing.";
  FPaycheckDisclaimer = quickMax + illustrative;
  // The return applies the saver's-credit limits of its own tax year, and
  // the sentence says so.
  FPaycheck1040Disclaimer = quickMax + " Credit for Qualified Retirement Savings Contributions is calculated using the " +
                            "limits from " + IntToStr(FFederal.TaxYear()) + "." + illustrative;
}

void TdmPayPrint::PreparePrint(TClientSpouse aActivePerson, TPaycheckIllustrationType aActive,
                               TPaycheckIllustrationType aSecond, TPaycheckIllustrationType aThird,
                               bool aFederalActive, TPaycheckTaxDisplayMethod aTaxDisplayMethod) {
  if (IsLoggingOn()) DebugMessage("Paycheck Print", 0, "PreparePrint");
  Pipeline("plPaycheckChartLegend")->SetRecordCount(static_cast<int>(FPaycheckChartLegend.size()));
  FActivePerson = aActivePerson;
  FActiveScenario = aActive;
  SetColumnLayout(aSecond, aThird);
  const TPaycheckIllustrationType last = aFederalActive ? pitPartialYear : pitProposed2;

  TPaycheck& current = PaycheckOf(pitCurrent);
  TEmployer* employer = current.Employer();
  ComposeDisclaimers(employer);

  FPaycheckPrompts.Clear();
  FPaycheckValues.Clear();
  if (employer) {
    BuildInputSummary(current, *employer);
    BuildValueTable(current, *employer, last, aFederalActive, aTaxDisplayMethod);
  }
  Pipeline("plPaycheckPrompts")->SetRecordCount(FPaycheckPrompts.Count());

  static const char* const boldNotes[] = {"Calculated values are bolded.", "Data fields are bolded.", ""};
  const char* const withholdingNote =
      current.FedUsePre2020W4()
          ? "The federal withholding taxes are calculated using the tables for the Form W-4 filed prior to 2020."
          : "The federal withholding taxes are calculated using the tables for the Form W-4 filed after 2019.";
  FPaycheckCalcsFootnote = Trim(std::string(boldNotes[Setup().ReportBoldValues()]) + " " + withholdingNote);

  Pipeline("plPaycheckCalcs")->SetRecordCount(FPaycheckValues.Count());
  Pipeline("plFed1040Overview")->SetRecordCount(0);
  Pipeline("plFed1040Brackets")->SetRecordCount(0);
  F1040Values.Clear();
  for (T1040Records* list : {&F1040AddIncome, &F1040AdjIncome, &F1040SchedA, &F1040ClientYTD, &F1040SpouseYTD})
    list->Clear();
  F1040Analysis.Clear();
  if (aFederalActive) Prepare1040Print(aActive);
  Pipeline("pl1040Calcs")->SetRecordCount(F1040Values.Count());
  Pipeline("pl1040ScheA")->SetRecordCount(F1040SchedA.Count());
  Pipeline("pl1040AddIncome")->SetRecordCount(F1040AddIncome.Count());
  Pipeline("pl1040AdjIncome")->SetRecordCount(F1040AdjIncome.Count());
  Pipeline("pl1040ClientYTD")->SetRecordCount(F1040ClientYTD.Count());
  Pipeline("pl1040SpouseYTD")->SetRecordCount(F1040SpouseYTD.Count());
  Pipeline("pl1040BracketAnalysis")->SetRecordCount(F1040Analysis.Count());
}

void TdmPayPrint::BuildInputSummary(TPaycheck& aCurrent, TEmployer& aEmployer) {
  TKIVUReportPromptList& p = FPaycheckPrompts;
  const TERHiddenFields& hidden = aEmployer.HiddenFields();
  TPaySetup& setup = Setup();
  p.Add(false, "Employer", aEmployer.EmployerName());
  if (aCurrent.OverrideERPayPerYear()) p.Add(false, "Pay per Year", IntToStr(aCurrent.ActualPayPerYear()));
  const bool addIncome = !hidden.HideAddIncome();
  if (addIncome) p.Add("Incomes");
  p.Add(addIncome, "Gross Income per Paycheck", Money(aCurrent.Income()));
  if (addIncome) p.Add(true, "Additional Income", Money(aCurrent.AddIncome()));
  if (!hidden.HideSummerPay()) {
    static const char* const methods[] = {"None", "Use Employer Values", "Use Custom Values"};
    p.Add(false, "Summer Pay", methods[aCurrent.SummerPayMethod()]);
  }

  const auto addItemized = [&](const std::string& aHeader, const TPaycheckDeductItems& aItems) {
    TPaycheckDeductItems copy;
    aItems.AddItemsWithValues(copy);
    if (copy.Count() == 0) return;
    p.Add(aHeader);
    TKIVUReportPrompt* lastLine = nullptr;
    for (int i = 0; i < copy.Count(); ++i) {
      const TPaycheckDeductItem& item = copy.Items(i);
      lastLine = p.Add(true, item.Name, item.Value > Currency(0) ? Money(item.Value) : std::string("-"));
      lastLine->ShowBottomLine = false;
    }
    if (setup.PrintShowItemizationTotal())
      p.Add(true, "Total:", Money(aItems.TotalValue()))->Italic = true;
    else if (lastLine)
      lastLine->ShowBottomLine = true;
  };

  const bool itemized = !hidden.HideSec125() && setup.PrintItemizeSec125() && aCurrent.Sec125() > Currency(0) &&
                        aCurrent.Sec125Itemized();
  if (itemized) addItemized("Pre-Tax 125", aCurrent.Sec125Items());
  const bool withdrawals = itemized ? !(hidden.Hide457() && hidden.HidePension())
                                    : !(hidden.HideSec125() && hidden.Hide457() && hidden.HidePension());
  if (withdrawals) p.Add("Pre-Tax Withdrawals");
  if (!itemized && !hidden.HideSec125()) p.Add(true, "Pre-Tax 125", Money(aCurrent.Sec125()));

  const auto lastLine = [&p]() -> TKIVUReportPrompt* { return p.Count() ? p.Items(p.Count() - 1) : nullptr; };
  const auto fundNotes = [&](const TERRetSysContrib& aFund, const std::string& aClass) {
    if (setup.ERContribInReports() != pecrdNever) {
      std::string text = aFund.HasERContrib() ? aFund.Description(aClass, true) : std::string();
      if (text.empty() && setup.ERContribInReports() == pecrdAlways)
        text = "The employer does not contribute to the retirement plan.";
      if (!text.empty()) {
        if (TKIVUReportPrompt* line = lastLine()) line->ShowBottomLine = false;
        p.AddNotation(true, text);
      }
    }
    if (FundUsesEmployeeClasses(aFund) && !aClass.empty()) {
      if (TKIVUReportPrompt* line = lastLine()) line->ShowBottomLine = false;
      p.Add(true, "Employee Class", aClass);
    }
  };
  p.Add(true, aEmployer.TSA().FundName(),
        aCurrent.TSAContribMethod() == ecmPercent ? TrimmedPercent(aCurrent.TSAPercent(), 4)
                                                  : Money(aCurrent.TSADollar()));
  fundNotes(aEmployer.TSA(), aCurrent.ProfitSharingClassTSA());
  if (!hidden.Hide457()) {
    p.Add(true, aEmployer.Four57().FundName(),
          aCurrent.Four57ContribMethod() == ecmPercent ? TrimmedPercent(aCurrent.Four57Percent(), 4)
                                                       : Money(aCurrent.Four57Dollar()));
    fundNotes(aEmployer.Four57(), aCurrent.ProfitSharingClass457());
  }
  if (!hidden.HidePension()) {
    std::string value;
    switch (aEmployer.PensionContribMethod()) {
      case cmDollar: value = Money(aCurrent.PensionDollar()); break;
      case cmDollarAndPercent:
        value = Format("%.2m/%s", {Currency(aEmployer.PensionPlanDollar()),
                                   TrimmedPercent(aEmployer.PensionPlanPercent(), 4)});
        break;
      case cmPercent:
      case cmPensionPlan: value = TrimmedPercent(aCurrent.PensionPercent(), 4); break;
      case cmNone: break;
    }
    if (!value.empty()) p.Add(true, aEmployer.UsedPensionPrompt(), value);
  }

  p.Add("Federal Withholdings");
  p.Add(true, "Federal Status", aCurrent.FedStatusName());
  if (aCurrent.FedUsePre2020W4()) {
    p.Add(true, "W-4 Allowances", IntToStr(aCurrent.FedAllow()));
  } else {
    p.Add(true, "Multiple Jobs/Spouse Works", YesNo(aCurrent.FedMultipleJobs()));
    p.Add(true, "Additional Deduction", Money(aCurrent.FedAddDeduct()));
  }
  p.Add(true, "Additional Federal Tax", Money(aCurrent.FedAddTx()));

  TTaxedPaycheck& state = aCurrent.StateWithholding();
  if (!hidden.HideStateTaxes() && state.HasCalcs()) {
    p.Add("State Withholdings");
    if (state.ShowStatus()) p.Add(true, aCurrent.StateStatusPrompt(), aCurrent.StateStatusName());
    if (state.ShowAllow()) {
      p.Add(true, aCurrent.StateAllowPrompt(), IntToStr(aCurrent.StateAllow()));
      if (state.HasAddAllow()) p.Add(true, aCurrent.StateAddAllowPrompt(), IntToStr(aCurrent.StateAddAllow()));
    }
    p.Add(true, "Additional State Tax", Money(aCurrent.StateAddTx()));
    const std::string note =
        FEmployeeState ? StateTableNote(aCurrent.UsedStateTaxTableID(), FEmployeeState()) : std::string();
    if (!note.empty()) p.AddNotation(true, note);
  }

  if (!hidden.HideLocalTaxes()) {
    const TEmployerLocalTaxes& taxes = aEmployer.LocalTaxes();
    for (int i = 0; i < taxes.Count(); ++i) {
      const TEmployerLocalTax& tax = *taxes.Items(i);
      if (!tax.PromptUser()) continue;
      TPaycheckLocalTax* own = aCurrent.LocalTaxes().ByName(tax.TaxName());
      if (!own) continue;
      std::string value;
      switch (tax.TaxMethod()) {
        case ltmDollar: value = Money(Currency(own->Value())); break;
        case ltmPercentOfGross:
        case ltmPercentOfState:
        case ltmPercentOfFed: value = TrimmedPercent(own->Value(), 4); break;
        default: break;
      }
      p.Add(true, tax.TaxPrompt(), value);
    }
  }

  const bool rothTSA = aEmployer.ShowTSARoth(), roth457 = aEmployer.Show457Roth();
  if (rothTSA || roth457) {
    const bool both = rothTSA && roth457;
    if (both) p.Add("Roth");
    const std::string prefix = both ? "" : "Roth ";
    if (rothTSA)
      p.Add(both, prefix + aEmployer.TSA().FundName(),
            aCurrent.RothTSAContribMethod() == ecmPercent ? TrimmedPercent(aCurrent.RothTSAPercent(), 4)
                                                          : Money(aCurrent.RothTSADollar()));
    if (roth457)
      p.Add(both, prefix + aEmployer.Four57().FundName(),
            aCurrent.Roth457ContribMethod() == ecmPercent ? TrimmedPercent(aCurrent.Roth457Percent(), 4)
                                                          : Money(aCurrent.Roth457Dollar()));
  }

  if (!hidden.HideAfterTax()) {
    const bool afterItemized =
        setup.PrintItemizeAfterTax() && aCurrent.AfterTaxValue() > Currency(0) && aCurrent.AfterTaxItemized();
    if (afterItemized) addItemized("After-Tax Deductions", aCurrent.AfterTaxItems());
    else p.Add(false, "After-Tax Deductions", Money(aCurrent.AfterTaxValue()));
  }
}

void TdmPayPrint::BuildValueTable(TPaycheck& aCurrent, TEmployer& aEmployer, TPaycheckIllustrationType aLast,
                                  bool aFederalActive, TPaycheckTaxDisplayMethod aTaxDisplayMethod) {
  TPaySetup& setup = Setup();
  const TERHiddenFields& hidden = aEmployer.HiddenFields();
  const bool dataBold = setup.ReportBoldValues() == pbvData;
  const bool calcBold = setup.ReportBoldValues() == pbvCalcs;
  TPaycheckValuePrompts& v = FPaycheckValues;
  std::vector<TPaycheckIllustrationType> columns;
  for (int c = pitCurrent; c <= aLast; ++c) columns.push_back(static_cast<TPaycheckIllustrationType>(c));
  const auto column = [this](TPaycheckIllustrationType c) -> TPaycheck& { return PaycheckOf(c); };

  const auto row = [&v](TPaycheckPromptType aKind, const std::string& aPrompt, bool aBoldPrompt = false,
                        bool aBoldValue = false) -> TPaycheckValuePrompt& {
    return v.Add(aKind, aPrompt, "", aBoldPrompt, aBoldValue);
  };
  const auto fill = [&](TPaycheckValuePrompt& aRow, const TValueFunc& aValue, const TBoldFunc& aBold, int aIndex = 0) {
    for (TPaycheckIllustrationType c : columns) {
      TPaycheck& paycheck = column(c);
      aRow.SetValues(c, aValue(aCurrent, paycheck, aIndex));
      aRow.SetValueBold(c, aBold(paycheck));
    }
  };
  const TBoldFunc data = [dataBold](TPaycheck&) { return dataBold; };
  const TBoldFunc calc = [calcBold](TPaycheck&) { return calcBold; };
  const auto boldBy = [&](std::function<bool(TPaycheck&)> aCalculated) -> TBoldFunc {
    return [=](TPaycheck& p) { return aCalculated(p) ? calcBold : dataBold; };
  };
  const auto money = [](std::function<Currency(TPaycheck&)> aOf) -> TValueFunc {
    return [=](TPaycheck&, TPaycheck& p, int) { return Money(aOf(p)); };
  };
  const auto percent = [](std::function<double(TPaycheck&)> aOf) -> TValueFunc {
    return [=](TPaycheck&, TPaycheck& p, int) { return TrimmedPercent(aOf(p), 4); };
  };

  // Tax filing information.
  TTaxedPaycheck& state = aCurrent.StateWithholding();
  const bool stateYear = !hidden.HideStateTaxes() && state.HasCalcs();
  if (stateYear) row(pptHeader, "Tax Filing Information");
  row(pptSubHeader, "Federal Withholdings");
  if (!aCurrent.FedUsePre2020W4()) {
    fill(row(pptIndent, "Multiple Jobs/Spouse Works"),
         [](TPaycheck&, TPaycheck& p, int) { return std::string(YesNo(p.FedMultipleJobs())); }, data);
    fill(row(pptIndent, "Additional Deduction"), money([](TPaycheck& p) { return p.FedAddDeduct(); }), data);
  }
  fill(row(pptIndent, aCurrent.FedUsePre2020W4() ? "Federal Status/Allow" : "W-4 Status"),
       [](TPaycheck&, TPaycheck& p, int) { return GetFedStatusShortDescrip(p); }, data);
  bool anyFedAddTx = false, anyStateAddTx = false;
  for (TPaycheckIllustrationType c : columns) {
    anyFedAddTx = anyFedAddTx || column(c).FedAddTx() > Currency(0);
    anyStateAddTx = anyStateAddTx || column(c).StateAddTx() > Currency(0);
  }
  if (aFederalActive && anyFedAddTx)
    fill(row(pptIndent, "Additional Federal Tax"), money([](TPaycheck& p) { return p.FedAddTx(); }), data);
  if (stateYear) {
    row(pptSubHeader, state.TableName() + " Withholding");
    fill(row(pptIndent, aCurrent.StateStatusAllowPrompt()),
         [](TPaycheck&, TPaycheck& p, int) { return GetStateStatusShortDescrip(p); }, data);
    if (state.HasAddAllow())
      fill(row(pptIndent, aCurrent.StateAddAllowPrompt()),
           [](TPaycheck&, TPaycheck& p, int) { return IntToStr(p.StateAddAllow()); }, data);
    if (aFederalActive && anyStateAddTx)
      fill(row(pptIndent, "Additional State Tax"), money([](TPaycheck& p) { return p.StateAddTx(); }), data);
  }

  // Incomes.
  const bool incomes = !hidden.HideAddIncome();
  if (incomes) row(pptHeader, "Incomes");
  const TPaycheckPromptType grossKind = incomes ? pptIndent : pptNormal;
  fill(row(grossKind, incomes ? "Gross Income/Paycheck" : "Gross Income per Paycheck"),
       money([](TPaycheck& p) { return p.Income(); }), data);
  if (incomes) fill(row(pptIndent, "Additional Income"), money([](TPaycheck& p) { return p.AddIncome(); }), data);
  if (!hidden.HideSummerPay())
    fill(row(pptNormal, "Summer Pay"), money([](TPaycheck& p) { return p.SummerPayCalc(); }), data);

  // Itemised lists: one row per item of any column, then the total.
  const auto itemizedRows = [&](const TPaycheckDeductItems& aUnion,
                                std::function<TPaycheckDeductItems&(TPaycheck&)> aList) {
    for (int i = 0; i < aUnion.Count(); ++i) {
      const std::string name = aUnion.Items(i).Name;
      fill(row(pptIndent, name),
           [=](TPaycheck&, TPaycheck& p, int) {
             TPaycheckDeductItem* item = aList(p).ItemByName(name);
             return item && item->Value > Currency(0) ? Money(item->Value) : std::string("-");
           },
           data);
    }
    TPaycheckValuePrompt& total = row(pptIndent, "Total:");
    total.SetItalic(true);
    fill(total, [=](TPaycheck&, TPaycheck& p, int) { return Money(aList(p).TotalValue()); }, calc);
  };
  const auto unionOf = [&](std::function<TPaycheckDeductItems&(TPaycheck&)> aList) {
    TPaycheckDeductItems all;
    for (TPaycheckIllustrationType c : columns) aList(column(c)).AddItemsWithValues(all);
    return all;
  };
  const auto sec125List = [](TPaycheck& p) -> TPaycheckDeductItems& { return p.Sec125Items(); };
  const auto afterTaxList = [](TPaycheck& p) -> TPaycheckDeductItems& { return p.AfterTaxItems(); };
  bool itemized = !hidden.HideSec125() && setup.PrintItemizeSec125();
  for (TPaycheckIllustrationType c : columns) itemized = itemized && column(c).Sec125Itemized();
  if (itemized) {
    const TPaycheckDeductItems all = unionOf(sec125List);
    if (all.Count() == 0) {
      itemized = false;
    } else {
      row(pptHeader, "Pre-Tax 125");
      itemizedRows(all, sec125List);
    }
  }

  // Pre-tax withdrawals.
  const bool withdrawals = itemized ? !(hidden.Hide457() && hidden.HidePension())
                                    : !(hidden.HideSec125() && hidden.Hide457() && hidden.HidePension());
  const bool withdrawalHeader = withdrawals && aEmployer.RetirePlansArePreTax();
  if (withdrawalHeader) row(pptHeader, "Pre-Tax Withdrawals");
  const TPaycheckPromptType planKind = withdrawalHeader ? pptIndent : withdrawals ? pptNormal : grossKind;
  if (withdrawals && !itemized)
    fill(row(planKind, "Pre-Tax 125"), money([](TPaycheck& p) { return p.Sec125(); }), data);

  const auto highlight = [&](TPaycheckValuePrompt& aDollars, TPaycheckValuePrompt& aPercent,
                             std::function<bool(TPaycheck&)> aOverAll, std::function<bool(TPaycheck&)> aOverBasic) {
    for (TPaycheckIllustrationType c : columns) {
      TPaycheck& p = column(c);
      std::uint32_t color = kPaycheckNoColor;
      if (aOverAll(p)) color = kLightRed;
      else if (aOverBasic(p)) color = kLightYellow;
      if (color == kPaycheckNoColor) continue;
      aDollars.CustomColors().at(c) = color;
      aPercent.CustomColors().at(c) = color;
    }
  };
  const auto planRows = [&](const std::string& aName, TValueFunc aDollars, TBoldFunc aDollarsBold, TValueFunc aPercent,
                            TBoldFunc aPercentBold) -> std::pair<TPaycheckValuePrompt*, TPaycheckValuePrompt*> {
    TPaycheckValuePrompt& dollars = row(planKind, aName, true);
    dollars.SetShowBottomLine(false);
    fill(dollars, aDollars, aDollarsBold);
    TPaycheckValuePrompt& percentRow = row(planKind, "");
    fill(percentRow, aPercent, aPercentBold);
    return {&dollars, &percentRow};
  };
  const auto planBold = [&](std::function<bool(TPaycheck&)> aAlwaysMax, std::function<TQualifiedPlanValueMethod(TPaycheck&)> aMethod,
                            std::function<TEEContribMethod(TPaycheck&)> aContrib, TEEContribMethod aShown) {
    return boldBy([=](TPaycheck& p) { return aAlwaysMax(p) || aMethod(p) != qpvmContrib || aContrib(p) != aShown; });
  };
  const auto never = [](TPaycheck&) { return false; };

  auto tsa = planRows(
      aEmployer.TSA().FundName(), money([](TPaycheck& p) { return p.TSADollarCalc(); }),
      planBold([](TPaycheck& p) { return p.AlwaysMaxTSA(); }, [](TPaycheck& p) { return p.TSAValueMethod(); },
               [](TPaycheck& p) { return p.TSAContribMethod(); }, ecmDollar),
      percent([](TPaycheck& p) { return p.TSAPercentCalc(); }),
      planBold([](TPaycheck& p) { return p.AlwaysMaxTSA(); }, [](TPaycheck& p) { return p.TSAValueMethod(); },
               [](TPaycheck& p) { return p.TSAContribMethod(); }, ecmPercent));
  highlight(*tsa.first, *tsa.second, [](TPaycheck& p) { return p.TSAExceedsMACWithCatchups(); },
            [](TPaycheck& p) { return p.TSAExceedsBasicMAC(); });
  if (aEmployer.TSA().HasERContrib())
    fill(row(planKind, "Employer Contrib."), money([](TPaycheck& p) { return p.EmployerTSACalc(); }), calc);
  if (!hidden.Hide457()) {
    // The percent beside the calculated dollars is the calculated one too.
    auto four57 = planRows(
        aEmployer.Four57().FundName(), money([](TPaycheck& p) { return p.Four57DollarCalc(); }),
        planBold(never, [](TPaycheck& p) { return p.Four57ValueMethod(); },
                 [](TPaycheck& p) { return p.Four57ContribMethod(); }, ecmDollar),
        percent([](TPaycheck& p) { return p.Four57PercentCalc(); }),
        planBold(never, [](TPaycheck& p) { return p.Four57ValueMethod(); },
                 [](TPaycheck& p) { return p.Four57ContribMethod(); }, ecmPercent));
    highlight(*four57.first, *four57.second, [](TPaycheck& p) { return p.Four57ExceedsMACWithCatchups(); },
              [](TPaycheck& p) { return p.Four57ExceedsBasicMAC(); });
    if (aEmployer.Four57().HasERContrib())
      fill(row(planKind, "Employer Contrib."), money([](TPaycheck& p) { return p.Employer457Calc(); }), calc);
  }
  if (!hidden.HidePension())
    fill(row(pptIndent, aEmployer.UsedPensionPrompt()), money([](TPaycheck& p) { return p.PensionDollarCalc(); }),
         boldBy([](TPaycheck& p) { return !p.Employer() || p.Employer()->PensionContribMethod() != cmDollar; }));
  fill(row(pptNormal, "Total Taxable"), money([](TPaycheck& p) { return p.NetTaxableCalc(); }), calc);

  // Withholding.
  const bool details = setup.PaycheckReportWithholding() == prwDetails ||
                       (setup.PaycheckReportWithholding() == prwCopyUI && aTaxDisplayMethod == ptdmDetails);
  if (!details) {
    fill(row(pptNormal, "Total Withholding Taxes", true, true), money([](TPaycheck& p) { return p.TotalTaxesCalc(); }),
         calc);
  } else {
    row(pptHeader, "Taxation");
    fill(row(pptIndent, "Federal Taxes"), money([](TPaycheck& p) { return p.FedTaxCalc(); }), calc);
    if (!hidden.HideStateTaxes())
      fill(row(pptIndent, "State Taxes"), money([](TPaycheck& p) { return p.StateTaxCalc(); }), calc);
    if (!hidden.HideLocalTaxes()) {
      const TEmployerLocalTaxes& taxes = aEmployer.LocalTaxes();
      for (int i = 0; i < aCurrent.LocalTaxes().Count(); ++i) {
        // The employer file may list fewer taxes than the paycheck: such a
        // tax is shown (its cells say which index is missing) rather than
        // ending the preparation.
        const TEmployerLocalTax* tax = i < taxes.Count() ? taxes.Items(i) : nullptr;
        if (tax && tax->IncludeInStateTax()) continue;
        const bool localCalc = !tax || (tax->TaxMethod() != ltmNone && tax->TaxMethod() != ltmDollar);
        fill(row(pptIndent, aCurrent.LocalTaxes().Items(i).TaxName()),
             [](TPaycheck&, TPaycheck& p, int aIndex) {
               if (aIndex >= p.LocalTaxes().Count()) return "Error [index: " + IntToStr(aIndex) + "]";
               return Money(p.LocalTaxes().Items(aIndex).Tax());
             },
             [=](TPaycheck&) { return localCalc ? calcBold : dataBold; }, i);
      }
    }
    if (hidden.HideFICA()) {
      fill(row(pptIndent, "Medicare"), money([](TPaycheck& p) { return p.MedicareCalc(); }), calc);
    } else if (setup.FICAMedicareMethod() == fmvShowSeparately) {
      fill(row(pptIndent, "FICA"), money([](TPaycheck& p) { return p.FICACalc(); }), calc);
      fill(row(pptIndent, "Medicare"), money([](TPaycheck& p) { return p.MedicareCalc(); }), calc);
    } else {
      fill(row(pptIndent, "FICA & Medicare"), money([](TPaycheck& p) { return p.FICACalc() + p.MedicareCalc(); }),
           calc);
    }
    fill(row(pptIndent, "Marginal Tax Bracket", true), percent([](TPaycheck& p) { return p.TaxBracketCalc(); }), calc);
    fill(row(pptIndent, "Tax Savings", true, true),
         [&aCurrent](TPaycheck&, TPaycheck& p, int) {
           if (&p == &aCurrent) return std::string();
           return Money(aCurrent.TotalTaxesCalc() - p.TotalTaxesCalc());
         },
         calc);
  }

  // Roth contributions.
  const bool rothTSA = aEmployer.ShowTSARoth(), roth457 = aEmployer.Show457Roth();
  if (rothTSA || roth457) {
    const bool both = rothTSA && roth457;
    if (both) row(pptHeader, "Roth Contributions");
    const TPaycheckPromptType kind = both ? pptIndent : pptNormal;
    const auto rothRows = [&](const std::string& aName, TValueFunc aDollars, TValueFunc aPercent,
                              std::function<TQualifiedPlanValueMethod(TPaycheck&)> aMethod,
                              std::function<TEEContribMethod(TPaycheck&)> aContrib) {
      TPaycheckValuePrompt& dollars = row(kind, aName + " Roth");
      dollars.SetShowBottomLine(false);
      fill(dollars, aDollars, planBold(never, aMethod, aContrib, ecmDollar));
      fill(row(kind, ""), aPercent, planBold(never, aMethod, aContrib, ecmPercent));
    };
    if (rothTSA)
      rothRows(aEmployer.TSA().FundName(), money([](TPaycheck& p) { return p.RothTSADollarCalc(); }),
               percent([](TPaycheck& p) { return p.RothTSAPercentCalc(); }),
               [](TPaycheck& p) { return p.RothTSAValueMethod(); },
               [](TPaycheck& p) { return p.RothTSAContribMethod(); });
    if (roth457)
      rothRows(aEmployer.Four57().FundName(), money([](TPaycheck& p) { return p.Roth457DollarCalc(); }),
               percent([](TPaycheck& p) { return p.Roth457PercentCalc(); }),
               [](TPaycheck& p) { return p.Roth457ValueMethod(); },
               [](TPaycheck& p) { return p.Roth457ContribMethod(); });
  }

  // After-tax deductions.
  if (!hidden.HideAfterTax()) {
    bool afterItemized = setup.PrintItemizeAfterTax();
    for (TPaycheckIllustrationType c : columns) afterItemized = afterItemized && column(c).AfterTaxItemized();
    TPaycheckDeductItems all;
    if (afterItemized) all = unionOf(afterTaxList);
    if (afterItemized && all.Count() > 0) {
      row(pptHeader, "After Tax");
      itemizedRows(all, afterTaxList);
    } else {
      fill(row(pptNormal, "After-Tax Deductions"), money([](TPaycheck& p) { return p.AfterTaxValue(); }), data);
    }
  }

  // Take-home pay: entered as a goal, it counts as data.
  const auto goal = [&aEmployer](TQualifiedPlanValueMethod aMethod) {
    return [&aEmployer, aMethod](TPaycheck& p) {
      return p.TSAValueMethod() == aMethod || (aEmployer.ShowTSARoth() && p.RothTSAValueMethod() == aMethod) ||
             (aEmployer.Show457() && p.Four57ValueMethod() == aMethod) ||
             (aEmployer.Show457Roth() && p.Roth457ValueMethod() == aMethod);
    };
  };
  const auto netPayGoal = goal(qpvmTHP);
  const auto changeGoal = goal(qpvmChangeInPay);
  fill(row(pptNormal, "Net Pay"), money([](TPaycheck& p) { return p.THP(); }),
       boldBy([=](TPaycheck& p) { return !netPayGoal(p); }));
  fill(row(pptNormal, "Change in Take Home Pay"),
       [&aCurrent](TPaycheck&, TPaycheck& p, int) {
         if (&p == &aCurrent) return std::string();
         return Money(p.THP() - aCurrent.THP());
       },
       boldBy([=](TPaycheck& p) { return !changeGoal(p); }));
}

}  // namespace kivu
