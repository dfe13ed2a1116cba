#pragma once
// The saved scenarios side by side, year by year or month by month: one band
// per scenario with the client's, the spouse's, the total and the
// accumulated income, beside the date and the two persons' ages.
#include <QWidget>

class QVBoxLayout;
#include <memory>
#include <vector>

#include "datamodules/ss_settings.h"

namespace kivu {

namespace kui {
class GridView;
class GridModel;
class GridBand;
}  // namespace kui

class TSSScenarios;
class TSocialSecurityData;

class TframeScenarioCompare : public QWidget {
  Q_OBJECT
public:
  TframeScenarioCompare(QWidget* aOwner, TSocialSecurityData* aData);
  ~TframeScenarioCompare() override;

  // Rebuilds every band and row for the list.
  void UpdateControls(const TSSScenarios& aScenarios);
  // Band and column visibility and captions from the settings.
  void UpdateVisibleColumns();
  // Rebuilds only when the grid mode changed.
  void CheckForSettingsChanged(const TSSScenarios& aScenarios);

  kui::GridView* grid() const { return FGrid; }
  kui::GridModel* model() const { return FModel.get(); }
  int BandCount() const { return static_cast<int>(FBands.size()); }
  kui::GridBand* ScenarioBand(int aIndex) const { return FBands.at(static_cast<std::size_t>(aIndex)).Band; }
  kui::GridBand* AgesBand() const { return FAgesBand; }
  // The column of a band: 0 client, 1 spouse, 2 total, 3 accumulated.
  int BandColumn(int aBand, int aItem) const;
  int RebuildCount() const { return FRebuilds; }
  const TSocialSecurityCompareConfig& Settings() const { return FCompareSettings; }

  static constexpr int kDateColumn = 0, kClientAgeColumn = 1, kSpouseAgeColumn = 2;

private:
  struct TScenarioBand {
    int ID = -1;
    kui::GridBand* Band = nullptr;
    int FirstColumn = -1;
  };
  void CopyCompareSettings();
  // A fresh view with the date and age bands: a rebuild drops every band.
  void CreateGrid();

  TSocialSecurityData* FData;
  TSocialSecurityCompareConfig FCompareSettings;
  QVBoxLayout* FLayout;
  kui::GridView* FGrid = nullptr;
  std::unique_ptr<kui::GridModel> FModel;
  kui::GridBand* FYearBand = nullptr;
  kui::GridBand* FAgesBand = nullptr;
  std::vector<TScenarioBand> FBands;
  int FRebuilds = 0;
};

}  // namespace kivu
