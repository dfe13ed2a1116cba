#include "calculators/pension_max/pages/pmax_calc_base.h"

#include <QTimer>
#include <algorithm>

#include "calculators/pension_max/print/pmax_calcs_report.h"
#include "gap_core/settings/pension_max_config.h"
#include "settings/config.h"

namespace kivu {

void TframePMaxCalcBaseClassList::Add(const TframePMaxCalcBaseClass& aClass) {
  if (std::find(FItems.begin(), FItems.end(), &aClass) == FItems.end()) FItems.push_back(&aClass);
  std::stable_sort(FItems.begin(), FItems.end(), [](const TframePMaxCalcBaseClass* a, const TframePMaxCalcBaseClass* b) {
    return a->CalcOrder() < b->CalcOrder();
  });
}

TframePMaxCalcBaseClassList& PMaxCalcBaseClasses() {
  static TframePMaxCalcBaseClassList classes;
  return classes;
}

void RegPenMaxClassClass(const TframePMaxCalcBaseClass& aClass) { PMaxCalcBaseClasses().Add(aClass); }

TframePMaxCalcBase::TframePMaxCalcBase(QWidget* aOwner, TdmPMaxCalcs* aDMCalcs, TdmPMaxPrinting* admPrinting,
                                       TMemIniFile* aData)
    : QWidget(aOwner), FSettings(aData), FdmCalcs(aDMCalcs), FdmPMaxPrinting(admPrinting) {
  TConfig* config = GetConfig();
  FPMaxConfig = config ? config->Get<TPensionMaxConfig>(TPensionMaxConfig::SectionName) : nullptr;
  if (!FPMaxConfig) {
    FOwnPMaxConfig = std::make_unique<TPensionMaxConfig>();
    FPMaxConfig = FOwnPMaxConfig.get();
  }
  // Runs once the whole constructor chain, a sub-page's own included, is done.
  QTimer::singleShot(0, this, [this] { AfterCreate(); });
}

TframePMaxCalcBase::~TframePMaxCalcBase() = default;

void TframePMaxCalcBase::AfterCreate() { SkinChanged(); }

void TframePMaxCalcBase::DoDataChanged() {
  if (OnDataChanged) OnDataChanged(this);
}

TPMaxPerson* TframePMaxCalcBase::Person(TClientSpouse aCS) const {
  return FdmCalcs ? &FdmCalcs->GetPerson(aCS) : nullptr;
}

TframePMaxCalcBase* TframePMaxCalcBaseList::Add(std::unique_ptr<TframePMaxCalcBase> aPage) {
  FItems.push_back(std::move(aPage));
  return FItems.back().get();
}

void TframePMaxCalcBaseList::SetCSActive(TClientSpouse aCS) {
  for (const auto& page : FItems) page->SetCSActiveValue(aCS);
}

}  // namespace kivu
