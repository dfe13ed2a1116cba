#include "gap_core/scenarios/quick_income_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "engine/tax_wise_income.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/tax/withdrawal_tiers.h"
#include "shared/amount_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

int TruncPos(double aValue) { return static_cast<int>(std::trunc(aValue + (aValue >= 0 ? 1e-9 : -1e-9))); }

}  // namespace

TRetireIncomePercentModel* QuickPercentModel(TRetireCalcs& aCalcs) {
  auto* model = dynamic_cast<TRetireIncomePercentModel*>(aCalcs.RetireValues().ActiveIncomeModel());
  return model && model->PercentMethod() == rpimPercent ? model : nullptr;
}

TIncomeSliders ReadIncomeSliders(TRetireCalcs& aCalcs) {
  TIncomeSliders s;
  s.HasSpouse = aCalcs.HasSpouse();
  TRetireIncomePercentModel* percent = QuickPercentModel(aCalcs);
  s.PercentEditors = percent != nullptr;
  if (percent) {
    s.Positions[gqcidtFirstRetire] = TruncPos(percent->FirstRetired());
    if (s.HasSpouse) {
      s.Positions[gqcidtBothRetired] = TruncPos(percent->BothRetired());
      s.Positions[gqcidtSurvivor] = TruncPos(percent->Survivor());
    }
  } else if (TRetireNeedBase* model = aCalcs.RetireValues().ActiveIncomeModel()) {
    s.Positions[gqcidtPercentOfIncome] = TruncPos(model->PercentOffset());
  }
  const TRetireCalcSettings& settings = aCalcs.Settings();
  s.Positions[gqcidtPreCOLA] = TruncPos(settings.PreRetireCOLA() * 100);
  s.Positions[gqcidtRetireCOLA] = TruncPos(settings.RetireCOLA() * 100);
  return s;
}

TGapQuickChangeDataSet ApplyIncomeSliders(TRetireCalcs& aCalcs, TGQCIncomeDataTypeSet aMoved,
                                          const std::array<int, 6>& aPositions) {
  TGapQuickChangeDataSet changed;
  TRetireNeedBase* model = aCalcs.RetireValues().ActiveIncomeModel();
  auto* percent = dynamic_cast<TRetireIncomePercentModel*>(model);
  if (aCalcs.RetireValues().IncomeMethod() == ritnmPercent && percent) {
    if (aMoved.Contains(gqcidtFirstRetire)) {
      percent->SetFirstRetired(aPositions[gqcidtFirstRetire]);
      changed.Include(gqcdIncomeValues);
    }
    if (aMoved.Contains(gqcidtBothRetired)) {
      percent->SetBothRetired(aPositions[gqcidtBothRetired]);
      changed.Include(gqcdIncomeValues);
    }
    if (aMoved.Contains(gqcidtSurvivor)) {
      percent->SetSurvivor(aPositions[gqcidtSurvivor]);
      changed.Include(gqcdIncomeValues);
    }
  }
  if (model && aMoved.Contains(gqcidtPercentOfIncome)) {
    model->SetPercentOffset(aPositions[gqcidtPercentOfIncome]);
    changed.Include(gqcdIncomeValues);
  }
  TRetireCalcSettings& settings = aCalcs.Settings();
  if (aMoved.Contains(gqcidtPreCOLA)) {
    settings.SetPreRetireCOLA(aPositions[gqcidtPreCOLA] * 0.01);
    changed.Include(gqcdPreRetireCOLA);
  }
  if (aMoved.Contains(gqcidtRetireCOLA)) {
    settings.SetRetireCOLA(aPositions[gqcidtRetireCOLA] * 0.01);
    changed.Include(gqcdRetireCOLA);
  }
  if (!changed.Empty()) aCalcs.Invalidate();
  return changed;
}

TIncomeHint IncomeHint(TGQCIncomeDataType aType, int aPosition, bool aHasSpouse) {
  const std::string percent = TrimmedPercent(std::abs(aPosition), 4);
  switch (aType) {
    case gqcidtPercentOfIncome:
      if (aPosition < 0) return {"Adjust Income Level", "Reduce the Income from the Current Scenario by " + percent};
      if (aPosition == 0) return {"Adjust Income Level", "Keep the Income the Same as the Current Scenario"};
      return {"Adjust Income Level", "Increase the Income from the Current Scenario by " + percent};
    case gqcidtPreCOLA:
      return {"Cost of Living Adjustment (COLA)",
              "Set the Pre-Retirement COLA to " + TrimmedPercent(aPosition * 0.01, 4)};
    case gqcidtRetireCOLA:
      return {"Cost of Living Adjustment (COLA)", "Set the Retirement COLA to " + TrimmedPercent(aPosition * 0.01, 4)};
    case gqcidtFirstRetire:
      return {"Percent of Income", std::string(aHasSpouse ? "Set the first retiree's percent of income to "
                                                          : "Set the retiree's percent of income at retirement to ") +
                                       percent};
    case gqcidtBothRetired: return {"Percent of Income", "Set the joint retiree's percent of income to " + percent};
    case gqcidtSurvivor: return {"Percent of Income", "Set the survivor's percent of income to " + percent};
  }
  return {};
}

// ---- Tax threshold ----

bool TTaxThresholdTiers::Update(const TRetireIncomeTaxTiers& aBrackets) {
  bool rebuild = static_cast<int>(FTiers.size()) - FOffsetIdx != aBrackets.Count();
  for (int i = 0; !rebuild && i < aBrackets.Count(); ++i)
    rebuild = ValuesDiffer(aBrackets[i]->WithdrawalBracket(), FTiers[i + FOffsetIdx]);
  if (!rebuild) return false;
  FTiers.clear();
  for (int i = 0; i < aBrackets.Count(); ++i) FTiers.push_back(aBrackets[i]->WithdrawalBracket());
  std::sort(FTiers.begin(), FTiers.end());
  FOffsetIdx = 0;
  if (!FTiers.empty() && FTiers.front() > 0) {
    FTiers.insert(FTiers.begin(), 0.0);
    FOffsetIdx = 1;
  }
  return true;
}

int TTaxThresholdTiers::PositionFor(double aThreshold) const {
  int position = 0;
  for (int i = 0; i < static_cast<int>(FTiers.size()); ++i) {
    if (!ValuesDiffer(FTiers[i], aThreshold)) return i;
    if (FTiers[i] < aThreshold) position = i;
  }
  return position;
}

std::string TTaxThresholdTiers::TickLabel(int aPosition) const {
  return ValidPosition(aPosition) ? TrimmedPercent(FTiers[aPosition], 4) : "-";
}

std::string TTaxThresholdTiers::HintText(int aPosition) const {
  if (ValidPosition(aPosition)) return Format("Tax Threshold: %s", {TrimmedPercent(FTiers[aPosition], 4)});
  return Format("Unable to access tiers from track bar position. Position: %d; Count: %d.",
                {aPosition, static_cast<int>(FTiers.size())});
}

const TRetireIncomeTaxTiers& QuickIncomeNeedBrackets(TRetireCalcs& aCalcs) {
  return aCalcs.RetireValues().TaxWiseIncome().IncomeNeedBrackets();
}

bool TaxThresholdApplies(TRetireCalcs& aCalcs) {
  return aCalcs.GetTaxWiseDistMode() == 1 && QuickIncomeNeedBrackets(aCalcs).Count() > 0;
}

double CurrentTaxThreshold(TRetireCalcs& aCalcs) {
  return aCalcs.RetireValues().DistMgr().TaxWise.ActType.BracketThreshold();
}

bool ApplyTaxThreshold(TRetireCalcs& aCalcs, const TTaxThresholdTiers& aTiers, int aPosition) {
  if (!aTiers.ValidPosition(aPosition)) return false;
  TTaxWiseActTypeDistConfig& config = aCalcs.RetireValues().DistMgr().TaxWise.ActType;
  const double tier = aTiers.Tiers()[aPosition];
  if (!ValuesDiffer(tier, config.BracketThreshold())) return false;
  config.SetBracketThreshold(tier);
  return true;
}

}  // namespace kivu
