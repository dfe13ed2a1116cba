#pragma once
// The survivor option grid's controls in the overview's "Defined Benefit
// Config" panel: which columns show, where the savings band goes, the
// grid's size and width options and customization. The controls only tell
// what the user chose; the page applies it to the grid and the settings.
#include <QObject>
#include <functional>
#include <string>

#include "gap_core/results/db_option_grid_layout.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kivu {

class TPensionConfig;

class TOverviewGridOptions : public QObject {
  Q_OBJECT
public:
  // Adds the option groups to aLayout from row aFirstRow on.
  TOverviewGridOptions(QGridLayout& aLayout, int aFirstRow, QObject* aParent);

  // Sets the controls from the grid's columns and the stored options
  // (customization is not stored: it starts off with every page).
  void SetFromLayout(const TDBOptionGridLayout& aLayout, const TPensionConfig& aConfig);
  // The column choices the controls show.
  void ReadChoices(TDBOptionGridChoices& aChoices) const;
  // Stores the grid's three size options.
  void StoreSizeOptions(TPensionConfig& aConfig) const;
  // The savings choices' captions, for the person and the months to wait.
  void SetSavingsCaptions(const std::string& aToday, const std::string& aInMonths);
  // "Percent of Primary Option Value" only for plans that compute from it.
  void SetPercentOfPrimaryAllowed(bool aValue);
  // The width options' and the column group's enabled states.
  void UpdateEnabled();

  bool Customization() const;
  bool SizeToShowAll() const;
  bool FullWidth() const;
  bool AllowHSizing() const;

  // Control access for tests.
  QCheckBox* Check(const char* aName) const;
  QRadioButton* ShortName() const { return FShortName; }
  QComboBox* SavingsPosition() const { return FSavingsPosition; }
  QPushButton* ResetButton() const { return FReset; }
  QPushButton* AutoSizeButton() const { return FAutoSize; }

  // Set by the page; none fires while the controls are being set.
  std::function<void()> OnColumnsChanged;
  std::function<void()> OnCustomizationChanged;
  std::function<void()> OnResetCustomization;
  std::function<void()> OnAutoSizeColumns;
  std::function<void()> OnWidthChanged;
  std::function<void()> OnSizeToShowAllChanged;

private:
  QGroupBox* AddGroup(QGridLayout& aLayout, int aRow, const QString& aCaption);
  QCheckBox* AddCheck(QGroupBox& aGroup, const QString& aName, const QString& aCaption);
  void Fire(const std::function<void()>& aHandler) const;

  QWidget* FPanel;
  QGroupBox* FColumnsGroup = nullptr;
  QRadioButton* FFullName = nullptr;
  QRadioButton* FShortName = nullptr;
  QComboBox* FSavingsPosition = nullptr;
  QPushButton* FReset = nullptr;
  QPushButton* FAutoSize = nullptr;
  int FSetting = 0;
};

}  // namespace kivu
