#pragma once
// The base of every result page: a borderless window that a host (the
// Calculations page, the Quick Gap window) embeds and creates through the
// page class's descriptor, never by naming the class. The base carries the
// page's protocol with its host (dirty state, the person shown, print
// hooks), remembers the adviser's choices in the page's controls, and offers
// a dock site with side panels whose slide animation starts 10 seconds after
// the page was last shown.
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gap_core/results/db_calc_form_registry.h"
#include "gap_core/results/result_page_texts.h"
#include "model/model_enums.h"
#include "settings/report_defs.h"
#include "shared/program_constants.h"
#include "ui/framework/base_form.h"
#include "ui/framework/printable_form.h"

class QImage;

namespace kivu {

namespace report {
class PipelineSet;
}

namespace kui {
class DockPanel;
class DockSite;
class TCaptureList;
class Timer;
namespace charts {
class ChartView;
}  // namespace charts
}  // namespace kui

using kui::TCaptureList;
class TBaseGapPrintConfig;
class TdmDBCalcs;
class TdmFedPenData;
class TdmGapFedReports;
class TfrmDBCalcBaseFrame;
class TGapChartConfig;
class TKIVUReportGraphic;
class TMemIniFile;
class TPensionConfig;
class TReportsSetup;
class TRetireAccount;
class TRetireCalcs;
class TRetirePersonBase;
class TSystemSetup;

using TPensionViewerDataChanged = std::function<void(TfrmDBCalcBaseFrame* aSender, TPensionCalcValuesAction aAction,
                                                     TRetireSavingsSolutionSet aDataType,
                                                     const std::string& aActUniqueName)>;
class TDBCalcFrameClass;
using TRequestCalcPage =
    std::function<void(TfrmDBCalcBaseFrame* aSender, const TDBCalcFrameClass& aCalcClass, TfrmDBCalcBaseFrame*& aObj)>;

// A page class's descriptor with what only Qt can give: a new page and the
// instance test.
class TDBCalcFrameClass : public TDBCalcFormClass {
public:
  using TDBCalcFormClass::TDBCalcFormClass;
  virtual std::unique_ptr<TfrmDBCalcBaseFrame> Create(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                                      TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs) const = 0;
  // The page is of this class or of one derived from it.
  virtual bool IsInstance(const TfrmDBCalcBaseFrame* aPage) const = 0;
  // Whether the page has anything to show for the person in the state.
  virtual bool GetShowPage(TClientSpouse aCS, TPensionActionState aState, const TRetireCalcs* aCalcs) const = 0;
};

// The descriptor of page class T, answered from T's static class functions.
// A page class that lacks one of the functions every page must give does
// not compile.
template <class T>
class TDBCalcFrameClassOf : public TDBCalcFrameClass {
public:
  using TDBCalcFrameClass::TDBCalcFrameClass;
  int ClassPageOrder() const override { return T::ClassPageOrder(); }
  std::string ClassDescrip() const override { return T::ClassDescrip(); }
  std::string ClassPageName() const override { return T::ClassPageName(); }
  bool ClassPageVisible() const override { return T::ClassPageVisible(); }
  bool ClassRequired() const override { return T::ClassRequired(); }
  bool ClassAdvancedOnly() const override { return T::ClassAdvancedOnly(); }
  bool ClassDebugPage() const override { return T::ClassDebugPage(); }
  TGapPageType ClassPageType() const override { return T::ClassPageType(); }
  std::string CalcReportPageName() const override { return T::CalcReportPageName(); }
  std::string ImageBaseName(TCalcImageSize aSize) const override { return T::ImageBaseName(aSize); }
  std::unique_ptr<TfrmDBCalcBaseFrame> Create(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                              TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs) const override {
    if constexpr (std::is_abstract_v<T>) return nullptr;
    else return std::make_unique<T>(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs);
  }
  bool IsInstance(const TfrmDBCalcBaseFrame* aPage) const override { return dynamic_cast<const T*>(aPage); }
  bool GetShowPage(TClientSpouse aCS, TPensionActionState aState, const TRetireCalcs* aCalcs) const override {
    return T::GetShowPage(aCS, aState, aCalcs);
  }
};

class TfrmDBCalcBaseFrame : public TKIVUBaseForm {
  Q_OBJECT
public:
  TfrmDBCalcBaseFrame(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs,
                      TdmDBCalcs* aPenCalcs);
  ~TfrmDBCalcBaseFrame() override;

  // Class functions every page may answer differently.
  static bool ClassPageVisible() { return true; }
  static bool ClassRequired() { return false; }
  static bool ClassAdvancedOnly() { return false; }
  static bool ClassDebugPage() { return false; }
  static bool GetShowPage(TClientSpouse, TPensionActionState, const TRetireCalcs*) { return true; }
  // The page's own descriptor (every page class gives one).
  virtual const TDBCalcFrameClass& PageClass() const = 0;

  void AfterCreate() override;
  virtual TRetireSavingsSolutionSet GetConfigurableControls(TValueSetFor aFilter) const;
  virtual TRetireSavingsSolution FocusedComparison() const { return cvDBOption; }
  virtual void SetFocusedComparison(TRetireSavingsSolution) {}
  TClientSpouse WorkingWith() const { return FClientSpouse; }
  // A change of person on a clean page makes it dirty.
  virtual void SetWorkingWith(TClientSpouse aValue);
  virtual bool DataChanged() const { return false; }
  virtual bool AllowCS() const { return true; }
  bool Dirty() const { return FDirty; }
  virtual void SetDirty(bool aValue) { FDirty = aValue; }
  virtual bool UsesDockSite() const { return false; }
  virtual void LoadDockPanelStates();
  virtual void SaveDockPanelStates();
  virtual void EnableAutoHideTiming();
  virtual std::string GetAddSavingsCaption(TClientSpouse aCS, bool aIncludeTitle, int aMonths) const;
  virtual void UpdatePrintCfg() {}
  virtual void PreparePrint() {}
  virtual void BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) { (void)aSender, (void)aGetReportInfo; }
  virtual void AfterPrint(QObject* aSender) { (void)aSender; }
  virtual bool GetReportGraphic(TKIVUReportGraphic& aRG) = 0;
  // The page's own report data, handed to the print run of its window.
  virtual void AddReportPipelines(report::PipelineSet& aPipelines) { (void)aPipelines; }
  virtual bool ShowReport(const std::vector<std::string>& aProperties) { (void)aProperties; return true; }
  virtual void DeactivatePage() {}
  virtual void SetupDataChanged(const TSetupChangedDataSet& aDataChanged) { (void)aDataChanged; }
  // Gives every account of the projection (side funds aside) its chart
  // colour; pages call it first, so colours are stable before they draw.
  virtual void UpdateDisplay(TPensionActionState aState);
  virtual void SaveSettings();
  virtual void LoadSettings();
  virtual void LoadData() {}
  virtual void SaveData() {}
  virtual void Display() {}
  virtual void Shutdown() {}
  virtual void ConfigureMenus() {}
  virtual bool HasCapture() const { return false; }
  virtual void GetCapture(TCaptureList& aCap) { (void)aCap; }
  // A page with a chart view of its own (SetPageChartView) gives the chart
  // the display colours again and redraws it.
  virtual void SkinChanged();
  virtual void EmployerFileChanged(int aEmployerID) { (void)aEmployerID; }

  // ---- Helpers of the pages ----
  void DoCalcValueChanged(TPensionCalcValuesAction aAction, TRetireSavingsSolutionSet aDataType,
                          const std::string& aActUniqueName);
  // Lets the first owning window configure the editors of aForm.
  void ConfigChildControls(QObject* aForm);
  TRetirePersonBase* GetWorkingPerson() const;
  TColor GetActChartColor(const TRetireAccount& aAct) const;
  // A right-side panel of the page's dock site: hide button only, never floating.
  kui::DockPanel* CreateDockPanel(const QString& aName, const QString& aCaption);
  bool GetLoadingSettings() const { return FLoadingSettings > 0; }
  std::string GetSettingsCaption() const;
  TResultPageTexts Texts() const;
  std::string GetTextTagValue(TClientSpouse aPerson, const std::string& aTag, TVariableParameters& aParameters) const;
  std::string GetPersonsFirstName(TClientSpouse aCS) const;
  std::string GetAddSavingsTitle(TClientSpouse aCS) const;
  std::string GetAddSavingsMsg(TClientSpouse aCS) const;
  bool RetireDatesDiffer() const;
  // The active report style of the "Reports" settings; none without them.
  std::optional<TReportDef> GetActiveReportDef() const;

  // The adviser's settings text the page keeps its choices in (the
  // settings root's unless one is set).
  TMemIniFile* SettingsIni() const;
  void SetSettingsIni(TMemIniFile* aIni) { FSettingsIni = aIni; }
  // First names and pronouns (the main data module's).
  void SetPersonWords(const IPersonWords* aWords) { FPersonWords = aWords; }
  void SetPlanValuesSource(TTagPlanValuesSource aSource) { FPlanValues = std::move(aSource); }

  TBaseGapPrintConfig* PrintCfg() const { return FPrintCfg; }
  void SetPrintCfg(TBaseGapPrintConfig* aValue) { FPrintCfg = aValue; }
  bool Configured() const { return FConfigured; }
  void SetConfigured(bool aValue) { FConfigured = aValue; }
  TdmGapFedReports* dmFedRpts() const { return FdmFedRpts; }
  void SetdmFedRpts(TdmGapFedReports* aValue) { FdmFedRpts = aValue; }
  QWidget* ScenarioEditor() const { return FScenarioEditor; }
  void SetScenarioEditor(QWidget* aValue) { FScenarioEditor = aValue; }
  QObject* BarMgr() const { return FBarMgr; }
  void SetBarMgr(QObject* aValue) { FBarMgr = aValue; }
  bool Advanced() const { return FAdvanced; }
  int MaxButtonWidth() const { return FMaxButtonWidth; }
  bool PageAlreadyShown() const { return FPageAlreadyShown; }
  const QImage& CheckBmp() const;

  kui::DockSite* dstMain() const { return FDockSite; }
  QWidget* dpnlMain() const;
  kui::Timer* tmrLagAfterShow() const { return FLagAfterShow; }

  std::function<void(TfrmDBCalcBaseFrame*)> OnFocusedComparisonChanged;
  std::function<void(TfrmDBCalcBaseFrame*)> OnGraphicCfgChanged;
  TPensionViewerDataChanged OnCalcValueChanged;
  TRequestCalcPage OnRequestCalcPage;

protected:
  void showEvent(QShowEvent* aEvent) override;
  // The page's one chart: shown in the display colours after a skin change.
  void SetPageChartView(kui::charts::ChartView* aView) { FPageChartView = aView; }
  // Redraws the page's chart once the events in hand are done: after a
  // picture in print colours, the screen's chart shows its own look again.
  void QueuePageChartRedraw();

  std::vector<QObject*> FControlArray;
  TRetireCalcs* FRetireCalcs;
  TdmDBCalcs* FdmDBCalcs;
  TdmFedPenData* FdmPenData;
  TGapChartConfig* FGapChartConfig = nullptr;
  TPensionConfig* FPensionConfig = nullptr;
  TSystemSetup* FSystemSetup = nullptr;
  TReportsSetup* FReportSetup = nullptr;

private:
  void LoadControl(TMemIniFile& aIni, const std::string& aSection, QObject* aControl);
  void SaveControl(TMemIniFile& aIni, const std::string& aSection, QObject* aControl);
  std::vector<kui::DockPanel*> SidePanels() const;
  bool DockSiteShown() const;
  std::string PanelSection(const kui::DockPanel& aPanel) const;

  std::unique_ptr<QImage> FCheckBmp;
  QObject* FBarMgr = nullptr;
  bool FDirty = true;
  bool FConfigured = false;
  TdmGapFedReports* FdmFedRpts = nullptr;
  int FMaxButtonWidth = 125;
  bool FAdvanced;
  TClientSpouse FClientSpouse = csClient;
  TBaseGapPrintConfig* FPrintCfg = nullptr;
  bool FPageAlreadyShown = false;
  kui::charts::ChartView* FPageChartView = nullptr;
  QPointer<QWidget> FScenarioEditor;
  int FLoadingSettings = 0;
  kui::DockSite* FDockSite;
  kui::Timer* FLagAfterShow;
  TMemIniFile* FSettingsIni = nullptr;
  const IPersonWords* FPersonWords = nullptr;
  TTagPlanValuesSource FPlanValues;
  std::string FPanelClassName;
};

// The pages one host has created, owned; freeing the list frees them.
class TfrmDBCalcBaseFrames {
public:
  TfrmDBCalcBaseFrames() = default;
  ~TfrmDBCalcBaseFrames();
  TfrmDBCalcBaseFrames(const TfrmDBCalcBaseFrames&) = delete;
  TfrmDBCalcBaseFrames& operator=(const TfrmDBCalcBaseFrames&) = delete;

  int Count() const { return static_cast<int>(FItems.size()); }
  TfrmDBCalcBaseFrame* Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)).data(); }
  TfrmDBCalcBaseFrame* Add(std::unique_ptr<TfrmDBCalcBaseFrame> aPage);
  void Clear();

  TfrmDBCalcBaseFrame* ByCaption(const std::string& aPageName) const;
  // Also finds pages of classes derived from the class.
  TfrmDBCalcBaseFrame* GetByClass(const TDBCalcFrameClass& aClass) const;
  TfrmDBCalcBaseFrame* GetByClassName(const std::string& aClassName) const;
  int IndexByClass(const TDBCalcFrameClass& aClass) const;
  void DirtyPages();
  void SaveSettings();
  void Shutdown();

private:
  std::vector<QPointer<TfrmDBCalcBaseFrame>> FItems;
};

// The Qt descriptor of a registered class (null for a core-only descriptor).
const TDBCalcFrameClass* AsFrameClass(const TDBCalcFormClass* aClass);

}  // namespace kivu
