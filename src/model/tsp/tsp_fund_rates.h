#pragma once
// The yearly rates of the five TSP funds with their daily growth factors, so
// that an account turns its lifecycle fund's mix of a quarter into one daily
// factor. A rate change smaller than 0.0001 is no change.
#include <array>
#include <cstddef>
#include <memory>

#include "model/model_enums.h"
#include "shared/notify_event.h"
#include "shared/owned_list.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TTSPAllocQuarter;

class TTSPFundRate : public TKIVUObject {
public:
  // aROR in percent; set through the setter, so a given event fires.
  TTSPFundRate(TGFCSIFundType aFundType, TNotifyEvent aOnChanged, double aROR);
  std::string ClassName() const override { return "TTSPFundRate"; }

  TGFCSIFundType FundType() const { return FFundType; }
  double Rate() const { return FRate; }
  // Recomputes both daily factors and fires OnChanged when the rate moves by
  // more than 0.0001.
  void SetRate(double aValue);
  // (1 + rate)^(1/365) and ^(1/366).
  double Rate365() const { return FRate365; }
  double Rate366() const { return FRate366; }
  const TNotifyEvent& OnChanged() const { return FOnChanged; }
  void SetOnChanged(TNotifyEvent aValue) { FOnChanged = aValue; }

private:
  TGFCSIFundType FFundType;
  double FRate = 0;
  // The factors of a rate of 0 until a rate is set.
  double FRate365 = 1;
  double FRate366 = 1;
  TNotifyEvent FOnChanged;
};

class TTSPFundRates : public TKIVUObject {
public:
  explicit TTSPFundRates(TNotifyEvent aOnChanged = {}) : FOnChanged(aOnChanged) {}
  TTSPFundRates(const TTSPFundRates&) = delete;
  TTSPFundRates& operator=(const TTSPFundRates&) = delete;
  std::string ClassName() const override { return "TTSPFundRates"; }

  // Takes the item, makes it the member of its fund type and sends its
  // changes to the list's event.
  TTSPFundRate* Add(std::unique_ptr<TTSPFundRate> aItem);
  // Sets the rate of the member of that type, or adds a new member.
  TTSPFundRate* Add(TGFCSIFundType aFundType, double aRate);
  // Null when no member has the type.
  TTSPFundRate* ByType(TGFCSIFundType aFundType) const;
  // Empties the list and adds a member of each of aRates' types and rates.
  void Assign(const TTSPFundRates& aRates);
  void Clear();
  int Count() const { return FItems.Count(); }
  TTSPFundRate* Items(int aIndex) const { return FItems.Items(aIndex); }

  TTSPFundRate* CFund() const { return FFunds[tspC]; }
  TTSPFundRate* FFund() const { return FFunds[tspF]; }
  TTSPFundRate* GFund() const { return FFunds[tspG]; }
  TTSPFundRate* SFund() const { return FFunds[tspS]; }
  TTSPFundRate* IFund() const { return FFunds[tspI]; }
  const TNotifyEvent& OnChanged() const { return FOnChanged; }
  void SetOnChanged(TNotifyEvent aValue) { FOnChanged = aValue; }

  // The daily growth factor of the quarter's mix: the sum over the five
  // funds of the fund's share times its daily factor. Raises EKIVUException
  // naming the fund when one of the five has no rate.
  double GetAllocROR(const TTSPAllocQuarter& aAlloc, bool aLeapYear) const;

private:
  void MemberChanged(TKIVUObject* aSender);
  // Raises EKIVUException for a value outside the enumeration.
  static std::size_t SlotOf(TGFCSIFundType aFundType);

  TOwnedList<TTSPFundRate> FItems;
  // The member of each fund type, by TGFCSIFundType.
  std::array<TTSPFundRate*, 5> FFunds{};
  TNotifyEvent FOnChanged;
};

}  // namespace kivu
