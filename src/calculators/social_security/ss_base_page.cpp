#include "calculators/social_security/ss_base_page.h"

#include <QVBoxLayout>
#include <algorithm>

#include "datamodules/ss_settings.h"
#include "model/social_security/ss_input_data.h"
#include "settings/config.h"
#include "shared/text_utils.h"
#include "ui/framework/dock_layout.h"
#include "ui/framework/dock_site.h"

namespace kivu {

void TfrmBaseSSClasses::Add(const TSSPageClass& aClass) {
  if (std::find(FItems.begin(), FItems.end(), &aClass) == FItems.end()) FItems.push_back(&aClass);
  std::stable_sort(FItems.begin(), FItems.end(),
                   [](const TSSPageClass* a, const TSSPageClass* b) { return a->PageOrder < b->PageOrder; });
}

const TSSPageClass* TfrmBaseSSClasses::GetByPageName(const std::string& aPageName) const {
  for (const TSSPageClass* c : FItems)
    if (c->PageTitle && SameText(c->PageTitle(), aPageName)) return c;
  return nullptr;
}

const TSSPageClass* TfrmBaseSSClasses::ByClassName(const std::string& aClassName) const {
  for (const TSSPageClass* c : FItems)
    if (c->ClassName == aClassName) return c;
  return nullptr;
}

TfrmBaseSSClasses& SSFormClasses() {
  static TfrmBaseSSClasses classes;
  return classes;
}

void RegisterSSFormClass(const TSSPageClass& aClass) { SSFormClasses().Add(aClass); }

TfrmBaseSS::TfrmBaseSS(const TSSPageClass& aClass, QWidget* aOwner, TSocialSecurityData* aData,
                       TSSCalcsAsync* aCalcs)
    : TKIVUBaseForm(aOwner), FData(aData), FCalcs(aCalcs), FConfig(&SocialSecuritySetup()), FClass(aClass) {
  setObjectName(QString::fromStdString(aClass.ClassName));
}

TfrmBaseSS::~TfrmBaseSS() { DisconnectChildSignals(); }

void TfrmBaseSS::DoDataChanged() {
  if (OnDataChanged) OnDataChanged(this);
}

void TfrmBaseSS::DoSavedScenariosChanged() {
  if (OnSavedScenariosChanged) OnSavedScenariosChanged(this);
}

kui::DockSite* TfrmBaseSS::CreateDockSite(QWidget* aContent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FDockSite = new kui::DockSite(this, QStringLiteral("dstMain"));
  FDockSite->mainPanel().setObjectName(QStringLiteral("dpnlMain"));
  auto* main = new QVBoxLayout(&FDockSite->mainPanel());
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(aContent);
  layout->addWidget(FDockSite);
  return FDockSite;
}

kui::DockPanel* TfrmBaseSS::CreateDockPanel(const QString& aName, const QString& aCaption, QWidget* aContent) {
  kui::DockPanel* panel = FDockSite->createSidePanel(aName, aCaption);
  auto* box = new QVBoxLayout(panel->content());
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(aContent);
  return panel;
}

void TfrmBaseSS::LoadDockLayout() {
  if (TConfig* config = GetConfig(); config && FDockSite)
    kui::LoadDockPanelStates(*FDockSite, config->INIFile(), FClass.ClassName);
}

void TfrmBaseSS::SaveDockLayout() const {
  if (TConfig* config = GetConfig(); config && FDockSite)
    kui::SaveDockPanelStates(*FDockSite, config->INIFile(), FClass.ClassName);
}

std::string TfrmBaseSS::AxisTitle(const TSocialSecurityData& aData, TBottomAxisType aType) {
  auto& data = const_cast<TSocialSecurityData&>(aData);
  switch (aType) {
    case batAges: {
      std::string title = data.Client().FirstName() + "'s Age";
      if (aData.FIncludeSpouse) title = title + "/" + data.Spouse().FirstName() + "'s Age";
      return title;
    }
    case batCalendarYear:
      return "Calendar Year";
  }
  return "Unknown Axis Type";
}

}  // namespace kivu
