#include "gap_core/input/budget/retire_budget_rows.h"

#include "engine/retire_budget_items.h"
#include "gap_core/input/budget/retire_budget_options.h"
#include "model/income_need/budget_catalogue.h"
#include "shared/enum_info.h"

namespace kivu {

std::string TRetireBudgetRow::DefaultName() const { return std::string(EnumText(Descrip)); }

std::string TRetireBudgetRow::ShownName() const { return Name.empty() ? DefaultName() : Name; }

bool TRetireBudgetRow::HasAmount() const {
  for (const std::optional<double>& a : Amounts)
    if (a && *a > 0) return true;
  return false;
}

void TRetireBudgetData::Build() {
  FRows.clear();
  for (const TRetireBudgetExpense& e : RetireBudgetExpenses()) {
    TRetireBudgetRow row;
    row.ID = e.ID;
    row.Category = e.Category;
    row.Descrip = e.Descrip;
    row.Name = row.DefaultName();
    FRows.push_back(std::move(row));
  }
}

TRetireBudgetRow* TRetireBudgetData::RowByID(int aID) {
  for (TRetireBudgetRow& r : FRows)
    if (r.ID == aID) return &r;
  return nullptr;
}

const TRetireBudgetRow* TRetireBudgetData::RowByID(int aID) const {
  return const_cast<TRetireBudgetData*>(this)->RowByID(aID);
}

std::string CleanBudgetItemName(const std::string& aName) {
  std::string name = aName;
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return name;
}

void AssignBudgetModel(TRetireBudgetData& aData, TRetireBudgetItems& aItems, const TBudgetPeople& aPeople) {
  aItems.Clear();
  for (TRetireBudgetRow& row : aData.Rows()) {
    if (row.Name.empty()) row.Name = row.DefaultName();
    for (TRetireBudgetPriority p : {rbpEssential, rbpImportant, rbpDiscretionary}) {
      if (!aData.PriorityShown(p)) continue;
      std::optional<double>& amount = row.Amounts[p];
      if (amount && *amount == 0) amount.reset();
      if (!amount || *amount <= 0) continue;
      TRetireBudgetItem* item = aItems.Add(p, row.Category, row.Descrip, row.Name, Currency(*amount));
      ParseBudgetOptions(*item, row.Options, aData.Method, aPeople);
    }
  }
}

}  // namespace kivu
