// The known incomes (KnownIncomeInfo): a payment of a known amount and
// frequency between a start and an end event, with its increases.
#include "datamodules/other_acts_dm.h"
#include "engine/retire_calcs.h"
#include "gap/entry/other_acts/other_act_editor.h"
#include "gap/entry/other_acts/other_act_editor_class.h"
#include "gap/entry/other_acts/register_other_act_editors.h"
#include "model/accounts/income_acts/known_income_act.h"
#include "model/accounts/income_acts/known_income_acts.h"

namespace kivu {

namespace {

std::vector<TActField> KnownIncomeFields() {
  using K = TActFieldKind;
  using A = TKnownIncomeAct;
  using actfields::Make;
  return {
      Make<A, std::string>("edtName", "Name", K::Text, &A::Name, &A::SetName),
      Make<A, TRetireActOwner>("cbOwner", "Owner", K::Choice, &A::Owner, &A::SetOwner),
      Make<A, Currency>("curPayValue", "Amount", K::Money, &A::PayValue, &A::SetPayValue),
      Make<A, int>("spnPayPerYear", "Payments per Year", K::Integer, &A::PayPerYear, &A::SetPayPerYear),
      Make<A, double>("spnGrowthPreRetire", "Increase before Retirement", K::Percent, &A::GrowthPreRetire,
                      &A::SetGrowthPreRetire),
      Make<A, double>("spnGrowthPostRetire", "Increase after Retirement", K::Percent, &A::GrowthPostRetire,
                      &A::SetGrowthPostRetire),
      Make<A, bool>("chkCompoundGrowth", "Compound Increases", K::Flag, &A::CompoundGrowth, &A::SetCompoundGrowth),
      Make<A, TKnownIncomeStarting>("cbStarting", "Starts", K::Choice, &A::Starting, &A::SetStarting),
      Make<A, double>("spnStartingValue", "Starts at", K::Number, &A::StartingValue, &A::SetStartingValue),
      Make<A, TKnownIncomeEnding>("cbEnding", "Ends", K::Choice, &A::Ending, &A::SetEnding),
      Make<A, double>("spnEndingValue", "Ends at", K::Number, &A::EndingValue, &A::SetEndingValue),
      Make<A, TKnownIncomePreRetire>("cbPreRetireIncome", "Before Retirement", K::Choice, &A::PreRetireIncome,
                                     &A::SetPreRetireIncome),
      Make<A, double>("spnSavePercent", "Percent Saved", K::Percent, &A::SavePercent, &A::SetSavePercent),
      Make<A, TKnownIncomeReduceEvent>("cbReduceEvent", "Reduced at", K::Choice, &A::ReduceEvent,
                                       &A::SetReduceEvent),
      Make<A, double>("spnReducePercent", "Reduction", K::Percent, &A::ReducePercent, &A::SetReducePercent),
      Make<A, TKnownIncomeTaxBasis>("cbTaxMethod", "Tax Treatment", K::Choice, &A::TaxMethod, &A::SetTaxMethod),
      Make<A, double>("spnTaxCostBasis", "Percent Taxable", K::Percent, &A::TaxCostBasis, &A::SetTaxCostBasis),
      Make<A, TAccountIncomeTaxedMethod>("cbTaxModel", "Taxed As", K::Choice, &A::TaxModel, &A::SetTaxModel),
      Make<A, TDistTaxTierPriority>("cbTaxTierPriority", "Tax Tier Priority", K::Choice, &A::TaxTierPriority,
                                    &A::SetTaxTierPriority),
  };
}

class TframeKnownIncomeEditor : public TframeOtherActEditor {
public:
  TframeKnownIncomeEditor(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData, bool aFullAnalysis)
      : TframeOtherActEditor(aOwner, aRetireCalcs, aPenData, aFullAnalysis, "Known Incomes", KnownIncomeFields()) {
    setObjectName(QStringLiteral("frameKnownIncomeEditor"));
  }

protected:
  TKnownIncomeActs& List() const { return RetireCalcs()->KnownIncomeActs(); }
  std::vector<TRetireAccount*> Accounts() const override {
    if (!RetireCalcs()) return {};
    return {List().begin(), List().end()};
  }
  void ClearAccounts() override {
    if (RetireCalcs()) List().Clear();
  }
  void LoadStored(TdmOtherActs& aData) override {
    if (RetireCalcs()) aData.LoadKnownIncomeActs(0, List(), RetireCalcs()->HasSpouse());
  }
  TRetireAccount* NewAccount(int aNewKey, const std::string& aName) override {
    TKnownIncomeAct* act = List().AddAccount(aNewKey);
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
    auto& act = static_cast<TKnownIncomeAct&>(aAct);
    if (act.ActID() <= 0) {
      TKnownIncomeActs rows(List().ActMgr());
      int key = 0;
      aData.AddKnownIncomeAct(0, rows, act.Name(), key);
      act.SetActID(key);
    }
    aData.UpdateKnownIncomeAct(act);
  }
  void DeleteStored(TdmOtherActs& aData, int aActID) override { aData.DeleteKnownIncomeAct(aActID); }
  std::string NewAccountName() const override { return "New Known Income Account"; }
  TClientSpouse OwnerOf(const TRetireAccount& aAct) const override {
    return static_cast<const TKnownIncomeAct&>(aAct).Owner() == raoSpouse ? csSpouse : csClient;
  }
};

}  // namespace

const TframeBaseCFEClass& KnownIncomeEditorClass() {
  static const TOtherActEditorClass<TframeKnownIncomeEditor> c("TframeKnownIncomeEditor");
  return c;
}

}  // namespace kivu
