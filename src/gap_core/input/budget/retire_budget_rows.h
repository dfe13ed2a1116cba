#pragma once
// The client's retirement budget as the budget editor holds it: one row per
// built-in expense in catalogue order, each with its own name, up to three
// monthly amounts (essential, important, discretionary) and its settings as
// an options text; with the budget's date-or-age method and which priority
// columns show. Free of any user interface, so the editor, the stored text,
// the spreadsheet exchange and the result pages share one model.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/income_need/income_need_enums.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TRetireBudgetItems;

// What the budget needs to know of the people: birth dates turn ages into
// dates and back; the plan's COLAs are an item's rates unless it has its own.
struct TBudgetPeople {
  TDateTime ClientBirth = 0;
  TDateTime SpouseBirth = 0;
  bool HasSpouse = false;
  double PreRetireCOLA = 0;
  double RetireCOLA = 0;
};

struct TRetireBudgetRow {
  int ID = 0;
  TRetireBudgetCategory Category = rbcHousing;
  TRetireBudgetDescrip Descrip = rbdMortage;
  std::string Name;
  // By TRetireBudgetPriority; empty when none.
  std::array<std::optional<double>, 3> Amounts{};
  // The options text in its complete form; empty for an item never configured.
  std::string Options;

  std::string DefaultName() const;
  // The name, or the default name when it is empty.
  std::string ShownName() const;
  bool HasAmount() const;
  bool Renameable() const { return Descrip == rbdOther1 || Descrip == rbdOther2 || Descrip == rbdOther3; }
};

class TRetireBudgetData {
public:
  TRetireBudgetData() { Build(); }

  // Every built-in item, without amounts or options.
  void Build();
  std::vector<TRetireBudgetRow>& Rows() { return FRows; }
  const std::vector<TRetireBudgetRow>& Rows() const { return FRows; }
  TRetireBudgetRow* RowByID(int aID);
  const TRetireBudgetRow* RowByID(int aID) const;

  bool CanRename(const TRetireBudgetRow& aRow) const { return aRow.Renameable() || RenameAll; }
  // Whether the priority's amounts show and reach the projection.
  bool PriorityShown(TRetireBudgetPriority aPriority) const {
    return aPriority == rbpEssential || (aPriority == rbpImportant ? ShowImportant : ShowDiscretionary);
  }

  TRetireBudgetStartEndMethod Method = rbsemAge;
  bool ShowImportant = true;
  bool ShowDiscretionary = true;
  // The budget settings let every item be renamed.
  bool RenameAll = false;

private:
  std::vector<TRetireBudgetRow> FRows;
};

// An item name as it may be stored: control characters (line breaks
// included) become blanks, so a name never spans lines of the stored text.
std::string CleanBudgetItemName(const std::string& aName);

// Hands the budget to the projection's items: a row without a name gets its
// default name back, an amount of exactly 0 becomes empty, every amount
// above 0 of a shown priority becomes an item with the row's options. The
// caller invalidates the model.
void AssignBudgetModel(TRetireBudgetData& aData, TRetireBudgetItems& aItems, const TBudgetPeople& aPeople);

}  // namespace kivu
