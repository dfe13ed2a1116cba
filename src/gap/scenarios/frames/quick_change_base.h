#pragma once
// The quick-change tools: small frames of sliders that change one group of
// the client's planning values live on the projection. A slider movement
// waits until the sliders have been still for 25 ms (a 10 ms window timer
// checks), then the tool writes the values into the projection's objects and
// tells the host through OnDataChanged.
//
// Tools announce themselves by class in one registry, sorted by SortOrder;
// the quick tool panel lists one panel per registered class and creates a
// tool the first time its panel is shown.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "gap_core/scenarios/quick_change_rules.h"
#include "model/model_enums.h"
#include "ui/framework/base_form.h"

class QLabel;

namespace kivu {

class TdmFedPenData;
class TRetireCalcs;
class TframeGAQuickChangeBase;
namespace kui {
class HintController;
class Timer;
class TrackBar;
}  // namespace kui

struct TGapQuickToolMenuInfo {
  std::string Caption;
};

using TGapDataChangedEvent =
    std::function<void(TframeGAQuickChangeBase* aSender, const TGapQuickChangeDataSet& aDataChanged, int aIndex)>;

// A tool class: what the panel asks before any tool exists.
class TframeGAQuickChangeBaseClass {
public:
  virtual ~TframeGAQuickChangeBaseClass() = default;
  virtual std::string ClassName() const = 0;
  virtual std::string Header(TRetireCalcs* aCalcs) const = 0;
  // The tool applies to the client's current data.
  virtual bool IsVisible(TRetireCalcs* /*aCalcs*/) const { return true; }
  virtual int SortOrder() const = 0;
  // Clears the caption, then sets it to the header.
  virtual void GetMenuInfo(TRetireCalcs* aCalcs, TGapQuickToolMenuInfo& aMenuInfo) const;
  virtual TframeGAQuickChangeBase* Create(QWidget* aOwner, TdmFedPenData* aData, TRetireCalcs* aCalcs) const = 0;
};

// The class of tool T: T provides static Header, IsVisible, SortOrder and
// the constructor (owner, data module, projection).
template <class T>
class TQuickToolClassOf : public TframeGAQuickChangeBaseClass {
public:
  explicit TQuickToolClassOf(std::string aName) : FName(std::move(aName)) {}
  std::string ClassName() const override { return FName; }
  std::string Header(TRetireCalcs* aCalcs) const override { return T::ClassHeader(aCalcs); }
  bool IsVisible(TRetireCalcs* aCalcs) const override { return T::ClassIsVisible(aCalcs); }
  int SortOrder() const override { return T::ClassSortOrder(); }
  TframeGAQuickChangeBase* Create(QWidget* aOwner, TdmFedPenData* aData, TRetireCalcs* aCalcs) const override {
    return new T(aOwner, aData, aCalcs);
  }

private:
  std::string FName;
};

class TframeGAQuickChangeBaseClasses {
public:
  bool ClassExists(const TframeGAQuickChangeBaseClass* aClass) const;
  const std::vector<const TframeGAQuickChangeBaseClass*>& Items() const { return FItems; }
  int Count() const { return static_cast<int>(FItems.size()); }
  void Add(const TframeGAQuickChangeBaseClass* aClass);

private:
  std::vector<const TframeGAQuickChangeBaseClass*> FItems;
};

// The single registry of tool classes.
TframeGAQuickChangeBaseClasses& GAQuickChangeToolClasses();
// Appends the class and sorts the registry by SortOrder, smaller first.
void RegstierGAQuickChangeTool(const TframeGAQuickChangeBaseClass* aClass);

class TframeGAQuickChangeBase : public TKIVUBaseFrame {
  Q_OBJECT
public:
  TframeGAQuickChangeBase(QWidget* aOwner, TdmFedPenData* aData, TRetireCalcs* aRetireCalcs);
  ~TframeGAQuickChangeBase() override;

  virtual const TframeGAQuickChangeBaseClass& ToolClass() const = 0;
  // Applies the moved sliders to the projection objects and reports what changed.
  virtual void UpdateLabels() = 0;
  virtual bool ToolVisible() { return true; }
  virtual int HeightNeeded() const;
  virtual std::string GetCaption() { return ToolClass().Header(FRetireCalcs); }
  // Once, after creation: binds the tool to its person or account.
  virtual void Init() {}
  // Reads the projection objects into the sliders.
  virtual void UpdateControls() {}

  TGapDataChangedEvent OnDataChanged;
  std::function<void(TframeGAQuickChangeBase* aSender)> OnHeightChanged;
  kui::HintController* HSC() const { return FHSC; }
  void SetHSC(kui::HintController* aValue) { FHSC = aValue; }

  // The debounce as tests drive it: the timer and the pending state.
  kui::Timer& PostUpdateTimer() const { return *FtmrPostUpdate; }
  const TQuickChangeDebounce& Debounce() const { return FDebounce; }
  int Updating() const { return FUpdating; }
  // Runs one debounce check as the timer does.
  void PostUpdateTick();

protected:
  // Every slider change, after the tool noted which slider moved.
  void DataChanged();
  virtual void DoDataChanged(const TGapQuickChangeDataSet& aDataChanged, int aIndex);
  // At the end of UpdateControls: asks for another height when needed.
  void CheckHeight();
  // The client's (0) or spouse's (1) first name, "Client" or "Spouse" without one.
  static std::string PersonName(int aClientSpouse, TRetireCalcs* aCalcs);
  // Wires the slider's hints: the built-in one stays off, the tool's own
  // shows through the hint controller while the thumb is dragged.
  void WireSliderHint(kui::TrackBar& aSlider, std::function<TQuickHint(int aPosition)> aHint);
  void HideSliderHint();

  // Raised while the tool fills its own controls.
  struct TUpdating {
    explicit TUpdating(TframeGAQuickChangeBase& aFrame) : F(aFrame) { ++F.FUpdating; }
    ~TUpdating() { --F.FUpdating; }
    TframeGAQuickChangeBase& F;
  };

  bool FMsgPending = false;
  TQuickChangeDebounce FDebounce;
  kui::Timer* FtmrPostUpdate;
  kui::HintController* FHSC = nullptr;
  int FUpdating = 0;
  TRetireCalcs* FRetireCalcs;
  TdmFedPenData* FdmData;
};

class TframeGAQuickChangeTools {
public:
  void Add(TframeGAQuickChangeBase* aTool) { FItems.push_back(aTool); }
  TframeGAQuickChangeBase* FindByClass(const TframeGAQuickChangeBaseClass* aClass) const;
  bool ClassExists(const TframeGAQuickChangeBaseClass* aClass) const { return FindByClass(aClass) != nullptr; }
  int Count() const { return static_cast<int>(FItems.size()); }

private:
  std::vector<TframeGAQuickChangeBase*> FItems;
};

// A slider item of a tool: its caption centred above the slider.
struct TQuickSliderItem {
  QWidget* Item;
  QLabel* Caption;
  kui::TrackBar* Slider;
};
TQuickSliderItem MakeQuickSliderItem(QWidget* aParent, const QString& aName, const QString& aCaption,
                                     const QString& aSliderName);

// Registers the eight tools once (the program's start-up calls it).
void RegisterGAQuickChangeTools();

}  // namespace kivu
