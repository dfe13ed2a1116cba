#pragma once
// An employer's local taxes and the text they are stored as.
#include <iosfwd>
#include <string>

#include "plans/employer/employer_enums.h"
#include "shared/notify_event.h"
#include "shared/owned_list.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

// A stored local-tax text that cannot be read; the list keeps what it held.
class ELocalTaxStreamError : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};

class TEmployerLocalTax : public TKIVUObject {
public:
  TEmployerLocalTax(TNotifyEvent aOnChanged, int aID) : FOnChanged(aOnChanged), FID(aID) {}
  std::string ClassName() const override { return "TEmployerLocalTax"; }
  // Every setting; PromptUser takes the source's effective value; ID stays.
  void Assign(const TEmployerLocalTax& aSource);

  int ID() const { return FID; }
  double Value() const { return FValue; }
  void SetValue(double aValue);
  const std::string& TaxName() const { return FTaxName; }
  // A prompt that was the old name follows the new one.
  void SetTaxName(const std::string& aValue);
  const std::string& TaxPrompt() const { return FTaxPrompt; }
  void SetTaxPrompt(const std::string& aValue);
  TLocalTaxMethod TaxMethod() const { return FTaxMethod; }
  void SetTaxMethod(TLocalTaxMethod aValue);
  bool RoundValue() const { return FRoundValue; }
  void SetRoundValue(bool aValue) { SetFlag(FRoundValue, aValue); }
  bool After125() const { return FAfter125; }
  void SetAfter125(bool aValue) { SetFlag(FAfter125, aValue); }
  bool After457() const { return FAfter457; }
  void SetAfter457(bool aValue) { SetFlag(FAfter457, aValue); }
  bool AfterPension() const { return FAfterPension; }
  void SetAfterPension(bool aValue) { SetFlag(FAfterPension, aValue); }
  bool AfterTSA() const { return FAfterTSA; }
  void SetAfterTSA(bool aValue) { SetFlag(FAfterTSA, aValue); }
  bool IncludeInStateTax() const { return FIncludeInStateTax; }
  void SetIncludeInStateTax(bool aValue) { SetFlag(FIncludeInStateTax, aValue); }
  // The client is asked only for a method that takes an amount or a rate.
  bool PromptUser() const;
  bool StoredPromptUser() const { return FPromptUser; }
  void SetPromptUser(bool aValue) { SetFlag(FPromptUser, aValue); }
  bool EditDollarValue() const { return FTaxMethod == ltmDollar; }

private:
  void SetFlag(bool& aField, bool aValue);
  void Changed() { FOnChanged(this); }

  TNotifyEvent FOnChanged;
  int FID = 0;
  double FValue = 0;
  std::string FTaxName;
  TLocalTaxMethod FTaxMethod = ltmNone;
  bool FRoundValue = false;
  bool FAfter125 = false;
  bool FAfter457 = false;
  bool FAfterPension = false;
  bool FAfterTSA = false;
  bool FPromptUser = false;
  bool FIncludeInStateTax = false;
  std::string FTaxPrompt;
};

class TEmployerLocalTaxes : public TKIVUObject, public TOwnedList<TEmployerLocalTax> {
public:
  // A stored count above this is damage, not data.
  static constexpr int kMaxStoredLocalTaxes = 1000;

  explicit TEmployerLocalTaxes(TNotifyEvent aOnChanged = {}) : FOnChanged(aOnChanged) {}
  std::string ClassName() const override { return "TEmployerLocalTaxes"; }
  void SetOnChanged(TNotifyEvent aOnChanged);
  TEmployerLocalTax* Add();
  void Assign(const TEmployerLocalTaxes& aSource);
  int IndexByName(const std::string& aName) const;
  int ClientPromptCount() const;
  bool HasClientPrompts() const { return ClientPromptCount() > 0; }
  // The aIndex-th tax the client is asked for, null when there is none.
  TEmployerLocalTax* GetPromptItems(int aIndex) const;
  bool HasLocalTaxCalcs() const;
  void SaveToStream(std::ostream& aStream) const;
  // Raises ELocalTaxStreamError for a count above kMaxStoredLocalTaxes and
  // then leaves the list as it was.
  void LoadFromStream(std::istream& aStream);

private:
  void TaxChanged(TKIVUObject* aSender);

  TNotifyEvent FOnChanged;
};

}  // namespace kivu
