#include "calculators/social_security/ss_page_host.h"

#include <QApplication>
#include <QBuffer>
#include <algorithm>
#include <QVBoxLayout>

#include "calculators/social_security/model/ss_calc_async.h"
#include "calculators/social_security/record/ss_reporting_dm.h"
#include "calculators/social_security/ss_base_page.h"
#include "datamodules/master_dm.h"
#include "datamodules/social_sec_data_dm.h"
#include "datamodules/ss_settings.h"
#include "model/social_security/ss_input_data.h"
#include "shared/ini_file.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/page_control.h"
#include "ui/framework/wait_cursor.h"

namespace kivu {

namespace {
constexpr int kSaveDelayMs = 100;
// How often the host looks whether a calculation has ended, so printing
// becomes available again.
constexpr int kCalcWatchMs = 100;

}  // namespace

TfrmSocialSecurityCalc::TfrmSocialSecurityCalc(QWidget* aOwner)
    : TKIVUBaseForm(aOwner), FData(&GetSocialSecDataDM().Data()), FConfig(&SocialSecuritySetup()) {
  setObjectName("frmSocialSecurityCalc");
  setProperty("helpContext", 79100);
  TdmMaster& master = GetMasterDM();
  FData->Client().FFirstName = master.GetPersonsFirstName(csClient, "Client");
  if (master.HasSpouse()) FData->Spouse().FFirstName = master.GetPersonsFirstName(csSpouse, "Spouse");
  FCalcs = CalcsFactory ? CalcsFactory(FData) : std::make_unique<TSSCalcsAsync>(FData);
  // A generation that failed is told to the adviser once; the state is
  // already back to idle when this runs.
  FCalcs->OnGenerationError = [this](const std::string& aMessage) {
    kui::ShowMessage("The Social Security scenarios could not be calculated.\n\n" + aMessage);
    CheckPrintStatus();
  };
  // The module rewrites the data (the Gap Analysis person page loads it too):
  // the tasks that read it stop first.
  GetSocialSecDataDM().AddDataRewriteListener(this, [this] { StopCalculations(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FPages = new kui::PageControl(this, QStringLiteral("pgctrlPages"));
  layout->addWidget(FPages);
  FSaveTimer = new kui::Timer(this, kSaveDelayMs, false);
  FSaveTimer->OnTimer = [this] { SaveTimerFired(); };
  FCalcWatch = new kui::Timer(this, kCalcWatchMs, true);
  FCalcWatch->OnTimer = [this] { CheckPrintStatus(); };
  CreatePages();
  connect(FPages, &kui::PageControl::currentChanged, this, [this](int) { PagesChanged(); });
}

TfrmSocialSecurityCalc::~TfrmSocialSecurityCalc() {
  DisconnectChildSignals();
  if (SocialSecDataDMCreated()) GetSocialSecDataDM().RemoveDataRewriteListener(this);
  FLastCalcPage = nullptr;
  FdmSSReporting.reset();
  FCalcPages.clear();
  FCalcs.reset();  // stops and waits for whatever still runs
}

void TfrmSocialSecurityCalc::CreatePages() {
  FCalcPages.clear();
  const TfrmBaseSSClasses& classes = SSFormClasses();
  for (int i = 0; i < classes.Count(); ++i) {
    const TSSPageClass& pageClass = classes.Items(i);
    QWidget* sheet = FPages->addPage(QString::fromStdString("ts" + pageClass.ClassName),
                                     QString::fromStdString(pageClass.PageTitle()));
    std::unique_ptr<TfrmBaseSS> page = pageClass.Create(sheet, FData, FCalcs.get());
    auto* box = new QVBoxLayout(sheet);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(page.get());
    page->OnDataChanged = [this](TfrmBaseSS* aPage) { PageDataChanged(aPage); };
    page->OnSavedScenariosChanged = [this](TfrmBaseSS* aPage) { PageSavedScenariosChanged(aPage); };
    page->show();
    sheet->setProperty("helpContext", page->property("helpContext"));
    FCalcPages.push_back(std::move(page));
  }
}

TfrmBaseSS* TfrmSocialSecurityCalc::PageByClass(const std::string& aClassName) const {
  for (const auto& page : FCalcPages)
    if (page->PageClass().ClassName == aClassName) return page.get();
  return nullptr;
}

void TfrmSocialSecurityCalc::StopCalculations() {
  if (FCalcs) FCalcs->StopForDataChange();
}

void TfrmSocialSecurityCalc::ApplyDataChange() {
  StopCalculations();
  TSocialSecurityData& d = *FData;
  d.FCOLAMethod = FConfig->COLAMethod();
  d.FCOLACustomValue = FConfig->CustomCOLA();
  d.FCalcAnalysis = FConfig->CalcAnalysis();
  d.FRetireCOLA = FConfig->RetireCOLA();
  d.FRetireROR = FConfig->RetireROR();
  d.FScenarioFreq = FConfig->ScenarioFrequency();
  for (std::size_t i = 0; i < FCalcPages.size(); ++i) {
    FCalcPages[i]->AssignDataToCalcs();
    FPages->setPageEnabled(static_cast<int>(i), FCalcPages[i]->PageEnabled());
  }
  d.CalcPersons();
  UpdatePages(true);
  FSaveTimer->SetEnabled(false);
  FSaveTimer->SetEnabled(true);
}

void TfrmSocialSecurityCalc::UpdatePages(bool aFlagCalc) {
  const bool errors = FData->GetHasErrors();
  for (std::size_t i = 0; i < FCalcPages.size(); ++i) {
    FCalcPages[i]->UpdateControls();
    if (aFlagCalc && !errors) FCalcPages[i]->FlagCalcChanged();
    FPages->setPageEnabled(static_cast<int>(i), FCalcPages[i]->PageEnabled());
  }
}

void TfrmSocialSecurityCalc::PageDataChanged(TfrmBaseSS*) { ApplyDataChange(); }

void TfrmSocialSecurityCalc::PageSavedScenariosChanged(TfrmBaseSS*) {
  for (const auto& page : FCalcPages) page->FlagSavedScenariosChanged();
  UpdatePages(false);
  // The new choice reaches the client's row with the automatic save.
  FSaveTimer->SetEnabled(false);
  FSaveTimer->SetEnabled(true);
}

void TfrmSocialSecurityCalc::SetupDataChanged() { ApplyDataChange(); }

void TfrmSocialSecurityCalc::SkinChanged() {
  for (const auto& page : FCalcPages) page->SkinChanged();
}

bool TfrmSocialSecurityCalc::HasCapture() const { return FLastCalcPage && FLastCalcPage->HasCapture(); }

void TfrmSocialSecurityCalc::GetCapture(kui::TCaptureList& aCapture) {
  if (FLastCalcPage) FLastCalcPage->GetCapture(aCapture);
}

bool TfrmSocialSecurityCalc::HasDataChanged() const {
  if (FSaveTimer->IsRunning()) return true;
  if (SocialSecDataDMCreated() && GetSocialSecDataDM().DataChanged()) return true;
  for (const auto& page : FCalcPages)
    if (page->HasDataChanged()) return true;
  return false;
}

bool TfrmSocialSecurityCalc::AllowPrinting() {
  if (FCalcs->Calculating()) return false;
  return FPages->currentIndex() > 0;
}

void TfrmSocialSecurityCalc::AnnouncePrintStatus() {
  const bool allow = AllowPrinting();
  if (allow == FLastAllowPrinting) return;
  FLastAllowPrinting = allow;
  if (OnPrintStatusChanged) OnPrintStatusChanged();
}

void TfrmSocialSecurityCalc::CheckPrintStatus() {
  const bool calculating = FCalcs->Calculating();
  if (calculating == FWasCalculating) return;
  FWasCalculating = calculating;
  AnnouncePrintStatus();
}

bool TfrmSocialSecurityCalc::PreparePrint() {
  if (FCalcs->Calculating()) return false;
  if (!FdmSSReporting) {
    std::vector<TSSPictureSource> pages;
    for (const auto& page : FCalcPages) {
      TfrmBaseSS* p = page.get();
      pages.push_back([p](const std::string& aName, int aWidth, int aHeight, TSSScenarios& aScenarios, int aIndex,
                          report::FieldPicture& aPicture) {
        QImage image;
        if (!p->GetGraphic(aName, QSize(std::max(1, aWidth), std::max(1, aHeight)), aScenarios, aIndex, image) ||
            image.isNull())
          return false;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        aPicture.Kind = report::FieldPicture::TKind::Bitmap;
        aPicture.Data.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return true;
      });
    }
    FdmSSReporting = std::make_unique<TdmSSReporting>(FData, FCalcs.get(), std::move(pages),
                                                      [this] { return FCalcs->Calculating(); });
    FdmSSReporting->SetConfig(FConfig);
  }
  return FdmSSReporting->PreparePrint();
}

void TfrmSocialSecurityCalc::BeforePrint(const TSSPrintRun& aRun) {
  if (FdmSSReporting) FdmSSReporting->BeforePrint(aRun);
}

void TfrmSocialSecurityCalc::LoadClient() {
  StopCalculations();
  const std::int64_t clientID = GetMasterDM().ClientID();
  TdmSocialSecData& dm = GetSocialSecDataDM();
  TMemIniFile ini;
  dm.LoadClient(clientID, &ini);
  dm.LoadStoredScenarios(clientID, FCalcs->SavedScenarios1());
  for (const auto& page : FCalcPages) page->LoadClient(ini);
  ApplyDataChange();
}

void TfrmSocialSecurityCalc::SaveClient() {
  // A running calculation is stopped, not waited out: the input is what counts.
  const bool stopped = FCalcs->Calculating();
  StopCalculations();
  FSaveTimer->SetEnabled(false);
  const std::int64_t clientID = GetMasterDM().ClientID();
  TdmSocialSecData& dm = GetSocialSecDataDM();
  TMemIniFile ini;
  for (const auto& page : FCalcPages) page->SaveClient(ini);
  FCalcs->SaveGeneratedScenarios();
  dm.SaveScenarios(clientID, &FCalcs->SavedScenarios1());
  dm.SaveClient(clientID, &ini);
  ++FSaveCount;
  // The results the stop threw away are asked for again.
  if (stopped && !FData->GetHasErrors())
    for (const auto& page : FCalcPages) page->FlagCalcChanged();
  CheckPrintStatus();
}

void TfrmSocialSecurityCalc::SaveTimerFired() {
  FSaveTimer->SetEnabled(false);
  SaveClient();
}

void TfrmSocialSecurityCalc::showEvent(QShowEvent* aEvent) {
  TKIVUBaseForm::showEvent(aEvent);
  ActivateCurrentPage();
}

void TfrmSocialSecurityCalc::ActivateCurrentPage() {
  const int index = FPages->currentIndex();
  if (index < 0) return;
  // The tab's own page: two persons of one first name share a caption.
  FLastCalcPage = static_cast<std::size_t>(index) < FCalcPages.size() ? FCalcPages[index].get() : nullptr;
  if (FLastCalcPage) FLastCalcPage->ActivatePage();
}

void TfrmSocialSecurityCalc::PagesChanged() {
  kui::WaitCursor wait;
  if (FLastCalcPage) FLastCalcPage->DeactivatePage();
  ActivateCurrentPage();
  AnnouncePrintStatus();
  if (OnViewChange) OnViewChange(this);
}

}  // namespace kivu
