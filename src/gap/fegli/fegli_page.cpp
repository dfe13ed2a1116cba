#include "gap/fegli/fegli_page.h"

#include <QVBoxLayout>

#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "gap/fegli/data/fegli_inputs.h"
#include "gap/fegli/data/fegli_print_dm.h"
#include "gap/fegli/fegli_calculator.h"
#include "gap_core/settings/pension_config.h"
#include "pension/retire_person/retire_person.h"
#include "reports/pipeline/pipeline.h"

namespace kivu {

const TDBCalcFrameClass& TfrmDBCalcFEGLI::Class() {
  static const TDBCalcFrameClassOf<TfrmDBCalcFEGLI> c("TfrmDBCalcFEGLI");
  return c;
}

void RegisterFEGLIPage() { RegisterDBCalcForm(TfrmDBCalcFEGLI::Class()); }

bool TfrmDBCalcFEGLI::GetShowPage(TClientSpouse aCS, TPensionActionState, const TRetireCalcs* aCalcs) {
  return TframeFEGLICalculator::FEGLIEligible(aCS, aCalcs);
}

TfrmDBCalcFEGLI::TfrmDBCalcFEGLI(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs,
                                 TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs) {
  setObjectName("frmDBCalcFEGLI");
  TframeFEGLICalculator::TServices services;
  services.DB = MasterDMCreated() ? &GetMasterDM().DBAccess() : DBAccess();
  services.Settings = SettingsIni();
  services.PensionSeutp = FPensionConfig;
  services.ReportSetup = FReportSetup;
  services.ChartColors = FGapChartConfig;
  services.PersonID = [](TClientSpouse aCS) -> std::int64_t {
    return MasterDMCreated() ? GetMasterDM().GetPersonID(aCS) : 0;
  };
  services.PersonName = [](TClientSpouse aCS) {
    return MasterDMCreated() ? GetMasterDM().GetPersonName(aCS) : std::string();
  };
  QWidget& main = *dpnlMain();
  auto* layout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  FFEGLICalc = new TframeFEGLICalculator(&main, aRetireCalcs, std::move(services));
  layout->addWidget(FFEGLICalc, 1);
  FFEGLICalc->OnAfterCalcs = [this](TframeFEGLICalculator*) { AfterCalcs(); };
  FFEGLICalc->show();
  FdmFEGLIPrint = std::make_unique<TdmFEGLIPrint>(aRetireCalcs, FPensionConfig);
  FdmFEGLIPrint->PersonName = [](TClientSpouse aCS) {
    return MasterDMCreated() ? GetMasterDM().GetPersonName(aCS) : std::string();
  };
  ConfigChildControls(FFEGLICalc);
}

TfrmDBCalcFEGLI::~TfrmDBCalcFEGLI() = default;

void TfrmDBCalcFEGLI::UpdateDisplay(TPensionActionState aState) {
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  if (FRetireCalcs) {
    // Both persons' results reach their accounts, also the one not shown.
    if (FRetireCalcs->HasSpouse()) {
      const TClientSpouse shown = FFEGLICalc->ClientSpouse();
      const TClientSpouse other = shown == csClient ? csSpouse : csClient;
      if (!FFEGLICalc->DataLoaded(other) && FEGLIEligible(other, FRetireCalcs)) {
        FFEGLICalc->SetClientSpouse(other);
        FFEGLICalc->SetClientSpouse(shown);
      }
    }
    FFEGLICalc->LoadData(true);
  }
  SetDirty(false);
}

void TfrmDBCalcFEGLI::AfterCalcs() {
  if (!FRetireCalcs) return;
  const TClientSpouse cs = FFEGLICalc->ClientSpouse();
  if (cs == csSpouse && !FRetireCalcs->HasSpouse()) return;
  auto* person = dynamic_cast<TRetirePerson*>(&FRetireCalcs->Persons(cs));
  if (TFEGLIClass* fegli = person ? FederalFEGLIOf(*person) : nullptr) fegli->Assign(FFEGLICalc->FEGLICalcs());
}

void TfrmDBCalcFEGLI::SetWorkingWith(TClientSpouse aValue) {
  TfrmDBCalcBaseFrame::SetWorkingWith(aValue);
  FFEGLICalc->SetClientSpouse(aValue);
}

bool TfrmDBCalcFEGLI::AllowCS() const {
  return TframeFEGLICalculator::FEGLIEligible(csClient, FRetireCalcs) &&
         TframeFEGLICalculator::FEGLIEligible(csSpouse, FRetireCalcs);
}

void TfrmDBCalcFEGLI::SetupDataChanged(const TSetupChangedDataSet& aDataChanged) {
  if (aDataChanged.Contains(scdFEGLI)) FFEGLICalc->UpdateSummary();
}

void TfrmDBCalcFEGLI::SkinChanged() {
  TfrmDBCalcBaseFrame::SkinChanged();
  FFEGLICalc->SkinChanged();
}

void TfrmDBCalcFEGLI::BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) {
  TfrmDBCalcBaseFrame::BeforePrint(aSender, aGetReportInfo);
  if (FRetireCalcs) FFEGLICalc->LoadData(true);
  FdmFEGLIPrint->BeforePrint();
}

bool TfrmDBCalcFEGLI::GetReportGraphic(TKIVUReportGraphic& aRG) {
  const bool reportColors = !FPensionConfig || FPensionConfig->FEGLIChartColors() != fccmContrastColors;
  return FFEGLICalc->GetGraphic(aRG, reportColors);
}

void TfrmDBCalcFEGLI::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FdmFEGLIPrint->Pipelines()) aPipelines.Add(*pipeline);
}

Currency TfrmDBCalcFEGLI::CurrentPaycheckCost(TClientSpouse aCS) { return FFEGLICalc->CurrentCost(aCS); }

Currency TfrmDBCalcFEGLI::RetireMonthlyCost(TClientSpouse aCS) { return FFEGLICalc->RetireMonthlyCost(aCS); }

}  // namespace kivu
