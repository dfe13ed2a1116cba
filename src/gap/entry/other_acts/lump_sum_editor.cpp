// The lump sums (CashInfusionInfo): one payment into the household's money
// when its trigger comes; lump sums belong to the client.
#include "datamodules/other_acts_dm.h"
#include "engine/retire_calcs.h"
#include "gap/entry/other_acts/other_act_editor.h"
#include "gap/entry/other_acts/other_act_editor_class.h"
#include "gap/entry/other_acts/register_other_act_editors.h"
#include "model/accounts/income_acts/lump_sum_act.h"
#include "model/accounts/income_acts/lump_sum_acts.h"

namespace kivu {

namespace {

std::vector<TActField> LumpSumFields() {
  using K = TActFieldKind;
  using A = TLumpSumAct;
  using actfields::Make;
  return {
      Make<A, std::string>("edtName", "Name", K::Text, &A::Name, &A::SetName),
      Make<A, Currency>("curDistValue", "Amount", K::Money, &A::DistValue, &A::SetDistValue),
      Make<A, TCashInfusionTrigger>("cbTrigger", "Received", K::Choice, &A::Trigger, &A::SetTrigger),
      Make<A, double>("spnTriggerValue", "Received at", K::Number, &A::TriggerValue, &A::SetTriggerValue),
      Make<A, double>("spnGrowth", "Growth until Received", K::Percent, &A::Growth, &A::SetGrowth),
      Make<A, bool>("chkMovePreRetireEventToStart", "Before Retirement, Receive at Retirement", K::Flag,
                    &A::MovePreRetireEventToStart, &A::SetMovePreRetireEventToStart),
      Make<A, TLumpSumTaxBasis>("cbTaxMethod", "Tax Treatment", K::Choice, &A::TaxMethod, &A::SetTaxMethod),
      Make<A, Currency>("curTaxCostBasis", "Cost Basis", K::Money, &A::TaxCostBasis, &A::SetTaxCostBasis),
      Make<A, TAccountIncomeTaxedMethod>("cbTaxModel", "Taxed As", K::Choice, &A::TaxModel, &A::SetTaxModel),
      Make<A, TDistTaxTierPriority>("cbTaxTierPriority", "Tax Tier Priority", K::Choice, &A::TaxTierPriority,
                                    &A::SetTaxTierPriority),
  };
}

class TframeLumpSumEditor : public TframeOtherActEditor {
public:
  TframeLumpSumEditor(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData, bool aFullAnalysis)
      : TframeOtherActEditor(aOwner, aRetireCalcs, aPenData, aFullAnalysis, "Lump Sums", LumpSumFields()) {
    setObjectName(QStringLiteral("frameLumpSumEditor"));
  }

protected:
  TLumpSumActs& List() const { return RetireCalcs()->LumpSumActs(); }
  std::vector<TRetireAccount*> Accounts() const override {
    if (!RetireCalcs()) return {};
    return {List().begin(), List().end()};
  }
  void ClearAccounts() override {
    if (RetireCalcs()) List().Clear();
  }
  void LoadStored(TdmOtherActs& aData) override {
    if (RetireCalcs()) aData.LoadLumpSumActs(0, List());
  }
  TRetireAccount* NewAccount(int aNewKey, const std::string& aName) override {
    TLumpSumAct* act = List().AddAccount(aNewKey);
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
    auto& act = static_cast<TLumpSumAct&>(aAct);
    if (act.ActID() <= 0) {
      TLumpSumActs rows(List().ActMgr());
      int key = 0;
      aData.AddLumpSumAct(0, rows, act.Name(), key);
      act.SetActID(key);
    }
    aData.UpdateLumpSumAct(act);
  }
  void DeleteStored(TdmOtherActs& aData, int aActID) override { aData.DeleteLumpSumAct(aActID); }
  std::string NewAccountName() const override { return "New Lump Sum Account"; }
  TClientSpouse OwnerOf(const TRetireAccount&) const override { return csClient; }
};

}  // namespace

const TframeBaseCFEClass& LumpSumEditorClass() {
  static const TOtherActEditorClass<TframeLumpSumEditor> c("TframeLumpSumEditor");
  return c;
}

}  // namespace kivu
