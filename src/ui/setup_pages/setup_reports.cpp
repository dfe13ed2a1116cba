#include "ui/setup_pages/setup_reports.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "settings/config.h"
#include "settings/reports_setup.h"
#include "ui/framework/choice_controls.h"
#include "ui/setup_pages/setup_page_controls.h"

namespace kivu {

using namespace setup_controls;

TfrmSetupReports::TfrmSetupReports(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  setProperty("helpContext", kHelpContext);
  auto* base = new QVBoxLayout(this);

  QGroupBox* general = NewGroup(base, "lcgGeneral", "General Settings");
  FAllowArchiveToFile = NewCheck(general, "chkAllowArchiveToFile", "Allow Saving Archive Report to File");
  FAutoSelectDefaultReports =
      NewCheck(general, "chkAutoSelectDefaultReports", "Automatically Select Default Reports");

  QGroupBox* cover = NewGroup(base, "lcgCoverPage", "Cover Page");
  FShowTitleOnCover = NewCheck(cover, "chkShowTitleOnCover", "Show Report Title on Cover Page");
  FCoverHasFaxNumber = NewCheck(cover, "chkCoverHasFaxNumber", "Include Agent's Fax Number on Cover");
  FAlwaysSelectCoverPage =
      NewCheck(cover, "chkAlwaysSelectCoverPage", "Always Select Cover Page when Print Window Opens");
  FCoverPageLayout = NewChoice(cover, "icbCoverPageLayout", "Cover Page Layout", {"Auto", "Landscape", "Portrait"});

  QGroupBox* preview = NewGroup(base, "lcgPreview", "Preview Options");
  FShowPreview = NewCheck(preview, "chkShowPreview", "Preview Report");
  FPreviewTime =
      NewChoice(preview, "icbPreviewTime", "Preview Display Time", {"Slow", "Medium", "Fast", "Instant"});

  QGroupBox* images = NewGroup(base, "lcgPrintingImages", "Printing Images");
  FForceDirectDraw = NewCheck(images, "chkForceDirectDraw", "Force Direct Draw Images to Printer");
  NewNote(images, "Printing images directly to the printer may fix problems with images, but will slow down printing.");
  FAllowTransparentImages = NewCheck(images, "chkAllowTransparentImages", "Allow Images to be Transparent");
  NewNote(images, "Some printers do not support transparent images, and images may appear very dark.");

  QGroupBox* footer = NewGroup(base, "lcgFooter", "Footer Option");
  FFooterShowContinue = NewCheck(footer, "chkFooterShowContinue",
                                 "Show \"Continue...\" in Footer when Report Spans Multiple Pages");
  FFooterContinueLocation =
      NewChoice(footer, "icbFooterContinueLocation",
                "Location of \"Continue...\" when Report Footer Includes Branding:", {"Left of Branding", "Right of Branding"});
  base->addStretch(1);

  connect(FShowPreview, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
  connect(FFooterShowContinue, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
  UpdateEnabling();
}

const TSetupFormClass& TfrmSetupReports::Class() {
  static const TSetupFormClassOf<TfrmSetupReports> info("TfrmSetupReports");
  return info;
}

TReportsSetup* TfrmSetupReports::Setup() const {
  if (FSetup) return FSetup;
  TConfig* config = GetConfig();
  return config ? config->Get<TReportsSetup>("Reports") : nullptr;
}

void TfrmSetupReports::UpdateEnabling() {
  FPreviewTime->setEnabled(FShowPreview->isChecked());
  FFooterContinueLocation->setEnabled(FFooterShowContinue->isChecked());
}

void TfrmSetupReports::LoadSettings() {
  const TReportsSetup* s = Setup();
  if (!s) return;
  FAllowArchiveToFile->setChecked(s->AllowArchiveToFile);
  FAutoSelectDefaultReports->setChecked(s->AutoSelectDefaultReports);
  FShowTitleOnCover->setChecked(s->ShowReportTitleOnCover);
  FCoverHasFaxNumber->setChecked(s->CoverHasFaxNumber);
  FAlwaysSelectCoverPage->setChecked(s->AlwaysSelectCoverPage);
  SetChoice(FCoverPageLayout, s->CoverPageLayout, 2, rcplAuto);
  FShowPreview->setChecked(s->ShowReportPreview);
  SetChoice(FPreviewTime, s->PreviewTime, 3, rptFast);
  FForceDirectDraw->setChecked(s->ForceDirectDraw);
  FAllowTransparentImages->setChecked(s->AllowTransparentImages);
  FFooterShowContinue->setChecked(s->FooterShowContinue);
  SetChoice(FFooterContinueLocation, s->FooterContinueLocation, 1, rfcpLeft);
  UpdateEnabling();
}

void TfrmSetupReports::SaveSettings() {
  TReportsSetup* s = Setup();
  if (!s) return;
  s->AllowArchiveToFile = FAllowArchiveToFile->isChecked();
  s->AutoSelectDefaultReports = FAutoSelectDefaultReports->isChecked();
  s->ShowReportTitleOnCover = FShowTitleOnCover->isChecked();
  s->CoverHasFaxNumber = FCoverHasFaxNumber->isChecked();
  s->AlwaysSelectCoverPage = FAlwaysSelectCoverPage->isChecked();
  s->CoverPageLayout = static_cast<TReportCoverPageLayout>(ChosenOrdinal(FCoverPageLayout));
  s->ShowReportPreview = FShowPreview->isChecked();
  s->PreviewTime = static_cast<TReportPreviewTime>(ChosenOrdinal(FPreviewTime));
  s->ForceDirectDraw = FForceDirectDraw->isChecked();
  s->AllowTransparentImages = FAllowTransparentImages->isChecked();
  s->FooterShowContinue = FFooterShowContinue->isChecked();
  s->FooterContinueLocation = static_cast<TReportFooterContinuePos>(ChosenOrdinal(FFooterContinueLocation));
}

}  // namespace kivu
