// The contribution-analysis report of one participant: scenario columns,
// the two header blocks, the paycheck rows with one value per column, the
// footnotes and the employer-match warning; then the projection tables.
#include <vector>

#include "calculators/batch/model/bp_accum_tables.h"
#include "calculators/batch/model/bp_batch_calc.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_contrib_footnotes.h"
#include "calculators/batch/model/bp_contrib_scenarios.h"
#include "calculators/batch/model/bp_printing_config.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "engine/retire_calcs.h"
#include "paycheck/paycheck.h"
#include "plans/employer/employer.h"
#include "settings/config.h"
#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_rules.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr TColor kNegativePayColor = 255;

// What one column's recalculated paycheck shows.
struct TColumnPay {
  Currency Income, AddIncome, SummerPay, Sec125, TSADollar, EmployerTSA, Four57Dollar, Employer457, Pension;
  Currency FedTax, StateTax, LocalTax, FICA, Medicare, TotalTax, RothDollar, Roth457Dollar, AfterTax, NetPay;
  double TSAPercent = 0, Four57Percent = 0, Bracket = 0, RothPercent = 0, Roth457Percent = 0;
};

TColumnPay ReadPay(TPaycheck& aPaycheck) {
  TColumnPay pay;
  pay.Income = aPaycheck.Income();
  pay.AddIncome = aPaycheck.AddIncome();
  pay.SummerPay = aPaycheck.SummerPayCalc();
  pay.Sec125 = aPaycheck.Sec125();
  pay.TSADollar = aPaycheck.TSADollarCalc();
  pay.TSAPercent = aPaycheck.TSAPercentCalc();
  pay.EmployerTSA = aPaycheck.EmployerTSACalc();
  pay.Four57Dollar = aPaycheck.Four57DollarCalc();
  pay.Four57Percent = aPaycheck.Four57PercentCalc();
  pay.Employer457 = aPaycheck.Employer457Calc();
  pay.Pension = aPaycheck.PensionDollarCalc();
  pay.FedTax = aPaycheck.FedTaxCalc();
  pay.StateTax = aPaycheck.StateTaxCalc();
  pay.LocalTax = aPaycheck.LocalTaxes().TaxTotal();
  pay.FICA = aPaycheck.FICACalc();
  pay.Medicare = aPaycheck.MedicareCalc();
  pay.TotalTax = aPaycheck.TotalTaxesCalc();
  pay.Bracket = aPaycheck.TaxBracketCalc();
  pay.RothDollar = aPaycheck.RothTSADollarCalc();
  pay.RothPercent = aPaycheck.RothTSAPercentCalc();
  pay.Roth457Dollar = aPaycheck.Roth457DollarCalc();
  pay.Roth457Percent = aPaycheck.Roth457PercentCalc();
  pay.AfterTax = aPaycheck.AfterTaxValue();
  pay.NetPay = aPaycheck.NetPay();
  return pay;
}

bool ShowPennies(const TBatchCalcContext& aContext) {
  if (aContext.Printing) return aContext.Printing->ShowPaycheckPennies;
  TConfig* config = GetConfig();
  const TBPPrintingConfig* printing = config ? config->Get<TBPPrintingConfig>("BP_PRINTING") : nullptr;
  return printing && printing->ShowPaycheckPennies;
}

class TRowsBuilder {
public:
  TRowsBuilder(const TBatchCalcContext& aContext, TRetireCalcs& aCalcs, TPaycheck& aPaycheck, TBPClient& aClient)
      : FContext(aContext), FLayout(*aContext.PayLayout), FOptions(FLayout.Paycheck()), FCalcs(aCalcs),
        FPaycheck(aPaycheck), FClient(aClient), FMoney(ShowPennies(aContext) ? "%m" : "%.0m") {}

  void Run();

private:
  void BuildHeaders();
  void ReadColumns();
  void BuildRows();
  void AddPreTaxRows();
  void AddTaxRows();
  void AddRothRows();
  void AddColumnHeaderRow();

  TBPFootnote* NewFootnote(const std::string& aText) {
    return FClient.Footnotes().Add(FClient.FootNoteNumbering().NextNumber(), aText);
  }
  bool Shows(int aFieldID) const { return FPaycheck.EmployerShows(aFieldID); }
  // A money row shows when no column is zero-valued, or zero values show.
  template <class F>
  bool HasValue(F aValue) const {
    if (!FOptions.HideZeroValueFields) return true;
    for (const TColumnPay& pay : FPays)
      if (aValue(pay) != 0) return true;
    return false;
  }
  TBPPaycheckRecord* AddRow(TPaycheckRecordType aType, const std::string& aLabel, bool aIndent, bool aBold = false);
  template <class F>
  TBPPaycheckRecord* AddMoneyRow(TPaycheckRecordType aType, const std::string& aLabel, bool aIndent, F aValue);
  template <class F>
  TBPPaycheckRecord* AddPercentRow(TPaycheckRecordType aType, const std::string& aLabel, bool aIndent, F aValue);
  // The percent and dollar rows of one account by the display choice.
  template <class P, class D>
  bool AddPercentDollarRows(TBPValuesToDisplay aDisplay, TPaycheckRecordType aType, const std::string& aLabel,
                            bool aIndent, bool aLabelled, const std::string& aStdText, P aPercent, D aDollar);
  void FlipSection() { FSection = FSection == prtOddSection ? prtEvenSection : prtOddSection; }

  const TBatchCalcContext& FContext;
  const TBPReportLayout& FLayout;
  const TBPPaycheckOptions& FOptions;
  TRetireCalcs& FCalcs;
  TPaycheck& FPaycheck;
  TBPClient& FClient;
  const std::string FMoney;
  std::vector<TColumnPay> FPays;
  Currency FNetPayBefore;
  TPaycheckRecordType FSection = prtOddSection;
};

TBPPaycheckRecord* TRowsBuilder::AddRow(TPaycheckRecordType aType, const std::string& aLabel, bool aIndent,
                                        bool aBold) {
  TBPPaycheckRecord* row = FClient.PaycheckFields().Add();
  row->RecordType = aType;
  (aIndent ? row->IndentText : row->LeftText) = Trim(aLabel);
  row->StdText = Trim(aLabel);
  row->FontBold = aBold;
  return row;
}

template <class F>
TBPPaycheckRecord* TRowsBuilder::AddMoneyRow(TPaycheckRecordType aType, const std::string& aLabel, bool aIndent,
                                             F aValue) {
  TBPPaycheckRecord* row = AddRow(aType, aLabel, aIndent);
  for (const TColumnPay& pay : FPays) row->Values().Add()->Text = Trim(Format(FMoney, {aValue(pay)}));
  return row;
}

template <class F>
TBPPaycheckRecord* TRowsBuilder::AddPercentRow(TPaycheckRecordType aType, const std::string& aLabel, bool aIndent,
                                               F aValue) {
  TBPPaycheckRecord* row = AddRow(aType, aLabel, aIndent);
  for (const TColumnPay& pay : FPays) row->Values().Add()->Text = Format("%.2f%%", {aValue(pay)});
  return row;
}

template <class P, class D>
bool TRowsBuilder::AddPercentDollarRows(TBPValuesToDisplay aDisplay, TPaycheckRecordType aType,
                                        const std::string& aLabel, bool aIndent, bool aLabelled,
                                        const std::string& aStdText, P aPercent, D aDollar) {
  auto labelled = [&](TBPPaycheckRecord* aRow) {
    if (!aLabelled) aRow->LeftText.clear(), aRow->IndentText.clear();
    aRow->StdText = Trim(aStdText);
  };
  auto unlabelled = [&](TBPPaycheckRecord* aRow) {
    aRow->LeftText.clear();
    aRow->IndentText.clear();
    aRow->StdText.clear();
  };
  switch (aDisplay) {
    case bpvtdPercentDollar:
      labelled(AddPercentRow(aType, aLabel, aIndent, aPercent));
      unlabelled(AddMoneyRow(aType, aLabel, aIndent, aDollar));
      break;
    case bpvtdDollarPercent:
      labelled(AddMoneyRow(aType, aLabel, aIndent, aDollar));
      unlabelled(AddPercentRow(aType, aLabel, aIndent, aPercent));
      break;
    case bpvtdPercent: labelled(AddPercentRow(aType, aLabel, aIndent, aPercent)); break;
    case bpvtdDollar: labelled(AddMoneyRow(aType, aLabel, aIndent, aDollar)); break;
  }
  return true;
}

void TRowsBuilder::BuildHeaders() {
  TBPReportHeaders& left = FClient.HeadersLeft();
  const bool percent = FOptions.ContribMethod == ecmPercent;
  left.AddSubHeader("Personal");
  left.Add("Date of Birth", DateToStr(FClient.DOB()));
  left.Add("Age", GetYearsDescription(FClient.Age()));
  left.Add("State", FClient.StateName);
  left.Add("Annual Income", Format("%.0m", {FClient.AnnualIncome}));
  left.Add("Pay Per Year", std::to_string(FClient.PayPerYear));
  left.Add("Annual Raises", Format("%s, %s Check of Year", {TrimmedPercent(FClient.Raises, 2),
                                                           ToProperCase(NumberToOrdinalWord(FClient.RaiseCheckNo))}));
  auto maxText = [&](bool aCatchUp) {
    if (percent)
      return TrimmedPercent(aCatchUp ? FPaycheck.GetTSAMaxCatchUpContribPercent(false)
                                     : FPaycheck.GetTSAMaxBaseContribPercent(false),
                            2);
    return Format("%m", {aCatchUp ? FPaycheck.GetTSAMaxCatchUpContribDollar(false)
                                  : FPaycheck.GetTSAMaxBaseContribDollar(false)});
  };
  std::string maximum = maxText(false);
  if (FPaycheck.EndOfYearOver50()) maximum = Format("%s plus %s Catchup", {maximum, maxText(true)});
  left.Add("Maximum Contribution.", maximum);
  if (FClient.RothIncludeProj)
    left.Add("Balances", Format("Pre-Tax: %s; Roth: %s", {Format("%.0m", {FClient.CurrTSABalance}),
                                                         Format("%.0m", {FClient.CurrRothBalance})}));
  else
    left.Add("Account Balance", Format("%.0m", {FClient.CurrTSABalance}));

  TBPReportHeaders& right = FClient.HeadersRight();
  right.AddSubHeader("Tax Withholding Information");
  right.Add("Federal", FPaycheck.FedWithDescrip());
  const TEmployer* employer = FPaycheck.Employer();
  if (!(employer && employer->HiddenFields().HideStateTaxes())) {
    const std::string state = FPaycheck.StateWithDescrip();
    if (!state.empty()) right.Add("State", state);
  }
  right.AddSubHeader("Retirement Values");
  right.Add("Time Remaining", GetYearsDescription(FClient.YearsUntilRetirement()));
  right.Add("Retirement Date", DateToStr(FClient.RetireDate()));
  right.Add("Retirement Age", GetYearsDescription(FClient.RetireAgeDbl()));
  if (FLayout.Payout().IncludePayout())
    right.Add("Life Expectancy", GetYearsDescription(FClient.RetireLifeExpectAge()));
}

void TRowsBuilder::ReadColumns() {
  FNetPayBefore = FPaycheck.NetPay();
  const bool percent = FOptions.ContribMethod == ecmPercent;
  FPaycheck.SetTSAContribConfig(percent ? pccPercent : pccDollar);
  if (FClient.RothIncludeProj) FPaycheck.SetRothTSAContribConfig(percent ? pccPercent : pccDollar);
  for (const TPaycheckContribColumn* column : FClient.Columns()) {
    if (percent) FPaycheck.SetTSAPercent(column->PreTaxValue());
    else FPaycheck.SetTSADollar(Currency(column->PreTaxValue()));
    if (FClient.RothIncludeProj) {
      if (percent) FPaycheck.SetRothTSAPercent(column->RothValue());
      else FPaycheck.SetRothTSADollar(Currency(column->RothValue()));
    }
    FPays.push_back(ReadPay(FPaycheck));
  }
}

void TRowsBuilder::AddColumnHeaderRow() {
  TBPPaycheckRecord* row = AddRow(prtColumnHeader, "", false, true);
  row->RightText = row->StdText = "Amount Deferred";
  const TEmployer* employer = FPaycheck.Employer();
  for (TPaycheckContribColumn* column : FClient.Columns()) {
    TBPPaycheckFieldValue* value = row->Values().Add();
    value->Text = Trim(column->DisplayText());
    std::string note;
    switch (column->CheckType()) {
      case bpptCurrent: note = CurrentContribFootnote(FContext, FClient); break;
      case bpptMax:
        note = QuickMaxFootnote(employer ? employer->TSA().FundName() : FClient.ERFundType, FLayout.Payout().COLARate);
        break;
      case bpptIncrease: note = FOptions.GetIncreaseDescrip(FClient.RothIncludeProj); break;
      case bpptNormal: break;
    }
    if (note.empty()) continue;
    value->Footnote = NewFootnote(note);
    column->Footnote = value->Footnote;
  }
}

void TRowsBuilder::AddPreTaxRows() {
  const TEmployer* employer = FPaycheck.Employer();
  const std::string fund = employer ? employer->TSA().FundName() : FClient.ERFundType;
  AddPercentDollarRows(FOptions.PreTaxValuesToDisplay, prtEvenSection, fund, true, true, fund + " Contribution",
                       [](const TColumnPay& p) { return p.TSAPercent; }, [](const TColumnPay& p) { return p.TSADollar; });
  if (employer && employer->TSA().HasERContrib()) {
    TBPPaycheckRecord* row =
        AddMoneyRow(prtEvenSection, "", true, [](const TColumnPay& p) { return p.EmployerTSA; });
    row->RightText = "Employer";
    row->StdText = "Employer " + fund;
  }
}

void TRowsBuilder::AddTaxRows() {
  const TEmployer* employer = FPaycheck.Employer();
  AddRow(prtSectionHeader, "Taxation", false, true);
  bool flip = false;
  if (FOptions.TaxDisplayMethod == bgtdmDetails) {
    AddMoneyRow(FSection, "Federal Tax", true, [](const TColumnPay& p) { return p.FedTax; });
    flip = true;
    if (!(employer && employer->HiddenFields().HideStateTaxes()))
      AddMoneyRow(FSection, "State Tax", true, [](const TColumnPay& p) { return p.StateTax; });
    if (Shows(TERHiddenFields::kLocalTaxes) && employer && employer->LocalTaxes().Count() > 0 &&
        HasValue([](const TColumnPay& p) { return p.LocalTax.ToDouble(); }))
      AddMoneyRow(FSection, "Local Tax", true, [](const TColumnPay& p) { return p.LocalTax; });
    if (!Shows(TERHiddenFields::kFICA)) {
      AddMoneyRow(FSection, "Medicare", true, [](const TColumnPay& p) { return p.Medicare; });
    } else if (FOptions.ShowFICAMedicareOnOneLine) {
      AddMoneyRow(FSection, "FICA & Medicare", true, [](const TColumnPay& p) { return p.FICA + p.Medicare; });
    } else {
      AddMoneyRow(FSection, "FICA", true, [](const TColumnPay& p) { return p.FICA; });
      AddMoneyRow(FSection, "Medicare", true, [](const TColumnPay& p) { return p.Medicare; });
    }
  } else if (FOptions.TaxDisplayMethod == bgtdmTotal) {
    AddMoneyRow(FSection, "Total Taxation", true, [](const TColumnPay& p) { return p.TotalTax; });
    flip = true;
  }
  if (FOptions.PrintTaxBracket) {
    TBPPaycheckRecord* row = AddPercentRow(FSection, "Marginal Bracket", true, [](const TColumnPay& p) { return p.Bracket; });
    row->Footnote = NewFootnote(
        "\"Marginal Bracket\" is the tax withholding rate paid on any additional taxable income earned.");
    flip = true;
  }
  if (FOptions.PrintTaxSavings) {
    TBPPaycheckRecord* row = AddRow(FSection, "Tax Savings", true);
    for (std::size_t c = 0; c < FPays.size(); ++c) {
      const Currency saved = FPays.front().TotalTax - FPays[c].TotalTax;
      row->Values().Add()->Text = c > 0 && saved > Currency() ? Trim(Format(FMoney, {saved})) : "N/A";
    }
    flip = true;
  }
  if (flip) FlipSection();
}

void TRowsBuilder::AddRothRows() {
  const TEmployer* employer = FPaycheck.Employer();
  bool any = false;
  const TBPValuesToDisplay display = FOptions.RothAct.DisplayValues;
  if (FClient.RothIncludeProj) {
    const std::string fund = employer ? employer->TSA().FundName() : FClient.ERFundType;
    any = AddPercentDollarRows(display, FSection, "", false, false, fund + " Roth",
                               [](const TColumnPay& p) { return p.RothPercent; },
                               [](const TColumnPay& p) { return p.RothDollar; });
  }
  if (Shows(TERHiddenFields::k457Roth) && FClient.RothIncludeProj &&
      HasValue([](const TColumnPay& p) { return p.Roth457Dollar.ToDouble(); })) {
    const std::string fund = employer ? employer->Four57().FundName() : std::string("457");
    any = AddPercentDollarRows(display, FSection, "", false, false, fund + " Roth",
                               [](const TColumnPay& p) { return p.Roth457Percent; },
                               [](const TColumnPay& p) { return p.Roth457Dollar; }) ||
          any;
  }
  if (any) FlipSection();
}

void TRowsBuilder::BuildRows() {
  const TEmployer* employer = FPaycheck.Employer();
  AddColumnHeaderRow();

  const bool addIncome = Shows(TERHiddenFields::kAddIncome) &&
                         HasValue([](const TColumnPay& p) { return p.AddIncome.ToDouble(); });
  if (addIncome) AddRow(prtSectionHeader, "Incomes", false, true);
  AddMoneyRow(prtOddSection, "Gross Income", addIncome, [](const TColumnPay& p) { return p.Income; })->Footnote =
      NewFootnote("\"Gross income\" is the income per paycheck prior to any deductions.");
  if (addIncome) {
    TBPPaycheckRecord* row = AddMoneyRow(prtOddSection, "Add Income", true, [](const TColumnPay& p) { return p.AddIncome; });
    if (employer && employer->CountActiveAddIncome() != employer->PayPerYear())
      row->Footnote = NewFootnote(GetAddIncomeFootnote(*employer));
  }
  if (Shows(TERHiddenFields::kSummerPay) && FPaycheck.SummerPayMethod() != spmInactive && employer &&
      employer->SummerPay().Active())
    AddMoneyRow(prtOddSection, "Summer Pay", false, [](const TColumnPay& p) { return p.SummerPay; });

  const bool sec125 = Shows(TERHiddenFields::kSec125) && HasValue([](const TColumnPay& p) { return p.Sec125.ToDouble(); });
  const bool four57 = Shows(TERHiddenFields::k457) &&
                      HasValue([](const TColumnPay& p) { return p.Four57Dollar.ToDouble(); });
  const TContribMethod pensionMethod = employer ? employer->PensionContribMethod() : cmNone;
  const bool pensionPlan = pensionMethod == cmPercent || pensionMethod == cmDollar ||
                           pensionMethod == cmDollarAndPercent ||
                           (pensionMethod == cmPensionPlan && employer->PensionPlan_ID() != 212);
  const bool pension = Shows(TERHiddenFields::kPension) && pensionPlan &&
                       HasValue([](const TColumnPay& p) { return p.Pension.ToDouble(); });
  if (sec125 || four57 || pension) AddRow(prtSectionHeader, "Pre - Tax Withdrawals", false, true);
  if (sec125)
    AddMoneyRow(prtOddSection, "Pre - Tax 125", true, [](const TColumnPay& p) { return p.Sec125; })->Footnote =
        NewFootnote("For example, HSA contributions. Deductions are pre-withholding taxes, including FICA.");
  AddPreTaxRows();
  if (four57) {
    const std::string fund = employer->Four57().FundName();
    AddMoneyRow(prtOddSection, fund + " Dollar", true, [](const TColumnPay& p) { return p.Four57Dollar; });
    AddPercentRow(prtOddSection, fund + " Percent", true, [](const TColumnPay& p) { return p.Four57Percent; });
    if (HasValue([](const TColumnPay& p) { return p.Employer457.ToDouble(); })) {
      TBPPaycheckRecord* row = AddMoneyRow(prtOddSection, "", true, [](const TColumnPay& p) { return p.Employer457; });
      row->RightText = "Employer";
      row->StdText = "Employer " + fund;
    }
  }
  if (pension) AddMoneyRow(prtOddSection, "Pension Plan", true, [](const TColumnPay& p) { return p.Pension; });

  FSection = four57 || pension ? prtEvenSection : prtOddSection;
  AddTaxRows();
  AddRothRows();
  if (Shows(TERHiddenFields::kAfterTax) && HasValue([](const TColumnPay& p) { return p.AfterTax.ToDouble(); }))
    AddMoneyRow(FSection, "After-Tax Deductions", false, [](const TColumnPay& p) { return p.AfterTax; });
  if (FOptions.IncludeTHPFields) {
    AddMoneyRow(FSection, "Take Home Pay", false, [](const TColumnPay& p) { return p.NetPay; });
    if (FOptions.ShowCurrentContrib) {
      TBPPaycheckRecord* row = AddRow(FSection, "Change in Pay", false);
      const TPaycheckContribColumns& columns = FClient.Columns();
      for (int c = 0; c < columns.Count(); ++c) {
        TBPPaycheckFieldValue* value = row->Values().Add();
        if (columns.Items(c)->CheckType() == bpptCurrent) {
          value->Text = "N/A";
          continue;
        }
        const Currency change = FPays[static_cast<std::size_t>(c)].NetPay - FNetPayBefore;
        value->Text = Trim(Format(FMoney, {change}));
        if (change < Currency() && FOptions.ShowNativeTHPinRed) value->FontColor = kNegativePayColor;
      }
    }
  }
}

void TRowsBuilder::Run() {
  FClient.HeadersLeft().Clear();
  FClient.HeadersRight().Clear();
  FClient.PaycheckFields().Clear();
  FClient.Footnotes().Clear();
  // Built again, the rows number their footnotes again from the first mark.
  FClient.FootNoteNumbering().Clear();
  BuildContribColumns(FLayout, FPaycheck, FClient);
  BuildHeaders();
  BuildSubMatchingWarning(FContext, FCalcs, FPaycheck, FClient);

  // The columns recalculate the run's paycheck: its 403(b) lines go back after.
  const TPayContribConfig preTaxConfig = FPaycheck.TSAContribConfig(), rothConfig = FPaycheck.RothTSAContribConfig();
  const double preTaxPercent = FPaycheck.TSAPercent(), rothPercent = FPaycheck.RothTSAPercent();
  const Currency preTaxDollar = FPaycheck.TSADollar(), rothDollar = FPaycheck.RothTSADollar();
  const TEEContribMethod preTaxMethod = FPaycheck.TSAContribMethod(), rothMethod = FPaycheck.RothTSAContribMethod();
  ReadColumns();
  BuildRows();
  FPaycheck.SetTSAContribConfig(preTaxConfig);
  FPaycheck.SetRothTSAContribConfig(rothConfig);
  if (preTaxMethod == ecmPercent) FPaycheck.SetTSAPercent(preTaxPercent);
  else FPaycheck.SetTSADollar(preTaxDollar);
  if (rothMethod == ecmPercent) FPaycheck.SetRothTSAPercent(rothPercent);
  else FPaycheck.SetRothTSADollar(rothDollar);
}

}  // namespace

void RunBatchPaycheckValues(TBatchCalcContext& aContext, TRetireCalcs& aCalcs, TPaycheck& aPaycheck,
                            TBPClient& aClient) {
  if (!aContext.PayLayout) return;
  TRowsBuilder(aContext, aCalcs, aPaycheck, aClient).Run();
  RunProjectionsForClient(aContext, aCalcs, aPaycheck, aClient);
}

}  // namespace kivu
