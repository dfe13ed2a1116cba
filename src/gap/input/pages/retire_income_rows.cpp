#include "gap/input/pages/retire_income_rows.h"

#include <cmath>
#include <set>
#include <string>

#include "db/access/db_dataset.h"
#include "gap/input/pages/page_fields.h"
#include "model/income_need/special_expenses.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

std::optional<int> StoredInteger(TDBDataSet& aRow, const char* aColumn) {
  TDataSetField* f = aRow.FindField(aColumn);
  if (!f || f->IsNull()) return std::nullopt;
  return static_cast<int>(f->AsInteger());
}

template <class E>
E StoredOrdinal(TDBDataSet& aRow, const char* aColumn, int aLast) {
  const int v = StoredInteger(aRow, aColumn).value_or(0);
  return static_cast<E>(v >= 0 && v <= aLast ? v : 0);
}

// Each writer changes the column only when the value differs, putting the
// row into edit state first.
void EnsureEditing(TDBDataSet& aRows) {
  if (aRows.State() == TDataSetState::dsBrowse) aRows.Edit();
}

void WriteText(TDBDataSet& aRows, const char* aColumn, const std::string& aValue) {
  TDataSetField& f = aRows.FieldByName(aColumn);
  if (!f.IsNull() && f.AsString() == aValue) return;
  EnsureEditing(aRows);
  f.SetAsString(aValue);
}

void WriteInteger(TDBDataSet& aRows, const char* aColumn, int aValue) {
  TDataSetField& f = aRows.FieldByName(aColumn);
  if (!f.IsNull() && f.AsInteger() == aValue) return;
  EnsureEditing(aRows);
  f.SetAsInteger(aValue);
}

void WriteFloat(TDBDataSet& aRows, const char* aColumn, double aValue) {
  TDataSetField& f = aRows.FieldByName(aColumn);
  if (!f.IsNull() && std::fabs(f.AsFloat() - aValue) < kSameWithin) return;
  EnsureEditing(aRows);
  f.SetAsFloat(aValue);
}

void WriteFlag(TDBDataSet& aRows, const char* aColumn, bool aValue) {
  TDataSetField& f = aRows.FieldByName(aColumn);
  if (!f.IsNull() && f.AsBoolean() == aValue) return;
  EnsureEditing(aRows);
  f.SetAsBoolean(aValue);
}

// Day 0 (or before) is no date.
void WriteDate(TDBDataSet& aRows, const char* aColumn, TDateTime aValue) {
  TDataSetField& f = aRows.FieldByName(aColumn);
  if (aValue <= 0) {
    if (f.IsNull()) return;
    EnsureEditing(aRows);
    f.Clear();
    return;
  }
  if (!f.IsNull() && std::fabs(f.AsFloat() - aValue) < kSameWithin) return;
  EnsureEditing(aRows);
  f.SetAsDateTime(aValue);
}

double Within(double aValue, double aMin, double aMax, double aDefault) {
  return aValue >= aMin && aValue <= aMax ? aValue : aDefault;
}

void WriteItem(TDBDataSet& aRows, const TSpecialExpenseItem& aItem) {
  WriteText(aRows, "RetireDistName", aItem.Name().substr(0, SPECIAL_EXPENSE_MAX_NAME));
  WriteFlag(aRows, "IS_ACTIVE", aItem.Active());
  WriteInteger(aRows, "PERSON_ID", aItem.Person() == csSpouse ? 1 : 0);
  WriteInteger(aRows, "DistType_ID", aItem.Freq());
  WriteInteger(aRows, "EventType_ID", aItem.StartMethod());
  WriteFloat(aRows, "StartAge", aItem.StartAge());
  WriteDate(aRows, "StartDate", aItem.StartDate());
  WriteFloat(aRows, "StartYears", aItem.StartYears());
  WriteInteger(aRows, "EndMethod_ID", aItem.EndMethod());
  WriteFloat(aRows, "EndAge", Within(aItem.EndAge(), SPECIAL_EXPENSE_MIN_AGE, SPECIAL_EXPENSE_MAX_AGE, 80));
  WriteDate(aRows, "EndDate", aItem.EndDate());
  WriteFloat(aRows, "EndYears", Within(aItem.EndYears(), 0, SPECIAL_EXPENSE_MAX_YEARS, 10));
  WriteInteger(aRows, "EndMonths",
               static_cast<int>(Within(aItem.EndMonths(), 1, SPECIAL_EXPENSE_MAX_MONTHS, 60)));
  WriteFloat(aRows, "DistValue", aItem.Value().ToDouble());
  WriteFloat(aRows, "AnnualIncrease", aItem.COLA());
  WriteFlag(aRows, "Taxable", aItem.Taxable());
  // Nothing is kept in the item's free text yet.
  WriteText(aRows, "Data", "");
}

}  // namespace

std::optional<double> StoredNumber(TDBDataSet& aRow, const char* aColumn) {
  TDataSetField* f = aRow.FindField(aColumn);
  if (!f || f->IsNull()) return std::nullopt;
  const double v = f->AsFloat();
  return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

TRetireIncomePageValues StoredRetireIncomeValues(TDBDataSet& aPension, TDBDataSet& aRetireIncomes,
                                                 TDBDataSet& aIncomeChange, bool aTaxWise, bool aModelsExist) {
  TRetireIncomePageValues v;
  if (!aPension.Active() || aPension.IsEmpty()) return v;
  auto number = [&aPension](const char* aColumn) { return StoredNumber(aPension, aColumn).value_or(0); };
  v.IncomeMethod = IncomeMethodFromStored(StoredInteger(aPension, "TaxNeutralIncomeNeedsMethod_ID"));
  v.PercentMethod = PercentMethodFromStored(StoredInteger(aPension, "RetireIncomeMethod_ID"), aModelsExist);
  v.PreRetireCOLA = number("PreRetireInflation");
  v.RetireCOLA = number("Inflation");
  v.LifeExpectBalance = number("LifeExpectBalance");
  v.PercentOffset = number("INCOMEADJPERCENT");
  v.ClientNeed = number("CLIENT_NEED");
  v.FirstRetireNeed = number("FirstRetireNeed");
  v.BothRetireNeed = number("BothRetireNeed");
  v.SurvivorNeed = number("LastSurvivorNeed");
  v.ModelID = StoredInteger(aPension, "IncomeModel_ID");
  v.DollarClient = number(aTaxWise ? "NeedAfterTaxClient" : "NEEDDOLLARCLIENT");
  v.DollarFirst = number(aTaxWise ? "NeedAfterTaxFirst" : "NEEDDOLLARFIRST");
  v.DollarBoth = number(aTaxWise ? "NeedAfterTaxBoth" : "NEEDDOLLARBOTH");
  v.DollarSurvivor = number(aTaxWise ? "NeedAfterTaxSurvivor" : "NEEDDOLLARSURVIVOR");
  if (aRetireIncomes.Active())
    for (aRetireIncomes.First(); !aRetireIncomes.Eof(); aRetireIncomes.Next()) {
      const int event = StoredInteger(aRetireIncomes, "RETIREEVENT_ID").value_or(0);
      if (event < rieFirstRetire || event > rieFirstDeceased) continue;
      v.CustomEvents.emplace_back(static_cast<TRetireIncomeEvent>(event),
                                  StoredNumber(aRetireIncomes, "CLIENTAGE").value_or(0),
                                  StoredNumber(aRetireIncomes, "YEARSAFTERRETIRE").value_or(0),
                                  StoredNumber(aRetireIncomes, "INCOMEPERCENT").value_or(0));
    }
  if (aIncomeChange.Active())
    for (aIncomeChange.First(); !aIncomeChange.Eof(); aIncomeChange.Next())
      v.Changes.push_back({StoredInteger(aIncomeChange, "EVENT_ID"), StoredNumber(aIncomeChange, "EVENTVALUE"),
                           StoredInteger(aIncomeChange, "CHANGE_METHOD_ID"),
                           StoredNumber(aIncomeChange, "CHANGE_PERCENT"), StoredNumber(aIncomeChange, "CHANGE_DOLLAR")});
  return v;
}

void LoadSpecialExpenses(TDBDataSet& aRows, TSpecialExpenseItems& aItems) {
  aItems.Clear();
  if (!aRows.Active()) return;
  for (aRows.First(); !aRows.Eof(); aRows.Next()) {
    std::string name = aRows.FieldByName("RetireDistName").AsString();
    if (name.empty() || aItems.IndexOfName(name) >= 0) name = aItems.GetNewName("");
    TSpecialExpenseItem* item = aItems.Add();
    item->SetID(static_cast<int>(aRows.FieldByName("RetireDist_Id").AsInteger()));
    item->SetName(name);
    item->SetActive(aRows.FieldByName("IS_ACTIVE").AsBoolean());
    item->SetPerson(StoredInteger(aRows, "PERSON_ID") == 1 ? csSpouse : csClient);
    item->SetFreq(StoredOrdinal<TSpecialExpenseFreq>(aRows, "DistType_ID", sefAnnaully));
    item->SetStartMethod(StoredOrdinal<TSpecialExpenseStartMethod>(aRows, "EventType_ID", resmFirstDeceased));
    item->SetStartAge(StoredNumber(aRows, "StartAge").value_or(0));
    item->SetStartDate(StoredNumber(aRows, "StartDate").value_or(0));
    item->SetStartYears(StoredNumber(aRows, "StartYears").value_or(0));
    item->SetEndMethod(StoredOrdinal<TSpecialExpenseEndMethod>(aRows, "EndMethod_ID", seemDate));
    item->SetEndAge(StoredNumber(aRows, "EndAge").value_or(0));
    item->SetEndDate(StoredNumber(aRows, "EndDate").value_or(0));
    item->SetEndYears(StoredNumber(aRows, "EndYears").value_or(0));
    item->SetEndMonths(StoredInteger(aRows, "EndMonths").value_or(0));
    item->SetValue(Currency(std::round(StoredNumber(aRows, "DistValue").value_or(0) * 10000) / 10000));
    item->SetCOLA(StoredNumber(aRows, "AnnualIncrease").value_or(0));
    item->SetTaxable(aRows.FieldByName("Taxable").AsBoolean());
  }
}

void SaveSpecialExpenses(TDBDataSet& aRows, TSpecialExpenseItems& aItems, bool aAllItems) {
  if (!aRows.Active()) return;
  if (aRows.State() != TDataSetState::dsBrowse) aRows.Post();
  if (aAllItems) {
    for (int row = 0; row < aRows.RecordCount();) {
      aRows.MoveTo(row);
      TSpecialExpenseItem* item = aItems.ItemByID(static_cast<int>(aRows.FieldByName("RetireDist_Id").AsInteger()));
      if (!item) {
        aRows.Delete();
        continue;
      }
      WriteItem(aRows, *item);
      if (aRows.State() != TDataSetState::dsBrowse) aRows.Post();
      ++row;
    }
  }
  for (TSpecialExpenseItem* item : aItems) {
    if (item->ID() >= 0) continue;
    aRows.Append();
    item->SetID(static_cast<int>(aRows.FieldByName("RetireDist_Id").AsInteger()));
    WriteItem(aRows, *item);
    aRows.Post();
  }
}

}  // namespace kivu
