#include "gap_core/scenarios/quick_change_rules.h"

#include <algorithm>
#include <cmath>

#include "shared/amount_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

constexpr double kMsPerDay = 86400000.0;
constexpr double kPositionNudge = 1e-9;

int TruncPosition(double aValue) { return static_cast<int>(std::trunc(aValue + kPositionNudge)); }
int RoundHalfEven(double aValue) { return static_cast<int>(std::nearbyint(aValue)); }

}  // namespace

void TQuickChangeDebounce::Start() { FAllowNextChange = Now() + kQuickChangeSettleMs / kMsPerDay; }

bool TQuickChangeDebounce::Due() const { return Now() > FAllowNextChange; }

double RateAtPosition(int aPosition) { return std::min(aPosition * 0.1, 12.0); }
double AnnuityRateAtPosition(int aPosition) { return std::min(aPosition * 0.1, 50.0); }
double PayoutPercentAtPosition(int aPosition) { return std::min(aPosition * 0.25, 100.0); }
int RatePosition(double aValue) { return TruncPosition(aValue * 10); }
int AnnuityRatePosition(double aValue) { return TruncPosition(aValue * 10); }
int PayoutPercentPosition(double aValue) { return TruncPosition(aValue * 4); }

TContribScale ContribScaleFor(int aMethod, double aLimit, double aIncome, int aPerYear, double aCurrent) {
  TContribScale s;
  if (aMethod == kContribPercent) {
    s.MaxPercent = aIncome > 0 ? std::min(kMaxContribIncomePercent, aLimit / aIncome * 100) : 0;
    if (s.MaxPercent > 0) {
      s.Step = 0.1;
      s.MaxPosition = static_cast<int>(std::ceil(s.MaxPercent / s.Step - kPositionNudge));
      s.Position = RoundHalfEven(aCurrent / s.Step);
    }
  } else if (aMethod == kContribDollar) {
    const double cap = std::min(aIncome * kMaxContribIncomePercent * 0.01, aLimit);
    s.MaxDollar = aPerYear > 0 ? cap / aPerYear : 0;
    if (s.MaxDollar > 0) {
      s.Step = TruncToLeadingDigit(s.MaxDollar * 0.01);
      if (s.Step > 0) {
        s.MaxPosition = static_cast<int>(std::trunc(s.MaxDollar / s.Step)) + 1;
        s.Position = RoundHalfEven(aCurrent / s.Step);
      }
    }
  }
  s.Position = std::clamp(s.Position, 0, s.MaxPosition);
  return s;
}

double ContribAtPosition(const TContribScale& aScale, int aMethod, int aPosition) {
  if (aMethod == kContribPercent) return std::min(aPosition * aScale.Step, aScale.MaxPercent);
  if (aMethod == kContribDollar) return std::min(aPosition * aScale.Step, aScale.MaxDollar);
  return 0;
}

std::string ContribText(int aMethod, double aValue) {
  if (aMethod == kContribPercent) return TrimmedPercent(aValue, 4);
  if (aMethod == kContribDollar) return TrimmedDollar(aValue);
  return "Unknown";
}

TCashActSliders ReadCashActSliders(ICashActQuickValues& aValues) {
  TCashActSliders s;
  s.ContribShown = aValues.ContribVisible();
  if (s.ContribShown) {
    const double limit = aValues.MaxAnnualContrib();
    s.ContribShown = limit > 0;
    if (s.ContribShown) {
      s.ContribMethod = aValues.ContribMethod();
      s.ContribPerYear = aValues.ContribPerYear();
      const double current = s.ContribMethod == kContribPercent   ? aValues.GetContribPercent()
                             : s.ContribMethod == kContribDollar ? aValues.GetContribDollar()
                                                                 : 0;
      s.Contrib = ContribScaleFor(s.ContribMethod, limit, aValues.AnnualIncome(), s.ContribPerYear, current);
      s.Positions[qcsadtContrib] = s.Contrib.Position;
      s.ContribCaption = "Contribution: " + ContribText(s.ContribMethod, current);
      if (s.ContribMethod == kContribDollar && current > 0)
        s.ContribCaption += ", " + std::to_string(s.ContribPerYear) + " x Year";
    }
  }
  s.AccumShown = aValues.AccumRORVisible();
  if (s.AccumShown) {
    const double rate = aValues.GetAccumROR();
    s.Positions[qcsadtAccumROR] = RatePosition(rate);
    s.AccumCaption = "Pre-Retire Rate of Return: " + TrimmedPercent(rate, 4);
  }
  s.AnnuityShown = aValues.AnnuityRateVisible();
  if (s.AnnuityShown) {
    const double rate = aValues.GetAnnuityRate();
    s.Positions[qcsadtAnnuityRate] = AnnuityRatePosition(rate);
    s.AnnuityCaption = "Annuity Rate: " + TrimmedValue(rate, 2);
  }
  s.PayoutRORShown = aValues.PayoutRORVisible();
  double payoutROR = 0;
  if (s.PayoutRORShown) {
    payoutROR = aValues.GetPayoutROR();
    s.Positions[qcsadtRetireROR] = RatePosition(payoutROR);
  }
  s.PayoutPercentShown = aValues.PayoutPercentVisible();
  if (s.PayoutPercentShown) {
    const double percent = aValues.GetPayoutPercent();
    s.Positions[qcsadtPayoutPercent] = PayoutPercentPosition(percent);
    s.PayoutPercentCaption = "Payout Percent: " + TrimmedPercent(percent, 4);
  }
  s.PayoutGroupShown = s.AnnuityShown || s.PayoutRORShown;
  if (s.PayoutRORShown) {
    s.PayoutGroupBorder = s.PayoutPercentShown;
    s.PayoutRORCaption =
        std::string(s.PayoutGroupBorder ? "Rate of Return: " : "Payout Rate of Return: ") + TrimmedPercent(payoutROR, 4);
  }
  return s;
}

TGapQuickChangeDataSet ApplyCashActSliders(ICashActQuickValues& aValues, const TCashActSliders& aSliders,
                                           TGQSavingsActDataTypeSet aMoved) {
  TGapQuickChangeDataSet changed;
  const auto& p = aSliders.Positions;
  if (aSliders.ContribShown && aMoved.Contains(qcsadtContrib)) {
    const double v = ContribAtPosition(aSliders.Contrib, aSliders.ContribMethod, p[qcsadtContrib]);
    if (aSliders.ContribMethod == kContribPercent && ValuesDiffer(v, aValues.GetContribPercent())) {
      aValues.SetContribPercent(v);
      changed.Include(aValues.QuickChangeDataFor(qcsadtContrib));
    } else if (aSliders.ContribMethod == kContribDollar && ValuesDiffer(v, aValues.GetContribDollar())) {
      aValues.SetContribDollar(v);
      changed.Include(aValues.QuickChangeDataFor(qcsadtContrib));
    }
  }
  if (aSliders.AccumShown && aMoved.Contains(qcsadtAccumROR)) {
    const double v = RateAtPosition(p[qcsadtAccumROR]);
    if (ValuesDiffer(v, aValues.GetAccumROR())) {
      aValues.SetAccumROR(v);
      changed.Include(aValues.QuickChangeDataFor(qcsadtAccumROR));
    }
  }
  if (aSliders.PayoutGroupShown) {
    if (aSliders.AnnuityShown && aMoved.Contains(qcsadtAnnuityRate)) {
      const double v = AnnuityRateAtPosition(p[qcsadtAnnuityRate]);
      if (ValuesDiffer(v, aValues.GetAnnuityRate())) {
        aValues.SetAnnuityRate(v);
        changed.Include(aValues.QuickChangeDataFor(qcsadtAnnuityRate));
      }
    }
    if (aSliders.PayoutRORShown && aMoved.Contains(qcsadtRetireROR)) {
      const double v = RateAtPosition(p[qcsadtRetireROR]);
      if (ValuesDiffer(v, aValues.GetPayoutROR())) {
        aValues.SetPayoutROR(v);
        changed.Include(aValues.QuickChangeDataFor(qcsadtRetireROR));
      }
    }
    if (aSliders.PayoutPercentShown && aMoved.Contains(qcsadtPayoutPercent)) {
      const double v = PayoutPercentAtPosition(p[qcsadtPayoutPercent]);
      if (ValuesDiffer(v, aValues.GetPayoutPercent())) {
        aValues.SetPayoutPercent(v);
        changed.Include(aValues.QuickChangeDataFor(qcsadtPayoutPercent));
      }
    }
  }
  return changed;
}

TQuickHint CashActHint(const TCashActSliders& aSliders, TGQSavingsActDataType aType, int aPosition) {
  switch (aType) {
    case qcsadtContrib: {
      const double v = ContribAtPosition(aSliders.Contrib, aSliders.ContribMethod, aPosition);
      if (aSliders.ContribMethod == kContribPercent)
        return {"Contribution Value", "Percent of Income: " + TrimmedPercent(v, 4)};
      if (aSliders.ContribMethod == kContribDollar)
        return {"Contribution Value", "Deposit: " + TrimmedDollar(v) + "\rContributions per Year: " +
                                          std::to_string(aSliders.ContribPerYear)};
      return {};
    }
    case qcsadtAccumROR:
    case qcsadtRetireROR:
      return {"Rate of Return", "Rate of Return: " + TrimmedPercent(RateAtPosition(aPosition), 4)};
    case qcsadtAnnuityRate:
      return {"Annuity Rate", "Annuity Rate: " + TrimmedValue(AnnuityRateAtPosition(aPosition), 2)};
    case qcsadtPayoutPercent:
      return {"Distribution Percent", "Distribution Percent: " + TrimmedPercent(PayoutPercentAtPosition(aPosition), 4)};
  }
  return {};
}

}  // namespace kivu
