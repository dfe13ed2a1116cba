#pragma once
// The "System:Miscellaneous" settings page: status bar, miscellaneous and
// modal-dialog choices of the system settings ("System"), and the archived
// calculators.
#include "ui/framework/setup_form.h"

class QCheckBox;
class QGroupBox;
class QListWidget;

namespace kivu {

class TSystemSetup;
class TShowDialogs;

class TfrmSetupSystem : public TfrmSetupBase {
  Q_OBJECT
public:
  explicit TfrmSetupSystem(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "System:Miscellaneous"; }
  static bool ClassRequiresDB() { return false; }
  static constexpr int kHelpContext = 68400;
  static const TSetupFormClass& Class();

  // The settings the page edits; the registered ones unless set.
  void SetSetup(TSystemSetup* aSetup, TShowDialogs* aShowDialogs) {
    FSetup = aSetup;
    FShowDialogs = aShowDialogs;
  }
  void LoadSettings() override;
  void SaveSettings() override;

  QCheckBox* chkStatusBar() const { return FStatusBar; }
  QCheckBox* chkShowDateInStatusBar() const { return FShowDate; }
  QCheckBox* chkShowTimeInStatusBar() const { return FShowTime; }
  QCheckBox* chkShowSSNInNewClientDlg() const { return FShowSSN; }
  QCheckBox* chkAllowGenderPronouns() const { return FGenderPronouns; }
  QCheckBox* chkNumLocksOn() const { return FNumLocksOn; }
  QCheckBox* chkPieChartsIn2D() const { return FPieChartsIn2D; }
  QCheckBox* chkShowFractionalMonths() const { return FFractionalMonths; }
  QCheckBox* chkDisableDateEditorAnimation() const { return FDisableDateAnimation; }
  QCheckBox* chkDimBackgroundForModals() const { return FDimBackground; }
  QCheckBox* chkSetPopupMode() const { return FSetPopupMode; }
  QCheckBox* chkUseLatestCommonDialogs() const { return FLatestDialogs; }
  QGroupBox* grpArchivedCalculators() const { return FArchivedGroup; }
  QCheckBox* chkShowArchivedCalculators() const { return FShowArchived; }
  QListWidget* lstArchivedCalculators() const { return FArchivedList; }

private:
  TSystemSetup* Setup() const;
  TShowDialogs* ShowDialogs() const;
  void FillArchivedCalculators();

  TSystemSetup* FSetup = nullptr;
  TShowDialogs* FShowDialogs = nullptr;
  bool FLoading = false;
  QCheckBox *FStatusBar = nullptr, *FShowDate = nullptr, *FShowTime = nullptr, *FShowSSN = nullptr,
            *FGenderPronouns = nullptr, *FNumLocksOn = nullptr, *FPieChartsIn2D = nullptr,
            *FFractionalMonths = nullptr, *FDisableDateAnimation = nullptr, *FDimBackground = nullptr,
            *FSetPopupMode = nullptr, *FLatestDialogs = nullptr, *FShowArchived = nullptr;
  QGroupBox* FArchivedGroup = nullptr;
  QListWidget* FArchivedList = nullptr;
};

}  // namespace kivu
