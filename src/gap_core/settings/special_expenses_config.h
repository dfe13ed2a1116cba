#pragma once
// "SpecialExpenses": the default special expenses an adviser adds to a
// client with a few clicks. Until the list is first saved it holds the three
// built-in defaults; a list emptied and saved stays empty.
#include <string>

#include "model/income_need/special_expenses.h"
#include "settings/base_config.h"

namespace kivu {

class TSpecialExpensesConfig : public TBaseConfig {
public:
  static constexpr const char* SectionName = "SpecialExpenses";
  static constexpr const char* ClassNameText = "TSpecialExpensesConfig";
  explicit TSpecialExpensesConfig(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }

  // A damaged list is reported by the settings framework and leaves the
  // items as they were.
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  TSpecialExpenseItems& Items() { return FItems; }
  const TSpecialExpenseItems& Items() const { return FItems; }

private:
  TSpecialExpenseItems FItems;
};

}  // namespace kivu
