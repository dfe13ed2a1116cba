// The income annuities (AnnuityActInfo): a balance that accumulates and
// then pays an income for a term, with survivor, increase and tax settings.
#include "datamodules/other_acts_dm.h"
#include "engine/retire_calcs.h"
#include "gap/entry/other_acts/other_act_editor.h"
#include "gap/entry/other_acts/other_act_editor_class.h"
#include "gap/entry/other_acts/register_other_act_editors.h"
#include "model/accounts/income_acts/annuity_income_act.h"
#include "model/accounts/income_acts/annuity_income_acts.h"

namespace kivu {

namespace {

// An editor of the income base, shown while the annuity has one.
TActField IncomeBase(TActField aField) {
  using A = TRetireAnnuityIncomeAct;
  aField.Shown = [](const TRetireAccount& aAct) { return static_cast<const A&>(aAct).HasIncomeBaseBalance(); };
  return aField;
}

std::vector<TActField> AnnuityFields() {
  using K = TActFieldKind;
  using A = TRetireAnnuityIncomeAct;
  using actfields::Make;
  return {
      Make<A, std::string>("edtName", "Name", K::Text, &A::Name, &A::SetName),
      Make<A, TClientSpouse>("cbOwner", "Owner", K::Choice, &A::AnuityOwner, &A::SetAnuityOwner),
      Make<A, bool>("chkActive", "Account Active", K::Flag, &A::ActiveSetting, &A::SetActive),
      Make<A, TRetireAnnuityClass>("cbAnnuityClass", "Kind", K::Choice, &A::AnnuityClass, &A::SetAnnuityClass),
      Make<A, Currency>("curCurrBalance", "Current Balance", K::Money, &A::CurrBalance, &A::SetCurrBalance),
      Make<A, double>("spnInitAccumROR", "Initial Rate of Return", K::Percent, &A::InitAccumROR,
                      &A::SetInitAccumROR),
      Make<A, TRetireAnnuityInitROREndMethod>("cbAccumROREndMethod", "Initial Rate Ends", K::Choice,
                                              &A::AccumROREndMethod, &A::SetAccumROREndMethod),
      Make<A, Currency>("spnInitAccumRORYears", "Initial Rate Years", K::Number, &A::InitAccumRORYears,
                        &A::SetInitAccumRORYears),
      Make<A, TDateTime>("dteInitAccumRORDate", "Initial Rate Ends on", K::Date, &A::InitAccumRORDate,
                         &A::SetInitAccumRORDate),
      Make<A, double>("spnAvgAccumROR", "Rate of Return after", K::Percent, &A::AvgAccumROR, &A::SetAvgAccumROR),
      Make<A, TRetireAnnuityIntAccuralFreq>("cbIntAccuralFreq", "Interest Credited", K::Choice, &A::IntAccuralFreq,
                                            &A::SetIntAccuralFreq),
      Make<A, int>("spnIntAccuralMonth", "Interest Credited in Month", K::Integer, &A::IntAccuralMonth,
                   &A::SetIntAccuralMonth),
      Make<A, bool>("chkWaitForAccrualMonth", "Wait for the Crediting Month", K::Flag, &A::WaitForAccrualMonth,
                    &A::SetWaitForAccrualMonth),
      Make<A, TRetireAnnuityStartMethod>("cbStartMethod", "Income Starts", K::Choice, &A::StartMethod,
                                         &A::SetStartMethod),
      Make<A, double>("spnStartAge", "Income Starts at Age", K::Number, &A::StartAge, &A::SetStartAge),
      Make<A, TDateTime>("dteStartDate", "Income Starts on", K::Date, &A::StartDate, &A::SetStartDate),
      Make<A, TRetireAnnuityPayoutMethod>("cbPayoutMethod", "Income as", K::Choice, &A::AnnuityPayoutMethod,
                                          &A::SetAnnuityPayoutMethod),
      Make<A, double>("spnPayoutPercent", "Payout Percent", K::Percent, &A::PayoutPercent, &A::SetPayoutPercent),
      Make<A, Currency>("curPayoutDollarMonthly", "Monthly Income", K::Money, &A::PayoutDollarMonthly,
                        &A::SetPayoutDollarMonthly),
      Make<A, TRetireAnnuityPayoutFreq>("cbPayoutFreq", "Paid", K::Choice, &A::PayoutFreq, &A::SetPayoutFreq),
      Make<A, TRetireAnnuityPayoutTerm>("cbPayoutTerm", "Paid for", K::Choice, &A::PayoutTerm, &A::SetPayoutTerm),
      Make<A, int>("spnPayoutYears", "Years Paid", K::Integer, &A::PayoutYears, &A::SetPayoutYears),
      Make<A, double>("spnSurvivorReduction", "Survivor Reduction", K::Percent, &A::SurvivorReduction,
                      &A::SetSurvivorReduction),
      Make<A, bool>("chkRegPaymentsReducePrincipal", "Payments Reduce the Balance", K::Flag,
                    &A::RegPaymentsReducePrincipal, &A::SetRegPaymentsReducePrincipal),
      Make<A, bool>("chkReturnOfPrincipal", "Return of Principal", K::Flag, &A::ReturnOfPrincipal,
                    &A::SetReturnOfPrincipal),
      Make<A, bool>("chkAllowBalanceDist", "Balance May Be Drawn", K::Flag, &A::AllowBalanceDist,
                    &A::SetAllowBalanceDist),
      Make<A, bool>("chkHasIncomeBaseBalance", "Income Base", K::Flag, &A::HasIncomeBaseBalance,
                    &A::SetHasIncomeBaseBalance),
      IncomeBase(Make<A, Currency>(
          "curIBCurrBalance", "Income Base Balance", K::Money,
          [](const A& a) { return a.IncomeBase().CurrBalance(); },
          [](A& a, Currency v) { a.IncomeBase().SetCurrBalance(v); })),
      IncomeBase(Make<A, double>(
          "spnIBTxBonusPercent", "Income Base Deposit Bonus", K::Percent,
          [](const A& a) { return a.IncomeBase().TxBonusPercent(); },
          [](A& a, double v) { a.IncomeBase().SetTxBonusPercent(v); })),
      IncomeBase(Make<A, double>(
          "spnIBInitROR", "Initial Step-Up Rate", K::Percent, [](const A& a) { return a.IncomeBase().InitROR(); },
          [](A& a, double v) { a.IncomeBase().SetInitROR(v); })),
      IncomeBase(Make<A, TRetireAnnuityInitROREndMethod>(
          "cbIBInitROREndMethod", "Initial Step-Up Ends", K::Choice,
          [](const A& a) { return a.IncomeBase().InitROREndMethod(); },
          [](A& a, TRetireAnnuityInitROREndMethod v) { a.IncomeBase().SetInitROREndMethod(v); })),
      IncomeBase(Make<A, Currency>(
          "spnIBInitRORYears", "Initial Step-Up Years", K::Number,
          [](const A& a) { return a.IncomeBase().InitRORNumYears(); },
          [](A& a, Currency v) { a.IncomeBase().SetInitRORNumYears(v); })),
      IncomeBase(Make<A, TDateTime>(
          "dteIBInitROREndDate", "Initial Step-Up Ends on", K::Date,
          [](const A& a) { return a.IncomeBase().InitROREndDate(); },
          [](A& a, TDateTime v) { a.IncomeBase().SetInitROREndDate(v); })),
      IncomeBase(Make<A, double>(
          "spnIBROR", "Step-Up Rate after", K::Percent, [](const A& a) { return a.IncomeBase().ROR(); },
          [](A& a, double v) { a.IncomeBase().SetROR(v); })),
      IncomeBase(Make<A, bool>(
          "chkIBSimpleROR", "Simple Step-Up", K::Flag, [](const A& a) { return a.IncomeBase().SimpleROR(); },
          [](A& a, bool v) { a.IncomeBase().SetSimpleROR(v); })),
      IncomeBase(Make<A, TRetireAnnuityIntAccuralFreq>(
          "cbIBIntAccuralFreq", "Step-Up Credited", K::Choice,
          [](const A& a) { return a.IncomeBase().InterestAccuralFreq(); },
          [](A& a, TRetireAnnuityIntAccuralFreq v) { a.IncomeBase().SetInterestAccuralFreq(v); })),
      IncomeBase(Make<A, int>(
          "spnIBIntAccuralMonth", "Step-Up Credited in Month", K::Integer,
          [](const A& a) { return a.IncomeBase().InterestAccuralMonth(); },
          [](A& a, int v) { a.IncomeBase().SetInterestAccuralMonth(v); })),
      Make<A, TRetireAnnuityCOLAMethod>("cbPayoutCOLAMethod", "Income Increases", K::Choice, &A::PayoutCOLAMethod,
                                        &A::SetPayoutCOLAMethod),
      Make<A, double>("spnPayoutCustomCOLA", "Yearly Increase", K::Percent, &A::PayoutCustomCOLA,
                      &A::SetPayoutCustomCOLA),
      Make<A, TRetireAnnuityTaxBasis>("cbTaxBasis", "Tax Treatment", K::Choice, &A::TaxBasis, &A::SetTaxBasis),
      Make<A, double>("spnPercentTaxed", "Percent Taxed", K::Percent, &A::PercentTaxed, &A::SetPercentTaxed),
  };
}

class TframeAnnuityEditor : public TframeOtherActEditor {
public:
  TframeAnnuityEditor(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData, bool aFullAnalysis)
      : TframeOtherActEditor(aOwner, aRetireCalcs, aPenData, aFullAnalysis, "Income Annuities", AnnuityFields()) {
    setObjectName(QStringLiteral("frameAnnuityEditor"));
  }

protected:
  TRetireAnnuityIncomeActs& List() const { return RetireCalcs()->AnnuityIncomeActs(); }
  std::vector<TRetireAccount*> Accounts() const override {
    if (!RetireCalcs()) return {};
    return {List().begin(), List().end()};
  }
  void ClearAccounts() override {
    if (RetireCalcs()) List().Clear();
  }
  void LoadStored(TdmOtherActs& aData) override {
    if (RetireCalcs()) aData.LoadAnnuityActs(0, List());
  }
  TRetireAccount* NewAccount(int aNewKey, const std::string& aName) override {
    TRetireAnnuityIncomeAct* act = List().AddAccount(aNewKey);
    act->SetName(aName);
    return act;
  }
  void RemoveAccount(TRetireAccount& aAct) override {
    for (int i = 0; i < List().Count(); ++i)
      if (List().Items(i) == &aAct) {
        List().Delete(i);
        return;
      }
  }
  void Store(TdmOtherActs& aData, TRetireAccount& aAct) override {
    auto& act = static_cast<TRetireAnnuityIncomeAct&>(aAct);
    if (act.ActID() <= 0) {
      TRetireAnnuityIncomeActs rows(List().ActMgr());
      int key = 0;
      aData.AddAnnuityAct(0, rows, act.Name(), key);
      act.SetActID(key);
    }
    aData.UpdateAnnuityAct(act);
  }
  void DeleteStored(TdmOtherActs& aData, int aActID) override { aData.DeleteAnnuityAct(aActID); }
  std::string NewAccountName() const override { return "New Annuity Account"; }
  TClientSpouse OwnerOf(const TRetireAccount& aAct) const override {
    return static_cast<const TRetireAnnuityIncomeAct&>(aAct).AnuityOwner();
  }
};

}  // namespace

const TframeBaseCFEClass& AnnuityEditorClass() {
  static const TOtherActEditorClass<TframeAnnuityEditor> c("TframeAnnuityEditor");
  return c;
}

}  // namespace kivu
