#pragma once
// The "Gap Analysis:Retirement Tax Tables" settings page: the user's own
// federal and state bracket tables of the gap analysis. The page edits its
// own copies of the two lists; only OK (SaveSettings) hands them to the
// settings object, which stores them in the client database. Cancel leaves
// the settings object as it was.
#include <memory>
#include <string>

#include "ui/framework/setup_form.h"
#include "ui/setup_pages/tax_tiers_data_source.h"

class QComboBox;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace kivu {

class TCustomTaxTableModel;
class TCustomTaxTableModels;
class TSetupRetireTaxTables;

// "Tax Table #n" with the smallest n from 1 that no model of the list has.
std::string NewTaxTableName(const TCustomTaxTableModels& aModels);

class TfrmSetupRetireTaxTables : public TfrmSetupBase {
  Q_OBJECT
public:
  explicit TfrmSetupRetireTaxTables(QWidget* aOwner = nullptr);
  ~TfrmSetupRetireTaxTables() override;
  static std::string ClassCalculatorName() { return "Gap Analysis:Retirement Tax Tables"; }
  static constexpr int kHelpContext = 60800;
  static const TSetupFormClass& Class();

  // The settings the page edits (the registered ones unless set); the page
  // takes its copies of the lists from it.
  void SetSetup(TSetupRetireTaxTables* aSetup);
  void LoadSettings() override;
  void SaveSettings() override;

  void New();
  void Rename();
  void Delete();
  // A new tier after the last, as the grid's append.
  void AppendRow();
  // Sets a grid cell as the user would (column 0 the limit, 1 the rate).
  void EditCell(int aRow, int aColumn, double aValue);

  const TCustomTaxTableModels& FederalCopy() const { return *FFederal; }
  const TCustomTaxTableModels& StateCopy() const { return *FState; }
  TCustomTaxTableModel* ActiveModel() const { return FActiveModel; }
  TTaxTiersDataSource& DataSource() { return FDataSource; }

  QToolButton* btnNew() const { return FNew; }
  QToolButton* btnRename() const { return FRename; }
  QToolButton* btnDelete() const { return FDelete; }
  QRadioButton* rbtnFederal() const { return FFederalButton; }
  QRadioButton* rbtnState() const { return FStateButton; }
  QComboBox* icbTaxTable() const { return FTaxTable; }
  QSpinBox* spnTaxYear() const { return FTaxYear; }
  QTableWidget* grdTiers() const { return FGrid; }

private:
  TSetupRetireTaxTables* Setup() const;
  void TakeCopies();
  TCustomTaxTableModels& ActiveList() const;
  void ShowActiveList();
  void SelectModel(int aIndex);
  void FillGrid();
  void GridItemChanged(int aRow, int aColumn);
  void YearEdited();
  void UpdateEnabling();
  void Changed();

  TSetupRetireTaxTables* FSetup = nullptr;
  std::unique_ptr<TCustomTaxTableModels> FFederal;
  std::unique_ptr<TCustomTaxTableModels> FState;
  bool FCopied = false;
  bool FShowingState = false;
  int FLoading = 0;
  TCustomTaxTableModel* FActiveModel = nullptr;
  TTaxTiersDataSource FDataSource;
  QToolButton *FNew = nullptr, *FRename = nullptr, *FDelete = nullptr;
  QRadioButton *FFederalButton = nullptr, *FStateButton = nullptr;
  QComboBox* FTaxTable = nullptr;
  QSpinBox* FTaxYear = nullptr;
  QTableWidget* FGrid = nullptr;
};

}  // namespace kivu
