// The savings accounts (SavingsInfo): the full form in the full analysis,
// the short form of name, owner, balance, deposits and rates otherwise.
#include "datamodules/other_acts_dm.h"
#include "engine/retire_calcs.h"
#include "gap/entry/other_acts/other_act_editor.h"
#include "gap/entry/other_acts/other_act_editor_class.h"
#include "gap/entry/other_acts/register_other_act_editors.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/contrib/retire_fund_types.h"

namespace kivu {

namespace {

std::vector<TActField> ShortFields() {
  using K = TActFieldKind;
  using A = TSavingsAct;
  using actfields::Make;
  return {
      Make<A, std::string>("edtName", "Account Name", K::Text, &A::Name, &A::SetName),
      Make<A, TClientSpouse>("cbOwner", "Owner", K::Choice, &A::ClientSpouseID, &A::SetClientSpouseID),
      Make<A, Currency>("curBalance", "Current Balance", K::Money, &A::Balance, &A::SetBalance),
      Make<A, TRetireActDepMethod>("cbDepType", "Contribution Method", K::Choice, &A::DepType, &A::SetDepType),
      Make<A, int>("spnDepPerYear", "Contributions per Year", K::Integer, &A::DepPerYear, &A::SetDepPerYear),
      Make<A, Currency>("curDepDollar", "Contribution", K::Money, &A::DepDollar, &A::SetDepDollar),
      Make<A, double>("spnDepPercent", "Contribution Percent of Pay", K::Percent, &A::DepPercent, &A::SetDepPercent),
      Make<A, double>("spnPreRetireInt", "Rate of Return before Retirement", K::Percent, &A::PreRetireInt,
                      &A::SetPreRetireInt),
      Make<A, double>("spnPostRetireInt", "Rate of Return after Retirement", K::Percent, &A::PayoutROR,
                      &A::SetPayoutROR),
      Make<A, TRetireSavingsTaxBasis>("cbTaxMethod", "Tax Treatment", K::Choice, &A::TaxMethod, &A::SetTaxMethod),
  };
}

// The fund class ID an account without a fund class answers.
constexpr int kNoFundClassID = -9999;

// The contribution limit class is one of the fund types, or none (the
// stored value of no class is not a number to show).
TActField LimitClassField() {
  using K = TActFieldKind;
  using A = TSavingsAct;
  using actfields::Make;
  TActField f = Make<A, int>("cbLimitClass", "Contribution Limit Class", K::Choice, &A::ContribLimitClassID,
                             &A::SetContribLimitClassID);
  f.Items.emplace_back("None", kNoFundClassID);
  TFundTypeItems funds;
  RetireFunds().GetFundTypes(true, funds);
  for (const auto& fund : funds) f.Items.push_back(fund);
  return f;
}

std::vector<TActField> FullFields() {
  using K = TActFieldKind;
  using A = TSavingsAct;
  using actfields::Make;
  std::vector<TActField> f = ShortFields();
  auto inc = [](const A& a) -> TCashContribDepositInc& { return a.DepositIncrease(); };
  const std::vector<TActField> more = {
      Make<A, bool>("chkActActive", "Account Active", K::Flag, &A::ActActive, &A::SetActActive),
      Make<A, TDCRetireActTaxType>("cbSavingsActType", "Pre-Tax or Roth", K::Choice, &A::SavingsActType,
                                   &A::SetSavingsActType),
      Make<A, std::string>("edtAssociatedRothAct", "Associated Roth Account", K::Text, &A::AssociatedRothAct,
                           &A::SetAssociatedRothAct),
      LimitClassField(),
      Make<A, double>("spnMaxActBalanceCOLA", "Maximum Balance Increase", K::Percent, &A::MaxActBalanceCOLA,
                      &A::SetMaxActBalanceCOLA),
      Make<A, bool>("chkChangeContrib", "Contributions Change", K::Flag, &A::ChangeContrib, &A::SetChangeContrib),
      Make<A, TSavingsActDepIncMethod>(
          "cbDepIncMethod", "Contribution Increase", K::Choice, [inc](const A& a) { return inc(a).Method(); },
          [inc](A& a, TSavingsActDepIncMethod v) { inc(a).SetMethod(v); }),
      Make<A, double>(
          "spnDepIncPercent", "Increase Percent", K::Percent, [inc](const A& a) { return inc(a).IncPercent(); },
          [inc](A& a, double v) { inc(a).SetIncPercent(v); }),
      Make<A, Currency>(
          "curDepIncDollar", "Increase Dollars", K::Money, [inc](const A& a) { return inc(a).IncDollar(); },
          [inc](A& a, Currency v) { inc(a).SetIncDollar(v); }),
      Make<A, TSavingsActIncLimiitMethod>(
          "cbIncLimitMethod", "Increase Limit", K::Choice, [inc](const A& a) { return inc(a).IncLimitMethod(); },
          [inc](A& a, TSavingsActIncLimiitMethod v) { inc(a).SetIncLimitMethod(v); }),
      Make<A, int>(
          "spnDepIncTerm", "Increase Years", K::Integer, [inc](const A& a) { return inc(a).IncYears(); },
          [inc](A& a, int v) { inc(a).SetIncYears(v); }),
      Make<A, double>(
          "spnMaxIncValue", "Maximum Increase", K::Number, [inc](const A& a) { return inc(a).MaxIncValue(); },
          [inc](A& a, double v) { inc(a).SetMaxIncValue(v); }),
      Make<A, double>(
          "spnDepIncPercentage", "Increase Percentage", K::Percent,
          [inc](const A& a) { return inc(a).IncPercentage(); }, [inc](A& a, double v) { inc(a).SetIncPercentage(v); }),
      Make<A, bool>(
          "chkHasMaxContrib", "Maximum Contribution", K::Flag, [inc](const A& a) { return inc(a).HasMaxContrib(); },
          [inc](A& a, bool v) { inc(a).SetHasMaxContrib(v); }),
      Make<A, double>(
          "spnMaxContrib", "Maximum Contribution Value", K::Number,
          [inc](const A& a) { return inc(a).MaxContrib(); }, [inc](A& a, double v) { inc(a).SetMaxContrib(v); }),
      Make<A, TRetirePayoutMethod>("cbPayoutMethod", "Payout Method", K::Choice, &A::PayoutMethod,
                                   &A::SetPayoutMethod),
      Make<A, double>("spnPayoutPercent", "Payout Percent", K::Percent, &A::PayoutPercent, &A::SetPayoutPercent),
      Make<A, Currency>("curPayoutDollar", "Payout Dollars", K::Money, &A::PayoutDollar, &A::SetPayoutDollar),
      Make<A, TAnnuitySurvivorReduceMethod>("cbAnnuityReduceMethod", "Annuity Survivor Reduction", K::Choice,
                                            &A::AnnuityReduceMethod, &A::SetAnnuityReduceMethod),
      Make<A, double>("spnAnnuityReduceValue", "Annuity Reduction", K::Percent, &A::AnnuityReduceValue,
                      &A::SetAnnuityReduceValue),
      Make<A, TRetirePayoutAssetAlloc>("cbAssetAlloc", "Asset Allocation", K::Choice, &A::PayoutAssetAlloc,
                                       &A::SetPayoutAssetAlloc),
      Make<A, TRetirePayoutTimeHorizons>("cbTimeHorizon", "Time Horizon", K::Choice, &A::PayoutTimeHorz,
                                         &A::SetPayoutTimeHorz),
      Make<A, TSavingsDistStartMethods>("cbDistStartMethod", "Distributions Start", K::Choice, &A::DistStartMethod,
                                        &A::SetDistStartMethod),
      Make<A, double>("spnDistStartValue", "Distributions Start Value", K::Number, &A::DistStartValue,
                      &A::SetDistStartValue),
      Make<A, Currency>("curTaxCostBasis", "Cost Basis", K::Money, &A::TaxCostBasis, &A::SetTaxCostBasis),
      Make<A, TAccountIncomeTaxedMethod>("cbTaxModel", "Taxed As", K::Choice, &A::TaxModel, &A::SetTaxModel),
      Make<A, TRetireTaxTierInclusion>("cbTaxDistModel", "Taxable Part of Distributions", K::Choice,
                                       &A::TaxDistModel, &A::SetTaxDistModel),
      Make<A, double>("spnTaxDistValue", "Taxable Part Value", K::Number, &A::TaxDistValue, &A::SetTaxDistValue),
      Make<A, TDistTaxTierPriority>("cbTaxTierPriority", "Tax Tier Priority", K::Choice, &A::TaxTierPriority,
                                    &A::SetTaxTierPriority),
      Make<A, TRetireActRMDMethod>(
          "cbRMDMethod", "Required Distributions", K::Choice,
          [](const A& a) { return static_cast<TRetireActRMDMethod>(a.RMDMethod()); },
          [](A& a, TRetireActRMDMethod v) { a.SetRMDMethod(static_cast<int>(v)); }),
      Make<A, int>("spnYearInherited", "Year Inherited", K::Integer, &A::YearInherited, &A::SetYearInherited),
      // Whether the owner who died had reached the required beginning date
      // decides the yearly distributions under the ten-year rule.
      Make<A, int>("spnDeceasedBirthYear", "Deceased Owner's Birth Year", K::Integer, &A::DeceasedBirthYear,
                   &A::SetDeceasedBirthYear),
      Make<A, TRetireActRMDSecureActDistStartMethod>("cbSecureActDistStart", "Inherited Distributions Start",
                                                     K::Choice, &A::SecureActDistStartMethod,
                                                     &A::SetSecureActDistStartMethod),
      Make<A, TRetireActRMDSecureActDistMethod>("cbSecureActDistMethod", "Inherited Distributions", K::Choice,
                                                &A::SecureActDistMethod, &A::SetSecureActDistMethod),
      Make<A, bool>("chkHasTransfer", "Transfers", K::Flag, &A::HasTaxTransfer, &A::SetHasTaxTransfer),
      Make<A, int>("spnTransferStartAge", "Transfers Start at Age", K::Integer, &A::TaxTransferStartAge,
                   &A::SetTaxTransferStartAge),
      Make<A, int>("spnTransferYears", "Transfer Years", K::Integer, &A::TaxTransferYears, &A::SetTaxTransferYears),
      Make<A, int>(
          "spnTransferMethod", "Transfer Method", K::Integer,
          [](const A& a) { return static_cast<int>(a.TaxTransferMethod()); },
          [](A& a, int v) { a.SetTaxTransferMethod(static_cast<TRetireTaxTransferMethod>(v)); }),
      Make<A, Currency>("curTransferDollar", "Transfer Dollars", K::Money, &A::TaxTransferDollar,
                        &A::SetTaxTransferDollar),
      Make<A, double>("spnTransferBracket", "Transfer up to Bracket", K::Percent, &A::TaxTransferBracket,
                      &A::SetTaxTransferBracket),
      Make<A, double>("spnTransferPreTransInc", "Increase before Transfers", K::Percent,
                      &A::TaxTransferPreTransIncrease, &A::SetTaxTransferPreTransIncrease),
      Make<A, double>("spnTransferDuringInc", "Increase during Transfers", K::Percent, &A::TaxTransferTransIncrease,
                      &A::SetTaxTransferTransIncrease),
      Make<A, std::string>("edtTargetAct", "Transfer to Account", K::Text, &A::TaxTransferTargetInternalName,
                           &A::SetTaxTransferTargetInternalName),
  };
  f.insert(f.end(), more.begin(), more.end());
  return f;
}

class TframeSavingsEditor : public TframeOtherActEditor {
public:
  TframeSavingsEditor(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData, bool aFullAnalysis)
      : TframeOtherActEditor(aOwner, aRetireCalcs, aPenData, aFullAnalysis, "Savings Accounts",
                             aFullAnalysis ? FullFields() : ShortFields()) {
    setObjectName(QStringLiteral("frameSavingsEditor"));
  }

protected:
  TSavingsActs& List() const { return RetireCalcs()->SavingsActs(); }
  std::vector<TRetireAccount*> Accounts() const override {
    if (!RetireCalcs()) return {};
    return {List().begin(), List().end()};
  }
  void ClearAccounts() override {
    if (RetireCalcs()) List().Clear();
  }
  void LoadStored(TdmOtherActs& aData) override {
    if (!RetireCalcs()) return;
    if (FullAnalysis()) {
      aData.LoadFullSavingsActs(0, List());
      return;
    }
    aData.LoadLiteSavingsActs(0, csClient, List());
    if (RetireCalcs()->HasSpouse()) aData.LoadLiteSavingsActs(0, csSpouse, List());
  }
  TRetireAccount* NewAccount(int aNewKey, const std::string& aName) override {
    TSavingsAct* act = List().AddAccount(aNewKey);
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
    auto& act = static_cast<TSavingsAct&>(aAct);
    if (FullAnalysis()) aData.UpdateFullSavingsAct(act);
    else if (act.ActID() > 0) aData.UpdateLiteSavingsAct(act, true);
    else aData.AddLiteSavingsAct(act, true);
  }
  void DeleteStored(TdmOtherActs& aData, int aActID) override { aData.DeleteSavingsAct(aActID); }
  std::string NewAccountName() const override { return RetireCalcs() ? List().NewAccountName() : "New Savings Account"; }
  TClientSpouse OwnerOf(const TRetireAccount& aAct) const override {
    return static_cast<const TSavingsAct&>(aAct).ClientSpouseID();
  }
};

}  // namespace

const TframeBaseCFEClass& SavingsEditorClass() {
  static const TOtherActEditorClass<TframeSavingsEditor> c("TframeSavingsEditor");
  return c;
}

}  // namespace kivu
