#pragma once
// Input and result pages standing in for the real ones in the window tests,
// and the settings root and registries they need.
#include <memory>
#include <string>
#include <vector>

#include "engine/retire_calcs.h"
#include "gap/input/frame/base_adv_pension.h"
#include "gap_core/register_gap_settings.h"
#include "gap_core/results/db_calc_form_registry.h"
#include "gap/results/frame/db_calc_base_frame.h"
#include "gap_core/settings/pension_config.h"
#include "gap/windows/federal_calcs_page.h"
#include "reports/pipeline/pipeline.h"
#include "settings/config.h"
#include "settings/register_shared_settings.h"
#include "ui/framework/qt_ui_dispatcher.h"

namespace kivu::test {

// What the input pages did, as "<order>:<step>".
inline std::vector<std::string>& PageLog() {
  static std::vector<std::string> log;
  return log;
}

// Per order: whether the page's check finds an error, whether loading throws.
inline std::vector<int>& PagesWithErrors() {
  static std::vector<int> orders;
  return orders;
}
// The orders of the pages holding a previous Social Security value.
inline std::vector<int>& PagesWithOldSSValue() {
  static std::vector<int> orders;
  return orders;
}
inline int& PageThatThrowsOnLoad() {
  static int order = -1;
  return order;
}

template <int Order>
class TframeTestInputPage : public TframeBaseAdvPension {
public:
  using TframeBaseAdvPension::TframeBaseAdvPension;
  static std::string ClassGetCaption() {
    if constexpr (Order == 20) return GetPersonsFirstName(csClient);
    else if constexpr (Order == 30) return GetPersonsFirstName(csSpouse);
    else return "Page " + std::to_string(Order);
  }
  static int ClassGetOrder() { return Order; }
  static bool ClassPageAvailable(const TRetireCalcs* aCalcs) {
    if constexpr (Order == 30) return aCalcs && aCalcs->HasSpouse();
    else return true;
  }
  static const TFederalFrameClass& Class() {
    static const TFederalFrameClassOf<TframeTestInputPage> c("TframeTestInputPage" + std::to_string(Order));
    return c;
  }
  const TFederalFrameClass& PageClass() const override { return Class(); }
  void LoadData() override {
    TframeBaseAdvPension::LoadData();
    Log("LoadData");
    if (PageThatThrowsOnLoad() == Order) throw std::runtime_error("The client's row could not be read.");
  }
  void SaveData() override { Log("SaveData"); }
  // Only page 35 has a window to capture.
  bool HasCapture() const override { return Order == 35; }
  void GetCapture(TCaptureList& aCap) override {
    if (Order == 35) aCap.Add(35, "Page 35");
  }
  void AssignCalcValues() override { Log("AssignCalcValues"); }
  void BeforeLeavePage() override { Log("BeforeLeavePage"); }
  void LoadFinished() override { Log("LoadFinished"); }
  bool CanSSValueBeUpdated() const override {
    const auto& old = PagesWithOldSSValue();
    return std::find(old.begin(), old.end(), Order) != old.end();
  }
  void UpdateSSValues() override {
    if (CanSSValueBeUpdated()) Log("UpdateSSValues");
    auto& old = PagesWithOldSSValue();
    old.erase(std::remove(old.begin(), old.end(), Order), old.end());
  }
  void ClearOldSSValue() override {
    auto& old = PagesWithOldSSValue();
    if (CanSSValueBeUpdated()) Log("ClearOldSSValue");
    old.erase(std::remove(old.begin(), old.end(), Order), old.end());
  }
  void ClearDataErrors() override {
    TframeBaseAdvPension::ClearDataErrors();
    const auto& bad = PagesWithErrors();
    if (std::find(bad.begin(), bad.end(), Order) != bad.end()) AddDataError(nullptr, bdtError, "Bad input");
  }

private:
  void Log(const char* aStep) { PageLog().push_back(std::to_string(Order) + ":" + aStep); }
};

// A result page; N picks its name and order.
template <int N>
class TfrmTestResultPage : public TfrmDBCalcBaseFrame {
public:
  using TfrmDBCalcBaseFrame::TfrmDBCalcBaseFrame;
  static int ClassPageOrder() { return N * 10; }
  static std::string ClassDescrip() { return ClassPageName(); }
  static std::string ClassPageName() {
    static const char* const kNames[] = {"Overview", "Retirement Years", "General Overview", "Average Values"};
    return kNames[N];
  }
  static TGapPageType ClassPageType() { return gptOverview; }
  static std::string CalcReportPageName() { return "Gap_" + ClassPageName(); }
  static std::string ImageBaseName(TCalcImageSize) { return "OVERVIEW"; }
  static const TDBCalcFrameClass& Class() {
    static const TDBCalcFrameClassOf<TfrmTestResultPage> c("TfrmTestResultPage" + std::to_string(N));
    return c;
  }
  const TDBCalcFrameClass& PageClass() const override { return Class(); }
  bool GetReportGraphic(TKIVUReportGraphic&) override { return false; }
  void UpdateDisplay(TPensionActionState aState) override {
    TfrmDBCalcBaseFrame::UpdateDisplay(aState);
    ++Draws;
    SetDirty(false);
  }
  // The page's own report data: one record naming the page.
  void AddReportPipelines(report::PipelineSet& aPipelines) override {
    FOwnData.SetRecordCount(1);
    FOwnData.OnGetFieldValue = [](report::JitPipeline&, std::string_view) -> Variant { return ClassPageName(); };
    aPipelines.Add(FOwnData);
  }
  int Draws = 0;

private:
  report::JitPipeline FOwnData{"plTestPage" + std::to_string(N)};
};

inline void RegisterTestResultPages() {
  ClearDBCalcFormRegistry();
  RegisterDBCalcForm(TfrmTestResultPage<0>::Class());
  RegisterDBCalcForm(TfrmTestResultPage<1>::Class());
  RegisterDBCalcForm(TfrmTestResultPage<2>::Class());
  RegisterDBCalcForm(TfrmTestResultPage<3>::Class());
}

// A fresh settings root with the gap settings.
inline TPensionConfig& FreshGapSettings() {
  RegisterSharedSettingsClasses();
  RegisterGapSettingsClasses();
  FreeConfig();
  return *GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
}

// A Calculations page on its own, shown and past its after-show step, that
// takes itself for the active tab.
inline std::unique_ptr<TframeFederalCalcs> OpenCalculationsPage(TRetireCalcs& aCalcs) {
  auto page = std::make_unique<TframeFederalCalcs>(nullptr, &aCalcs, nullptr);
  page->OnGetIsActivePage = [](TframeBaseAdvPension*, bool& aActive) { aActive = true; };
  kui::DrainQueuedCalls();
  page->resize(800, 500);
  page->show();
  page->AfterShow();
  return page;
}

}  // namespace kivu::test
