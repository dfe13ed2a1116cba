#include "pension/federal/fed_supplemental.h"

#include <algorithm>
#include <cmath>

#include "model/accounts/act_notations.h"
#include "pension/federal/fed_retire_rules.h"
#include "pension/federal_account.h"
#include "pension/social_security_act.h"
#include "model/accounts/retire_month_person_info.h"
#include "pension/retire_person/retire_person.h"
#include "model/projection/act_retire_months.h"
#include "shared/date_routines.h"
#include "shared/duration_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// The supplement counts at most the 40 years of a full Social Security career.
constexpr double kFullCareerYears = 40;

}  // namespace

TFedSupplemental::TFedSupplemental(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, TFederalAccount& aFedAct)
    : TRetireAccount(aActMgr, aPerson), FFedAct(aFedAct) {
  SetName("FERS Supplement");
}

void TFedSupplemental::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TFedSupplemental*>(&aDest);
  if (!dest || dest == this) return;
  dest->FHasCOLA = FHasCOLA;
  dest->FSSAge62Method = FSSAge62Method;
  dest->FSSAge62Value = FSSAge62Value;
  dest->Changed();
}

void TFedSupplemental::SetHasCOLA(bool aValue) {
  if (aValue == FHasCOLA) return;
  FHasCOLA = aValue;
  Changed();
}

void TFedSupplemental::SetSSAge62Method(int aValue) {
  aValue = aValue == 1 ? 1 : 0;
  if (aValue == FSSAge62Method) return;
  FSSAge62Method = aValue;
  Changed();
}

void TFedSupplemental::SetSSAge62Value(Currency aValue) {
  if (std::fabs((aValue - FSSAge62Value).ToDouble()) <= 0.00999999999) return;
  FSSAge62Value = aValue;
  Changed();
}

void TFedSupplemental::Changed() {
  TRetireAccount::Changed();
  FFedAct.Changed();
}

void TFedSupplemental::CalcIfDirty() const {
  if (Dirty()) const_cast<TFedSupplemental*>(this)->Calculate();
}

Currency TFedSupplemental::GetSuppValue() { CalcIfDirty(); return FSuppValue; }
Currency TFedSupplemental::GetSSAge62Value() { CalcIfDirty(); return FSSAge62Used; }
double TFedSupplemental::StartAge() { CalcIfDirty(); return FStartAge; }
double TFedSupplemental::FirstYearFraction() { CalcIfDirty(); return FFirstYearFraction; }
double TFedSupplemental::COLAFactor() { CalcIfDirty(); return FCOLAFactor; }
TDateTime TFedSupplemental::EndDate() { CalcIfDirty(); return FEndDate; }
std::string TFedSupplemental::InactiveNote() { CalcIfDirty(); return FInactiveNote; }

bool TFedSupplemental::Active() const {
  CalcIfDirty();
  return FActive;
}

double TFedSupplemental::GetSuppYOS() {
  TRetirePersonBase* person = Person();
  if (!person) return 0;
  const double years = std::max(person->CalcBaseYOS(yctRetirement), 0.0) - FFedAct.MilitarySvcUnpurchased() -
                       FFedAct.MilitarySvcPurchased();
  // Whole years, a fraction of half a year or more counting as a year.
  const double whole = std::floor(std::max(years, 0.0) + 0.5 + 1e-9);
  return std::min(whole, kFullCareerYears);
}

std::string TFedSupplemental::ActName(bool aWithOwner) const {
  std::string name = "FERS Supplement";
  if (aWithOwner && Person()) name = Person()->FirstName() + " " + name;
  return name;
}

std::string TFedSupplemental::Name() const {
  return "Special Retirement Supplement" + (Person() ? OwnerSuffix() : std::string());
}

std::string TFedSupplemental::UniqueName() const {
  return ClassName() + "_" + std::to_string(Person() ? static_cast<int>(Person()->ClientSpouse()) : 0);
}

void TFedSupplemental::Eligibility(double aRetireAge) {
  TRetirePersonBase& person = *Person();
  const std::string who = person.ClientSpouse() == csSpouse ? "Spouse" : "Client";
  const double mra = FFedAct.MRA();
  const std::string mraText = GetYearsDescription(mra);
  const double service = person.CalcBaseYOS(yctRetirement) - FFedAct.MilitarySvcUnpurchased();
  if (FFedAct.EEType() != fetRegular) {
    FActive = service >= 25 || (std::trunc(aRetireAge) >= 50 && person.RetireYOS() >= 20);
    if (!FActive)
      FInactiveNote = Format(
          "The Federal Supplement account is not active. At retirement the %s must have either 25 years of service "
          "(YOS) or be age 50 with 20 YOS.",
          {who});
    return;
  }
  switch (FFedAct.RetireType()) {
    case frtRegular:
    case frtOptionalElective:
      if (service >= 30) {
        FActive = mra <= aRetireAge;
        if (!FActive)
          FInactiveNote = Format(
              "The Federal Supplement account is not active. While the %s has the required 30 years of service (YOS) "
              "at retirement, as a Regular employee they need to retire at the minimum retirement age (MRA) of %s (or "
              "at age 60 with 20 YOS).",
              {who, mraText});
      } else if (service >= 20) {
        FActive = aRetireAge >= 60;
        if (!FActive)
          FInactiveNote = Format(
              "The Federal Supplement account is not active. While the %s has the required 20 years of service (YOS) "
              "at retirement, as a Regular employee need to be at least 60 years old (or 30 YOS at the minimum "
              "retirement age of %s).",
              {who, mraText});
      } else {
        FInactiveNote = Format(
            "The Federal Supplement account is not active. At retirement the %s must be last least 60 years old with "
            "20 years of service (YOS) or be the minimum retirement age (%s) with 30 YOS.",
            {who, mraText});
      }
      break;
    case frtOptionalGovtOffer:
      FActive = true;
      FStartAge = mra;
      break;
    case frtMandatory:
      break;
  }
}

void TFedSupplemental::Calculate() {
  TRetireAccount::Calculate();
  FSuppValue = Currency();
  FSSAge62Used = Currency();
  FStartAge = 0;
  FCOLAYear = 0;
  FFirstYearFraction = 0;
  FEndDate = 0;
  FActive = false;
  FInactiveNote.clear();
  TRetirePersonBase* person = Person();
  const double retireAge = person ? person->RetireAgeDbl() : 0;
  if (person) {
    SetCalcedRetireDate(person->RetireDate());
    SetDistStartDate(person->RetireDate());
  }
  if (person && FFedAct.IsFERS() && retireAge < 62) {
    Eligibility(retireAge);
    if (!FInactiveNote.empty()) FFedAct.Notations().AddNotation(kFedSupplementNotation, FInactiveNote);
  }
  if (FActive) {
    FFirstYearFraction = (12 - person->RetireMonth()) / 12.0;
    FCOLAFactor = 1 + FERSCOLARate(person->RetireCOLA());
    FCOLAYear = person->RetireYear();
    if (FSSAge62Method == 1) {
      FSSAge62Used = FSSAge62Value;
    } else if (auto* retirePerson = dynamic_cast<TRetirePerson*>(person)) {
      FSSAge62Used = retirePerson->SocialSecurity().SSIncomeAtAge(62);
    }
    FSuppValue = Currency(MoneyRound(GetSuppYOS() / kFullCareerYears * FSSAge62Used.ToDouble()));
    // Paid through the end of the month in which the member becomes 62, and
    // one becomes 62 on the day before the 62nd birthday: born on the 1st,
    // the last month is the one before the birthday's.
    FEndDate = LastDayOfMonth(IncMonth(person->DOB(), 62 * 12) - 1);
  }
  UpdateValues();
}

Currency TFedSupplemental::RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) {
  CalcIfDirty();
  aPercentTaxable = 1;
  TActRetireMonths& rows = MonthlyValues();
  // The first row is the retirement-start period, which pays nothing.
  if (rows.Count() == 0) {
    rows.AddMonthInCents(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, Currency(), Currency(), 1);
    return Currency();
  }
  Currency amount;
  const bool throughLastMonth =
      aMonth.Year * 12 + aMonth.Month <= YearOf(FEndDate) * 12 + MonthOf(FEndDate);
  if (FFedAct.IsFERS() && throughLastMonth && aMonth.PersonAge > FStartAge &&
      (aMonth.LivingStatus == rlsBothAlive || aMonth.LivingStatus == rlsClientAlone))
    amount = FSuppValue;
  TRetirePersonBase* person = Person();
  if (FHasCOLA && amount > Currency() && person && aMonth.Year > person->RetireYear()) {
    const int n = CountDOYBetween(person->RetireDate(), aMonth.Date, 1, 1);
    amount = Currency(MoneyRound(amount.ToDouble() * std::pow(FCOLAFactor, n - 1 + FFirstYearFraction)));
    FCOLAYear = aMonth.Year;
  }
  const int i = rows.AddMonthInCents(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, Currency(), Currency(), 1);
  rows.Items(i)->SetDistNoBalanceAdj(rartRequired, amount);
  return amount;
}

std::string TFedSupplemental::GetDescription() {
  if (!Active()) return "No FERS Supplement is available.";
  TRetirePersonBase* person = Person();
  const std::string from = person && person->RetireAgeDbl() >= FStartAge ? std::string("retirement")
                                                                         : GetYearsDescription(FStartAge);
  std::string text = Format("The monthly FERS Supplement of %.0m is provided starting at %s until age 62.",
                            {FSuppValue, from});
  if (FHasCOLA) text += " An annual COLA is applied to the income.";
  return text;
}

std::string TFedSupplemental::GetFootnote() {
  CalcIfDirty();
  const TDateTime start = StoredDistStartDate();
  std::string period;
  if (YearOf(start) == YearOf(FEndDate))
    period = Format("The income occurs between %s and %s of %d.",
                    {FormatDateTime("mmmm", start), FormatDateTime("mmmm", FEndDate), YearOf(FEndDate)});
  else
    period = Format("The income occurs between %s and %s.",
                    {FormatDateTime("mmmm, yyyy", start), FormatDateTime("mmmm, yyyy", FEndDate)});
  const char* source = FSSAge62Method == 1 ? "The estimated Social Security income at age 62 was manually entered."
                                           : "The estimated Social Security income at age 62 was calculated.";
  return Format("%s %s %s", {source, "The YOS does not include sick leave or any military time.", period});
}

}  // namespace kivu
