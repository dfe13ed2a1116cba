#include "gap/scenarios/frames/quick_change_cash_act.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/retire_calcs.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "ui/framework/track_bar.h"

namespace kivu {

namespace {

constexpr int kSliderWidth = 168;
const char* const kItemNames[5] = {"liContrib", "liAccumROR", "liAnnuityRate", "liPayoutROR", "liPayoutPercent"};
const char* const kSliderNames[5] = {"trkbrContrib", "trkbrAccumROR", "trkbrAnnuityRate", "trkbrRetireROR",
                                     "trkbrPayoutPercent"};
const char* const kCaptions[5] = {"Contribution", "Pre-Retire Rate of Return", "Annuity Rate", "Rate of Return",
                                  "Payout Percent"};
const int kMaxima[5] = {0, kRateMaxPosition, kAnnuityRateMaxPosition, kRateMaxPosition, kPayoutPercentMaxPosition};

QWidget* MakeCashActItem(QWidget* aParent, const QString& aName, QLabel*& aCaption, kui::TrackBar*& aSlider,
                         const QString& aSliderName, const QString& aText) {
  const TQuickSliderItem item = MakeQuickSliderItem(aParent, aName, aText, aSliderName);
  aCaption = item.Caption;
  aSlider = item.Slider;
  aSlider->setTickPosition(QSlider::NoTicks);
  aSlider->setFixedWidth(kSliderWidth);
  return item.Item;
}

}  // namespace

// ---- One row of sliders ----

TQuickCashActRow::TQuickCashActRow(QWidget* aParent, const QString& aName, bool aAccumFirst) : QObject(aParent) {
  FGroup = new QGroupBox(aParent);
  FGroup->setObjectName(aName);
  FGroup->setFlat(true);
  auto* row = new QHBoxLayout(FGroup);
  row->setContentsMargins(2, 2, 2, 2);
  const QString prefix = aName == "lgCashAct" ? QString() : QStringLiteral("Roth");
  auto name = [&prefix](const char* aBase) {
    QString n = QString::fromLatin1(aBase);
    return prefix.isEmpty() ? n : n.left(n.startsWith("trkbr") ? 5 : 2) + prefix + n.mid(n.startsWith("trkbr") ? 5 : 2);
  };
  for (int i = 0; i < 2; ++i)
    FItems[i] =
        MakeCashActItem(FGroup, name(kItemNames[i]), FCaptions[i], FSliders[i], name(kSliderNames[i]), kCaptions[i]);
  row->addWidget(FItems[aAccumFirst ? qcsadtAccumROR : qcsadtContrib]);
  row->addWidget(FItems[aAccumFirst ? qcsadtContrib : qcsadtAccumROR]);
  FPayoutGroup = new QGroupBox(QStringLiteral("Retirement Distributions"), FGroup);
  FPayoutGroup->setObjectName(prefix.isEmpty() ? QStringLiteral("lgPayoutOptions") : QStringLiteral("lgRothPayoutOptions"));
  FPayoutGroup->setFlat(true);
  auto* payout = new QHBoxLayout(FPayoutGroup);
  payout->setContentsMargins(2, 2, 2, 2);
  for (int i = 2; i < 5; ++i) {
    FItems[i] = MakeCashActItem(FPayoutGroup, name(kItemNames[i]), FCaptions[i], FSliders[i], name(kSliderNames[i]),
                                kCaptions[i]);
    payout->addWidget(FItems[i]);
  }
  row->addWidget(FPayoutGroup);
  for (int i = 1; i < 5; ++i) FSliders[i]->setRange(0, kMaxima[i]);
  FSliders[qcsadtAccumROR]->SetCtrlStep(10);
}

void TQuickCashActRow::Read(ICashActQuickValues& aValues) {
  FShown = ReadCashActSliders(aValues);
  const bool shown[5] = {FShown.ContribShown, FShown.AccumShown, FShown.AnnuityShown, FShown.PayoutRORShown,
                         FShown.PayoutPercentShown};
  for (int i = 0; i < 5; ++i) FItems[i]->setVisible(shown[i]);
  FSliders[qcsadtContrib]->setRange(0, FShown.Contrib.MaxPosition);
  for (int i = 0; i < 5; ++i)
    if (shown[i]) FSliders[i]->setValue(FShown.Positions[i]);
  if (FShown.ContribShown) FCaptions[qcsadtContrib]->setText(QString::fromStdString(FShown.ContribCaption));
  if (FShown.AccumShown) FCaptions[qcsadtAccumROR]->setText(QString::fromStdString(FShown.AccumCaption));
  if (FShown.AnnuityShown) FCaptions[qcsadtAnnuityRate]->setText(QString::fromStdString(FShown.AnnuityCaption));
  if (FShown.PayoutRORShown) FCaptions[qcsadtRetireROR]->setText(QString::fromStdString(FShown.PayoutRORCaption));
  if (FShown.PayoutPercentShown)
    FCaptions[qcsadtPayoutPercent]->setText(QString::fromStdString(FShown.PayoutPercentCaption));
  FPayoutGroup->setVisible(FShown.PayoutGroupShown);
  FPayoutGroup->setFlat(!FShown.PayoutGroupBorder);
}

TGapQuickChangeDataSet TQuickCashActRow::Apply(ICashActQuickValues& aValues) {
  TCashActSliders now = FShown;
  for (int i = 0; i < 5; ++i) now.Positions[i] = FSliders[i]->value();
  const TGQSavingsActDataTypeSet moved = FMoved;
  FMoved = {};
  return ApplyCashActSliders(aValues, now, moved);
}

bool TQuickCashActRow::NoteMoved(QObject* aSlider) {
  for (int i = 0; i < 5; ++i)
    if (FSliders[i] == aSlider) {
      FMoved.Include(static_cast<TGQSavingsActDataType>(i));
      return true;
    }
  return false;
}

// ---- The template ----

TframeGAQuickChangeBaseCashAct::TframeGAQuickChangeBaseCashAct(QWidget* aOwner, TdmFedPenData* aData,
                                                               TRetireCalcs* aRetireCalcs, bool aAccumFirst)
    : TframeGAQuickChangeBase(aOwner, aData, aRetireCalcs) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FContent = new QWidget(this);
  FContent->setObjectName("lcData");
  auto* content = new QHBoxLayout(FContent);
  content->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(FContent);
  FRow = new TQuickCashActRow(FContent, "lgCashAct", aAccumFirst);
  content->addWidget(FRow->Group());
  content->addStretch(1);
  WireRow(*FRow);
}

void TframeGAQuickChangeBaseCashAct::WireRow(TQuickCashActRow& aRow) {
  TQuickCashActRow* row = &aRow;
  for (int i = 0; i < 5; ++i) {
    kui::TrackBar* slider = aRow.Slider(static_cast<TGQSavingsActDataType>(i));
    connect(slider, &QSlider::valueChanged, this, [this, row, slider] {
      if (FUpdating > 0) return;
      row->NoteMoved(slider);
      DataChanged();
    });
    WireSliderHint(*slider, [this, row, i](int aPosition) -> TQuickHint {
      if (!ShowPositionHints()) return {};
      return CashActHint(row->Shown(), static_cast<TGQSavingsActDataType>(i), aPosition);
    });
  }
}

void TframeGAQuickChangeBaseCashAct::ReadRow(TQuickCashActRow& aRow, ICashActQuickValues* aValues) {
  if (aValues) {
    aRow.Read(*aValues);
    aRow.Group()->setVisible(true);
  } else {
    aRow.Group()->setVisible(false);
  }
}

void TframeGAQuickChangeBaseCashAct::UpdateControls() {
  {
    const TUpdating updating(*this);
    std::unique_ptr<ICashActQuickValues> values = Values();
    ReadRow(*FRow, values.get());
  }
  CheckHeight();
}

void TframeGAQuickChangeBaseCashAct::UpdateLabels() {
  std::unique_ptr<ICashActQuickValues> values = Values();
  if (!values) return;
  const TGapQuickChangeDataSet changed = FRow->Apply(*values);
  if (!changed.Empty()) DoDataChanged(changed, values->DataIndex());
}

// ---- Savings tool ----

namespace {
const TQuickToolClassOf<TframeGAQuickChangeSavingsAct> kSavingsClass("TframeGAQuickChangeSavingsAct");
const TQuickToolClassOf<TframeGAQuickChangeDefaultValues> kDefaultsClass("TframeGAQuickChangeDefaultValues");
}  // namespace

const TframeGAQuickChangeBaseClass& TframeGAQuickChangeSavingsAct::Class() { return kSavingsClass; }

bool TframeGAQuickChangeSavingsAct::ClassIsVisible(TRetireCalcs* aCalcs) {
  return aCalcs && !aCalcs->SavingsActs().IsEmpty();
}

TframeGAQuickChangeSavingsAct::TframeGAQuickChangeSavingsAct(QWidget* aOwner, TdmFedPenData* aData,
                                                             TRetireCalcs* aRetireCalcs)
    : TframeGAQuickChangeBaseCashAct(aOwner, aData, aRetireCalcs) {
  resize(width(), 152);
  auto* content = static_cast<QHBoxLayout*>(FContent->layout());
  FliSavingsActs = new QWidget(FContent);
  FliSavingsActs->setObjectName("liSavingsActs");
  auto* list = new QVBoxLayout(FliSavingsActs);
  list->setContentsMargins(2, 0, 2, 0);
  auto* listCaption = new QLabel("Account", FliSavingsActs);
  QFont bold = listCaption->font();
  bold.setBold(true);
  bold.setPointSize(8);
  listCaption->setFont(bold);
  FicbSavingsAct = new QComboBox(FliSavingsActs);
  FicbSavingsAct->setObjectName("icbSavingsAct");
  list->addWidget(listCaption);
  list->addWidget(FicbSavingsAct);
  FlgSingleAct = new QWidget(FContent);
  FlgSingleAct->setObjectName("lgSingleAct");
  auto* single = new QVBoxLayout(FlgSingleAct);
  single->setContentsMargins(2, 0, 2, 0);
  auto* singleCaption = new QLabel("Account", FlgSingleAct);
  singleCaption->setObjectName("lliSingleActCaption");
  singleCaption->setFont(bold);
  FlliSingleAct = new QLabel(FlgSingleAct);
  FlliSingleAct->setObjectName("lliSingleAct");
  single->addWidget(singleCaption);
  single->addWidget(FlliSingleAct);
  content->insertWidget(0, FlgSingleAct);
  content->insertWidget(0, FliSavingsActs);
  FliSavingsActs->hide();
  FlgSingleAct->hide();
  connect(FicbSavingsAct, &QComboBox::currentIndexChanged, this, [this] {
    if (FListUpdating != 0) return;
    UpdateControls();
    CheckHeight();
  });
}

void TframeGAQuickChangeSavingsAct::Init() {
  TSavingsActs& acts = FRetireCalcs->SavingsActs();
  if (acts.IsEmpty()) return;
  ++FListUpdating;
  FliSavingsActs->setVisible(acts.Count() >= 2);
  FlgSingleAct->setVisible(acts.Count() == 1);
  if (acts.Count() >= 2) {
    int selected = -1;
    if (FicbSavingsAct->currentIndex() >= 0) selected = FicbSavingsAct->currentData().toInt();
    FicbSavingsAct->clear();
    for (TSavingsAct* act : acts) FicbSavingsAct->addItem(QString::fromStdString(act->Name()), act->ActID());
    FAct = acts.ByActID(selected);
    const int index = FAct ? FicbSavingsAct->findData(selected) : 0;
    if (!FAct) FAct = acts[0];
    FicbSavingsAct->setCurrentIndex(index);
    int widest = 0;
    const QFontMetrics metrics(FicbSavingsAct->font());
    for (TSavingsAct* act : acts) widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(act->Name())));
    FicbSavingsAct->setFixedWidth(std::clamp(widest + 40, 20, 200));
  } else {
    FAct = acts[0];
    FlliSingleAct->setText(QString::fromStdString(FAct->Name()));
  }
  --FListUpdating;
}

void TframeGAQuickChangeSavingsAct::UpdateControls() {
  TSavingsActs& acts = FRetireCalcs->SavingsActs();
  if (!acts.IsEmpty()) {
    if (acts.Count() >= 2 && FicbSavingsAct->currentIndex() >= 0)
      FAct = acts.ByActID(FicbSavingsAct->currentData().toInt());
    else if (acts.Count() == 1)
      FAct = acts[0];
    if (FAct && !acts.Contains(FAct)) FAct = nullptr;
  } else {
    FAct = nullptr;
  }
  TframeGAQuickChangeBaseCashAct::UpdateControls();
}

std::unique_ptr<ICashActQuickValues> TframeGAQuickChangeSavingsAct::Values() {
  if (!FAct || !FRetireCalcs->SavingsActs().Contains(FAct)) return nullptr;
  return std::make_unique<TSavingsQuickValues>(*FAct, FRetireCalcs->Settings());
}

// ---- Account defaults tool ----

const TframeGAQuickChangeBaseClass& TframeGAQuickChangeDefaultValues::Class() { return kDefaultsClass; }

bool TframeGAQuickChangeDefaultValues::ClassIsVisible(TRetireCalcs* aCalcs) {
  return aCalcs && (aCalcs->Settings().UseDefaultAccumROR() || aCalcs->Settings().UseDefaultPayoutROR());
}

TframeGAQuickChangeDefaultValues::TframeGAQuickChangeDefaultValues(QWidget* aOwner, TdmFedPenData* aData,
                                                                   TRetireCalcs* aRetireCalcs)
    : TframeGAQuickChangeBaseCashAct(aOwner, aData, aRetireCalcs, true) {}

std::unique_ptr<ICashActQuickValues> TframeGAQuickChangeDefaultValues::Values() {
  return std::make_unique<TDefaultRatesQuickValues>(*FRetireCalcs);
}

}  // namespace kivu
