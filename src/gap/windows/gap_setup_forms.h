#pragma once
// The gap analysis settings pages of the income need: the predefined income
// models ("Gap Analysis:Retirement Income Models") and the default special
// expenses ("Gap Analysis:Special Expenses"). Each edits its own copy of the
// setting and hands it back on SaveSettings.
#include <memory>

#include "engine/retire_income_percent_model.h"
#include "ui/framework/setup_form.h"

class QComboBox;
class QLabel;
class QTableWidget;
class QToolButton;

namespace kivu {

class TGapSpecialExpensesEditor;
class TRetirencomeLevels;
class TSpecialExpensesConfig;

class TfrmSetupPensionIncomeLvls : public TfrmSetupBase {
  Q_OBJECT
public:
  explicit TfrmSetupPensionIncomeLvls(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "Gap Analysis:Retirement Income Models"; }
  static bool ClassRequiresDB() { return false; }
  static constexpr int kHelpContext = 50300;
  static const TSetupFormClass& Class();

  void LoadSettings() override;
  void SaveSettings() override;
  // An integer model ID above 0 that the list holds selects that model.
  void SetInitDetails(const std::string& aValue) override;

  void Save();
  void New();
  void Rename();
  void Delete();
  void SwitchTo(int aIndex);

  const TPercentIncomeModels& Models() const { return FModels; }
  const TPercentIncomeModel& ActiveModel() const { return FActiveIncomeModel; }
  bool DataChangedFlag() const { return FDataChanged; }
  QComboBox* icbModelName() const { return FModelName; }
  QTableWidget* tblvwRetireIncomes() const { return FGrid; }
  QToolButton* btnSave() const { return FSave; }
  QToolButton* btnNew() const { return FNew; }
  QToolButton* btnRename() const { return FRename; }
  QToolButton* btnDelete() const { return FDelete; }

private:
  TRetirencomeLevels* Setting() const;
  void FillGrid();
  void GridEdited(int aRow, int aColumn);
  void MarkChanged();
  void UpdateButtons();
  // false: the user cancelled.
  bool AskToSave(bool aWithCancel);
  void ShowActiveID();

  TPercentIncomeModels FModels;
  TPercentIncomeModel FActiveIncomeModel;
  bool FDataChanged = false;
  bool FFilling = false;
  QComboBox* FModelName;
  QTableWidget* FGrid;
  QToolButton *FSave, *FNew, *FRename, *FDelete;
};

class TfrmGapSpecialExpenses : public TfrmSetupBase {
  Q_OBJECT
public:
  explicit TfrmGapSpecialExpenses(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "Gap Analysis:Special Expenses"; }
  static bool ClassRequiresDB() { return false; }
  static const TSetupFormClass& Class();

  void LoadSettings() override;
  void SaveSettings() override;
  void SetInitDetails(const std::string& aValue) override;
  TGapSpecialExpensesEditor* Editor() const { return FEditor; }

private:
  TSpecialExpensesConfig* Setting() const;
  TGapSpecialExpensesEditor* FEditor;
};

// Registers the gap settings pages with the settings editor: these two and
// the calculator, new-client defaults, distribution priority and printing pages.
void RegisterGapSetupForms();

}  // namespace kivu
