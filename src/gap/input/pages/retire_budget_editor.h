#pragma once
// The budget group of the Retirement Income page: the built-in budget items
// grouped by category with their monthly amounts by priority, the
// configuration panel of the focused item, and the pop-up menu (date or age
// method, the value filter, the priority columns, the spreadsheet export and
// import, the budget settings). The budget itself is the core model
// TRetireBudgetData; this widget shows and edits it.
#include <QWidget>
#include <functional>
#include <string>

#include "gap_core/input/budget/retire_budget_rows.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kivu {

class TRetireBudgetItem;

class TRetireBudgetEditor : public QWidget {
  Q_OBJECT
public:
  explicit TRetireBudgetEditor(QWidget* aOwner = nullptr);

  TRetireBudgetData& Data() { return FData; }
  const TRetireBudgetData& Data() const { return FData; }
  // Shows the data (after a load or an import); keeps the focused item.
  void Refill();
  // Shows the rows' names and amounts again (after the hand-off changed them).
  void RefreshRows();
  void SetPeople(const TBudgetPeople& aPeople);
  const TBudgetPeople& People() const { return FPeople; }

  // Run after any change by the user.
  std::function<void()> OnChanged;
  // Opens a settings page by its name ("Gap Analysis:Budget").
  std::function<void(const std::string&)> OnEditSetup;

  // The pop-up menu's commands.
  void SetMethod(TRetireBudgetStartEndMethod aMethod);
  void SetOnlyWithValues(bool aOn);
  bool OnlyWithValues() const { return FOnlyWithValues; }
  void SetColumnShown(TRetireBudgetPriority aPriority, bool aShown);
  // Asks for a file and writes the sheet; the file written, "" when none.
  std::string ExportBudget();
  // Writes the sheet to the file and runs the after-export action.
  void ExportBudgetTo(const std::string& aFileName);
  // Asks for a file and imports it; errors are shown.
  void ImportBudget();
  void ImportBudgetFrom(const std::string& aFileName);

  // The focused item's row (null on a group row or none).
  TRetireBudgetRow* FocusedRow();
  bool FocusRow(int aID);
  // The view row of an item (null when filtered away).
  QTreeWidgetItem* ViewItem(int aID) const;
  // Types into a cell as the user does: column 0 is the name, 1 to 3 the amounts.
  void EditCell(int aID, int aColumn, const QString& aText);
  // Writes the panel into the focused row's options.
  void StoreItemOptions();

  QTreeWidget* bndvwRetireBudget() const { return FGrid; }
  QGroupBox* lgBudgetOptions() const { return FPanel; }
  QToolButton* btnBudgetConfig() const { return FConfigButton; }
  QMenu* bpumBudgetConfig() const { return FMenu; }
  QComboBox* icbBudgetExpenseOwner() const { return FOwner; }
  QComboBox* icbBudgetExpenseOccurs() const { return FOccurs; }
  QDoubleSpinBox* curBudgetReduceOnDemise() const { return FReduction; }
  QComboBox* icbBudgetExpenseItemFreq() const { return FFreq; }
  QCheckBox* chkBudgetCustomizeCOLA() const { return FCustomCOLA; }
  QCheckBox* chkBudgetHasCustomStart() const { return FCustomStart; }
  QDoubleSpinBox* curExpenseStartAge() const { return FStartAge; }
  QPlainTextEdit* memBudgetNotes() const { return FNotes; }
  QWidget* NoteGroup() const { return FNoteGroup; }
  QLabel* OwnerLabel() const { return FOwnerLabel; }
  QLabel* OccursLabel() const { return FOccursLabel; }
  QLabel* ReductionLabel() const { return FReductionLabel; }

protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
  void BuildPanel();
  void BuildMenu();
  void ApplyFilter();
  void UpdateColumns();
  void UpdateControls();
  void LoadItemEditors();
  void FillItem(TRetireBudgetItem& aItem) const;
  void CellChanged(QTreeWidgetItem* aItem, int aColumn);
  void FocusChanged(QTreeWidgetItem* aCurrent, QTreeWidgetItem* aPrevious);
  void PanelClicked(bool aOwnerChanged = false);
  void PanelEdited();
  void Changed();
  TRetireBudgetRow* RowOf(QTreeWidgetItem* aItem);
  TRetireBudgetStartEndMethod Method() const { return FData.Method; }

  TRetireBudgetData FData;
  TBudgetPeople FPeople;
  bool FOnlyWithValues = false;
  bool FLoading = false;
  int FFocusedID = -1;
  QTreeWidget* FGrid;
  QToolButton* FConfigButton;
  QMenu* FMenu;
  QAction *FAgeMethod, *FDateMethod, *FAllItems, *FWithValues, *FShowImportant, *FShowDiscretionary;
  QGroupBox* FPanel;
  QLabel *FOwnerLabel, *FOccursLabel, *FReductionLabel;
  QComboBox *FOwner, *FOccurs, *FFreq, *FAnnual, *FBiMonthly, *FQuarterly, *FSemiAnnual;
  QDoubleSpinBox *FReduction, *FPreRetire, *FRetire, *FEventAge, *FStartAge, *FEndAge;
  QDateEdit *FEventDate, *FStartDate, *FEndDate;
  QCheckBox *FCustomCOLA, *FCustomStart, *FCustomEnd;
  QCheckBox* FMonths[12];
  QWidget *FCOLARates, *FFreqGroup, *FStartEndGroup, *FMonthsBox, *FNoteGroup;
  QLabel *FStartAgeLabel, *FEndAgeLabel;
  QPlainTextEdit* FNotes;
  QPushButton* FClearNote;
};

}  // namespace kivu
