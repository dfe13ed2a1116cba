#include "plans/plan/db_plan_settings.h"

#include "model/model_exceptions.h"
#include "plans/plan/db_options.h"
#include "plans/plan/pension_plan.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

// The default-term table has a name list and an abbreviation list.
constexpr int kTermNameList = 0;
constexpr int kTermAbbrList = 1;

void CheckTermType(TDBPlanTerminology aTermType) {
  if (!EnumType<TDBPlanTerminology>().InRange(EnumOrd(aTermType)))
    throw ERetirePlanException("Unknown plan term type: " + IntToStr(EnumOrd(aTermType)));
}

}  // namespace

// ---- terms ----

TDBTerm::TDBTerm(TDBPlanTerminology aTermType, std::string aTerm, std::string aAbbr)
    : FTermType(aTermType), FNewTerm(std::move(aTerm)), FNewAbbr(std::move(aAbbr)) {
  CheckTermType(aTermType);
}

std::string TDBTerm::DefaultNameOf(TDBPlanTerminology aTermType) {
  CheckTermType(aTermType);
  return std::string(EnumText(aTermType, kTermNameList));
}

std::string TDBTerm::DefaultAbbrOf(TDBPlanTerminology aTermType) {
  CheckTermType(aTermType);
  return std::string(EnumText(aTermType, kTermAbbrList));
}

std::string TDBTerm::DefaultName() const { return DefaultNameOf(FTermType); }
std::string TDBTerm::DefaultAbbr() const { return DefaultAbbrOf(FTermType); }

TDBTerm* TDBTerms::Add(TDBPlanTerminology aTermType, std::string aTerm, std::string aAbbr) {
  return AddNew(aTermType, std::move(aTerm), std::move(aAbbr));
}

void TDBTerms::Assign(const TDBTerms& aTerms) {
  if (&aTerms == this) return;
  Clear();
  for (const TDBTerm* t : aTerms) Add(t->TermType(), t->NewTerm(), t->NewAbbr());
}

const TDBTerm* TDBTerms::FirstOfType(TDBPlanTerminology aTermType) const {
  for (const TDBTerm* t : *this)
    if (t->TermType() == aTermType) return t;
  return nullptr;
}

std::string TDBTerms::GetByType(TDBPlanTerminology aTermType) const {
  const TDBTerm* t = FirstOfType(aTermType);
  return t ? t->NewTerm() : std::string();
}

std::string TDBTerms::Term(TDBPlanTerminology aTermType) const {
  std::string term = GetByType(aTermType);
  if (!term.empty()) return term;
  if (aTermType == dbptPrimaryOption) return FPlan ? FPlan->PrimaryOption().ShortName() : std::string();
  return TDBTerm::DefaultNameOf(aTermType);
}

std::string TDBTerms::TermAbbr(TDBPlanTerminology aTermType) const {
  const std::string defaultAbbr = TDBTerm::DefaultAbbrOf(aTermType);
  if (defaultAbbr.empty()) return Term(aTermType);
  if (const TDBTerm* t = FirstOfType(aTermType)) return t->NewAbbr().empty() ? t->NewTerm() : t->NewAbbr();
  return defaultAbbr;
}

// ---- printed plan summary ----

void TDBPrintingCustomItems::Assign(const TDBPrintingCustomItems& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TDBPrintingCustomItem* item : aItems)
    Add(item->ItemType(), item->Indent(), item->Text())->SetID(item->ID());
}

TDBPrintingCustomItem* TDBPrintingCustomItems::ByID(int aID) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (Items(i)->ID() == aID) return Items(i);
  return nullptr;
}

bool TDBPrintingCustomItems::ItemExists(TPensionCustomItemType aItemType, const std::string& aText) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (Items(i)->ItemType() == aItemType && Items(i)->Text() == aText) return true;
  return false;
}

void TDBPrintingCfg::Assign(const TDBPrintingCfg& aItem) {
  if (&aItem == this) return;
  FActive = aItem.FActive;
  for (int i = 0; i < kItemCount; ++i) FItems[static_cast<size_t>(i)].Assign(aItem.FItems[static_cast<size_t>(i)]);
  FCustomItems.Assign(aItem.FCustomItems);
}

TDBPrintItemCfg& TDBPrintingCfg::Items(TPensionReportItemType aItemType) {
  return const_cast<TDBPrintItemCfg&>(static_cast<const TDBPrintingCfg&>(*this).Items(aItemType));
}

const TDBPrintItemCfg& TDBPrintingCfg::Items(TPensionReportItemType aItemType) const {
  const int ord = EnumOrd(aItemType);
  if (!EnumType<TPensionReportItemType>().InRange(ord) || ord >= kItemCount)
    throw ERetirePlanException("Unknown plan report item: " + IntToStr(ord));
  return FItems[static_cast<size_t>(ord)];
}

// ---- added service ----

void TDBAddYOS::SetAnnualizationFactor(double aValue) {
  if (aValue > 0) {
    FAnnualizationFactor = aValue;
    FInverseFactorValue = 1 / aValue;
  } else {
    FAnnualizationFactor = 1;
    FInverseFactorValue = 1;
  }
}

double TDBAddYOS::AdjustedYOS(double aYOS) const {
  if (aYOS == 0) return 0;
  const double factor = FInverseFactor ? FInverseFactorValue : FAnnualizationFactor;
  if (factor == 0 || factor == 1) return aYOS;
  return aYOS * factor;
}

// ---- what the scripts reveal ----

void TDBActScripted::Assign(const TDBActScripted& aItem) {
  FHasRetireActBalance = aItem.FHasRetireActBalance;
  FMonthsEarly = aItem.FMonthsEarly;
  FMonthsEarlyCalcs = aItem.FMonthsEarlyCalcs;
}

bool TDBActScripted::Initialize() {
  if (!FPlan) return false;
  FHasRetireActBalance = FPlan->ScriptContains("HasRetireActBalance");
  FMonthsEarlyCalcs = {};
  FMonthsEarly = FPlan->ScriptContains(".MonthsEarly :=", &FMonthsEarlyCalcs);
  return FMonthsEarly;
}

}  // namespace kivu
