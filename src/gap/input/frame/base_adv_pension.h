#pragma once
// The base of every input page of the Gap Analysis window and the registry
// of page classes. The window never names a page class: each page unit
// registers its class's descriptor, and the window creates one tab and one
// page per registered class, in registry order. The base carries the page's
// protocol with the window (events, load counter, activation) and the data
// errors it found: a list of messages, a red or yellow outline over each
// faulty editor and the "View Error Messages" button.
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/accounts/bad_data_msgs.h"
#include "model/model_enums.h"
#include "shared/program_constants.h"
#include "ui/framework/base_form.h"
#include "ui/error_msgs/error_msgs_form.h"
#include "ui/framework/printable_form.h"

class QToolButton;

namespace kivu {

namespace kui {
class HintController;
class TCaptureList;
}  // namespace kui

using kui::TCaptureList;
class TcxFrameControlList;
class TdmFedPenData;
class TframeBaseAdvPension;
class TKIVUReportGraphics;
class TPensionConfig;
class TRetireCalcs;
class TSystemSetup;

// A page class's descriptor: the class functions, a new page and the
// instance test.
class TFederalFrameClass {
public:
  explicit TFederalFrameClass(std::string aClassName) : FClassName(std::move(aClassName)) {}
  virtual ~TFederalFrameClass() = default;
  TFederalFrameClass(const TFederalFrameClass&) = delete;
  TFederalFrameClass& operator=(const TFederalFrameClass&) = delete;
  const std::string& ClassName() const { return FClassName; }

  virtual std::string ClassGetCaption() const = 0;
  virtual int ClassGetOrder() const = 0;
  virtual bool ClassPageAvailable(const TRetireCalcs* aRetireCalcs) const = 0;
  virtual bool ClassPageVisible(const TRetireCalcs* aRetireCalcs) const = 0;
  // Empty: the window's default by tab position.
  virtual std::string TabShortcut() const = 0;
  virtual bool IsCalcPage() const = 0;
  // The person whose plan the page loads.
  virtual TClientSpouse ClassCS() const = 0;
  virtual std::unique_ptr<TframeBaseAdvPension> Create(QWidget* aOwner, TRetireCalcs* aRetireCalcs,
                                                       TdmFedPenData* aPenData) const = 0;
  virtual bool IsInstance(const TframeBaseAdvPension* aPage) const = 0;

private:
  std::string FClassName;
};

// The descriptor of page class T from T's static class functions; a page
// class lacking one of them does not compile.
template <class T>
class TFederalFrameClassOf : public TFederalFrameClass {
public:
  using TFederalFrameClass::TFederalFrameClass;
  std::string ClassGetCaption() const override { return T::ClassGetCaption(); }
  int ClassGetOrder() const override { return T::ClassGetOrder(); }
  bool ClassPageAvailable(const TRetireCalcs* aRetireCalcs) const override {
    return T::ClassPageAvailable(aRetireCalcs);
  }
  bool ClassPageVisible(const TRetireCalcs* aRetireCalcs) const override { return T::ClassPageVisible(aRetireCalcs); }
  std::string TabShortcut() const override { return T::TabShortcut(); }
  bool IsCalcPage() const override { return T::IsCalcPage(); }
  TClientSpouse ClassCS() const override { return T::ClassCS(); }
  std::unique_ptr<TframeBaseAdvPension> Create(QWidget* aOwner, TRetireCalcs* aRetireCalcs,
                                               TdmFedPenData* aPenData) const override {
    if constexpr (std::is_abstract_v<T>) return nullptr;
    else return std::make_unique<T>(aOwner, aRetireCalcs, aPenData);
  }
  bool IsInstance(const TframeBaseAdvPension* aPage) const override { return dynamic_cast<const T*>(aPage); }
};

// The registered page classes (descriptors, not owned), sorted by order.
class TframeBaseAdvPensionClasses {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  const TFederalFrameClass* Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  // Appends the class (once) and sorts by ClassGetOrder, smaller first.
  void Add(const TFederalFrameClass& aClass);
  void Remove(const TFederalFrameClass& aClass);
  void Clear() { FItems.clear(); }

private:
  std::vector<const TFederalFrameClass*> FItems;
};

TframeBaseAdvPensionClasses& FederalFrameClasses();
void RegisterFederalFrame(const TFederalFrameClass& aClass);

// Where the persons' first names come from (the main data module).
using TPersonFirstNameSource = std::function<std::string(TClientSpouse aCS)>;
void SetPersonFirstNameSource(TPersonFirstNameSource aSource);

class TframeBaseAdvPension : public TKIVUBaseFrame {
  Q_OBJECT
public:
  TframeBaseAdvPension(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData);
  ~TframeBaseAdvPension() override;

  // Class functions with the base's answers (caption and order have none).
  static bool ClassPageAvailable(const TRetireCalcs*) { return true; }
  static bool ClassPageVisible(const TRetireCalcs*) { return true; }
  static std::string TabShortcut() { return {}; }
  static bool IsCalcPage() { return false; }
  static TClientSpouse ClassCS() { return csClient; }
  // The person's first name, "Client" or "Spouse" when none is stored.
  static std::string GetPersonsFirstName(TClientSpouse aCS);
  virtual const TFederalFrameClass& PageClass() const = 0;

  // ---- the virtual slots, in order ----
  void AfterCreate() override { TKIVUBaseFrame::AfterCreate(); }
  virtual void DoLoadPensionPlan();
  // Pages override it to check their inputs again and add new errors.
  virtual void ClearDataErrors();
  virtual bool DataChanged() const { return FDataChanged; }
  virtual bool HasPensionPlan() const { return false; }
  virtual int PensionPlanID() const { return -1; }
  virtual void DoUpdateCurrScenario();
  virtual void DoViewChange(QObject* aSender);
  virtual void LoadFinished() {}
  virtual void SetHSC(kui::HintController* aValue) { FHSC = aValue; }
  virtual bool CalcsExpanded() const { return false; }
  virtual void SetCalcsExpanded(bool aValue) { (void)aValue; }
  virtual bool CanSSValueBeUpdated() const { return false; }
  virtual void UpdateCurrScenario() {}
  virtual void LoadData() { FDataChecked = false; }
  virtual void SaveData() = 0;
  virtual void SaveSettings() {}
  virtual void AssignCalcValues() = 0;
  virtual void UpdateControls() {}
  virtual void SetupChanged(const TSetupChangedDataSet& aDataChanged) { (void)aDataChanged; }
  virtual bool AllowPrinting() const { return false; }
  virtual void Activate() { FPageActive = true; }
  virtual void Deactivate() { FPageActive = false; }
  virtual void AfterShow() {}
  virtual void BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus, TPrintGetCancel aGetPrintCancelled,
                           TKIVUReportInfoProc aGetReportInfo);
  virtual void AfterPrint(QObject* aSender) { (void)aSender; }
  virtual void GetGraphics(TKIVUReportGraphics& aRGL) { (void)aRGL; }
  virtual void EmployerFileChanged(int aEmployerID) { (void)aEmployerID; }
  // The program's plan list was rebuilt; pages with a plan chooser refill it.
  virtual void PensionPlanListChanged() {}
  // Only the Calculations page answers; the base raises.
  virtual bool EnableReport(const std::string& aReportName, const std::vector<std::string>& aProperties);
  virtual bool HasCapture() const { return false; }
  virtual void GetCapture(TCaptureList& aCap) { (void)aCap; }
  virtual void SkinChanged() {}
  virtual void RetirePlanChanged() {}
  virtual void BeforeLeavePage() {}
  virtual void UpdateSSValues() {}
  virtual void ClearOldSSValue() {}

  // ---- what pages call on themselves ----
  void BeginLoad() { ++FLoading; }
  void EndLoad();
  bool Loading() const;
  // A change by the user: pushes the values and tells the window (nothing
  // while loading).
  void DoDataChanged(bool aDataChanged);
  void ClearDataChangedFlag() { FDataChanged = false; }
  bool IsActivePage() const;
  void AddDataError(QWidget* aControl, TBadDataType aMsgType, const std::string& aDescription);
  void AddDataErrors(QWidget* aControl, TBadDataType aMsgType, const std::vector<std::string>& aMessages);
  // Checks the inputs first when they were not checked since the last load;
  // false when any message is an error (warnings do not count).
  bool DataOkay();
  void SetAllowViewErrorMsgs(bool aValue);
  // Opens the list of messages under the errors button. While it is open,
  // every new check of the page shows what it found; once nothing is left
  // to mend, the list closes with the button.
  void ShowErrorMessages();
  // Closes the list of messages when it is open.
  void CloseErrorList();
  void DoEditSetup(const std::string& aSetupName, const std::string& aInitDetails);
  void DoEditCustomRetirePlan(int aPlanID);
  void DoEditEmployerFile(int aEmployerID);
  void DoNotifySetupChanged(const TSetupChangedDataSet& aDataChanged);
  int ScaleValue(int aPixels) const;

  TRetireCalcs* RetireCalcs() const { return FRetireCalcs; }
  TdmFedPenData* PenData() const { return FdmPenData; }
  bool PageActive() const { return FPageActive; }
  kui::HintController* HSC() const { return FHSC; }
  const TcxFrameControlList& FrameControls() const { return *FFrameControls; }
  const TBadDataMsgs& ErrorMsgs() const { return FErrorMsgs; }
  QToolButton* btnErrors() const { return FErrorsButton; }
  TfrmErrorMsgs* ErrorList() const { return FErrorList; }

  std::function<void(TframeBaseAdvPension*, bool aDataChanged)> OnDataChanged;
  std::function<void(TframeBaseAdvPension*)> OnLoadPensionPlan;
  std::function<void(TframeBaseAdvPension*, const std::string& aSetupName, const std::string& aInitDetails)>
      OnEditSetup;
  std::function<void(TframeBaseAdvPension*)> OnUpdateErrorMsgs;
  std::function<void(TframeBaseAdvPension*, bool& aDataLoading)> OnCheckDataLoading;
  std::function<void(QObject*)> OnViewChange;
  std::function<void(TframeBaseAdvPension*)> OnUpdateCurrScenario;
  std::function<void(TframeBaseAdvPension*, int aActID)> OnEditCustomRetirePlan;
  std::function<void(TframeBaseAdvPension*, int aEmployerID)> OnEditEmployerFile;
  std::function<void(TframeBaseAdvPension*, const TSetupChangedDataSet&)> OnNotifySetupChanged;
  std::function<void(TframeBaseAdvPension*, bool& aIsActive)> OnGetIsActivePage;

  // Places the errors button at the top right (the window's resize step).
  void PlaceErrorsButton();

protected:
  void resizeEvent(QResizeEvent* aEvent) override;
  void hideEvent(QHideEvent* aEvent) override;

  TRetireCalcs* FRetireCalcs;
  TdmFedPenData* FdmPenData;
  TPensionConfig* FPensionConfig = nullptr;
  TSystemSetup* FSystemSetup = nullptr;
  bool FDataChanged = false;

private:
  void QueueErrorListRefresh();
  void RefreshErrorList();
  QPointer<QWidget> FOwner;
  bool FAllowViewErrorMsgs = true;
  bool FDataChecked = false;
  std::unique_ptr<TcxFrameControlList> FFrameControls;
  bool FPageActive = false;
  kui::HintController* FHSC = nullptr;
  int FLoading = 0;
  TBadDataMsgs FErrorMsgs;
  QToolButton* FErrorsButton;
  QPointer<TfrmErrorMsgs> FErrorList;
  bool FErrorListRefreshQueued = false;
};

// The created pages of one window, in tab order (not owned).
class TframeBaseAdvPensions {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TframeBaseAdvPension* Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  void Add(TframeBaseAdvPension* aPage) { FItems.push_back(aPage); }
  void Clear() { FItems.clear(); }
  int IndexOf(const TframeBaseAdvPension* aPage) const;

  bool DataChanged() const;
  bool SSValueCanBeUpdated() const;
  void GetGraphics(TKIVUReportGraphics& aGraphics);
  void SaveSettings();
  void SkinChange();
  void UpdateSSValues();
  void ClearOldSSValue();

private:
  std::vector<TframeBaseAdvPension*> FItems;
};

}  // namespace kivu
