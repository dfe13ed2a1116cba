#include "engine/retire_income_models.h"

#include "engine/retire_income_percent_model.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/calc_settings/retire_calc_settings.h"

namespace kivu {

TRetireIncomeModels::TRetireIncomeModels(TRetireActMgr* aActMgr, TNotifyEvent aOnChanged)
    : FActMgr(aActMgr),
      FOnChanged(aOnChanged),
      FModels(std::make_unique<TRetireNeedsModels>(aActMgr, TNotifyEvent::Of<&TRetireIncomeModels::ModelChanged>(this))) {}

TRetireIncomeModels::~TRetireIncomeModels() = default;

TRetireTaxMethod TRetireIncomeModels::TaxMethod() const {
  return FActMgr ? FActMgr->Settings().TaxMethod() : rtmNone;
}

TRetireIncomeTaxNeutralMethod TRetireIncomeModels::IncomeMethod() const {
  return TaxMethod() == rtmTaxWise ? ritnmDollar : FIncomeMethod;
}

void TRetireIncomeModels::SetIncomeMethod(TRetireIncomeTaxNeutralMethod aValue) {
  if (aValue == FIncomeMethod) return;
  FIncomeMethod = aValue;
  if (FOnChanged.Assigned()) FOnChanged(this);
}

bool TRetireIncomeModels::UseDollarModel() const {
  return TaxMethod() == rtmTaxWise || FIncomeMethod != ritnmPercent;
}

TRetireIncomePercentModel& TRetireIncomeModels::PercentModel() {
  return static_cast<TRetireIncomePercentModel&>(
      *FModels->GetByClass(RetireNeedsModelClassOf<TRetireIncomePercentModel>()));
}

TRetireNeedBase* TRetireIncomeModels::ActiveModel() const {
  return FModels->ActiveModel(TaxMethod(), FIncomeMethod);
}

void TRetireIncomeModels::Invalidate() {
  if (TRetireNeedBase* model = ActiveModel()) model->Invalidate();
}

void TRetireIncomeModels::Assign(const TRetireIncomeModels& aItem) {
  if (&aItem == this) return;
  FIncomeMethod = aItem.IncomeMethod();
  FModels->Assign(*aItem.FModels);
}

void TRetireIncomeModels::ModelChanged(TKIVUObject*) {
  if (FOnChanged.Assigned()) FOnChanged(this);
}

}  // namespace kivu
