#pragma once
// The shared editor repository items of the scenario editor, one per kind
// of value (client and spouse, pre-tax and Roth editors share them), and
// three notifications the editors send to the window.
#include <QObject>
#include <functional>
#include <string>

#include "gap_core/scenarios/scenario_data_types.h"
#include "gap_core/scenarios/scenario_editor_items.h"

namespace kivu {

class TGapScenarioConfig;
class TPensionConfig;
namespace kui {
class ChoiceListRepositoryItem;
class CurrencyRepositoryItem;
class EditorRepository;
class SpinRepositoryItem;
}  // namespace kui

class TFedCalcScenarioMgr : public QObject {
  Q_OBJECT
public:
  // aPenConfig may be null (every payout method is offered then).
  TFedCalcScenarioMgr(QObject* aOwner, TGapScenarioConfig* aConfig, TPensionConfig* aPenConfig);
  ~TFedCalcScenarioMgr() override;

  kui::EditorRepository& Repository() const { return *FRepository; }
  // Null when the kind has another shape.
  kui::CurrencyRepositoryItem* CurrencyItem(TScenarioEditorItemKind aKind) const;
  kui::SpinRepositoryItem* SpinItem(TScenarioEditorItemKind aKind) const;
  kui::ChoiceListRepositoryItem* ChoiceItem(TScenarioEditorItemKind aKind) const;

  // Refills the two payout-method lists from the settings.
  void UpdatePayoutMethods();
  // The list with the TSP annuity for a person with a federal account.
  kui::ChoiceListRepositoryItem* GetPayoutMethodEditRepository(bool aFedAct) const;

  void PopupContribMethod(QWidget* aControl);
  void ClearChange(int aActID, const std::string& aPromptName, const TRetireScenarioDataTypeSet& aDataTypes);
  void DoDataChanged();

  std::function<void(QWidget* aControl)> OnPopupContribMethod;
  std::function<void(TFedCalcScenarioMgr* aSender, int aActID, const std::string& aPromptName,
                     const TRetireScenarioDataTypeSet& aDataTypes)>
      OnClearChange;
  std::function<void(TFedCalcScenarioMgr* aSender)> OnDataChanged;

private:
  kui::EditorRepository* FRepository;
  TGapScenarioConfig* FScenarioConfig;
  TPensionConfig* FPenConfig;
  QObject* FItems[kScenarioEditorItemCount] = {};
};

}  // namespace kivu
