#include "gap_core/print_records/db_print_records.h"

#include "shared/duration_texts.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

double WholeUnits(double aValue) { return static_cast<double>(Round(aValue)); }

}  // namespace

TDBOptionGridRecord* TDBOptionGridRecords::Add(TClientSpouse aCS, TDateTime aDate, int aClientAge, int aSpouseAge,
                                               const std::string& aOption, double aOptionValue) {
  TDBOptionGridRecord* r = AddNew();
  r->CS = aCS;
  r->Date = aDate;
  r->ClientAge = aClientAge;
  r->SpouseAge = aSpouseAge;
  r->Option = aOption;
  r->OptionValue = aOptionValue;
  return r;
}

TDBOptionToPrint* TDBOptionToPrintList::Add(TClientSpouse aCS, bool aIsPrimary, const std::string& aName,
                                            const std::string& aShortName, const std::string& aDescription,
                                            const std::string& aBothPercent, Currency aBothValue,
                                            Currency aInitialCost, Currency aLifetimeCost,
                                            const std::string& aClientPercent, Currency aClientValue,
                                            const std::string& aSpousePercent, Currency aSpouseValue) {
  TDBOptionToPrint* o = AddNew();
  o->CS = aCS;
  o->IsPrimary = aIsPrimary;
  o->Name = aName;
  o->ShortName = aShortName;
  o->Description = aDescription;
  o->BothPercent = aBothPercent;
  o->BothValue = aBothValue;
  o->InitialCost = aInitialCost;
  o->LifetimeCost = aLifetimeCost;
  o->ClientPercent = aClientPercent;
  o->ClientValue = aClientValue;
  o->SpousePercent = aSpousePercent;
  o->SpouseValue = aSpouseValue;
  return o;
}

TDBPostCalcDetail* TDBPostCalcDetails::Add(TClientSpouse aCS, const std::string& aCaption,
                                           const std::string& aValue) {
  TDBPostCalcDetail* d = AddNew();
  d->CS = aCS;
  d->Caption = aCaption;
  d->Value = aValue;
  return d;
}

TDBActInfo::TDBActInfo(IDBActInfoAccount* aAct)
    : FAct(aAct), FIsFederal(aAct->IsFederalPlan()), FFedAct(FIsFederal ? aAct : nullptr) {}

double TDBActInfo::DivorceReduct() const { return WholeUnits(FAct->PrimaryOptionMonthlyDivorceReduct() * 12); }

std::string TDBActInfo::SSILFirstTierCaption() const {
  std::string caption = FAct->SSILFirstTierMethod() == dbssiftmFAS ? "Full [FAS]" : "Below SSIL";
  const size_t at = caption.find("[FAS]");
  if (at != std::string::npos) caption.replace(at, 5, FAct->PlanTerm(dbptFAS));
  return caption;
}

bool TDBActInfo::FERSSuppActive() const { return FFedAct && FFedAct->FERSSuppIsActive(); }

std::string TDBActInfo::FERSSuppFootnote() const { return FERSSuppActive() ? FFedAct->FERSSuppFootnote() : ""; }

double TDBActInfo::FERSSuppSSAge62() const {
  return FERSSuppActive() ? WholeUnits(FFedAct->FERSSuppSSAge62Value()) : 0;
}

double TDBActInfo::FERSSuppValue() const { return FERSSuppActive() ? WholeUnits(FFedAct->FERSSuppMonthlyValue()) : 0; }

std::string TDBActInfo::FERSSuppYOS() const {
  return FERSSuppActive() ? GetYearsDescription(FFedAct->FERSSuppYOS(), true, false, true) : "";
}

}  // namespace kivu
