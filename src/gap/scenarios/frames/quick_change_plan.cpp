#include "gap/scenarios/frames/quick_change_plan.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/retire_calcs.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "ui/framework/track_bar.h"

namespace kivu {

namespace {
const TQuickToolClassOf<TframeGAQuickChangeClientRetireAct> kClientPlanClass("TframeGAQuickChangeClientRetireAct");
const TQuickToolClassOf<TframeGAQuickChangeSpouseRetireAct> kSpousePlanClass("TframeGAQuickChangeSpouseRetireAct");

TRetirePerson* PlanPerson(TRetireCalcs* aCalcs, bool aIsSpouse) {
  if (!aCalcs || (aIsSpouse && !aCalcs->HasSpouse())) return nullptr;
  return dynamic_cast<TRetirePerson*>(aIsSpouse ? &aCalcs->Spouse() : &aCalcs->Client());
}
}  // namespace

const TframeGAQuickChangeBaseClass& TframeGAQuickChangeClientRetireAct::Class() { return kClientPlanClass; }
const TframeGAQuickChangeBaseClass& TframeGAQuickChangeSpouseRetireAct::Class() { return kSpousePlanClass; }

bool TframeGAQuickChangeRetireAct::PlanIsVisible(TRetireCalcs* aCalcs, bool aIsSpouse) {
  TRetirePerson* person = PlanPerson(aCalcs, aIsSpouse);
  return person && person->PensionActType() != pptNone;
}

TframeGAQuickChangeRetireAct::TframeGAQuickChangeRetireAct(QWidget* aOwner, TdmFedPenData* aData,
                                                           TRetireCalcs* aRetireCalcs, bool aIsSpouse)
    : TframeGAQuickChangeBaseCashAct(aOwner, aData, aRetireCalcs, true), FIsSpouse(aIsSpouse) {
  resize(1500, 164);
  auto* content = static_cast<QHBoxLayout*>(FContent->layout());
  FliDBOption = new QWidget(FContent);
  FliDBOption->setObjectName("liDBOption");
  auto* option = new QVBoxLayout(FliDBOption);
  option->setContentsMargins(2, 0, 2, 0);
  auto* caption = new QLabel("Selected Option", FliDBOption);
  caption->setAlignment(Qt::AlignHCenter);
  FicbDBOption = new QComboBox(FliDBOption);
  FicbDBOption->setObjectName("icbDBOption");
  FicbDBOption->setFixedWidth(164);
  option->addWidget(caption);
  option->addWidget(FicbDBOption);
  content->insertWidget(0, FliDBOption);
  FRothRow = new TQuickCashActRow(FContent, "lgRoth", true);
  FRothRow->Group()->setTitle("Roth");
  FRothRow->PayoutGroup()->setTitle("Distribution");
  content->insertWidget(content->indexOf(FRow->Group()) + 1, FRothRow->Group());
  WireRow(*FRothRow);
  FliDBOption->hide();
  FRothRow->Group()->hide();
  connect(FicbDBOption, &QComboBox::currentIndexChanged, this, [this] {
    if (FUpdating != 0) return;
    FDBOptionChanged = true;
    DataChanged();
  });
}

std::unique_ptr<TPlanQuickValues> TframeGAQuickChangeRetireAct::PlanValues(bool aRothRow) {
  if (!FPerson || FPerson->PensionActType() == pptNone) return nullptr;
  auto values = std::make_unique<TPlanQuickValues>(*FPerson, FRetireCalcs->Settings(), aRothRow);
  if (aRothRow && !values->HasRothAct()) return nullptr;
  return values;
}

std::unique_ptr<ICashActQuickValues> TframeGAQuickChangeRetireAct::Values() { return PlanValues(false); }

void TframeGAQuickChangeRetireAct::Init() {
  const TUpdating updating(*this);
  FDBOptionChanged = false;
  FPerson = PlanPerson(FRetireCalcs, FIsSpouse);
  FDBAct = nullptr;
  FHasRothAct = false;
  FicbDBOption->clear();
  std::unique_ptr<TPlanQuickValues> values = PlanValues(false);
  if (values) {
    FHasRothAct = values->HasRothAct();
    FDBAct = values->DBAct();
    if (FDBAct) {
      TDBActBaseOptions& options = FDBAct->Options();
      for (int i = 0; i < options.Count(); ++i)
        FicbDBOption->addItem(QString::fromStdString(options[i]->Name()), options[i]->OptionID());
      FicbDBOption->setCurrentIndex(FicbDBOption->findData(FDBAct->ActiveOptionID()));
    }
    if (values->IsFedAct()) {
      FRow->Group()->setFlat(false);
      FRow->Group()->setTitle("TSP Account");
      FRothRow->Group()->setTitle("TSP Roth Account");
    } else if (FPerson->PensionActType() == pptDC) {
      FRow->Group()->setFlat(!FHasRothAct);
      FRow->Group()->setTitle(FHasRothAct ? "Pre-Tax Account" : QString());
      FRothRow->Group()->setTitle("Roth Account");
    } else {
      FRow->Group()->setFlat(true);
      FRow->Group()->setTitle(QString());
    }
  }
  FliDBOption->setVisible(FDBAct != nullptr);
}

void TframeGAQuickChangeRetireAct::UpdateControls() {
  {
    const TUpdating updating(*this);
    std::unique_ptr<ICashActQuickValues> values = Values();
    ReadRow(*FRow, values.get());
    if (FDBAct) FicbDBOption->setCurrentIndex(FicbDBOption->findData(FDBAct->ActiveOptionID()));
    std::unique_ptr<TPlanQuickValues> roth = FHasRothAct ? PlanValues(true) : nullptr;
    ReadRow(*FRothRow, roth.get());
  }
  CheckHeight();
}

void TframeGAQuickChangeRetireAct::UpdateLabels() {
  // Each step has its own moved sliders and its own report, so an option
  // chosen in the same settle delay as a slider move is applied as an
  // option, and the slider under its own kind.
  TframeGAQuickChangeBaseCashAct::UpdateLabels();
  if (FDBOptionChanged) {
    FDBOptionChanged = false;
    if (FDBAct && FicbDBOption->currentIndex() >= 0) {
      const int selected = FicbDBOption->currentData().toInt();
      if (selected != FDBAct->ActiveOptionID()) {
        FDBAct->SetActiveOptionID(selected);
        DoDataChanged(TGapQuickChangeDataSet{gqcdDBOption}, 0);
      }
    }
  }
  if (FHasRothAct && !FRothRow->Group()->isHidden()) {
    if (std::unique_ptr<TPlanQuickValues> roth = PlanValues(true)) {
      const TGapQuickChangeDataSet changed = FRothRow->Apply(*roth);
      if (!changed.Empty()) DoDataChanged(changed, roth->DataIndex());
    }
  }
}

}  // namespace kivu
