#pragma once
// The income-need models of a projection: one model per class, made when
// first asked for, and the chosen income-need method. Under the tax-wise
// method the dollar model is always the one in force.
#include <memory>

#include "model/income_need/retire_need_base.h"
#include "model/model_enums.h"
#include "shared/notify_event.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TRetireActMgr;
class TRetireIncomePercentModel;

class TRetireIncomeModels : public TKIVUObject {
public:
  TRetireIncomeModels(TRetireActMgr* aActMgr, TNotifyEvent aOnChanged);
  ~TRetireIncomeModels() override;
  TRetireIncomeModels(const TRetireIncomeModels&) = delete;
  TRetireIncomeModels& operator=(const TRetireIncomeModels&) = delete;
  std::string ClassName() const override { return "TRetireIncomeModels"; }

  // ritnmDollar under the tax-wise method, else the stored method.
  TRetireIncomeTaxNeutralMethod IncomeMethod() const;
  void SetIncomeMethod(TRetireIncomeTaxNeutralMethod aValue);
  bool UseDollarModel() const;

  TRetireIncomePercentModel& PercentModel();
  // The model of the class, made on first request.
  TRetireNeedBase* ModelOfClass(TRetireNeedsModelClass aClass) { return FModels->GetByClass(aClass); }
  TRetireNeedBase* ActiveModel() const;
  TRetireNeedsModels& Models() const { return *FModels; }

  void Invalidate();
  void Assign(const TRetireIncomeModels& aItem);

private:
  TRetireTaxMethod TaxMethod() const;
  void ModelChanged(TKIVUObject* aSender);

  TRetireActMgr* FActMgr;
  TNotifyEvent FOnChanged;
  TRetireIncomeTaxNeutralMethod FIncomeMethod = ritnmPercent;
  std::unique_ptr<TRetireNeedsModels> FModels;
};

}  // namespace kivu
