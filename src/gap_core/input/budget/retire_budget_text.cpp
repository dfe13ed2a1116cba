#include "gap_core/input/budget/retire_budget_text.h"

#include <algorithm>
#include <cctype>

#include "engine/retire_budget_items.h"
#include "gap_core/input/budget/retire_budget_options.h"
#include "model/income_need/budget_catalogue.h"
#include "shared/ini_file.h"
#include "shared/url_escape.h"

namespace kivu {

namespace {

constexpr const char* kHead = "RetireBudget";

std::string Section(int aIndex) { return "RetireBudget_" + std::to_string(aIndex); }

std::string Lower(std::string aText) {
  std::transform(aText.begin(), aText.end(), aText.begin(), [](unsigned char c) { return std::tolower(c); });
  return aText;
}

std::string Decoded(const std::string& aText) {
  try {
    return URLDecodeStr(aText);
  } catch (const std::exception&) {
    return {};  // a damaged options text reads as no options
  }
}

std::optional<double> Amount(double aValue) { return aValue > 0 ? std::optional<double>(aValue) : std::nullopt; }

std::string ShortForm(const std::string& aOptions, TRetireBudgetStartEndMethod aMethod, const TBudgetPeople& aPeople) {
  TRetireBudgetItem item;
  ParseBudgetOptions(item, aOptions, aMethod, aPeople);
  return BudgetOptionsText(item, false, aMethod, aPeople);
}

}  // namespace

TBudgetLoadResult LoadBudget(const std::string& aText, TRetireBudgetData& aData, bool aIncludeImportant,
                             bool aIncludeDiscretionary, const TBudgetPeople& aPeople) {
  if (aText.size() > kMaxBudgetText)
    throw EBudgetTextError("The client's retirement budget is larger than the program can read (" +
                           std::to_string(aText.size() / 1024) + " KB).");
  TMemIniFile ini;
  ini.LoadFromText(aText);
  const int count = std::max(0, ini.ReadInteger(kHead, "Count", 0));
  if (count > kMaxBudgetSections)
    throw EBudgetTextError("The client's retirement budget names more items (" + std::to_string(count) +
                           ") than the program can read.");

  TRetireBudgetData data;
  data.RenameAll = aData.RenameAll;
  const bool old = ini.ReadInteger(kHead, "Version", 1) != 2;
  const int method = ini.ReadInteger(kHead, "EventMethod", rbsemAge);
  data.Method = method == rbsemDate ? rbsemDate : rbsemAge;
  data.ShowImportant = ini.ReadBool(kHead, "IncludeImportantPriority", aIncludeImportant);
  data.ShowDiscretionary = ini.ReadBool(kHead, "IncludeDiscretionaryPriority", aIncludeDiscretionary);

  TBudgetLoadResult result;
  for (int i = 0; i < count; ++i) {
    const std::string s = Section(i);
    if (!ini.SectionExists(s)) continue;
    int id = ini.ReadInteger(s, "ID", -1);
    const TRetireBudgetIDMapping* converted = old ? FindRetireBudgetIDMapping(id) : nullptr;
    if (converted) id = converted->NewID;
    TRetireBudgetRow* row = data.RowByID(id);
    if (!row) continue;
    if (ini.ValueExists(s, "Descrip") && data.CanRename(*row)) row->Name = CleanBudgetItemName(ini.ReadString(s, "Descrip", ""));
    const bool heldEssential = row->Amounts[rbpEssential].has_value();
    if (converted) {
      row->Amounts[converted->Priority == rbpDiscretionary ? rbpDiscretionary : rbpEssential] =
          Amount(ini.ReadFloat(s, "Value", 0));
    } else if (old) {
      row->Amounts = {Amount(ini.ReadFloat(s, "Value", 0)), std::nullopt, std::nullopt};
    } else {
      row->Amounts = {Amount(ini.ReadFloat(s, "EssentialValue", 0)), Amount(ini.ReadFloat(s, "ImportantValue", 0)),
                      Amount(ini.ReadFloat(s, "DiscretionaryValue", 0))};
    }
    TRetireBudgetItem item;
    const std::string options = Decoded(ini.ReadString(s, "Options", ""));
    ParseBudgetOptions(item, options, data.Method, aPeople);
    if (converted && heldEssential) {
      const std::string mine = Lower(ShortForm(row->Options, data.Method, aPeople));
      const std::string theirs = Lower(BudgetOptionsText(item, false, data.Method, aPeople));
      if (mine != theirs) result.ChangedItems.push_back(row->ShownName());
    } else {
      row->Options = BudgetOptionsText(item, true, data.Method, aPeople);
    }
  }
  if (!result.ChangedItems.empty()) {
    result.Message = std::string("The structure for the Retirement Budget has changed since this client's budget data "
                                 "was last saved. The following discretionary budget item") +
                     (result.ChangedItems.size() > 1 ? "s" : "") + " may have different configurations:\r";
    for (std::size_t i = 0; i < result.ChangedItems.size(); ++i)
      result.Message += (i ? "\r" : "") + std::string(" - ") + result.ChangedItems[i];
  }
  aData = std::move(data);
  return result;
}

std::string SaveBudget(const TRetireBudgetData& aData, const TBudgetPeople& aPeople) {
  TMemIniFile ini;
  ini.WriteInteger(kHead, "Version", 2);
  ini.WriteInteger(kHead, "EventMethod", aData.Method);
  ini.WriteBool(kHead, "IncludeImportantPriority", aData.ShowImportant);
  ini.WriteBool(kHead, "IncludeDiscretionaryPriority", aData.ShowDiscretionary);
  int written = 0;
  for (const TRetireBudgetRow& row : aData.Rows()) {
    if (!row.HasAmount()) continue;
    const std::string s = Section(written++);
    ini.WriteInteger(s, "ID", row.ID);
    const std::string name = CleanBudgetItemName(row.Name);
    if (aData.CanRename(row) && !name.empty() && name != row.DefaultName()) ini.WriteString(s, "Descrip", name);
    ini.WriteFloat(s, "EssentialValue", row.Amounts[rbpEssential].value_or(0));
    ini.WriteFloat(s, "ImportantValue", row.Amounts[rbpImportant].value_or(0));
    ini.WriteFloat(s, "DiscretionaryValue", row.Amounts[rbpDiscretionary].value_or(0));
    const std::string options = ShortForm(row.Options, aData.Method, aPeople);
    if (!options.empty()) ini.WriteString(s, "Options", URLEncodeStr(options));
  }
  ini.WriteInteger(kHead, "Count", written);
  return ini.SaveToText();
}

}  // namespace kivu
