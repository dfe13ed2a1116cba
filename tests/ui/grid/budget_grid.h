#pragma once
// The 49 built-in budget items in an unbound grid with a hidden category
// column shown through the category names, for the grouping and export tests.
#include <memory>

#include "model/income_need/budget_catalogue.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu::test {

using kui::GridView;

inline const char* const kAmounts[] = {"clmEssential", "clmImportant", "clmDiscretionary"};
// The category names of the budget grid, by category value.
inline const char* const kCategories[] = {"Housing", "Meals", "Personal", "Heath Care", "Familty Care",
                                   "Transport", "Taxes", "Leisure", "Miscellaneous"};

struct BudgetGrid {
  BudgetGrid() {
    auto& category = view.columns().add("clmCategory", "Category");
    category.Visible = false;
    category.DisplayText = [](const kui::GridCell& c) -> std::optional<QString> {
      if (c.Value.Kind() != Variant::vkInteger || c.Value.AsInteger() < 0 || c.Value.AsInteger() > 8) return std::nullopt;
      return QString(kCategories[c.Value.AsInteger()]);
    };
    view.columns().add("clmItem", "Item").ReadOnly = false;
    for (const char* name : kAmounts) {
      auto& c = view.columns().add(name, QString(name).mid(3));
      c.Kind = kui::CellKind::Currency;
      c.DisplayFormat = "$,0;($,0)";
      c.ReadOnly = false;
    }
    model = kui::GridModel::unbound(view.columns());
    fill();
    view.setGridModel(model.get());
  }
  // Every seventh item has an important amount.
  void fill() {
    model->beginUpdate();
    model->clear();
    int i = 0;
    for (const TRetireBudgetExpense& e : RetireBudgetExpenses()) {
      const Variant amount = i % 7 == 0 ? Variant(Currency(100 + i)) : Variant::Null();
      model->appendRecord({Variant(static_cast<std::int64_t>(e.Category)),
                           Variant(std::string(EnumName(e.Descrip))), Variant::Null(), amount, Variant::Null()});
      ++i;
    }
    model->endUpdate();
  }
  GridView view;
  std::unique_ptr<kui::GridModel> model;
};

}  // namespace kivu::test
