#include "paycheck/pay_contrib_changes.h"

#include <cmath>

#include "shared/ini_file.h"
#include "shared/money_routines.h"

namespace kivu {

namespace {

double FourDecimals(double aValue) { return RoundToDecimals(aValue, 4); }

// A stored number that is no finite value reads as the default.
double ReadNumber(const TMemIniFile& aIni, const std::string& aSection, const char* aKey, double aDefault) {
  const double value = aIni.ReadFloat(aSection, aKey, aDefault);
  return std::isfinite(value) ? value : aDefault;
}

}  // namespace

void TPayActContribChange::Assign(const TPayActContribChange& aSource) {
  std::function<void()> onChanged = std::move(FOnChanged);
  *this = aSource;
  FOnChanged = std::move(onChanged);
  Changed();
}

void TPayActContribChange::SetChangeContrib(bool aValue) {
  SetExact(FChangeContrib, aValue);
  if (aValue) SetIncContribMethod(sadimNone);
}

void TPayActContribChange::SetFutureContribPercent(double aValue) { SetFourDecimals(FFutureContribPercent, aValue); }

void TPayActContribChange::SetFourDecimals(double& aField, double aValue) {
  if (std::fabs(FourDecimals(aField) - FourDecimals(aValue)) <= kCurrencyTolerance) return;
  aField = &aField == &FFutureContribPercent ? FourDecimals(aValue) : aValue;
  Changed();
}

void TPayActContribChange::SetRate(double& aField, double aValue) {
  if (!ValuesDiffer(aField, aValue)) return;
  aField = aValue;
  Changed();
}

void TPayActContribChange::SetMoney(Currency& aField, Currency aValue) {
  if (!CurrencyDiffers(aField, aValue)) return;
  aField = aValue;
  Changed();
}

double TPayActContribChange::FutureContribValue() const {
  switch (FFutureContribMethod) {
    case radmPercentOfPay: return FFutureContribPercent;
    case radmDollar: return FFutureContribDollar;
    default: return 0;
  }
}

void TPayActContribChange::LoadFromINIFile(const std::string& aSection, const TMemIniFile& aIni,
                                           TRetireActDepMethod aDefaultMethod) {
  const std::string& s = aSection;
  FChangeContrib = aIni.ReadBool(s, "ChangeContrib", false);
  const int method = aIni.ReadInteger(s, "FutureContribMethod", aDefaultMethod);
  FFutureContribMethod = method >= 0 && method <= 2 ? static_cast<TRetireActDepMethod>(method) : aDefaultMethod;
  FChangeContribYears = ReadNumber(aIni, s, "ChangeContribYears", 1);
  FFutureContribDollar = ReadNumber(aIni, s, "FutureContribDollar", 0);
  FFutureContribPercent = FourDecimals(ReadNumber(aIni, s, "FutureContribPercent", 0));
  FIncContribMethod = ReadPaycheckEnum(aIni.ReadInteger(s, "IncContrib", 0), sadimCustomize, sadimNone);
  FIncDollar = ReadNumber(aIni, s, "IncDollar", 0);
  FIncPercent = ReadNumber(aIni, s, "IncPercent", 0);
  FIncPercentage = ReadNumber(aIni, s, "IncPercentage", 0);
  FIncLimitMethod = ReadPaycheckEnum(aIni.ReadInteger(s, "IncLimitMethod", 0), saditMaxIncrease, saditYears);
  FIncLimitYears = aIni.ReadInteger(s, "IncYears", 3);
  FIncLimitMaxIncDollar = Currency(FourDecimals(ReadNumber(aIni, s, "IncLimitDollar", 0)));
  FIncLimitMaxIncPercent = ReadNumber(aIni, s, "IncLimitPercent", 0);
  FHasMaxContrib = aIni.ReadBool(s, "HasMaxContrib", false);
  FMaxContribDollar = Currency(FourDecimals(ReadNumber(aIni, s, "MaxContribDollar", 0)));
  FMaxContribPercent = ReadNumber(aIni, s, "MaxContribPercent", 0);
  Changed();
}

void TPayActContribChange::SaveToINIFile(const std::string& aSection, TMemIniFile& aIni,
                                         TRetireActDepMethod aDefaultMethod) const {
  const std::string& s = aSection;
  if (FChangeContrib) aIni.WriteBool(s, "ChangeContrib", true);
  if (FFutureContribMethod != aDefaultMethod) aIni.WriteInteger(s, "FutureContribMethod", FFutureContribMethod);
  if (FChangeContribYears != 1) aIni.WriteFloat(s, "ChangeContribYears", FChangeContribYears);
  if (FFutureContribDollar != 0) aIni.WriteFloat(s, "FutureContribDollar", FFutureContribDollar);
  if (FFutureContribPercent != 0) aIni.WriteFloat(s, "FutureContribPercent", FFutureContribPercent);
  if (FIncContribMethod != sadimNone) aIni.WriteInteger(s, "IncContrib", FIncContribMethod);
  if (FIncDollar != 0) aIni.WriteFloat(s, "IncDollar", FIncDollar);
  if (FIncPercent != 0) aIni.WriteFloat(s, "IncPercent", FIncPercent);
  if (FIncPercentage != 0) aIni.WriteFloat(s, "IncPercentage", FIncPercentage);
  if (FIncLimitMethod != saditYears) aIni.WriteInteger(s, "IncLimitMethod", FIncLimitMethod);
  if (FIncLimitYears != 3) aIni.WriteInteger(s, "IncYears", FIncLimitYears);
  if (CurrencyDiffers(FIncLimitMaxIncDollar, Currency(0))) aIni.WriteCurrency(s, "IncLimitDollar", FIncLimitMaxIncDollar);
  if (ValuesDiffer(FIncLimitMaxIncPercent, 0)) aIni.WriteFloat(s, "IncLimitPercent", FIncLimitMaxIncPercent);
  if (FHasMaxContrib) aIni.WriteBool(s, "HasMaxContrib", true);
  if (CurrencyDiffers(FMaxContribDollar, Currency(0))) aIni.WriteCurrency(s, "MaxContribDollar", FMaxContribDollar);
  if (ValuesDiffer(FMaxContribPercent, 0)) aIni.WriteFloat(s, "MaxContribPercent", FMaxContribPercent);
}

TPayActsContribChanges::TPayActsContribChanges(std::function<void()> aOnChanged) : FOnChanged(std::move(aOnChanged)) {
  for (auto& change : FChanges)
    change = std::make_unique<TPayActContribChange>([this] {
      if (FOnChanged) FOnChanged();
    });
}

void TPayActsContribChanges::Assign(const TPayActsContribChanges& aSource) {
  for (std::size_t i = 0; i < FChanges.size(); ++i) FChanges[i]->Assign(*aSource.FChanges[i]);
}

std::string TPayActsContribChanges::SectionName(TPaycheckRetireAct aAct) {
  return "ActChanges_" + std::to_string(static_cast<int>(aAct));
}

void TPayActsContribChanges::LoadFromIniFile(const TMemIniFile& aIni, TRetireActDepMethod aDefaultMethod) {
  for (int i = 0; i < kPaycheckRetireActCount; ++i)
    FChanges[static_cast<std::size_t>(i)]->LoadFromINIFile(SectionName(static_cast<TPaycheckRetireAct>(i)), aIni,
                                                            aDefaultMethod);
}

void TPayActsContribChanges::SaveToINIFile(TMemIniFile& aIni, TRetireActDepMethod aDefaultMethod) const {
  for (int i = 0; i < kPaycheckRetireActCount; ++i)
    FChanges[static_cast<std::size_t>(i)]->SaveToINIFile(SectionName(static_cast<TPaycheckRetireAct>(i)), aIni,
                                                          aDefaultMethod);
}

}  // namespace kivu
