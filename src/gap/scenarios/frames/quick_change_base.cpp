#include "gap/scenarios/frames/quick_change_base.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>
#include <QStyle>
#include <algorithm>

#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "model/person/retire_person_base.h"
#include "ui/framework/hint_controller.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/track_bar.h"

namespace kivu {

void TframeGAQuickChangeBaseClass::GetMenuInfo(TRetireCalcs* aCalcs, TGapQuickToolMenuInfo& aMenuInfo) const {
  aMenuInfo.Caption.clear();
  aMenuInfo.Caption = Header(aCalcs);
}

bool TframeGAQuickChangeBaseClasses::ClassExists(const TframeGAQuickChangeBaseClass* aClass) const {
  return std::find(FItems.begin(), FItems.end(), aClass) != FItems.end();
}

void TframeGAQuickChangeBaseClasses::Add(const TframeGAQuickChangeBaseClass* aClass) {
  FItems.push_back(aClass);
  std::stable_sort(FItems.begin(), FItems.end(),
                   [](const auto* a, const auto* b) { return a->SortOrder() - b->SortOrder() < 0; });
}

TframeGAQuickChangeBaseClasses& GAQuickChangeToolClasses() {
  static TframeGAQuickChangeBaseClasses registry;
  return registry;
}

void RegstierGAQuickChangeTool(const TframeGAQuickChangeBaseClass* aClass) { GAQuickChangeToolClasses().Add(aClass); }

TframeGAQuickChangeBase::TframeGAQuickChangeBase(QWidget* aOwner, TdmFedPenData* aData, TRetireCalcs* aRetireCalcs)
    : TKIVUBaseFrame(aOwner), FRetireCalcs(aRetireCalcs), FdmData(aData) {
  resize(840, 121);
  FtmrPostUpdate = new kui::Timer(this, kQuickChangePollMs, false);
  FtmrPostUpdate->OnTimer = [this] { PostUpdateTick(); };
}

TframeGAQuickChangeBase::~TframeGAQuickChangeBase() = default;

int TframeGAQuickChangeBase::HeightNeeded() const {
  return (layout() ? layout()->sizeHint().height() : sizeHint().height()) + 34;
}

void TframeGAQuickChangeBase::DataChanged() {
  if (FUpdating != 0) return;
  FDebounce.Start();
  FtmrPostUpdate->SetEnabled(false);
  FtmrPostUpdate->SetEnabled(true);
}

void TframeGAQuickChangeBase::PostUpdateTick() {
  FtmrPostUpdate->SetEnabled(false);
  if (FDebounce.Due()) {
    UpdateLabels();
    UpdateControls();
  } else {
    FtmrPostUpdate->SetEnabled(true);
  }
}

void TframeGAQuickChangeBase::DoDataChanged(const TGapQuickChangeDataSet& aDataChanged, int aIndex) {
  if (OnDataChanged) OnDataChanged(this, aDataChanged, aIndex);
}

void TframeGAQuickChangeBase::CheckHeight() {
  if (FUpdating == 0 && OnHeightChanged && HeightNeeded() != height()) OnHeightChanged(this);
}

std::string TframeGAQuickChangeBase::PersonName(int aClientSpouse, TRetireCalcs* aCalcs) {
  const std::string fallback = aClientSpouse == 0 ? "Client" : "Spouse";
  if (MasterDMCreated())
    return GetMasterDM().GetPersonsFirstName(aClientSpouse == 0 ? csClient : csSpouse, fallback);
  if (aCalcs) {
    const std::string name = aCalcs->Persons(aClientSpouse).FirstName();
    if (!name.empty()) return name;
  }
  return fallback;
}

void TframeGAQuickChangeBase::WireSliderHint(kui::TrackBar& aSlider, std::function<TQuickHint(int)> aHint) {
  kui::TrackBar* slider = &aSlider;
  aSlider.OnCanShowPositionHint = [this, slider, aHint](int aPosition) {
    const bool dragging = slider->isSliderDown() && (QApplication::mouseButtons() & Qt::LeftButton);
    const TQuickHint hint = aHint(aPosition);
    if (FHSC && dragging && !hint.Title.empty() && !hint.Text.empty()) {
      const int x = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), aPosition,
                                                    std::max(0, slider->width() - 16)) +
                    8;
      FHSC->showHint(QString::fromStdString(hint.Title), QString::fromStdString(hint.Text),
                     slider->mapToGlobal(QPoint(x, -10)));
    } else {
      HideSliderHint();
    }
    return false;
  };
  connect(&aSlider, &kui::TrackBar::mouseUp, this, [this] { HideSliderHint(); });
}

void TframeGAQuickChangeBase::HideSliderHint() {
  if (FHSC) FHSC->hideHint();
}

TQuickSliderItem MakeQuickSliderItem(QWidget* aParent, const QString& aName, const QString& aCaption,
                                     const QString& aSliderName) {
  auto* item = new QWidget(aParent);
  item->setObjectName(aName);
  auto* layout = new QVBoxLayout(item);
  layout->setContentsMargins(2, 0, 2, 0);
  auto* caption = new QLabel(aCaption, item);
  caption->setAlignment(Qt::AlignHCenter);
  auto* slider = new kui::TrackBar(Qt::Horizontal, item);
  slider->setObjectName(aSliderName);
  layout->addWidget(caption);
  layout->addWidget(slider);
  return {item, caption, slider};
}

TframeGAQuickChangeBase* TframeGAQuickChangeTools::FindByClass(const TframeGAQuickChangeBaseClass* aClass) const {
  for (TframeGAQuickChangeBase* tool : FItems)
    if (&tool->ToolClass() == aClass) return tool;
  return nullptr;
}

}  // namespace kivu
