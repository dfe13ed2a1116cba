#pragma once
// The "College Types" settings page: the college types (built-in rows fixed
// but for their visibility, the adviser's own rows editable) and the base
// year of manually entered costs.
#include "ui/framework/setup_form.h"

class QPushButton;
class QTableWidget;
class QLabel;

namespace kivu {

namespace kui {
class SpinEdit;
}

class TCollegeSetup;

class TfrmSetupColleges : public TfrmSetupBase {
  Q_OBJECT
public:
  explicit TfrmSetupColleges(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "College Types"; }
  static const TSetupFormClass& Class();

  // The settings the page edits; the registered ones unless set.
  void SetSetup(TCollegeSetup* aSetup) { FSetup = aSetup; }
  void LoadSettings() override;
  void SaveSettings() override;
  // A new row: not built-in, "College", visible, 10,000, not stored yet.
  void AppendType();

  QTableWidget* grdTypes() const { return FGrid; }
  kui::SpinEdit* spnCustomBaseYear() const { return FBaseYear; }

private:
  TCollegeSetup* Setup() const;
  void AddRow(int aID, const QString& aName, bool aVisible, double aCost);

  TCollegeSetup* FSetup = nullptr;
  QTableWidget* FGrid = nullptr;
  kui::SpinEdit* FBaseYear = nullptr;
  QLabel* FDefaultYear = nullptr;
  bool FLoading = false;
};

}  // namespace kivu
