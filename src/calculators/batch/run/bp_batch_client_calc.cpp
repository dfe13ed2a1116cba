// Calculating one loaded batch participant: a one-person projection on the
// participant's employer plan, then the steps the process type asks for:
// the gap run with its summary row, and the contribution-analysis rows.
#include <memory>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_gap_summary.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "calculators/batch/run/batch_paycheck_dm.h"
#include "calculators/batch/run/bp_gap_summary_row.h"
#include "datamodules/init/new_row_settings.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_models.h"
#include "engine/retire_income_percent_model.h"
#include "gap_core/settings/pension_config.h"
#include "model/accounts/income_acts/known_income_act.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/social_security_act.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/ee_contrib.h"
#include "pension/retire_person/retire_person.h"
#include "paycheck/paycheck.h"
#include "plans/plan/dc_er_contrib.h"
#include "plans/plan/pension_plan.h"

namespace kivu {

namespace {

// The plan of batch participants whose employer file names no custom plan.
constexpr int kBatchDefaultPlanID = 426;
// The known-income account that carries a participant's defined benefit.
constexpr int kBatchDBAccountID = 100;

bool CalcGapType(TBatchProcessType aType) {
  return aType == bptGap || aType == bptGapSummary || aType == bptGapWithPay;
}

TRetirePerson& CalcPerson(TRetireCalcs& aCalcs) { return static_cast<TRetirePerson&>(aCalcs.Client()); }

// The plan takes the employer file's contribution terms in place of its own.
void CalcPlanFromEmployer(TDCPlan& aPlan, const TERRetSysContrib& aTSA) {
  aPlan.SetFundClass(aTSA.FundClass());
  TDCERContrib& er = aPlan.ERContrib();
  er.ClearTiers();
  if (aTSA.DollarPerPaycheck() > 0) {
    er.SetDollarContribFreq(edcfAllChecks);
    er.SetDollarContribValue(Currency(aTSA.DollarPerPaycheck()));
  } else {
    er.SetDollarContribFreq(edcfNone);
  }
  er.SetPercent(aTSA.Percent());
  er.SetMatchPercent(aTSA.MatchingPercent());
  er.SetMatchMaxPercent(aTSA.MaxMatchPercent());
  er.SetMatchMaxDollar(aTSA.MaxMatchDollar());
  aPlan.ERRothContrib().SetERMatchesWithPreTaxContrib(aTSA.ERMatchesRothContrib());
}

// The paychecks of the year without an employer deposit.
void CalcSkipSchedule(TDCPlan& aPlan, const TERRetSysContrib& aTSA, int aPayPerYear) {
  TIntegerList& skip = aPlan.EEContrib().SkipPaycheckDepSchedule();
  skip.Clear();
  if (aTSA.CountActive() >= aPayPerYear) return;
  for (int n = 1; n <= aPayPerYear; ++n)
    if (!aTSA.GetCheckActive(n)) skip.Add(n);
}

// The paycheck's 403(b) lines as they were loaded, put back after the gap
// run. Setting a line's value in the form its method does not use
// recalculates the other form from it (a percent line given 0 dollars
// would read 0 %), so each line gets that form first and its own last.
struct TSavedTSALines {
  double PreTaxPercent = 0, RothPercent = 0;
  Currency PreTaxDollar, RothDollar;

  explicit TSavedTSALines(const TPaycheck& aPaycheck)
      : PreTaxPercent(aPaycheck.TSAPercent()), RothPercent(aPaycheck.RothTSAPercent()),
        PreTaxDollar(aPaycheck.TSADollar()), RothDollar(aPaycheck.RothTSADollar()) {}

  void PutBack(TPaycheck& aPaycheck) const {
    if (aPaycheck.TSAContribMethod() == ecmPercent) {
      aPaycheck.SetTSADollar(PreTaxDollar);
      aPaycheck.SetTSAPercent(PreTaxPercent);
    } else {
      aPaycheck.SetTSAPercent(PreTaxPercent);
      aPaycheck.SetTSADollar(PreTaxDollar);
    }
    if (aPaycheck.RothTSAContribMethod() == ecmPercent) {
      aPaycheck.SetRothTSADollar(RothDollar);
      aPaycheck.SetRothTSAPercent(RothPercent);
    } else {
      aPaycheck.SetRothTSAPercent(RothPercent);
      aPaycheck.SetRothTSADollar(RothDollar);
    }
  }
};

}  // namespace

bool TdmBatchPaycheck::IncludeRothInProjection(const TBPClient& aClient, bool aHasRothContrib,
                                               const TEmployer& aEmployer, bool aHasRothBalance) const {
  if (!aEmployer.ShowTSARoth()) return false;
  const TBPPaycheckOptions& options = FBatchPayReportLayout->Paycheck();
  if (FProcessType == bptPaycheck && options.HideZeroValueFields) return aHasRothContrib || aHasRothBalance;
  if (!options.RothAct.Include) return false;
  const TBPRothActIncContribOption option = options.RothAct.GetInfFundOption(aClient.Age(), aClient.AnnualIncome);
  return option != bpraicoPreTaxOnly && option != bpraicoProportional;
}

bool TdmBatchPaycheck::GapHasRothAct(const TPaycheck& aPaycheck, TRetireCalcs& aCalcs) const {
  const TEmployer* employer = aPaycheck.Employer();
  if (!employer || employer->HiddenFields().HideTSARoth()) return false;
  if (!employer->TSA().IsCustomPlan()) return true;
  // A custom plan: the person's plan must be a defined-contribution plan
  // (plan type pptDC, the value 2) whose plan has a Roth account.
  TRetirePerson& person = CalcPerson(aCalcs);
  const TDCAccount* dc = person.DCAct();
  return person.PlanType() == pptDC && dc && dc->DCPlan() && dc->DCPlan()->HasRothAct();
}

void TdmBatchPaycheck::ConfigBatchRetireCalcs(TBPClient& aClient, TPaycheck& aPaycheck, TRetireCalcs& aCalcs) {
  TRetireCalcSettings& settings = aCalcs.Settings();
  settings.SetTaxMethod(rtmNone);
  aCalcs.RetireValues().SetIncomeMethod(ritnmPercent);
  settings.SetIndexContribLimits(NewRowSettings<TPensionConfig>("PENSION_CONFIG").IndexAnnualLimits());
  aCalcs.SetHasSpouse(false);

  const TBatchGapReportLayout& gap = *FBatchGapReportLayout;
  if (CalcGapType(FProcessType)) {
    aClient.SocialSecurityPercent = gap.SocialSecurity().CalcPercent;
    aClient.GapValues().SSInflation = gap.SocialSecurity().MaxInflation;
    aClient.GapValues().PreRetireRate = gap.PreRetireReturn;
    aClient.GapValues().PostRetireRate = gap.RetireROR;
    settings.SetPreRetireCOLA(gap.RetireCOLA);
    settings.SetRetireCOLA(gap.RetireCOLA);
  } else {
    settings.SetPreRetireCOLA(FBatchPayReportLayout->Payout().COLARate);
    settings.SetRetireCOLA(FBatchPayReportLayout->Payout().COLARate);
  }

  TEmployer& employer = *aPaycheck.Employer();
  TRetirePerson& person = CalcPerson(aCalcs);
  person.SetPayPerYear(aPaycheck.ActualPayPerYear());
  person.SetPayrollIncome(aPaycheck.Income());
  person.SetAddIncome(Currency());
  person.AddIncomeChecks().Clear();
  if (!employer.HiddenFields().HideAddIncome() && employer.AddIncomeSubjectToRetCont() &&
      aPaycheck.AddIncome() > Currency()) {
    if (employer.CountActiveAddIncome() == employer.PayPerYear()) {
      person.SetPayrollIncome(aPaycheck.Income() + aPaycheck.AddIncome());
    } else {
      person.SetAddIncome(aPaycheck.AddIncome());
      employer.GetAddIncomeChecks(person.AddIncomeChecks());
    }
  }

  person.SetRaises(aClient.Raises);
  person.SetRaiseCheckNo(employer.RaiseCheckNo());
  person.SetDOB(aClient.DOB());
  person.SetRetireAgeInt(aClient.RetireAgeInt());
  person.SetRetireMonth(static_cast<int>(aClient.RetireMonth()) + 1);
  person.SetDOE(aClient.DOE);
  switch (aClient.LifeExpectMethod()) {
    case bplemIRSTables:
      person.SetRetireLifeExpectMethod(lemIRSTables);
      break;
    case bplemSpecifyYears:
      person.SetRetireLifeExpectMethod(lemAge);
      person.SetRetireLifeExpectAgeData(aClient.RetireAgeDbl() + aClient.LifeExpectYears() + 0.001);
      break;
    case bplemSpecifyAge:
      person.SetRetireLifeExpectMethod(lemAge);
      person.SetRetireLifeExpectAgeData(aClient.LifeExpectAge());
      break;
  }

  aClient.RothActAvailable = employer.ShowTSARoth();
  aClient.RothIncludeProj = IncludeRothInProjection(aClient, aClient.CurrRothTSADollar > Currency(), employer,
                                                    aClient.CurrRothBalance > Currency());
  if (!aClient.RothIncludeProj) {
    aPaycheck.SetRothTSADollar(Currency());
    aPaycheck.SetRothTSAPercent(0);
    aPaycheck.SetRoth457Dollar(Currency());
    aPaycheck.SetRoth457Percent(0);
  }

  TRetireIncomePercentModel& percentModel = aCalcs.RetireValues().IncomeModels().PercentModel();
  if (CalcGapType(FProcessType)) {
    const double percent =
        gap.ActiveRetireIncomePercent(person.RetireYear(), person.RetireAnnualProratedIncome());
    aClient.PercentOfIncome = percent;
    percentModel.SetFirstRetired(percent);
  } else {
    percentModel.SetFirstRetired(100);
  }

  // The plan: the employer's custom plan, else the library's 403(b) plan
  // with the employer file's contribution terms.
  const TERRetSysContrib& tsa = employer.TSA();
  const bool custom = tsa.IsCustomPlan();
  person.SetPlanID(custom ? tsa.CustomPlanID() : kBatchDefaultPlanID);
  TDCAccount* dc = person.DCAct();
  if (!dc) return;
  TDCPlan* plan = dc->DCPlan();
  if (plan && !custom)
    plan->SetHasRothAct(!employer.HiddenFields().HideTSARoth() && FBatchPayReportLayout->Paycheck().RothAct.Include);
  dc->SetContribMethod(radmPercentOfPay);
  dc->SetElectivePercent(aClient.CurrTSAPercent);
  dc->SetProfitSharingClass(aPaycheck.ProfitSharingClassTSA());
  dc->SetActBalance(aClient.CurrTSABalance);
  if (plan && !custom) CalcPlanFromEmployer(*plan, tsa);
  if (plan) CalcSkipSchedule(*plan, tsa, aPaycheck.ActualPayPerYear());
}

void TdmBatchPaycheck::AddGapSummaryRow(TBPClient& aClient, TRetireCalcs& aCalcs) {
  TRetirePerson& person = CalcPerson(aCalcs);
  TBPGapSummaryRowInputs in;
  in.YearsOfService = person.CurrentYOS();
  const TDCAccount* dc = person.DCAct();
  in.QualifyYos = dc && dc->DCPlan() ? dc->DCPlan()->QualifyingYears() : 0;
  TRetireValuesTimePeriod& average = aCalcs.RetireValues().Averages();
  in.ShortfallPercent = average.ShortfallPercent();
  in.PercentFunded = average.PercentFunded();
  in.TotalNeed = average.TotalNeed().ToDouble();
  in.SSIncome = average.IncomeByAccountType(ratSS, rittAfterTax, false).ToDouble();
  in.Shortfall = average.Shortfall().ToDouble();
  // Only the participant benchmark's finish reads the rows of earlier
  // clients; the runs that print per client keep the current client's row.
  if (FProcessType != bptGapSummary) FBpGapSummary->Clear();
  FillGapSummaryRow(FBpGapSummary->AddClient(), aClient, in);
}

void TdmBatchPaycheck::CalculateBatchClient(TBPClient& aClient, TPaycheck& aPaycheck) {
  if (!aPaycheck.Employer()) return;  // loading gave no employer file: nothing to calculate on
  FCalcContext.Counters.Clear();
  auto calcs = std::make_unique<TRetireCalcs>(false, &NewRetirePerson);
  ConfigBatchRetireCalcs(aClient, aPaycheck, *calcs);
  TRetirePerson& person = CalcPerson(*calcs);
  TDCAccount* dc = person.DCAct();

  const TSavedTSALines saved(aPaycheck);

  const TBatchGapReportLayout& gap = *FBatchGapReportLayout;
  if (CalcGapType(FProcessType)) {
    calcs->RetireValues().SetPreRetireROR(gap.PreRetireReturn);
    calcs->RetireValues().SetRetireROR(gap.RetireROR);
    if (dc) {
      dc->SetPayoutMethod(rpmAsNeeded);
      dc->SetAccumROR(gap.PreRetireReturn);
      dc->SetPayoutROR(gap.RetireROR);
    }
    TSocialSecurityAct& ss = person.SocialSecurity();
    const TBatchGapSocialSecurity& layoutSS = gap.SocialSecurity();
    if (layoutSS.Include) {
      ss.SetStartMethod(layoutSS.StartMethod == bgsssmNoPenalty ? sssmNoPenalty : sssmRetireAge);
      ss.SetValueMethod(ssvmCalculate);
      ss.SetPreRetirePercentCOLA(layoutSS.PreRetirePercentCOLA);
      ss.SetPercentOfCalcValue(layoutSS.CalcPercent);
      ss.SetHasMaxRetireCOLA(true);
      ss.SetMaxRetireCOLA(layoutSS.MaxInflation);
      ss.SetUseMinimumRaise(layoutSS.UseMinimumRaise);
      ss.SetMinimumRaise(layoutSS.MinimumAnnualRaise);
    } else {
      ss.SetStartMethod(sssmNone);
    }
    calcs->Settings().SetRetireCOLA(gap.RetireCOLA);

    aClient.GapValues().HasRothAct = GapHasRothAct(aPaycheck, *calcs);
    if (dc) {
      if (aClient.GapValues().HasRothAct) {
        dc->SetAllowRothAct(true);
        TDCRothAccount& roth = dc->RothAct();
        roth.SetPayoutMethod(rpmAsNeeded);
        roth.SetContribMethod(radmPercentOfPay);
        roth.SetElectivePercent(aPaycheck.RothTSAPercentCalc());
        roth.SetAccumROR(gap.PreRetireReturn);
        roth.SetPayoutROR(gap.RetireROR);
        roth.SetActBalance(aClient.CurrRothBalance);
        if (dc->DCPlan()) dc->DCPlan()->SetHasRothAct(true);
      } else {
        dc->SetAllowRothAct(false);
      }
    }

    const TBatchGapDBAct& db = gap.DBAccount();
    if (db.Include && aClient.DBAccountIncome > Currency()) {
      TKnownIncomeAct* act = calcs->KnownIncomeActs().AddAccount(kBatchDBAccountID);
      act->SetPayValue(aClient.DBAccountIncome);
      act->SetPayPerYear(12);
      act->SetGrowthPreRetire(db.PreRetireCOLA);
      act->SetGrowthPostRetire(db.RetireCOLA);
      act->SetCompoundGrowth(db.CompoundCOLA);
      act->SetStarting(static_cast<TKnownIncomeStarting>(0));
      act->SetEnding(static_cast<TKnownIncomeEnding>(0));
    }

    if (OnCalcStep) OnCalcStep("gap", aClient, *calcs);
    RunGapForClient(FCalcContext, aClient, aPaycheck, *calcs);
    if (OnCalcStep) OnCalcStep("summary", aClient, *calcs);
    AddGapSummaryRow(aClient, *calcs);
  }

  if (FProcessType == bptPaycheck || FProcessType == bptGapSummary || FProcessType == bptGapWithPay) {
    saved.PutBack(aPaycheck);
    if (dc) {
      dc->SetPayoutMethod(rpmAmortizeWithInflation);
      dc->SetAccumROR(-1);
    }
    person.SocialSecurity().SetStartMethod(sssmNone);
    if (dc) {
      if (aClient.RothIncludeProj) {
        dc->SetAllowRothAct(true);
        dc->RothAct().SetPayoutMethod(rpmAsNeeded);
        dc->RothAct().SetActBalance(aClient.CurrRothBalance);
        if (dc->DCPlan()) dc->DCPlan()->SetHasRothAct(true);
      } else {
        dc->SetAllowRothAct(false);
      }
    }
    if (OnCalcStep) OnCalcStep("rows", aClient, *calcs);
    RunBatchPaycheckValues(FCalcContext, *calcs, aPaycheck, aClient);
  }
}

}  // namespace kivu
