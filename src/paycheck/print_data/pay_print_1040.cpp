// The Form 1040 step of the paycheck reports' preparation: the return rows
// over the six illustrations, the entry lists of additional income,
// adjustments and Schedule A, and each person's year-to-date and annual
// values.
#include "paycheck/fed_1040_law.h"
#include "paycheck/fed_1040_return.h"
#include "paycheck/paycheck.h"
#include "paycheck/paycheck_ytd_values.h"
#include "plans/employer/employer.h"
#include "paycheck/print_data/pay_print_dm.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

std::string Money(Currency aValue) { return PaycheckReportMoney(aValue); }

}  // namespace

bool TdmPayPrint::HasQualifiedPlanSavingsCredit() {
  for (int i = 0; i < kPaycheckIllustrationCount; ++i)
    if (FFederal.GetReturn(static_cast<TPaycheckIllustrationType>(i)).QualifiedPlanSavingsCredit() > Currency(0))
      return true;
  return false;
}

void TdmPayPrint::Prepare1040Print(TPaycheckIllustrationType aActive) {
  TFed1040Calcs& model = FFederal;
  model.Invalidate();
  const auto row = [this](TPaycheckPromptType aKind, const std::string& aPrompt) -> TPaycheckValuePrompt& {
    return F1040Values.Add(aKind, aPrompt, "", false, false);
  };
  const auto ofReturns = [&](TPaycheckValuePrompt& aRow, const std::function<std::string(TFed1040Return&)>& aValue) {
    for (int i = 0; i < kPaycheckIllustrationCount; ++i) {
      const auto it = static_cast<TPaycheckIllustrationType>(i);
      aRow.SetValues(it, aValue(model.GetReturn(it)));
    }
  };
  const auto money = [&](TPaycheckPromptType aKind, const std::string& aPrompt,
                         const std::function<Currency(TFed1040Return&)>& aValue) {
    ofReturns(row(aKind, aPrompt), [&](TFed1040Return& r) { return Money(aValue(r)); });
  };
  const auto same = [&](const std::string& aPrompt, const std::string& aText) {
    TPaycheckValuePrompt& r = row(pptNormal, aPrompt);
    for (int i = 0; i < kPaycheckIllustrationCount; ++i) r.SetValues(static_cast<TPaycheckIllustrationType>(i), aText);
  };

  const bool clientYTD = model.GetYTDValues(csClient).HasYTDData();
  const bool spouseYTD = model.HighCS() == csSpouse && model.GetYTDValues(csSpouse).HasYTDData();
  if (clientYTD || spouseYTD)
    ofReturns(row(pptNormal, "Uses Year-To-Date Values"),
              [](TFed1040Return& r) { return std::string(r.UseYTD() ? "Yes" : "No"); });
  same("Federal Status", model.FedStatusAbbr());
  money(pptNormal, "Client Annual Income", [](TFed1040Return& r) { return r.ClientIncome(); });
  money(pptNormal, "Spouse Annual Income", [](TFed1040Return& r) { return r.SpouseIncome(); });
  money(pptNormal, "Total Wages", [](TFed1040Return& r) { return r.TotalWages(); });
  money(pptNormal, "Additional Income", [](TFed1040Return& r) { return r.OtherIncome(); });
  money(pptNormal, "Adjustment to Income", [](TFed1040Return& r) { return r.Adjustments(); });
  money(pptNormal, "Schedule A", [](TFed1040Return& r) { return r.SchedATotal(); });
  money(pptIndent, "Calculated state and local taxes included in Schedule-A value",
        [](TFed1040Return& r) { return r.SchedAStateTaxes(); });
  bool seniors = false;
  for (int i = 0; i < kPaycheckIllustrationCount; ++i)
    seniors = seniors || model.GetReturn(static_cast<TPaycheckIllustrationType>(i)).SeniorDeduction() > Currency(0);
  if (seniors)
    money(pptNormal, "Enhanced Deduction for Seniors", [](TFed1040Return& r) { return r.SeniorDeduction(); });
  money(pptNormal, "Net Taxable", [](TFed1040Return& r) { return r.NetTaxable(); });
  money(pptNormal, "Tax Withheld", [](TFed1040Return& r) { return r.TaxWithheld(); });
  money(pptNormal, "Tax Credit", [](TFed1040Return& r) { return r.TaxCreditCalc(); });
  if (HasQualifiedPlanSavingsCredit())
    money(pptIndent, "Credit for Qualified Retirement Savings Contributions",
          [](TFed1040Return& r) { return r.QualifiedPlanSavingsCredit(); });
  money(pptNormal, "Tax Due", [](TFed1040Return& r) { return r.TaxDue(); });
  money(pptNormal, "Refund/(Payment)", [](TFed1040Return& r) { return r.Refund(); });

  Pipeline("plFed1040Overview")->SetRecordCount(4);
  Pipeline("plFed1040Brackets")
      ->SetRecordCount(std::max(model.Current().TaxTiers().Count(), model.GetReturn(aActive).TaxTiers().Count()));

  const TFedAddIncome& add = model.AddIncome();
  F1040AddIncome.Add(trtTitle, "Additional Income");
  for (const auto& [prompt, value] : std::initializer_list<std::pair<const char*, Currency>>{
           {"Taxable Interest Income:", add.Interest()},
           {"Dividend Income:", add.Dividend()},
           {"Taxable Refunds of State/Local Taxes:", add.Refunds()},
           {"Alimony Received:", add.Alimony()},
           {"Business Income or Loss:", add.Business()},
           {"Capital Gain or Loss:", add.CapitalGains()},
           {"Capital Gain or Distribution not Reported:", add.Unreported()},
           {"Total IRA Distribution:", add.IRADist()},
           {"Total Pension and Annuities:", add.PensionDist()},
           {"Rents, Royalties, Partnerships:", add.Rents()},
           {"Other Income:", add.Other()}})
    F1040AddIncome.Add(prompt, value);

  const TAdjToIncome& adj = model.AdjIncome();
  F1040AdjIncome.Add(trtTitle, "Adjustments to Income");
  const std::string educator = EducatorExpenseCaption(model.TaxYear());
  for (const auto& [prompt, value] : std::initializer_list<std::pair<std::string, Currency>>{
           {"IRA:", adj.IRA()},
           {"Student Loan Interest:", adj.StudentLoan()},
           {"Medical Savings Account:", adj.MSA()},
           {"Moving Expenses:", adj.MovingExpense()},
           {"50% of Self-Employment Tax:", adj.SelfEmployTax()},
           {"Self-Employment Insurance Deduction:", adj.SelfEmployIns()},
           {"Self-Emplyment SEP, Simple and Qualified Plan Contributions:", adj.QualfiedPlans()},
           {"Penalty(s) on Early Withdraw of Savings:", adj.EarlyWIthdrawlPenalty()},
           {"Alimony Paid:", adj.Alimony()},
           {educator, adj.TeacherJobExpenses()}})
    F1040AdjIncome.Add(prompt, value);

  const TFedSchedA& schedA = model.ScheduleA();
  F1040SchedA.Add(trtTitle, "Schedule A");
  F1040SchedA.Add("Medical and Dental:", schedA.MedicalDental());
  F1040SchedA.Add(trtNotation, "\"State and Local Income Taxes\" values will be calculated.");
  for (const auto& [prompt, value] : std::initializer_list<std::pair<const char*, Currency>>{
           {"Real Estate Taxes:", schedA.RealEstateTaxes()},
           {"Other Taxes Paid:", schedA.OtherTaxes()},
           {"Home Mortgage Interest:", schedA.Mortgage()},
           {"Other Home Mortgage Interest:", schedA.OtherMortgage()},
           {"Deductible Points:", schedA.Points()},
           {"Deductible Investment Interest:", schedA.Interest()},
           {"Other Deductible Interest:", schedA.OtherInterest()},
           {"Total Gifts to Charity:", schedA.Charity()},
           {"Casualty/Theft Loss(es):", schedA.Theft()},
           {"Job Expenses/Other Misc.:", schedA.JobExpenses()},
           {"Other Misc. Deductions:", schedA.OtherDeductions()}})
    F1040SchedA.Add(prompt, value);

  AddPerson1040Records(csClient, model.GetYTDValues(csClient), model.ClientAnnual(), F1040ClientYTD,
                       PaycheckOf(csClient, pitCurrent).Employer());
  AddPerson1040Records(csSpouse, model.GetYTDValues(csSpouse), model.SpouseAnnual(), F1040SpouseYTD,
                       PaycheckOf(csSpouse, pitCurrent).Employer());
}

void TdmPayPrint::AddPerson1040Records(TClientSpouse aPerson, const TPaycheckYTDValues& aYTD,
                                       const TFederalAnnualValues& aAnnual, T1040Records& aList,
                                       const TEmployer* aEmployer) {
  const std::string possessive = aPerson == csSpouse ? "Spouse's" : "Client's";
  if (FFederal.HighCS() >= aPerson && aYTD.HasYTDData()) {
    aList.Add(trtTitle, Format("%s Year-To-Date Values", {possessive}));
    aList.Add("Through Check Number:", IntToStr(aYTD.CheckNo()));
    aList.Add("Gross Income:", aYTD.Income());
    const bool hideAdd = aEmployer && aEmployer->HiddenFields().HideAddIncome();
    const bool hide125 = aEmployer && aEmployer->HiddenFields().HideSec125();
    const bool hide457 = aEmployer && aEmployer->HiddenFields().Hide457();
    const bool hidePension = aEmployer && aEmployer->HiddenFields().HidePension();
    const bool hideState = aEmployer && aEmployer->HiddenFields().HideStateTaxes();
    if (!hideAdd) aList.Add("Additional Income:", aYTD.AddIncome());
    if (!hide125) aList.Add("Section 125", aYTD.Sec125());
    aList.Add(aEmployer ? aEmployer->TSA().FundName() : std::string("403(b)"), aYTD.TSA());
    if (!hide457) aList.Add(aEmployer ? aEmployer->Four57().FundName() : std::string("457"), aYTD.Four57());
    if (!hidePension)
      aList.Add((aEmployer ? aEmployer->UsedPensionPrompt() : std::string("Pension")) + ":", aYTD.Pension());
    aList.Add("Federal Taxes:", aYTD.FederalTaxes());
    if (!hideState) aList.Add("State Taxes:", aYTD.StateTaxes());
  }
  if (aAnnual.Include()) {
    aList.Add(trtTitle, Format("%s Annual Values", {possessive}));
    aList.Add("Net Taxable Income", aAnnual.Income());
    aList.Add("Federal Taxes", aAnnual.FederalTaxes());
    aList.Add("State Taxes", aAnnual.StateTaxes());
  }
}

}  // namespace kivu
