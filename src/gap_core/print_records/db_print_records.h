#pragma once
// The defined-benefit records of the gap-analysis report: the option grid,
// the options to print, the post-calculation details and the printed facts
// of each account, which are read from the account at every call.
#include <string>

#include "model/model_enums.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TDBOptionGridRecord {
public:
  double OptionValue = 0;
  int RecID = 0;
  TDateTime Date = 0;
  int SpouseAge = 0;
  int ClientAge = 0;
  std::string Option;
  TClientSpouse CS = csClient;
};

struct TDBPrintRecordKeys {};

class TDBOptionGridRecords : public TOwnedList<TDBOptionGridRecord, TDBPrintRecordKeys> {
public:
  using TOwnedList::Add;
  TDBOptionGridRecord* Add(TClientSpouse aCS, TDateTime aDate, int aClientAge, int aSpouseAge,
                           const std::string& aOption, double aOptionValue);
};

class TDBOptionToPrint {
public:
  std::string Name, ShortName, Description;
  TClientSpouse CS = csClient;
  bool IsPrimary = false;
  std::string BothPercent, ClientPercent, SpousePercent;
  Currency BothValue, ClientValue, SpouseValue, InitialCost, LifetimeCost;
  Currency MonthlySavings, MonthlySavingsPreTax, MonthlySavingsAfterTax;
  Currency MonthlySavingsInMonths, MonthlySavingsInMonthsPreTax, MonthlySavingsInMonthsAfterTax;
};

class TDBOptionToPrintList : public TOwnedList<TDBOptionToPrint, TDBPrintRecordKeys> {
public:
  using TOwnedList::Add;
  TDBOptionToPrint* Add(TClientSpouse aCS, bool aIsPrimary, const std::string& aName, const std::string& aShortName,
                        const std::string& aDescription, const std::string& aBothPercent, Currency aBothValue,
                        Currency aInitialCost, Currency aLifetimeCost, const std::string& aClientPercent,
                        Currency aClientValue, const std::string& aSpousePercent, Currency aSpouseValue);
  TDBOptionToPrint* Add() { return AddNew(); }
};

class TDBPostCalcDetail {
public:
  TClientSpouse CS = csClient;
  std::string Caption;
  std::string Value;
  bool OffsetBottom = false;  // set on the last detail of an account
};

class TDBPostCalcDetails : public TOwnedList<TDBPostCalcDetail, TDBPrintRecordKeys> {
public:
  using TOwnedList::Add;
  TDBPostCalcDetail* Add(TClientSpouse aCS, const std::string& aCaption, const std::string& aValue);
};

// What the printed facts read of a defined-benefit account; the account
// answers them live (it recalculates when it is out of date). Money is in
// currency units.
class IDBActInfoAccount {
public:
  virtual ~IDBActInfoAccount() = default;
  virtual TClientSpouse OwnerCS() const = 0;
  // The plan's own wording of a term.
  virtual std::string PlanTerm(TDBPlanTerminology aTerm) const = 0;
  virtual double FAS() = 0;
  virtual double CreditingValue() = 0;
  virtual double AnnualCrediting() = 0;
  virtual double PrePenaltyValue() = 0;
  virtual bool IsEarly() = 0;
  virtual double PenaltyPercent() = 0;
  virtual double PenaltyValue() = 0;
  virtual int MonthsEarly() = 0;
  virtual double PrimaryOptionAnnualValue() = 0;
  virtual bool PrimaryOptionHasDivorceReduction() = 0;
  virtual double PrimaryOptionMonthlyDivorceReduct() = 0;
  virtual bool ReductionVisible() = 0;
  virtual std::string ReducePrompt() = 0;
  virtual double ReduceValue() = 0;
  virtual double YOSForCalc() = 0;
  virtual bool UseAnnualCrediting() = 0;
  virtual bool MaxPercentCreditingUsed() = 0;
  // The active crediting rule.
  virtual TDBPlanCreditingMethod ActiveCreditingMethod() = 0;
  virtual bool ActiveRuleShowFAS() = 0;
  virtual TDBSSIFirstTierMethod SSILFirstTierMethod() = 0;
  // The crediting method of the plan's rule for the owner's date of entry.
  virtual TDBPlanCreditingMethod EntryCreditingMethod() = 0;
  virtual double SSIL() = 0;
  virtual double SSILBelowIncome() = 0;
  virtual double SSILAboveIncome() = 0;
  virtual double SSILBelowPercent() = 0;
  virtual double SSILAbovePercent() = 0;
  virtual double SSILBelowValue() = 0;
  virtual double SSILAboveValue() = 0;
  virtual double SSILTotalValue() = 0;
  // The plan is one of the federal plans; the supplement is asked only then.
  virtual bool IsFederalPlan() const = 0;
  virtual bool FERSSuppIsActive() { return false; }
  virtual std::string FERSSuppFootnote() { return {}; }
  virtual double FERSSuppSSAge62Value() { return 0; }
  virtual double FERSSuppMonthlyValue() { return 0; }
  virtual double FERSSuppYOS() { return 0; }
};

// The printed facts of one defined-benefit account (not owned; it must
// outlive the print).
class TDBActInfo {
public:
  explicit TDBActInfo(IDBActInfoAccount* aAct);
  IDBActInfoAccount* Act() const { return FAct; }
  bool IsFederal() const { return FIsFederal; }
  IDBActInfoAccount* FedAct() const { return FFedAct; }

  TClientSpouse CS() const { return FAct->OwnerCS(); }
  std::string PrimaryOptionShortName() const { return FAct->PlanTerm(dbptPrimaryOption); }
  std::string FASName() const { return FAct->PlanTerm(dbptFAS); }
  std::string PercentCreditingName() const { return FAct->PlanTerm(dbptPercentCrediting); }
  double FAS() const { return FAct->FAS(); }
  double PercentCrediting() const { return FAct->CreditingValue(); }
  double AnnualCrediting() const { return FAct->AnnualCrediting(); }
  double PrePenaltyValue() const { return FAct->PrePenaltyValue(); }
  double PenaltyPercent() const { return FAct->PenaltyPercent(); }
  double PenaltyValue() const { return FAct->PenaltyValue(); }
  int MonthsEarly() const { return FAct->MonthsEarly(); }
  bool ShowPenaltyLine() const { return FAct->IsEarly(); }
  double Value() const { return FAct->PrimaryOptionAnnualValue(); }
  bool ShowDivorceReduct() const { return FAct->PrimaryOptionHasDivorceReduction(); }
  // Yearly, in whole currency units.
  double DivorceReduct() const;
  bool ShowReductionLine() const { return FAct->ReductionVisible(); }
  std::string ReducePrompt() const { return FAct->ReducePrompt(); }
  double ReduceValue() const { return FAct->ReduceValue(); }
  double YOS() const { return FAct->YOSForCalc(); }
  bool ShowYOSForCalc() const { return FAct->UseAnnualCrediting() && !FAct->MaxPercentCreditingUsed(); }
  bool ShowPrimaryCalcMethod() const { return FAct->ActiveCreditingMethod() != dbcmNone; }
  bool ShowDBFASLine() const { return FAct->ActiveCreditingMethod() == dbcmNone && FAct->ActiveRuleShowFAS(); }
  bool UseSSIL() const { return FAct->EntryCreditingMethod() == dbcmISS; }
  // Each 0 unless UseSSIL.
  double SSIL() const { return UseSSIL() ? FAct->SSIL() : 0; }
  double SSILFASBelow() const { return UseSSIL() ? FAct->SSILBelowIncome() : 0; }
  double SSILFASAbove() const { return UseSSIL() ? FAct->SSILAboveIncome() : 0; }
  double SSILPercentBelow() const { return UseSSIL() ? FAct->SSILBelowPercent() : 0; }
  double SSILPercentAbove() const { return UseSSIL() ? FAct->SSILAbovePercent() : 0; }
  double SSILValueBelow() const { return UseSSIL() ? FAct->SSILBelowValue() : 0; }
  double SSILValueAbove() const { return UseSSIL() ? FAct->SSILAboveValue() : 0; }
  double SSILTotalValue() const { return UseSSIL() ? FAct->SSILTotalValue() : 0; }
  // "Below SSIL" or "Full " and the plan's word for the final average salary.
  std::string SSILFirstTierCaption() const;
  // Empty, false or 0 for a non-federal account or an inactive supplement;
  // the money rounded to whole units, the service as "20y 6m".
  bool FERSSuppActive() const;
  std::string FERSSuppFootnote() const;
  double FERSSuppSSAge62() const;
  double FERSSuppValue() const;
  std::string FERSSuppYOS() const;

private:
  IDBActInfoAccount* FAct;
  bool FIsFederal;
  IDBActInfoAccount* FFedAct;
};

class TDBActInfoList : public TOwnedList<TDBActInfo, TDBPrintRecordKeys> {
public:
  using TOwnedList::Add;
  TDBActInfo* Add(IDBActInfoAccount* aDBAct) { return AddNew(aDBAct); }
};

}  // namespace kivu
