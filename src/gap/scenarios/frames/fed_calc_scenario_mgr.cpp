#include "gap/scenarios/frames/fed_calc_scenario_mgr.h"

#include <algorithm>

#include "gap_core/settings/pension_config.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"
#include "ui/framework/editor_repository.h"

namespace kivu {
namespace {

std::vector<kui::ChoiceItem> ToChoices(const std::vector<TScenarioChoice>& aChoices) {
  std::vector<kui::ChoiceItem> items;
  for (const TScenarioChoice& c : aChoices) items.push_back({QString::fromStdString(c.Text), c.Value});
  return items;
}

// An entry outside the item's range is held to it, as the editor shows it.
kui::ValidateHandler HoldToRange(TScenarioEditorItemKind aKind) {
  return [aKind](QObject* aSender, std::string& aDisplay, std::string& aError, bool& aIsError) {
    (void)aError;
    auto* edit = qobject_cast<kui::CurrencyEdit*>(aSender);
    if (!edit || Trim(aDisplay).empty()) return;
    try {
      const double entered = kui::CurrencyEdit::ParseEntry(aDisplay).ToDouble();
      const double held = HoldToItemRange(aKind, entered);
      aDisplay = edit->FormatValue(Currency(held));
      aIsError = false;
    } catch (const EConvertError&) {
      aIsError = true;
      aDisplay.clear();
    }
  };
}

}  // namespace

TFedCalcScenarioMgr::TFedCalcScenarioMgr(QObject* aOwner, TGapScenarioConfig* aConfig, TPensionConfig* aPenConfig)
    : QObject(aOwner), FRepository(new kui::EditorRepository(this)), FScenarioConfig(aConfig), FPenConfig(aPenConfig) {
  setObjectName(QStringLiteral("FedCalcScenarioMgr"));
  for (int k = 0; k < kScenarioEditorItemCount; ++k) {
    const auto kind = static_cast<TScenarioEditorItemKind>(k);
    const TScenarioEditorItemDef& def = ScenarioEditorItemDef(kind);
    const QString name = QString::fromStdString(def.Name);
    switch (def.Shape) {
      case TScenarioEditorShape::Currency: {
        kui::CurrencyRepositoryItem* item = FRepository->addCurrency(name);
        if (def.Min) item->Properties.MinValue = Currency(*def.Min);
        if (def.Max) item->Properties.MaxValue = Currency(*def.Max);
        if (!def.Format.empty()) item->Properties.DisplayFormat = def.Format;
        item->Properties.OnValidate = HoldToRange(kind);
        FItems[k] = item;
        break;
      }
      case TScenarioEditorShape::Spin: {
        kui::SpinRepositoryItem* item = FRepository->addSpin(name);
        item->Properties.MinValue = def.Min;
        item->Properties.MaxValue = def.Max;
        FItems[k] = item;
        break;
      }
      case TScenarioEditorShape::CheckBox:
      case TScenarioEditorShape::Choice: {
        kui::ChoiceListRepositoryItem* item = FRepository->addChoiceList(name);
        item->Items = ToChoices(def.Choices);
        FItems[k] = item;
        break;
      }
    }
  }
  UpdatePayoutMethods();
}

TFedCalcScenarioMgr::~TFedCalcScenarioMgr() = default;

kui::CurrencyRepositoryItem* TFedCalcScenarioMgr::CurrencyItem(TScenarioEditorItemKind aKind) const {
  return qobject_cast<kui::CurrencyRepositoryItem*>(FItems[aKind]);
}
kui::SpinRepositoryItem* TFedCalcScenarioMgr::SpinItem(TScenarioEditorItemKind aKind) const {
  return qobject_cast<kui::SpinRepositoryItem*>(FItems[aKind]);
}
kui::ChoiceListRepositoryItem* TFedCalcScenarioMgr::ChoiceItem(TScenarioEditorItemKind aKind) const {
  return qobject_cast<kui::ChoiceListRepositoryItem*>(FItems[aKind]);
}

void TFedCalcScenarioMgr::UpdatePayoutMethods() {
  TPensionConfig everything;
  const TPensionConfig& config = FPenConfig ? *FPenConfig : everything;
  ChoiceItem(eriPayoutMethodsWithTSP)->Items = ToChoices(ScenarioPayoutMethodChoices(config, true));
  ChoiceItem(eriPayoutMethodsNoTSP)->Items = ToChoices(ScenarioPayoutMethodChoices(config, false));
}

kui::ChoiceListRepositoryItem* TFedCalcScenarioMgr::GetPayoutMethodEditRepository(bool aFedAct) const {
  return ChoiceItem(aFedAct ? eriPayoutMethodsWithTSP : eriPayoutMethodsNoTSP);
}

void TFedCalcScenarioMgr::PopupContribMethod(QWidget* aControl) {
  if (OnPopupContribMethod) OnPopupContribMethod(aControl);
}

void TFedCalcScenarioMgr::ClearChange(int aActID, const std::string& aPromptName,
                                      const TRetireScenarioDataTypeSet& aDataTypes) {
  if (OnClearChange) OnClearChange(this, aActID, aPromptName, aDataTypes);
}

void TFedCalcScenarioMgr::DoDataChanged() {
  if (OnDataChanged) OnDataChanged(this);
}

}  // namespace kivu
