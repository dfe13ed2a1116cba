#include "datamodules/gap_fed_report_persons.h"

#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "gap_core/settings/pension_config.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "settings/config.h"
#include "pension/federal/fed_csrs_offset.h"
#include "pension/federal/fed_supplemental.h"
#include "pension/federal/fegli.h"
#include "pension/federal_account.h"
#include "pension/social_security_act.h"
#include "pension/retire_person/retire_person.h"
#include "model/social_security/ss_estimator.h"
#include "pension/tsp_accounts/tsp_accounts.h"

namespace kivu {

namespace {

void ReadOptions(const TDBAccount& aAccount, std::vector<TFedReportOption>& aOptions) {
  const TDBActBaseOptions& options = aAccount.Options();
  for (int i = 0; i < options.VisibleCount(); ++i) {
    const TDBActBaseOption& option = *options.VisibleOptions(i);
    aOptions.push_back({option.Name(), option.MonthlyValue(), option.SpouseValue(), option.IsPrimary()});
  }
}

// The summary values of the person's TSP pair, as the accounts hold them
// after their own calculation; a Roth account may contribute by a method of
// its own, except under the pre-tax account's maximum.
void ReadTSPAccount(TTSPBaseAccount& aAccount, bool aActive, TFedReportTSP& aValues) {
  aValues.Active = aActive;
  aValues.ContribMethod = aAccount.ContribMethod();
  aValues.Percent = aAccount.ContribPercent();
  aValues.Dollars = aAccount.ContribDollar();
  aValues.CurrentBalance = aAccount.CurrBalance();
  aValues.RetireBalance = aActive ? aAccount.RetireBalance() : Currency();
  aValues.RORRate = aAccount.AccumROR();
}

void ReadTSPAccounts(TFederalAccount& aAccount, TFedReportPerson& aValues) {
  TTSPAccount& preTax = aAccount.TSPAct();
  ReadTSPAccount(preTax, preTax.Active(), aValues.PreTax);
  aValues.PreTax.PreTaxShareOfMax = preTax.PreTaxPercentOfMax();
  TTSPRothAccount& roth = aAccount.TSPRothAct();
  ReadTSPAccount(roth, roth.Active(), aValues.Roth);
}

// The life insurance values exist once the account's FEGLI projection has
// run without errors.
void ReadFEGLI(TFEGLIClass& aFEGLI, TFedReportFEGLI& aValues) {
  aValues.Assigned = !aFEGLI.Years().empty() && aFEGLI.ErrorMsgs().empty();
  if (!aValues.Assigned) return;
  aValues.Coverage[0] = aFEGLI.CurrentInsurance();
  aValues.Coverage[1] = aFEGLI.RetireInsurance();
  aValues.Coverage[2] = aFEGLI.Age70Insurance();
  aValues.Cost[0] = aFEGLI.CostToday();
  aValues.Cost[1] = aFEGLI.CostAtRetire();
  aValues.Cost[2] = aFEGLI.CostAt70();
  aValues.Accum[1] = aFEGLI.AccumAtRetire();
  aValues.Accum[2] = aFEGLI.AccumAt70();
}

void ReadFederalAccount(TFederalAccount& aAccount, TFedReportPerson& p) {
  p.PlanName = aAccount.Name();
  p.PlanID = aAccount.PlanID();
  p.SickLeaveCurrYOS = aAccount.SickLeave().CurrentAddYOS();
  p.EmployeeType = aAccount.EEType();
  p.RetireType = aAccount.RetireType();
  if (const TDBActBaseOption* active = aAccount.ActiveOption()) p.AnnualIncome = active->AnnualValue();
  p.FAS = aAccount.FAS();
  const TFedDurRec service = aAccount.GetCreditingService();
  p.ServiceYears = service.year;
  p.ServiceMonths = service.month;
  p.ServiceDays = service.day;
  p.SickLeaveRetireText = aAccount.GetSickLeaveServiceAtRetire().GetDescription(1);
  p.SickLeaveRetireYOS = aAccount.SickLeave().RetireAddYOS();
  p.COLASentence = aAccount.RetireCOLADescrip();
  p.OffsetValue = aAccount.Age62OffsetValue();
  TFedAnnualLeave& leave = aAccount.AnnualLeave();
  p.AnnualLeavePayout = leave.Active();
  if (p.AnnualLeavePayout) {
    p.LeavePayout = leave.RetireAnnualLeave();
    p.LeaveHours = leave.HoursAtRetire();
    p.HourlyRate = leave.RetireHourlyRate();
  }
  ReadOptions(aAccount, p.Options);
  ReadFEGLI(aAccount.FEGLI(), p.FEGLI);
  TFedSupplemental& supplement = aAccount.Supplemental();
  p.SupplementActive = supplement.Active();
  if (p.SupplementActive) p.SupplementDescrip = supplement.GetDescription();
  if (aAccount.IsCSRSOffset()) p.OffsetDescrip = aAccount.CSRSOffset().Descrip();
}

}  // namespace

TFedReportPerson FedReportPerson(TRetirePerson& aPerson, const TFedReportPersonSources& aSources,
                                 IFedReportSSEstimator* aEstimator) {
  TFedReportPerson p;
  p.CS = aPerson.ClientSpouse();
  if (aSources.PersonName) p.Name = aSources.PersonName(p.CS);
  if (p.Name.empty()) p.Name = aPerson.FirstName();
  p.DOB = aPerson.DOB();
  p.CurrentAge = aPerson.CurrentAge();
  p.SCD = aPerson.DOE();
  p.PayPerCheck = aPerson.PayrollIncome();
  p.RaisePercent = aPerson.Raises();
  p.RaiseCheckNo = aPerson.RaiseCheckNo();
  p.RetireAge = aPerson.RetireAgeDbl();
  p.RetireDate = aPerson.RetireDate();
  p.FullRetireAge = aPerson.SSFRA();
  const TPensionAccount* pension = aPerson.DefaultPensionAct();
  p.DefinedBenefitPlan = pension && pension->PlanType() == 1;
  auto* federal = dynamic_cast<TFederalAccount*>(aPerson.DefaultPensionAct());
  p.FederalAccount = federal != nullptr;
  if (!p.DefinedBenefitPlan || !federal) return p;
  p.YOSToDate = aPerson.CurrentYOS();
  p.RetireYOS = aPerson.RetireYOS();
  ReadFederalAccount(*federal, p);
  ReadTSPAccounts(*federal, p);
  if (aSources.TSPDetails) aSources.TSPDetails(aPerson, *federal, p);
  TSocialSecurityAct& socialSecurity = aPerson.SocialSecurity();
  p.SSInUse = socialSecurity.Active();
  // The estimator holds the person's inputs once the account has calculated.
  if (p.SSInUse && socialSecurity.Dirty()) socialSecurity.Calculate();
  p.Estimator = aEstimator;
  return p;
}

// The person's Social Security estimator as the report's block drives it.
class TFedReportProjection::TEstimator : public IFedReportSSEstimator {
public:
  explicit TEstimator(TSSEstimator& aEstimator) : FEstimator(aEstimator) {}
  int StartMethod() const override { return FEstimator.StartMethod(); }
  void SetStartMethod(int aValue) override { FEstimator.SetStartMethod(static_cast<TSSStartMethod>(aValue)); }
  double ManualStartAge() const override { return FEstimator.ManualStartAge(); }
  void SetManualStartAge(double aValue) override { FEstimator.SetManualStartAge(aValue); }
  Currency MonthlyValue() override { return FEstimator.MonthlyValue(); }

private:
  TSSEstimator& FEstimator;
};

TFedReportProjection::TFedReportProjection(TRetireCalcs& aCalcs, TFedReportPersonSources aSources)
    : FCalcs(aCalcs), FSources(std::move(aSources)) {}

TFedReportProjection::~TFedReportProjection() = default;

std::vector<TFedReportPerson> TFedReportProjection::Persons() {
  std::vector<TFedReportPerson> persons;
  for (int cs = 0; cs <= FCalcs.HighCS(); ++cs) {
    auto* person = dynamic_cast<TRetirePerson*>(&FCalcs.Persons(cs));
    if (!person) continue;
    if (!FEstimators[static_cast<std::size_t>(cs)])
      FEstimators[static_cast<std::size_t>(cs)] = std::make_unique<TEstimator>(person->SocialSecurity().Estimator());
    persons.push_back(FedReportPerson(*person, FSources, FEstimators[static_cast<std::size_t>(cs)].get()));
  }
  return persons;
}

std::function<std::string(TClientSpouse)> OpenClientPersonNames() {
  return [](TClientSpouse aCS) { return MasterDMCreated() ? GetMasterDM().GetPersonName(aCS) : std::string(); };
}

TdmGapFedReports::TSources FedGapReportSources(TRetireCalcs& aCalcs, TFedReportProjection& aProjection) {
  TdmGapFedReports::TSources sources;
  sources.Persons = [&aProjection] { return aProjection.Persons(); };
  sources.ClientFullAddress = [] { return MasterDMCreated() ? GetMasterDM().FullAddress() : std::string(); };
  sources.TSPActName = [] { return TRetireCalcSettings::TSPActName(); };
  sources.IncludeSocialSecurity = [] {
    if (TConfig* config = GetConfig())
      if (const auto* setup = config->Get<TPensionConfig>("PENSION_CONFIG"))
        return setup->FedSummaryReportIncludeSocialSecurity();
    return true;
  };
  sources.LifeCycleFunds = &TSPLifeCycleFunds();
  sources.ManagerYear = aCalcs.ActMgr().CurrentYear();
  return sources;
}

}  // namespace kivu
