#include "gap_core/results/act_dist_priority.h"

#include <algorithm>
#include <cmath>

#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/tax_wise_income.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/retire_accounts.h"
#include "shared/rtl/format.h"

namespace kivu {

std::string ThresholdText(TTaxWiseDistPrioirtyMethod aMethod) {
  switch (aMethod) {
    case twdpmAtOrBelowValue: return "Below Threshold";
    case twdpmAboveValue: return "Above Threshold";
    default: return "Disregard Brackets";
  }
}

std::string TaxTypeText(TRetireTaxWiseDistPriority aType) {
  switch (aType) {
    case rtwdpNonTaxable: return "Non-Taxable";
    case rtwdpCapGains: return "Capital Gains";
    case rtwdpPartiallyTaxable: return "Partially Taxable";
    default: return "Fully Taxable";
  }
}

std::string BracketGroupText(double aRate) {
  std::string text = FormatFloat("0.0000", aRate);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text + "%";
}

int ActDistChangeYear(bool aWriting, bool aFirstYearChecked, int aDisplayYear, int aRetireYear) {
  if (aWriting && aFirstYearChecked) return 0;
  return aDisplayYear == aRetireYear ? 0 : aDisplayYear;
}

bool ActDrawsFromBracket(TRetireTaxTierInclusion aInclusion, double aValue, int aIndex,
                         const std::vector<double>& aRates) {
  const int count = static_cast<int>(aRates.size());
  if (aIndex < 0 || aIndex >= count) return true;
  const int n = static_cast<int>(std::trunc(aValue));
  switch (aInclusion) {
    case rtdmHighest: return aIndex == count - 1;
    case rtdmHighestCount: return n < 1 || count < n || aIndex >= count - n;
    case rtdmTiersAtAbove: return aRates[aIndex] >= aValue;
    case rtdmTiersAtBelow: return aRates[aIndex] <= aValue;
    // As the projection draws: a bracket at or below the limit's rate.
    case rdtmLowestCount: return n < 1 || count < n || aRates[aIndex] <= aRates[n - 1];
    default: return true;
  }
}

std::vector<double> ActDistBracketRates(TRetireCalcs& aCalcs) {
  std::vector<double> rates = aCalcs.RetireValues().TaxWiseIncome().TaxationItems().NeedBracketRates().ToAnArray();
  std::sort(rates.begin(), rates.end());
  rates.erase(std::unique(rates.begin(), rates.end()), rates.end());
  return rates;
}

std::vector<TActDistPriorityRow> BuildActDistRows(TRetireCalcs& aCalcs, int aMode, int aYear, bool aAdvanced) {
  TRetireAccounts acts;
  aCalcs.RetireValues().GetAccounts(acts, [](const TRetireAccount& aAct) {
    return const_cast<TRetireAccount&>(aAct).AllowReRequest();
  });
  std::vector<TActDistPriorityRow> rows =
      BuildActDistRows(aCalcs.RetireValues().DistMgr(), acts, aMode == admTaxBracket ? ActDistBracketRates(aCalcs)
                                                                                       : std::vector<double>(),
                       aMode, aYear, aAdvanced);
  acts.Clear();
  return rows;
}

std::vector<TActDistPriorityRow> BuildActDistRows(TRetireActDistMgr& aMgr, TRetireAccounts& aActs,
                                                  const std::vector<double>& aRates, int aMode, int aYear,
                                                  bool aAdvanced) {
  std::vector<TActDistPriorityRow> rows;
  TRetireActDistMgr& mgr = aMgr;
  TRetireAccounts& acts = aActs;
  const auto accountRow = [](int aSortIdx, const TRetireAccount& aAct) {
    TActDistPriorityRow row;
    row.SortIdx = aSortIdx;
    row.ActInternalName = aAct.InternalName();
    row.ActName = aAct.Name();
    return row;
  };
  if (aMode == admActType) {
    int n = 0;
    for (TTaxWiseDistPrioirtyMethod method : {twdpmAtOrBelowValue, twdpmAboveValue}) {
      const TTaxWiseDistPriorities& order = mgr.TaxWise.ActType.GetSortOrderForYearMethod(aYear, method);
      const TTaxWiseDistPriorities& allowed = mgr.TaxWise.ActType.GetAllowDistForYearMethod(aYear, method);
      for (TRetireTaxWiseDistPriority type : order.Items()) {
        TActDistPriorityRow row;
        row.SortIdx = n++;
        row.ThresholdID = method;
        row.ThresholdDescrip = ThresholdText(method);
        row.PriorityID = type;
        row.PriorityDescrip = TaxTypeText(type);
        row.Allow = allowed.Exists(type);
        rows.push_back(std::move(row));
      }
    }
  } else if (aMode == admTaxBracket) {
    const std::vector<double>& rates = aRates;
    for (int b = 0; b < static_cast<int>(rates.size()); ++b) {
      mgr.TaxWise.ActBracket.SortRetireActs(aYear, acts, rates[b]);
      for (int k = 0; k < acts.Count(); ++k) {
        TActDistPriorityRow row = accountRow(k, *acts[k]);
        row.TaxBracketID = b;
        row.TaxBracket = rates[b];
        row.NameDisabled = aAdvanced && !ActDrawsFromBracket(acts[k]->TaxDistModel(), acts[k]->TaxDistValue(), b, rates);
        rows.push_back(std::move(row));
      }
    }
  } else {
    mgr.TaxNeutral.SortRetireActs(aAdvanced ? aYear : 0, acts);
    for (int i = 0; i < acts.Count(); ++i) rows.push_back(accountRow(i, *acts[i]));
  }
  return rows;
}

int ActDistGroupKey(const TActDistPriorityRow& aRow, int aMode) {
  return aMode == admActType ? aRow.ThresholdID : aRow.TaxBracketID;
}

bool ActDistDropAllowed(const std::vector<TActDistPriorityRow>& aRows, int aFrom, int aTo, int aMode) {
  const int count = static_cast<int>(aRows.size());
  if (aFrom < 0 || aFrom >= count || aTo < 0 || aTo >= count) return false;
  return ActDistGroupKey(aRows[aFrom], aMode) == ActDistGroupKey(aRows[aTo], aMode);
}

void MoveActDistRow(std::vector<TActDistPriorityRow>& aRows, int aFrom, int aTo) {
  const int count = static_cast<int>(aRows.size());
  if (aFrom == aTo || aFrom < 0 || aFrom >= count || aTo < 0 || aTo >= count) return;
  const int target = aRows[aTo].SortIdx;
  if (aFrom < aTo) {
    for (int i = aTo; i > aFrom; --i) aRows[i].SortIdx = aRows[i - 1].SortIdx;
  } else {
    for (int i = aTo; i < aFrom; ++i) aRows[i].SortIdx = aRows[i + 1].SortIdx;
  }
  aRows[aFrom].SortIdx = target;
  // Sorted within each group: SortIdx restarts per bracket in that mode.
  std::stable_sort(aRows.begin(), aRows.end(), [](const TActDistPriorityRow& a, const TActDistPriorityRow& b) {
    if (a.TaxBracketID != b.TaxBracketID) return a.TaxBracketID < b.TaxBracketID;
    return a.SortIdx < b.SortIdx;
  });
}

void WriteActDistOrder(TRetireActDistMgr& aMgr, const std::vector<TActDistPriorityRow>& aRows, int aRow, int aMode,
                       int aYear) {
  if (aRow < 0 || aRow >= static_cast<int>(aRows.size())) return;
  const TActDistPriorityRow& dragged = aRows[aRow];
  if (aMode == admActType) {
    const auto method = static_cast<TTaxWiseDistPrioirtyMethod>(dragged.ThresholdID);
    // A new list starts with the method's default order: the rows give it anew.
    TTaxWiseDistPriorities order(method);
    order.Clear();
    for (const TActDistPriorityRow& row : aRows)
      if (row.ThresholdID == dragged.ThresholdID) order.Add(static_cast<TRetireTaxWiseDistPriority>(row.PriorityID));
    aMgr.TaxWise.ActType.SetOrder(aYear, method, order);
  } else if (aMode == admTaxBracket) {
    TActNames names;
    for (const TActDistPriorityRow& row : aRows)
      if (row.TaxBracketID == dragged.TaxBracketID) names.push_back(row.ActInternalName);
    aMgr.TaxWise.ActBracket.SetOrder(aYear, names, dragged.TaxBracket);
  } else {
    TActNames names;
    for (const TActDistPriorityRow& row : aRows) names.push_back(row.ActInternalName);
    aMgr.TaxNeutral.SetOrder(aYear, names);
  }
}

}  // namespace kivu
