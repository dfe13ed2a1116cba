#pragma once
// Two settings objects of a defined-benefit account: the user's override of
// the plan's cost-of-living adjustment (for illustration), and the member's
// election to leave employment or to start the benefit at another time than
// the retirement date, with the dates and ages that follow from it.
#include <cstdint>
#include <functional>
#include <string>

#include "model/model_enums.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TDBAccount;

using TDBSettingsChanged = std::function<void()>;

class TDBCOLAConfig : public TKIVUObject {
public:
  explicit TDBCOLAConfig(TDBAccount* aOwner = nullptr) : FOwner(aOwner) {}
  std::string ClassName() const override { return "TDBCOLAConfig"; }
  void SetOnChange(TDBSettingsChanged aEvent) { FOnChange = std::move(aEvent); }
  // Every value; not the owner or the callback.
  void Assign(const TDBCOLAConfig& aItem);

  TDBCustomCOLAMethod Method() const { return FMethod; }
  void SetMethod(TDBCustomCOLAMethod aValue);
  // 0 annually, 1 every other year, 2 every third year.
  std::uint8_t Frequency() const { return FFrequency; }
  void SetFrequency(std::uint8_t aValue);
  // Only when the plan's COLA rule allows an override.
  bool OverrideCOLA() const;
  bool OwnOverrideFlag() const { return FOverrideCOLA; }
  void SetOverrideCOLA(bool aValue);
  double MaxCOLA() const { return FMaxCOLA; }
  void SetMaxCOLA(double aValue);
  double EffectiveMaxCOLA() const { return FEffectiveMaxCOLA; }
  double PercentOfCOLA() const { return FPercentOfCOLA; }
  void SetPercentOfCOLA(double aValue);
  double EffectivePercentOfCOLA() const { return FEffectivePercentOfCOLA; }
  double FixedRate() const { return FFixedRate; }
  void SetFixedRate(double aValue);
  double EffectiveFixedRate() const { return FEffectiveFixedRate; }

  // The report's explanation of the override.
  std::string ReportDescription() const;

private:
  void DoChange();

  TDBAccount* FOwner;
  TDBSettingsChanged FOnChange;
  TDBCustomCOLAMethod FMethod = dbccmInflation;
  std::uint8_t FFrequency = 0;
  bool FOverrideCOLA = false;
  double FMaxCOLA = 0;
  double FEffectiveMaxCOLA = 1;
  double FPercentOfCOLA = 100;
  double FEffectivePercentOfCOLA = 1;
  double FFixedRate = 0;
  double FEffectiveFixedRate = 1;
};

class TDBActDeferredRetire;

class TDBActDeferredRetireData : public TKIVUObject {
public:
  explicit TDBActDeferredRetireData(TDBActDeferredRetire* aDeferredRetire) : FOwner(aDeferredRetire) {}
  std::string ClassName() const override { return "TDBActDeferredRetireData"; }
  void Assign(const TDBActDeferredRetireData& aItem);

  // 0 none, 1 separation at a chosen time, 2 delayed benefit start.
  std::uint8_t Election() const { return FElection; }
  void SetElection(std::uint8_t aValue) { Store(FElection, aValue); }
  // 0 the time is an age and a month, 1 a date.
  std::uint8_t Method() const { return FMethod; }
  void SetMethod(std::uint8_t aValue) { Store(FMethod, aValue); }
  int SeparationStartAge() const { return FSeparationStartAge; }
  void SetSeparationStartAge(int aValue) { Store(FSeparationStartAge, aValue); }
  int SeparationStartMonth() const { return FSeparationStartMonth; }
  void SetSeparationStartMonth(int aValue) { Store(FSeparationStartMonth, aValue); }
  TDateTime SeparationStartDate() const { return FSeparationStartDate; }
  void SetSeparationStartDate(TDateTime aValue) { Store(FSeparationStartDate, aValue); }
  // When a member who leaves early starts the benefit: 0 by the retirement
  // date, 1 at the normal current-benefit date, 2 at the early one. A stored
  // yes/no reads as 1 or 0 and keeps its meaning.
  std::uint8_t SeparationStartBenefitStart() const { return FSeparationStartBenefitStart; }
  void SetSeparationStartBenefitStart(std::uint8_t aValue) { Store(FSeparationStartBenefitStart, aValue); }
  int DelayStartAge() const { return FDelayStartAge; }
  void SetDelayStartAge(int aValue) { Store(FDelayStartAge, aValue); }
  int DelayStartMonth() const { return FDelayStartMonth; }
  void SetDelayStartMonth(int aValue) { Store(FDelayStartMonth, aValue); }
  TDateTime DelayStartDate() const { return FDelayStartDate; }
  void SetDelayStartDate(TDateTime aValue) { Store(FDelayStartDate, aValue); }

private:
  template <class T>
  void Store(T& aField, T aValue) {
    if (aField == aValue) return;
    aField = aValue;
    Changed();
  }
  void Changed();

  TDBActDeferredRetire* FOwner;
  std::uint8_t FElection = 0;
  std::uint8_t FMethod = 0;
  int FSeparationStartAge = 0;
  int FSeparationStartMonth = 0;
  TDateTime FSeparationStartDate = 0;
  std::uint8_t FSeparationStartBenefitStart = 0;
  int FDelayStartAge = 0;
  int FDelayStartMonth = 0;
  TDateTime FDelayStartDate = 0;
};

class TDBActDeferredRetire : public TKIVUObject {
public:
  explicit TDBActDeferredRetire(TDBAccount* aOwner, TDBSettingsChanged aOnChange = {});
  std::string ClassName() const override { return "TDBActDeferredRetire"; }
  void SetOnChange(TDBSettingsChanged aEvent) { FOnChange = std::move(aEvent); }
  void Assign(const TDBActDeferredRetire& aItem);

  TDBActDeferredRetireData& Data() { return FData; }
  const TDBActDeferredRetireData& Data() const { return FData; }
  // The owner account changed: recompute on the next read.
  void MarkChanged() { FDirty = true; }
  void DataChanged();

  TDateTime SeparationDate() { Check(); return FSeparationDate; }
  double SeparationAge() { Check(); return FSeparationAge; }
  double SeparationSpousesAge() { Check(); return FSeparationSpousesAge; }
  TDateTime DelayDate() { Check(); return FDelayDate; }
  double DelayAge() { Check(); return FDelayAge; }
  double DelaySpousesAge() { Check(); return FDelaySpousesAge; }

private:
  void Check() {
    if (FDirty) Recalculate();
  }
  void Recalculate();

  TDBAccount* FOwner;
  TDBSettingsChanged FOnChange;
  TDBActDeferredRetireData FData{this};
  bool FDirty = true;
  TDateTime FSeparationDate = 0;
  double FSeparationAge = 0;
  double FSeparationSpousesAge = 0;
  TDateTime FDelayDate = 0;
  double FDelayAge = 0;
  double FDelaySpousesAge = 0;
};

}  // namespace kivu
