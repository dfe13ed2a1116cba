#include "gap/scenarios/frames/quick_change_person.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/retire_calcs.h"
#include "gap_core/print_data/db_plan_row_texts.h"
#include "model/person/retire_person_base.h"
#include "shared/date_routines.h"
#include "shared/duration_texts.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "ui/framework/track_bar.h"

namespace kivu {

namespace {
const TQuickToolClassOf<TframeGAQuickChangeClient> kClientClass("TframeGAQuickChangeClient");
const TQuickToolClassOf<TframeGAQuickChangeSpouse> kSpouseClass("TframeGAQuickChangeSpouse");

QWidget* MakePersonItem(QWidget* aParent, const QString& aName, QLabel*& aCaption, kui::TrackBar*& aSlider,
                        const QString& aSliderName) {
  const TQuickSliderItem item = MakeQuickSliderItem(aParent, aName, QString(), aSliderName);
  item.Item->setMinimumWidth(100);
  aCaption = item.Caption;
  aSlider = item.Slider;
  aSlider->setFixedWidth(484);
  aSlider->setMinimum(1);
  return item.Item;
}
}  // namespace

const TframeGAQuickChangeBaseClass& TframeGAQuickChangeClient::Class() { return kClientClass; }
const TframeGAQuickChangeBaseClass& TframeGAQuickChangeSpouse::Class() { return kSpouseClass; }
bool TframeGAQuickChangeSpouse::ClassIsVisible(TRetireCalcs* aCalcs) { return aCalcs && aCalcs->HasSpouse(); }

TframeGAQuickChangePerson::TframeGAQuickChangePerson(QWidget* aOwner, TdmFedPenData* aData,
                                                     TRetireCalcs* aRetireCalcs, bool aIsSpouse)
    : TframeGAQuickChangeBase(aOwner, aData, aRetireCalcs), FIsSpouse(aIsSpouse) {
  resize(994, 126);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FlgClient = new QGroupBox(this);
  FlgClient->setObjectName("lgClient");
  auto* row = new QHBoxLayout(FlgClient);
  row->addWidget(MakePersonItem(FlgClient, "liRetireAge", FRetireCaption, FtrkbrRetireAge, "trkbrRetireAge"));
  row->addWidget(
      MakePersonItem(FlgClient, "liLifeExpect", FLifeCaption, FtrkbrLifeExpectValue, "trkbrLifeExpectValue"));
  layout->addWidget(FlgClient);
  layout->addStretch(1);
  // Ctrl with an arrow key: a year.
  FtrkbrRetireAge->SetCtrlStep(12);
  FtrkbrLifeExpectValue->SetCtrlStep(1);
  FtrkbrRetireAge->setPageStep(12);
  for (kui::TrackBar* slider : {FtrkbrRetireAge, FtrkbrLifeExpectValue}) {
    connect(slider, &QSlider::valueChanged, this, [this, slider] {
      if (FUpdating > 0) return;
      FDataTypeChanged.Include(slider == FtrkbrRetireAge ? gqcpdtRetireAge : gqcpdtLifeExpect);
      DataChanged();
    });
  }
  WireSliderHint(*FtrkbrRetireAge, [this](int aPosition) { return RetireHint(aPosition); });
  WireSliderHint(*FtrkbrLifeExpectValue, [this](int aPosition) { return LifeHint(aPosition); });
}

void TframeGAQuickChangePerson::Init() {
  FPerson = !FIsSpouse ? &FRetireCalcs->Client() : FRetireCalcs->HasSpouse() ? &FRetireCalcs->Spouse() : nullptr;
}

void TframeGAQuickChangePerson::UpdateControls() {
  if (!FPerson) Init();
  if (!FPerson) return;
  {
    const TUpdating updating(*this);
    FlgClient->setTitle(QString::fromStdString(PersonName(FIsSpouse ? 1 : 0, FRetireCalcs)));
    const TPersonSliderRange retire = RetireAgeRange(*FPerson);
    if (FMinRetireDate != retire.MinDate || FtrkbrRetireAge->maximum() != retire.MaxPosition) {
      FMinRetireDate = retire.MinDate;
      FtrkbrRetireAge->setMaximum(retire.MaxPosition);
    }
    if (FtrkbrRetireAge->value() != retire.Position) FtrkbrRetireAge->setValue(retire.Position);
    FRetireCaption->setText(QString::fromStdString("Retire Age: " + ShortYears(FPerson->RetireAgeDbl())));
    const TPersonSliderRange life = LifeExpectRange(*FPerson);
    if (FMinLifeExpectDate != life.MinDate || FtrkbrLifeExpectValue->maximum() != life.MaxPosition) {
      FMinLifeExpectDate = life.MinDate;
      FtrkbrLifeExpectValue->setMaximum(life.MaxPosition);
    }
    if (FtrkbrLifeExpectValue->value() != life.Position) FtrkbrLifeExpectValue->setValue(life.Position);
    FLifeCaption->setText(
        QString::fromStdString("Life Expectancy Age: " + ShortYears(FPerson->RetireLifeExpectAgeCalc())));
  }
  CheckHeight();
}

void TframeGAQuickChangePerson::UpdateLabels() {
  const TGQCPersonDataTypeSet moved = FDataTypeChanged;
  FDataTypeChanged = {};
  if (!FPerson) return;
  const TGapQuickChangeDataSet changed =
      ApplyPersonSliders(*FPerson, moved, FMinRetireDate, FtrkbrRetireAge->value(), FMinLifeExpectDate,
                         FtrkbrLifeExpectValue->value());
  if (!changed.Empty()) DoDataChanged(changed, FPerson->ClientSpouse());
}

TQuickHint TframeGAQuickChangePerson::RetireHint(int aPosition) const {
  if (!FPerson) return {};
  const TDateTime date = IncMonth(FMinRetireDate + 1, aPosition) - 1;
  return {"Retirement Age", Format("Age: %s\rRetire Date: %s\rYears Until: %s",
                                   {ShortYears(CalculateAge(FPerson->DOB(), date)), DateToStr(date),
                                    ShortYears(CalculateAge(Date(), date))})};
}

TQuickHint TframeGAQuickChangePerson::LifeHint(int aPosition) const {
  if (!FPerson) return {};
  const TDateTime date = LifeExpectDateAtPosition(FMinLifeExpectDate, FPerson->RetireDate(), aPosition);
  const double age = CalculateAge(FPerson->DOB(), date);
  return {"Life Expectancy", Format("Life Expect Date: %s\rAge: %s\rYears in Retirement: %s",
                                    {DateToStr(date), ShortYears(age), ShortYears(age - FPerson->RetireAgeDbl())})};
}

}  // namespace kivu
