#include "paycheck/projection/pay_proj_assign.h"

#include "model/accounts/cash_value/cash_act_contribs.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "pension/retire_person/retire_person.h"
#include "paycheck/pay_contrib_changes.h"
#include "paycheck/paycheck.h"
#include "plans/employer/employer.h"
#include "plans/plan/pension_plan.h"
#include "shared/integer_list.h"

#include <algorithm>

namespace kivu {

bool GetHas457(const TEmployer* aEmployer) { return aEmployer && !aEmployer->HiddenFields().Hide457(); }

bool IsRothVisible(bool aHidden, const TERRetSysContrib& aRetSys) {
  if (!aHidden && aRetSys.IsCustomPlan() && aRetSys.DCPlan()) return aRetSys.DCPlan()->HasRothAct();
  return !aHidden;
}

bool GetHasTSARoth(const TEmployer* aEmployer) {
  return aEmployer && IsRothVisible(aEmployer->HiddenFields().HideTSARoth(), aEmployer->TSA());
}

bool GetHas457Roth(const TEmployer* aEmployer) {
  return aEmployer && IsRothVisible(aEmployer->HiddenFields().Hide457Roth(), aEmployer->Four57());
}

std::string GetTSAName(const TEmployer* aEmployer) { return aEmployer ? aEmployer->TSA().FundName() : std::string(); }
std::string Get457Name(const TEmployer* aEmployer) { return aEmployer ? aEmployer->Four57().FundName() : std::string(); }
std::string Get457RothName(const TEmployer* aEmployer) { return Get457Name(aEmployer) + " Roth"; }

TDCAccount* GetFirst457Act(const TRetirePerson& aClient) {
  const TPensionAccounts& acts = aClient.PensionAccounts();
  return acts.Count() > 0 ? dynamic_cast<TDCAccount*>(acts.Items(0)) : nullptr;
}

TDCAccount* GetCounted457Act(const TRetirePerson& aClient) {
  const TPensionAccounts& acts = aClient.PensionAccounts();
  return acts.Count() == 1 ? dynamic_cast<TDCAccount*>(acts.Items(0)) : nullptr;
}

TRetireActDepMethod PayProjContribMethod(TEEContribMethod aMethod) {
  return aMethod == ecmDollar ? radmDollar : radmPercentOfPay;
}

double PayProjPreTaxPercentOfMax(TPaycheck& aPaycheck) {
  if (!GetHasTSARoth(aPaycheck.Employer())) return 100;
  switch (aPaycheck.MaxTSAIncOption()) {
    case pqmiccEvenInc: {
      const double maximum = aPaycheck.GetTSAMaxContribPercent(false);
      if (maximum <= 0) return 100;
      const double preTax = aPaycheck.TSAPercentCalc();
      const double room = std::max(maximum - (aPaycheck.RothTSAPercentCalc() + preTax), 0.0);
      return (preTax + room * 0.5) / maximum * 100;
    }
    case pqmiccRothOnly:
      return 0;
    case pqmiccProportional: {
      const double preTax = aPaycheck.TSAPercentCalc();
      const double sum = preTax + aPaycheck.RothTSAPercentCalc();
      if (sum > 0) return preTax / sum * 100;
      switch (aPaycheck.MaxTSAIncPropOption()) {
        case pqmpicBoth: return 50;
        case pqmpicRoth: return 0;
        case pqmpicPreTax: return 100;
      }
      return 100;
    }
    case pqmiccPreTax:
      return 100;
  }
  return 100;
}

void ApplyPayContribChange(const TPayActContribChange& aChange, ICashActContrib& aAccount) {
  TCustomContribConfig* schedule = aAccount.ContribChangeEvents();
  TCashContribDepositInc* inc = nullptr;
  TRetireActDepMethod method = aAccount.ContribMethod();
  if (aChange.ChangeContrib()) {
    if (!schedule || !aAccount.IncInfo()) return;
    aAccount.IncInfo()->SetMethod(sadimCustomize);
    schedule->SetChangeEventType(ccetYears);
    TContribChangeEvents& events = schedule->Events();
    TContribChangeEvent* event =
        events.Count() == 1 && aChange.ChangeContribYears() == 0 ? events.Items(0) : events.Add();
    event->SetYears(aChange.ChangeContribYears());
    event->SetTag(aChange.ChangeContribYears());  // the undelayed years
    event->SetContribMethod(aChange.FutureContribMethod());
    event->SetContribValue(aChange.FutureContribValue());
    method = aChange.FutureContribMethod();
    inc = &event->IncInfo();
  } else if (schedule && schedule->Events().Count() == 1) {
    TContribChangeEvent* event = schedule->Events().Items(0);
    method = event->ContribMethod();
    inc = &event->IncInfo();
  } else {
    inc = aAccount.IncInfo();
  }
  if (!inc) return;
  if (method == radmMaximum) {
    inc->SetMethod(sadimNone);
    return;
  }
  inc->SetMethod(aChange.IncContribMethod());
  if (aChange.IncContribMethod() == sadimNone) return;
  const bool percent = method == radmPercentOfPay;
  inc->SetIncPercent(aChange.IncPercent());
  inc->SetIncDollar(aChange.IncDollar());
  inc->SetIncPercentage(aChange.IncPercentage());
  inc->SetIncLimitMethod(aChange.IncLimitMethod());
  inc->SetIncYears(aChange.IncLimitYears());
  inc->SetMaxIncValue(percent ? aChange.IncLimitMaxIncPercent() : aChange.IncLimitMaxIncDollar().ToDouble());
  inc->SetHasMaxContrib(aChange.HasMaxContrib());
  if (inc->HasMaxContrib())
    inc->SetMaxContrib(percent ? aChange.MaxContribPercent() : aChange.MaxContribDollar().ToDouble());
}

namespace {

struct TPlanSide {
  TEEContribMethod Method;
  double Value;
  TPaycheckRetireAct Change;
};

void ClearContribSchedule(ICashActContrib& aAccount) {
  if (aAccount.IncInfo()) aAccount.IncInfo()->SetMethod(sadimNone);
  if (aAccount.ContribChangeEvents()) aAccount.ContribChangeEvents()->Events().Clear();
}

TRetireActDepMethod ChosenMethod(bool aMaxFlag, TPaycheckIllustrationType aScenario, TEEContribMethod aMethod) {
  return aMaxFlag && aScenario == pitMaximum ? radmMaximum : PayProjContribMethod(aMethod);
}

// The contribution as the first event of the account's schedule.
void AddFirstEvent(ICashActContrib& aAccount, TRetireActDepMethod aMethod, double aValue, bool aAlwaysFirst) {
  TCustomContribConfig* schedule = aAccount.ContribChangeEvents();
  if (!schedule) return;
  schedule->SetChangeEventType(ccetYears);
  if (aAccount.IncInfo()) aAccount.IncInfo()->SetMethod(sadimCustomize);
  TContribChangeEvent* event = schedule->Events().Add();
  event->SetContribMethod(aMethod);
  event->SetContribValue(aValue);
  event->SetYears(0);
  event->SetTag(0);
  event->SetAlwaysFirst(aAlwaysFirst);
}

void AssignPlan(TDCAccount& aAct, TDCRothAccount* aRoth, bool aMayUseMax, TPaycheckIllustrationType aScenario,
                bool aAssignToEvents, TPaycheck& aPaycheck, const TPlanSide& aPreTax, const TPlanSide& aRothSide) {
  ClearContribSchedule(aAct);
  if (aRoth) ClearContribSchedule(*aRoth);
  if (!aAssignToEvents) {
    aAct.SetContribMethod(ChosenMethod(true, aScenario, aPreTax.Method));
    aAct.SetContribValue(aPreTax.Value);
    if (aRoth) {
      aRoth->SetContribMethod(ChosenMethod(true, aScenario, aRothSide.Method));
      aRoth->SetContribValue(aRothSide.Value);
    }
  } else {
    const TPaycheckQuickMaxIncContrb option = aPaycheck.MaxTSAIncOption();
    const bool preTaxMax = aMayUseMax && (!aRoth || option != pqmiccRothOnly);
    AddFirstEvent(aAct, ChosenMethod(preTaxMax, aScenario, aPreTax.Method), aPreTax.Value, true);
    if (aRoth) {
      const bool rothMax = aScenario == pitMaximum &&
                           (option == pqmiccEvenInc || option == pqmiccRothOnly || option == pqmiccProportional);
      AddFirstEvent(*aRoth, ChosenMethod(rothMax, aScenario, aRothSide.Method), aRothSide.Value, false);
    }
  }
  if (aScenario == pitProposed1 || aScenario == pitProposed2 || aScenario == pitWholeYear ||
      aScenario == pitPartialYear) {
    ApplyPayContribChange(aPaycheck.ContribChanges().GetChanges(aPreTax.Change), aAct);
    if (aRoth) ApplyPayContribChange(aPaycheck.ContribChanges().GetChanges(aRothSide.Change), *aRoth);
  }
  aAct.SetPreTaxPercentOfMax(PayProjPreTaxPercentOfMax(aPaycheck));
  aAct.SetProfitSharingClass(aPaycheck.ProfitSharingClassTSA());
}

}  // namespace

void AssignPaycheckToClient(TPaycheckIllustrationType aScenario, bool aAssignToEvents, TRetirePerson& aClient,
                            TPaycheck& aPaycheck) {
  const TEmployer* employer = aPaycheck.Employer();
  Currency payroll = aPaycheck.Income();
  aClient.SetAddIncome(Currency());
  if (employer && !employer->HiddenFields().HideAddIncome() && employer->AddIncomeSubjectToRetCont() &&
      aPaycheck.AddIncome() > Currency()) {
    if (employer->CountActiveAddIncome() == employer->PayPerYear()) {
      payroll += aPaycheck.AddIncome();
    } else {
      aClient.SetAddIncome(aPaycheck.AddIncome());
      employer->GetAddIncomeChecks(aClient.AddIncomeChecks());
    }
  }
  aClient.SetPayrollIncome(payroll);
  aClient.SetPayPerYear(aPaycheck.ActualPayPerYear());

  if (TDCAccount* tsa = aClient.DCAct()) {
    AssignPlan(*tsa, GetHasTSARoth(employer) ? &tsa->RothAct() : nullptr, aScenario == pitMaximum, aScenario,
               aAssignToEvents, aPaycheck,
               {aPaycheck.TSAContribMethod(), aPaycheck.TSAContribValue(), praTSAPreTax},
               {aPaycheck.RothTSAContribMethod(), aPaycheck.RothTSAValue(), praTSARoth});
  }
  if (GetHas457(employer)) {
    // The window creates the 457 before every assignment; without one there is nothing to assign.
    if (TDCAccount* four57 = GetFirst457Act(aClient)) {
      AssignPlan(*four57, GetHas457Roth(employer) ? &four57->RothAct() : nullptr, false, aScenario,
                 aAssignToEvents, aPaycheck,
                 {aPaycheck.Four57ContribMethod(), aPaycheck.Four57ContribValue(), pra457PreTax},
                 {aPaycheck.Roth457ContribMethod(), aPaycheck.Roth457Value(), pra457Roth});
    }
  } else if (aClient.PensionAccounts().Count() > 0) {
    aClient.PensionAccounts().Clear();
    aClient.Invalidate();
  }
}

}  // namespace kivu
