#include "model/rmd/rmd_account.h"

#include <algorithm>
#include <cmath>

#include "model/accounts/account_rule_links.h"
#include "model/life_expectancy/life_expectancy_values.h"
#include "model/life_expectancy/time_value.h"
#include "model/rmd/ten_year_rule.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

// No projection runs longer than this, whatever life expectancy is entered.
constexpr int kMaxProjectedYears = 130;

// A life expectancy as the projection uses it: not negative, not beyond the
// longest projection.
double UsableYears(double aLifeExpect) {
  if (!(aLifeExpect > 0)) return 0;
  return std::min(aLifeExpect, double(kMaxProjectedYears));
}

int YearsToProject(double aLifeExpect) { return static_cast<int>(std::ceil(UsableYears(aLifeExpect))); }

double TableLifeExpect(const TLifeExpectancyValues& aTables, double aAge) {
  return RoundToDecimals(aTables.GetLifeExpectancy(static_cast<float>(aAge), gtNeutral), 2);
}

}  // namespace

int TRMDYears::IndexOfAge(int aAge) const {
  for (int i = 0; i < Count(); ++i)
    if (static_cast<int>(Trunc(Items(i)->ClientAge)) == aAge) return i;
  return -1;
}

TRMDAccount::TRMDAccount() : FLifeExpect(std::make_unique<TLifeExpectancyValues>()) {}

TRMDAccount::~TRMDAccount() = default;

void TRMDAccount::Changed() {
  FDirty = true;
  FRMDYears.Clear();
}

namespace {
template <class T>
bool StoreIfChanged(T& aField, T aValue) {
  if (aField == aValue) return false;
  aField = aValue;
  return true;
}
}  // namespace

void TRMDAccount::SetHasBene(bool aValue) {
  if (StoreIfChanged(FHasBene, aValue)) Changed();
}
void TRMDAccount::SetBeneIsSpouse(bool aValue) {
  if (StoreIfChanged(FBeneIsSpouse, aValue)) Changed();
}
void TRMDAccount::SetIs403bAct(bool aValue) {
  if (StoreIfChanged(FIs403bAct, aValue)) Changed();
}
void TRMDAccount::SetShowBeneDist(bool aValue) {
  if (StoreIfChanged(FShowBeneDist, aValue)) Changed();
}
void TRMDAccount::SetDepPerYear(int aValue) {
  if (StoreIfChanged(FDepPerYear, aValue)) Changed();
}
void TRMDAccount::SetRetireAge(int aValue) {
  if (StoreIfChanged(FRetireAge, aValue)) Changed();
}
void TRMDAccount::SetDistributionTime(TRMDDistributionTime aValue) {
  if (StoreIfChanged(FDistributionTime, aValue)) Changed();
}
void TRMDAccount::SetDepIncreaseMethod(TIncreaseMethod aValue) {
  if (!StoreIfChanged(FDepIncreaseMethod, aValue)) return;
  FDepIncreaseValue = 0;
  Changed();
}

void TRMDAccount::SetAccountValue(Currency aValue) {
  if (!CurrencyDiffers(FAccountValue, aValue)) return;
  FAccountValue = aValue;
  Changed();
}
void TRMDAccount::SetDepValue(Currency aValue) {
  if (!CurrencyDiffers(FDepValue, aValue)) return;
  FDepValue = aValue;
  Changed();
}
void TRMDAccount::SetDec311986Balance(Currency aValue) {
  if (!CurrencyDiffers(FDec311986Balance, aValue)) return;
  FDec311986Balance = aValue;
  Changed();
}
void TRMDAccount::SetYTDDistributoins(Currency aValue) {
  if (!CurrencyDiffers(FYTDDistributoins, aValue)) return;
  FYTDDistributoins = aValue;
  Changed();
}

// Rates change at a difference of 0.0001 or more.
static bool RateDiffers(double aOld, double aNew) { return std::fabs(aOld - aNew) >= 0.0001; }

void TRMDAccount::SetPreRetireInterestRate(double aValue) {
  if (!RateDiffers(FPreRetireInterestRate, aValue)) return;
  FPreRetireInterestRate = aValue;
  Changed();
}
void TRMDAccount::SetPostRetireInterestRate(double aValue) {
  if (!RateDiffers(FPostRetireInterestRate, aValue)) return;
  FPostRetireInterestRate = aValue;
  Changed();
}
void TRMDAccount::SetDepIncreaseValue(double aValue) {
  if (!RateDiffers(FDepIncreaseValue, aValue)) return;
  FDepIncreaseValue = aValue;
  Changed();
}
void TRMDAccount::SetRateOfReturn(double aValue) {
  if (!ValuesDiffer(FPreRetireInterestRate, aValue) && !ValuesDiffer(FPostRetireInterestRate, aValue)) return;
  FPreRetireInterestRate = aValue;
  FPostRetireInterestRate = aValue;
  Changed();
}

void TRMDAccount::SetBenesDOB(TDateTime aValue) {
  if (std::fabs(FBenesDOB - aValue) < 1) return;
  FBenesDOB = aValue;
  Changed();
}
void TRMDAccount::SetClientsDOB(TDateTime aValue) {
  if (FClientsDOB == aValue) return;
  FClientsDOB = aValue;
  FClientsBirthYear = static_cast<std::uint16_t>(YearOf(aValue));
  Changed();
}

void TRMDAccount::SetClientsLifeExpect(double aValue) {
  FClientsLifeExpect = aValue;
  FCalcClientsLifeExpect = false;
  Changed();
}
void TRMDAccount::SetCalcClientsLifeExpect(bool aValue) {
  if (StoreIfChanged(FCalcClientsLifeExpect, aValue)) Changed();
}
void TRMDAccount::SetCalcBenesLifeExpect(bool aValue) {
  if (StoreIfChanged(FCalcBenesLifeExpect, aValue)) Changed();
}
void TRMDAccount::SetBenesLifeExpect(double aValue) {
  FBenesLifeExpect = aValue;
  FCalcBenesLifeExpect = false;
  Changed();
}

int TRMDAccount::YearCount() {
  CalculateIfDirty();
  return FRMDYears.Count();
}

double TRMDAccount::ClientsEOYAge() {
  CalculateIfDirty();
  return FClientsEOYAge;
}
double TRMDAccount::ClientsLifeExpect() {
  if (FCalcClientsLifeExpect) CalculateIfDirty();
  return FClientsLifeExpect;
}
double TRMDAccount::ClientsLifeExpectAge() {
  CalculateIfDirty();
  return FClientsLifeExpectAge;
}

void TRMDAccount::CheckHasBene() const {
  if (!FHasBene) throw EKIVUException("Unable to access beneficiary's information.");
}

double TRMDAccount::BenesEOYAge() {
  CheckHasBene();
  CalculateIfDirty();
  return FBenesEOYAge;
}
double TRMDAccount::BenesLifeExpect() {
  CheckHasBene();
  if (FCalcBenesLifeExpect) CalculateIfDirty();
  return FBenesLifeExpect;
}
double TRMDAccount::BenesLifeExpectAge() {
  CalculateIfDirty();
  return FBenesLifeExpectAge;
}

void TRMDAccount::Calculate() {
  FRMDYears.Clear();
  FTargetMatchErrorMsg.clear();
  FRMDCalc.SetHasBene(FHasBene);
  FRMDCalc.SetBeneIsSpouse(FBeneIsSpouse);
  FRMDCalc.SetIs403bAct(FIs403bAct);
  FRMDCalc.SetDec311986Balance(FDec311986Balance);

  const int currentYear = YearOf(Date());
  const TDateTime yearEnd = EncodeDate(currentYear, 12, 31);
  const int clientBirthYear = YearOf(FClientsDOB);

  double clientAge = YearFracToDateYearEnd(FClientsDOB, yearEnd);
  FClientsEOYAge = clientAge;
  if (FCalcClientsLifeExpect) FClientsLifeExpect = TableLifeExpect(*FLifeExpect, clientAge);

  double beneAge = 0;
  int beneBirthYear = 0;
  int beneLEYear = 0;
  if (FHasBene) {
    beneAge = YearFracToDateYearEnd(FBenesDOB, yearEnd);
    FBenesEOYAge = beneAge;
    if (FCalcBenesLifeExpect) FBenesLifeExpect = TableLifeExpect(*FLifeExpect, beneAge);
    beneBirthYear = YearOf(FBenesDOB);
  } else {
    FBenesEOYAge = 0;
    FBenesLifeExpect = 0;
  }

  const double preRate = DeAnnualizeReturn(FPreRetireInterestRate, FDepPerYear);
  const double postRate = DeAnnualizeReturn(FPostRetireInterestRate, FDepPerYear);

  Currency balance = FAccountValue;
  Currency deposit = FDepValue;
  double divisor = 0;
  double beneDivisor = -1;

  int years = YearsToProject(FClientsLifeExpect);
  const TDateTime clientLEDate = CalculateDate(yearEnd, UsableYears(FClientsLifeExpect));
  FClientsLifeExpectAge = CalculateAge(FClientsDOB, clientLEDate);
  const int clientLEYear = YearOf(clientLEDate);
  FBenesLifeExpectAge = 0;
  if (FHasBene) {
    const int beneYears = YearsToProject(FBenesLifeExpect);
    const TDateTime beneLEDate = CalculateDate(yearEnd, UsableYears(FBenesLifeExpect));
    FBenesLifeExpectAge = CalculateAge(FBenesDOB, beneLEDate);
    beneLEYear = YearOf(beneLEDate);
    if (FShowBeneDist) years = std::max(years, beneYears);
  }

  const bool beneShown = FHasBene && FShowBeneDist;
  // A beneficiary other than the spouse who is more than ten years younger
  // than the owner is no eligible designated beneficiary: the account is
  // emptied in the tenth year after the owner's death (the year of the
  // owner's life expectancy), with yearly distributions before.
  const bool tenYearRule = FHasBene && !FBeneIsSpouse && FBenesDOB > IncYear(FClientsDOB, 10);
  const int tenYearFinalYear = TenYearRuleFinalYear(clientLEYear);
  for (int i = 0; i < years; ++i) {
    const int year = currentYear + i;
    if (beneShown && year > beneLEYear) beneAge = -1;

    TClientBene whose = cbClient;
    bool reduceByOne = false;
    bool emptyAccount = false;
    if (beneShown && year > clientLEYear && year <= beneLEYear) {
      FRMDCalc.SetIsBene(true);
      FRMDCalc.SetBirthYear(static_cast<std::uint16_t>(beneBirthYear));
      FRMDCalc.SetAge(beneAge);
      if (FBeneIsSpouse) {
        deposit = Currency();
        divisor = FRMDCalc.IRSTableFactor();
      } else {
        // Another beneficiary keeps the first year's divisor, one less each year.
        beneDivisor = beneDivisor < 0 ? FRMDCalc.IRSTableFactor() : std::max(beneDivisor - 1, 1.0);
        divisor = beneDivisor;
        reduceByOne = true;
        emptyAccount = tenYearRule && year >= tenYearFinalYear;
      }
      whose = cbBene;
      clientAge = -1;
    } else if (IsRMDAge(clientBirthYear, clientAge)) {
      FRMDCalc.SetIsBene(false);
      FRMDCalc.SetBirthYear(static_cast<std::uint16_t>(clientBirthYear));
      FRMDCalc.SetAge(clientAge);
      if (FHasBene) {
        FRMDCalc.SetBenesEOYAge(beneAge);
        FRMDCalc.SetHasBene(beneAge > -1);
      } else {
        FRMDCalc.SetHasBene(false);
      }
      divisor = FRMDCalc.IRSTableFactor();
      deposit = Currency();
    }

    Currency rmd;
    if (divisor > 0) {
      if (reduceByOne) {
        rmd = Currency(MoneyRound(balance.ToDouble() / divisor));
      } else {
        FRMDCalc.SetAccountValue(balance);
        rmd = FRMDCalc.MinimumDistribution();
      }
    }
    const double rate = (clientAge >= 0 && clientAge <= FRetireAge) ? preRate : postRate;
    if (FDistributionTime == rmddtBOY) {
      rmd = std::min(rmd, std::max(balance, Currency()));
      balance -= rmd;
    }

    auto* row = FRMDYears.AddNew();
    row->ClientBene = whose;
    row->Year = static_cast<std::uint16_t>(year);
    row->Date = EncodeDate(year, 12, 31);
    row->ClientAge = clientAge;
    row->BeneAge = beneAge;
    row->RMDFactor = divisor;
    row->Deposit = deposit * static_cast<double>(FDepPerYear);

    Currency eoy;
    if (FDepPerYear < 1)
      eoy = Currency(MoneyRound(balance.ToDouble() * (1 + rate)));
    else
      eoy = Currency(MoneyRound(static_cast<double>(
          FutureValue(rate, FDepPerYear, -deposit.ToExtended(), -balance.ToExtended(), 1))));
    const Currency interest = eoy - balance - row->Deposit;
    if (emptyAccount) {
      // The final year of the ten-year rule pays out whatever is left.
      if (FDistributionTime == rmddtEOY) {
        rmd = std::max(eoy, Currency());
      } else {
        rmd += std::max(eoy, Currency());
        eoy = Currency();
      }
    }
    if (FDistributionTime == rmddtEOY) {
      rmd = std::min(rmd, std::max(eoy, Currency()));
      eoy -= rmd;
    }
    row->StdRMD.AssignValues(balance, rmd, interest, eoy);
    balance = eoy;

    if (eoy <= Currency() || divisor == 1 || emptyAccount) break;
    if (clientAge > 0 && !IsRMDAge(clientBirthYear, clientAge)) {
      if (FDepIncreaseMethod == imPercent)
        deposit *= 1 + FDepIncreaseValue / 100;
      else if (FDepIncreaseMethod == imDollar)
        deposit += Currency(FDepIncreaseValue);
    }
    beneAge += 1;
    clientAge += 1;
  }
  FDirty = false;
}

}  // namespace kivu
