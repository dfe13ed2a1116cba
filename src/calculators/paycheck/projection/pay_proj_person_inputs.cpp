#include "calculators/paycheck/projection/pay_proj_person_inputs.h"

#include <cmath>

#include "engine/retire_calcs.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"

namespace kivu {

namespace cols = payproj_columns;

namespace {

constexpr double kMaxBalance = 999999999;

struct TReader {
  const TPayProjPersonRecord& Record;
  TClientSpouse CS;
  std::optional<double> Get(const char* aColumn) const {
    if (!Record.Read) return std::nullopt;
    std::optional<double> v = Record.Read(CS, aColumn);
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
  }
  // The value when it lies in [aLow, aHigh].
  std::optional<double> InRange(const char* aColumn, double aLow, double aHigh) const {
    std::optional<double> v = Get(aColumn);
    if (v && (*v < aLow || *v > aHigh)) return std::nullopt;
    return v;
  }
  void Balance(const char* aColumn, const std::function<void(Currency)>& aSet) const {
    if (std::optional<double> v = InRange(aColumn, 0, kMaxBalance)) aSet(Currency(*v));
  }
};

}  // namespace

void LoadPayProjPersonInputs(const TPayProjPersonRecord& aRecord, TClientSpouse aCS, TRetireCalcs& aCalcs,
                             TRetirePerson& aClient) {
  const TReader r{aRecord, aCS};
  if (std::optional<double> dob = r.Get(cols::kDOB); dob && *dob > 0) aClient.SetDOB(std::floor(*dob));
  if (std::optional<double> v = r.InRange(cols::kRaises, 0, 10)) aClient.SetRaises(*v);
  if (std::optional<double> v = r.InRange(cols::kCOLA, 0, 12)) aCalcs.Settings().SetPreRetireCOLA(*v);
  if (std::optional<double> v = r.Get(cols::kRetireAge)) {
    const bool valid = *v >= 40 && *v <= 85;
    aClient.SetRetireAgeInt(valid ? static_cast<int>(std::trunc(*v)) : 65);
  }
  if (std::optional<double> v = r.InRange(cols::kRetireMonth, 1, 12)) aClient.SetRetireMonth(static_cast<int>(*v));
  if (std::optional<double> v = r.Get(cols::kLifeExpectMethod)) {
    const int method = static_cast<int>(std::trunc(*v));
    aClient.SetRetireLifeExpectMethod(method >= lemIRSTables && method <= lemPercentile && method == *v
                                          ? static_cast<TLifeExpectMethod>(method)
                                          : lemIRSTables);
  }
  if (std::optional<double> v = r.InRange(cols::kLifeExpectAge, 60, 120)) aClient.SetRetireLifeExpectAgeData(*v);
  if (std::optional<double> v = r.InRange(cols::kLifeExpectOffset, -20, 30)) aClient.SetRetireLifeExpectAddYears(*v);
}

void LoadPayProjActInputs(const TPayProjPersonRecord& aRecord, TClientSpouse aCS, TDCAccount* aTSA,
                          TDCAccount* aOnly457) {
  const TReader r{aRecord, aCS};
  if (aTSA) {
    r.Balance(cols::kDCBalance, [aTSA](Currency v) { aTSA->SetActBalance(v); });
    if (std::optional<double> v = r.InRange(cols::kAccumROR, 0, 12)) aTSA->SetAccumROR(*v);
    if (std::optional<double> v = r.InRange(cols::kPayoutROR, 0, 12)) aTSA->SetPayoutROR(*v);
    if (aTSA->AllowRothAct()) r.Balance(cols::kDCRothBalance, [aTSA](Currency v) { aTSA->RothAct().SetActBalance(v); });
  }
  if (aOnly457) {
    r.Balance(cols::k457Balance, [aOnly457](Currency v) { aOnly457->SetActBalance(v); });
    if (aOnly457->AllowRothAct())
      r.Balance(cols::k457RothBalance, [aOnly457](Currency v) { aOnly457->RothAct().SetActBalance(v); });
  }
}

void SavePayProjInputs(const TPayProjPersonRecord& aRecord, TClientSpouse aCS, TRetireCalcs& aCalcs,
                       TRetirePerson& aClient, TDCAccount* aTSA, TDCAccount* aOnly457) {
  if (!aRecord.Write) return;
  auto put = [&](const char* aColumn, double aValue) { aRecord.Write(aCS, aColumn, aValue); };
  put(cols::kRaises, aClient.Raises());
  put(cols::kCOLA, aCalcs.Settings().PreRetireCOLA());
  put(cols::kRetireAge, aClient.RetireAgeInt());
  put(cols::kRetireMonth, aClient.RetireMonth());
  put(cols::kLifeExpectMethod, aClient.RetireLifeExpectMethod());
  put(cols::kLifeExpectAge, aClient.RetireLifeExpectAgeCalc());
  put(cols::kLifeExpectOffset, aClient.RetireLifeExpectAddYears());
  if (aTSA) {
    put(cols::kDCBalance, aTSA->ActBalance().ToDouble());
    put(cols::kAccumROR, aTSA->AccumROR());
    put(cols::kPayoutROR, aTSA->PayoutROR());
    if (aTSA->AllowRothAct()) put(cols::kDCRothBalance, aTSA->RothAct().ActBalance().ToDouble());
  }
  if (aOnly457) {
    put(cols::k457Balance, aOnly457->ActBalance().ToDouble());
    if (aOnly457->AllowRothAct()) put(cols::k457RothBalance, aOnly457->RothAct().ActBalance().ToDouble());
  }
}

}  // namespace kivu
