#include "ui/setup_pages/setup_system.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "settings/config.h"
#include "settings/system_setup.h"
#include "ui/framework/calculate_form.h"
#include "ui/setup_pages/setup_page_controls.h"

namespace kivu {

using namespace setup_controls;

TfrmSetupSystem::TfrmSetupSystem(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  setProperty("helpContext", kHelpContext);
  auto* base = new QVBoxLayout(this);

  QGroupBox* status = NewGroup(base, "lcgStatusBar", "Status Bar");
  FStatusBar = NewCheck(status, "chkStatusBar", "Show Status Bar");
  FShowDate = NewCheck(status, "chkShowDateInStatusBar", "Show Date in Status Bar");
  FShowTime = NewCheck(status, "chkShowTimeInStatusBar", "Show Time in Status Bar");

  QGroupBox* misc = NewGroup(base, "lcgMiscellaneous", "Miscellaneous");
  FShowSSN = NewCheck(misc, "chkShowSSNInNewClientDlg",
                      "Show Social Security Number Editor Field in New && Modify Client Dialogs");
  FGenderPronouns = NewCheck(misc, "chkAllowGenderPronouns", "Allow Use of Gender Pronouns in Reports");
  // Kept for the settings file's sake; the keyboard's lock state is the
  // desktop's business here.
  FNumLocksOn = NewCheck(misc, "chkNumLocksOn", "Turn on NumLock Key when Program Starts");
  FPieChartsIn2D = NewCheck(misc, "chkPieChartsIn2D", "Print Pie Charts in 2D (Maintains Aspect Ratio)");
  FFractionalMonths = NewCheck(misc, "chkShowFractionalMonths",
                               "Show Fractional Months when Displaying Descriptive Age or Years of Service");
  FDisableDateAnimation = NewCheck(misc, "chkDisableDateEditorAnimation", "Disable Date Editor Animation");

  QGroupBox* modal = NewGroup(base, "lcgModalDialogs", "Modal Dialogs");
  FDimBackground = NewCheck(modal, "chkDimBackgroundForModals", "Dim Background when Showing Modal Dialogs");
  FSetPopupMode = NewCheck(modal, "chkSetPopupMode", "Explicitly Set Pop-up Mode for Modal Forms ");
  FLatestDialogs = NewCheck(modal, "chkUseLatestCommonDialogs", "Use Latest Common Dialog Themes");
  NewNote(modal, "Note", true);
  NewNote(modal,
          "Some systems lock up when using the latest dialog themes.  This setting is automatically turned off if a "
          "lockup ever occurs.");

  FArchivedGroup = NewGroup(base, "lcgArchivedCalculators", "Archived Calculators");
  FShowArchived = NewCheck(FArchivedGroup, "chkShowArchivedCalculators", "Show Archived Calculators");
  FArchivedGroup->layout()->addWidget(new QLabel("The Following Calculator(s) are Archived", FArchivedGroup));
  FArchivedList = new QListWidget(FArchivedGroup);
  FArchivedList->setObjectName("lstArchivedCalculators");
  FArchivedGroup->layout()->addWidget(FArchivedList);
  base->addStretch(1);

  connect(FStatusBar, &QCheckBox::toggled, this, [this](bool aOn) {
    FShowDate->setEnabled(aOn);
    FShowTime->setEnabled(aOn);
  });
  // The registry value is written at once: a lock-up on the next dialog
  // must not depend on the settings being saved first.
  connect(FLatestDialogs, &QCheckBox::toggled, this, [this](bool aOn) {
    if (FLoading) return;
    if (TSystemSetup* s = Setup()) s->SetUseLatestCommonDialogs(aOn);
  });
  FillArchivedCalculators();
}

const TSetupFormClass& TfrmSetupSystem::Class() {
  static const TSetupFormClassOf<TfrmSetupSystem> info("TfrmSetupSystem");
  return info;
}

TSystemSetup* TfrmSetupSystem::Setup() const {
  if (FSetup) return FSetup;
  TConfig* config = GetConfig();
  return config ? config->Get<TSystemSetup>("System") : nullptr;
}

TShowDialogs* TfrmSetupSystem::ShowDialogs() const {
  if (FShowDialogs) return FShowDialogs;
  TConfig* config = GetConfig();
  return config ? config->Get<TShowDialogs>("ShowDialogs") : nullptr;
}

void TfrmSetupSystem::FillArchivedCalculators() {
  FArchivedList->clear();
  for (const TCalculateFormClass* cls : CalculateFormClasses())
    if (cls->ClassArchived()) FArchivedList->addItem(QString::fromStdString(cls->ClassGetName()));
  FArchivedGroup->setVisible(FArchivedList->count() > 0);
}

void TfrmSetupSystem::LoadSettings() {
  const TSystemSetup* s = Setup();
  if (!s) return;
  FLoading = true;
  FStatusBar->setChecked(s->StatusVisible());
  FShowDate->setChecked(s->ShowDateInStatusBar());
  FShowTime->setChecked(s->ShowTimeInStatusBar());
  FShowDate->setEnabled(FStatusBar->isChecked());
  FShowTime->setEnabled(FStatusBar->isChecked());
  FShowSSN->setChecked(s->ShowSSNInNewClientDlg());
  FGenderPronouns->setChecked(s->AllowGenderPronouns());
  FNumLocksOn->setChecked(s->TurnNumLocksOn());
  FPieChartsIn2D->setChecked(s->PieChartsIn2D());
  FFractionalMonths->setChecked(s->ShowFractionalMonthsInYearDescrip());
  FDisableDateAnimation->setChecked(s->DisableDateEditorAnnimation());
  FDimBackground->setChecked(s->DimBackgroundForModals());
  FSetPopupMode->setChecked(s->SetPopupMode());
  FLatestDialogs->setChecked(s->UseLatestCommonDialogs());
  FShowArchived->setChecked(s->ShowArchivedCalculators());
  FillArchivedCalculators();
  FLoading = false;
}

void TfrmSetupSystem::SaveSettings() {
  TSystemSetup* s = Setup();
  if (!s) return;
  s->SetStatusVisible(FStatusBar->isChecked());
  s->SetShowDateInStatusBar(FShowDate->isChecked());
  s->SetShowTimeInStatusBar(FShowTime->isChecked());
  s->SetShowSSNInNewClientDlg(FShowSSN->isChecked());
  s->SetAllowGenderPronouns(FGenderPronouns->isChecked());
  s->SetTurnNumLocksOn(FNumLocksOn->isChecked());
  s->SetPieChartsIn2D(FPieChartsIn2D->isChecked());
  s->SetShowFractionalMonthsInYearDescrip(FFractionalMonths->isChecked());
  s->SetDisableDateEditorAnnimation(FDisableDateAnimation->isChecked());
  s->SetDimBackgroundForModals(FDimBackground->isChecked());
  s->SetSetPopupMode(FSetPopupMode->isChecked());
  const bool archivedChanged = s->ShowArchivedCalculators() != FShowArchived->isChecked();
  s->SetShowArchivedCalculators(FShowArchived->isChecked());
  // The notices the user chose not to see again are shown again.
  if (TShowDialogs* dialogs = ShowDialogs()) dialogs->Reset();
  if (archivedChanged) DoSetupDataChanged(TSetupChangedDataSet{scdProgramList});
}

}  // namespace kivu
