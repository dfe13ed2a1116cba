#include "paycheck/projection_data/pay_proj_print_dm.h"

#include "engine/retire_calcs.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/accum/savings_acts.h"
#include "pension/retire_person/retire_person.h"
#include "model/projection/act_retire_months.h"
#include "paycheck/paycheck.h"
#include "paycheck/projection/pay_proj_builders.h"
#include "plans/employer/employer.h"
#include "model/contrib/text/cash_act_contrib_description.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

std::string Money0(Currency aValue) { return Format("%.0m", {aValue}); }

bool Has457Roth(const TEmployer* aEmployer, const TPayProjActs& aActs) {
  return aActs.Four57 && GetHas457Roth(aEmployer);
}

}  // namespace

TdmPayProjPrint::TdmPayProjPrint(const TPaycheckCalcs& aPaychecks, TRetireCalcs& aCalcs)
    : FPaychecks(aPaychecks), FCalcs(aCalcs), FPaySetup(PaycheckSetup()) {
  for (const report::PipelineDecl& decl : Declarations()) {
    auto pipeline = std::make_unique<report::JitPipeline>(decl.Name);
    for (const report::FieldDef& field : decl.Fields) pipeline->AddField(field);
    FPipelines.push_back(std::move(pipeline));
  }
  InstallFieldHandlers();
  Pipeline("plPayProjectConfig")->SetRecordCount(1);
}

TdmPayProjPrint::~TdmPayProjPrint() = default;

TPaycheck& TdmPayProjPrint::PaycheckOf(TPaycheckIllustrationType aType) const {
  return *FPaychecks[static_cast<std::size_t>(FCS * kPaycheckIllustrationCount + aType)];
}

TRetirePerson& TdmPayProjPrint::Person() const { return static_cast<TRetirePerson&>(FCalcs.Client()); }

report::JitPipeline* TdmPayProjPrint::Pipeline(std::string_view aName) const {
  for (const auto& p : FPipelines)
    if (SameText(p->Name(), aName)) return p.get();
  return nullptr;
}

void TdmPayProjPrint::AddPipelines(report::PipelineSet& aSet) const {
  for (const auto& p : FPipelines) aSet.Add(*p);
}

int TdmPayProjPrint::GetRecordCount(TPayProjectionShowing aViewType, int aRecordCount) {
  if (aViewType == ppsDetails) return aRecordCount;
  if (aRecordCount < 1) return 0;
  return 1 + (aRecordCount - 1) / 5 + ((aRecordCount - 1) % 5 > 0 ? 1 : 0);
}

int TdmPayProjPrint::GetSummaryModeIdx(int aRecordIdx, int aRecordCount) {
  return aRecordIdx * 5 < aRecordCount ? aRecordIdx * 5 : aRecordCount - 1;
}

void TdmPayProjPrint::UpdateAccumDistValues() {
  TRetirePerson& person = Person();
  BuildAccumYears(FAccumYears, FCalcs, person, GetPayProjReportActs(person, PaycheckOf(FPropScenario).Employer()));
  BuildDistYears(FDistYears, FCalcs, person, GetPayProjReportActs(person, PaycheckOf(pitCurrent).Employer()));
  const int accum = FAccumYears.Count(), dist = FDistYears.Count();
  Pipeline("plActGrowth")->SetRecordCount(accum);
  Pipeline("plActGrowthSummary")->SetRecordCount(GetRecordCount(ppsSummary, accum));
  Pipeline("plActPayout")->SetRecordCount(dist);
  Pipeline("plActPayoutSummary")->SetRecordCount(GetRecordCount(ppsSummary, dist));
}

void TdmPayProjPrint::UpdateCTW(TPaycheckIllustrationType aScenario) {
  TPaycheck& current = PaycheckOf(pitCurrent);
  TPaycheck& selected = PaycheckOf(aScenario);
  TRetirePerson& person = Person();
  const auto assign = [this](TPayProjScenario aWhich) {
    if (FOnAssignScenario) FOnAssignScenario(*this, aWhich);
  };
  // The rows are gone before a rebuild that may fail; the pipeline shows none of them then.
  FCTWRecordIndexes.clear();
  Pipeline("plCostToWait")->SetRecordCount(0);
  BuildCTWYears(FCTWYears, FCalcs, person, aScenario, current, selected, assign);
  FCTWRecordIndexes = GetCTWShownIndexes(FCTWYears.Count());
  const TEmployer* employer = current.Employer();
  TPayProjActs acts;
  acts.TSA = person.DCAct();
  if (acts.TSA && GetHasTSARoth(employer)) acts.TSARoth = &acts.TSA->RothAct();
  if (GetHas457(employer)) acts.Four57 = GetFirst457Act(person);
  if (acts.Four57 && GetHas457Roth(employer)) acts.Four57Roth = &acts.Four57->RothAct();
  FCTWDescrip = GetCTWDescription(current, selected, acts);
  Pipeline("plCostToWait")->SetRecordCount(static_cast<int>(FCTWRecordIndexes.size()));
}

void TdmPayProjPrint::PreparePrint(TPaycheckIllustrationType aScenario) {
  FPropScenario = aScenario;
  TPaycheck& selected = PaycheckOf(aScenario);
  const TEmployer* employer = selected.Employer();
  TRetirePerson& person = Person();
  const TPayProjActs acts = GetPayProjReportActs(person, employer);

  FTSAHasRoth = (acts.TSARoth && (selected.RothTSAValue() > 0 || acts.TSARoth->ActBalance() > Currency())) ||
                (Has457Roth(employer, acts) &&
                 (selected.Roth457Value() > 0 || acts.Four57->RothAct().ActBalance() > Currency()));

  FContribDescrips.Clear();
  if (acts.TSA) {
    FContribDescrips.Add(GetTSAName(employer), GetCashActContribDescription(acts.TSA));
    if (acts.TSARoth) FContribDescrips.Add(GetTSAName(employer) + " Roth", GetCashActContribDescription(acts.TSARoth));
  }
  if (acts.Four57) {
    FContribDescrips.Add(Get457Name(employer), GetCashActContribDescription(acts.Four57));
    if (Has457Roth(employer, acts))
      FContribDescrips.Add(Get457RothName(employer), GetCashActContribDescription(&acts.Four57->RothAct()));
  }
  Pipeline("plPayContribInfo")->SetRecordCount(FContribDescrips.Count());

  FProjPrompts.Clear();
  FProjPrompts.AddHeader("Paycheck Summary");
  FProjPrompts.Add("Income per Paycheck", Money0(selected.Income()));
  FProjPrompts.Add("Taxable Income", Money0(selected.NetTaxableCalc()));
  FProjPrompts.Add("Taxation", Money0(selected.TotalTaxesCalc()));
  FProjPrompts.Add("Net Pay", Money0(selected.NetPay()));

  UpdateAccumDistValues();
  BuildPrompts(selected);
  Pipeline("plPayProjPrompts")->SetRecordCount(FProjPrompts.Count());
  // Declared for the templates, never filled.
  for (const char* name : {"plPayProjZeroPercentPrompts", "plPayProjZeroPercentAccum", "plPayProjZeroPercentDist"})
    Pipeline(name)->SetRecordCount(0);

  UpdateCTW(aScenario);
}

void TdmPayProjPrint::BuildPrompts(TPaycheck& aSelected) {
  const TEmployer* employer = aSelected.Employer();
  TRetirePerson& person = Person();
  const TPayProjActs acts = GetPayProjReportActs(person, employer);
  FProjPrompts.AddHeader("Accumulation");
  FProjPrompts.Add("Contributions per Year", IntToStr(aSelected.ActualPayPerYear()));

  const auto accountPrompt = [this](const std::string& aText, TRetireAccount* aAccount) {
    const std::string sentence = GetCashActContribDescription(aAccount);
    if (sentence.size() < 21) FProjPrompts.Add(aText, sentence);
    else FProjPrompts.AddMemo(aText + ": " + sentence);
  };
  Currency balance;
  if (acts.TSA) {
    accountPrompt(GetTSAName(employer) + " Pre-Tax", acts.TSA);
    balance += acts.TSA->ActBalance();
    if (acts.TSA->RothAct().Active()) {
      accountPrompt(GetTSAName(employer) + " Roth", &acts.TSA->RothAct());
      balance += acts.TSA->RothAct().ActBalance();
    }
  }
  if (acts.Four57) {
    accountPrompt(Get457Name(employer) + " Pre-Tax", acts.Four57);
    balance += acts.Four57->ActBalance();
    if (acts.Four57->RothAct().Active()) {
      accountPrompt(Get457Name(employer) + " Roth", &acts.Four57->RothAct());
      balance += acts.Four57->RothAct().ActBalance();
    }
  }
  balance += FCalcs.SavingsActs().TotalBalance();
  FProjPrompts.Add("Current Account Balance(s)", Money0(balance));
  const TDCAccount* rateAct = acts.Four57 ? acts.Four57 : acts.TSA;
  FProjPrompts.Add("Accumulation Rate of Return", TrimmedPercent(rateAct ? rateAct->AccumROR() : 0.0, 4));
  FProjPrompts.Add("Annual Raises", TrimmedPercent(person.Raises(), 4));
  if (FDistYears.Count() > 0) {
    FProjPrompts.AddHeader("Distribution");
    FProjPrompts.Add("Annual Rate of Return", TrimmedPercent(rateAct ? rateAct->PayoutROR() : 0.0, 4));
    FProjPrompts.Add("Number of Years In Retirement",
                     GetYearsDescription(person.RetireLifeExpectYears(), false, false, true));
    FProjPrompts.Add("Annual Increase in Distribution", TrimmedPercent(person.RetireCOLA(), 4));
  }
  FProjPrompts.AddHeader("Calculated Values");
  FProjPrompts.Add("Years Until Retirement", GetYearsDescription(person.YearsUntilRetire(), false, false, true));
  if (FDistYears.Count() > 0)
    FProjPrompts.Add("Estimated Balance(s) at Retirement", Money0(FDistYears.Items(0)->TotalBalance()));
  if (FDistYears.Count() > 1)
    FProjPrompts.Add("Initial Annual Monthly Distribution", Money0(FDistYears.Items(1)->TotalDist()));
}

std::string TdmPayProjPrint::AccumDescrip() {
  TRetirePerson& person = Person();
  TPaycheck& current = PaycheckOf(pitCurrent);
  TDCAccount* tsa = person.DCAct();
  if (!tsa) return std::string();
  std::string text = Format("In %s the %s account, with a balance of %.0m",
                            {GetYearsDescription(person.YearsUntilRetire(), false, false, false),
                             GetTSAName(current.Employer()), tsa->ActBalance()});
  if (tsa->ElectivePercent() > 0) {
    const int n = person.PayPerYear();
    text = Format("%s, %s deposit%s %sof ", {text, n == 12 ? std::string("monthly") : IntToStr(n),
                                             n >= 2 ? "s" : "", n == 12 ? "" : "per year "});
    if (current.TSAContribMethod() == ecmPercent) {
      text = Format("%s%s of pay (with ", {text, TrimmedPercent(tsa->ElectivePercent(), 4)});
      if (person.Raises() > 0) text = Format("%s%s raises per year)", {text, TrimmedPercent(person.Raises(), 2)});
      else text += "no raises)";
    } else {
      text = Format("%s%s ", {text, TrimmedDollar(current.TSADollarCalc())});
      if (person.Raises() > 0)
        text = Format("%s (increasing by %s per year with the client's raise)",
                      {text, TrimmedPercent(person.Raises(), 2)});
    }
  }
  return Format("%s, and earning a %s rate of return will grow to an estimated value at retirement of %.0m.",
                {text, TrimmedPercent(tsa->AccumROR(), 4), MoneyRoundCurrency(tsa->RetireActBalance())});
}

std::string TdmPayProjPrint::DistDescrip() {
  TRetirePerson& person = Person();
  TDCAccount* tsa = person.DCAct();
  if (!tsa) return "N/A";
  const Currency retireBalance = MoneyRoundCurrency(tsa->RetireActBalance());
  const TActRetireMonths& months = tsa->MonthlyValues();
  if (months.Count() < 2) return "N/A";
  return Format(
      "A retirement account balance of %.0m earning %s interest annually will provide an %.0m monthly income. "
      "Payments will be made for %s, increasing by %s per year, leaving a balance of %.0m (at life expectancy).",
      {retireBalance, TrimmedPercent(tsa->PayoutROR(), 4),
       MoneyRoundCurrency(months.Items(1)->Dist(static_cast<TRetireAccountRequestType>(0))),
       GetYearsDescription(person.RetireLifeExpectYears(), false), TrimmedPercent(person.RetireCOLA(), 4),
       months.Items(months.Count() - 1)->Balance()});
}

void RegisterPayProjPrintPipelines() { report::RegisterPipelineDeclarations(TdmPayProjPrint::Declarations()); }

}  // namespace kivu
