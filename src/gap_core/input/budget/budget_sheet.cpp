#include "gap_core/input/budget/budget_sheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "gap_core/input/budget/retire_budget_options.h"
#include "model/income_need/budget_catalogue.h"
#include "shared/enum_info.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr int kHeaderRow = 3;  // rows and columns from 1 in the checks
constexpr const char* kCategoryPrefix = "Category : ";
constexpr std::size_t kMaxCellText = 32767;  // the longest text a cell can hold
constexpr const char* kVerifyPrefix = "An exception occured verifying the Excel data: ";

struct TExpectedColumn {
  const char* Caption;
  bool Required;
};
constexpr TExpectedColumn kBudgetGridColumns[] = {{"", true},          {"Item", true},           {"Essential", true},
                                                  {"Important", false}, {"Discretionary", false}, {"Notes", false}};

bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

bool DigitsOnly(const std::string& aText) {
  return !aText.empty() && std::all_of(aText.begin(), aText.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

std::string CategoryName(TRetireBudgetCategory aCategory) { return std::string(EnumText(aCategory)); }

const TRetireBudgetExpense* ExpenseByID(const std::string& aDigits) {
  if (aDigits.size() > 9) return nullptr;
  const int id = std::stoi(aDigits);
  for (const TRetireBudgetExpense& e : RetireBudgetExpenses())
    if (e.ID == id) return &e;
  return nullptr;
}

bool IsRenameable(TRetireBudgetDescrip aDescrip) {
  return aDescrip == rbdOther1 || aDescrip == rbdOther2 || aDescrip == rbdOther3;
}

// A numeric cell above 0, as money to four decimals.
std::optional<double> SheetAmount(const sheet::CellTable& aCells, int aRow, int aColumn) {
  const Variant* v = aCells.At(aRow, aColumn);
  if (!v || v->Kind() == Variant::vkString || v->Kind() == Variant::vkBoolean || !v->IsNumeric()) return std::nullopt;
  const double d = v->ToDouble();
  if (!std::isfinite(d) || d <= 0) return std::nullopt;
  return std::round(std::min(d, 1e12) * 10000) / 10000;
}

sheet::Cell Text(const std::string& aText, bool aUnlocked = false) {
  sheet::Cell c;
  c.Value = Variant(aText);
  c.Unlocked = aUnlocked;
  return c;
}

}  // namespace

sheet::TWorkbookLimits BudgetSheetLimits() {
  sheet::TWorkbookLimits limits;
  limits.MaxFileBytes = 8u << 20;
  limits.MaxEntryBytes = 8u << 20;
  limits.MaxTotalBytes = 16u << 20;
  limits.MaxEntries = 200;
  limits.MaxRows = 5000;
  limits.MaxColumns = 256;
  limits.MaxCells = 200'000;
  limits.MaxSharedStrings = 200'000;
  return limits;
}

sheet::Document BudgetSheetDocument(const TRetireBudgetData& aData, const TBudgetSheetOptions& aOptions) {
  sheet::Document doc;
  sheet::Worksheet& ws = doc.AddSheet("Budget");
  // Column positions from 0: A, B (IDs, hidden), C (item), D (essential), ...
  std::vector<std::string> headers = {"", "", "Item", "Essential"};
  std::vector<TRetireBudgetPriority> priorities = {rbpEssential};
  if (aData.ShowImportant) {
    headers.push_back("Important");
    priorities.push_back(rbpImportant);
  }
  if (aData.ShowDiscretionary) {
    headers.push_back("Discretionary");
    priorities.push_back(rbpDiscretionary);
  }
  if (aOptions.IncludeNotes) headers.push_back("Notes");
  const int lastColumn = static_cast<int>(headers.size()) - 1;

  ws.SetCell(0, 0, Text("Version"));
  sheet::Cell version;
  version.Value = Variant(1.0);
  ws.SetCell(0, 1, version);
  ws.HideRow(0);

  const std::string instruction =
      aOptions.IncludeNotes
          ? "Enter the values for each relevant budget item below. Items named \"Other\" can be renamed. You may "
            "provide any notes that may be relevant to your advisors in the right column."
          : "Enter the values for each relevant budget item below. Items named \"Other\" can be renamed.";
  sheet::Cell note = Text(instruction);
  note.Wrap = true;
  note.FontSize = 12;  // one point above the default
  ws.SetCell(1, 0, note);
  ws.Merge({1, 0, 1, lastColumn});

  for (int c = 2; c <= lastColumn; ++c) {
    sheet::Cell h = Text(headers[static_cast<size_t>(c)]);
    h.Bold = true;
    ws.SetCell(2, c, h);
  }
  ws.SetCell(2, 1, Text(""));  // the ID column's header is empty but present

  int pixels = 64 + 200;  // A and C; B is hidden
  ws.SetColumnPixels(2, 200);
  for (int c = 3; c <= lastColumn; ++c) {
    const bool notes = aOptions.IncludeNotes && c == lastColumn;
    const int width = aOptions.IncludeNotes ? (notes ? 350 : 85) : 64;
    if (aOptions.IncludeNotes) ws.SetColumnPixels(c, width);
    pixels += width;
  }
  ws.HideColumn(1);
  // Roughly seven pixels a character at the larger size, 16 points a line.
  const int lines = std::max(1, static_cast<int>(std::ceil(instruction.size() * 7.0 / std::max(pixels - 10, 50))));
  ws.SetRowHeight(1, lines * 16.0 + 4);

  int row = 3;
  for (int cat = rbcHousing; cat <= rbcMisc; ++cat) {
    std::vector<const TRetireBudgetRow*> items;
    for (const TRetireBudgetRow& r : aData.Rows())
      if (r.Category == cat && (!aOptions.OnlyWithValues || r.HasAmount())) items.push_back(&r);
    if (items.empty()) continue;
    ws.SetCell(row++, 1, Text(kCategoryPrefix + CategoryName(static_cast<TRetireBudgetCategory>(cat))));
    for (const TRetireBudgetRow* r : items) {
      sheet::Cell id;
      id.Value = Variant(static_cast<double>(r->ID));
      ws.SetCell(row, 1, id);
      ws.SetCell(row, 2, Text(r->ShownName(), r->Renameable()));
      for (size_t p = 0; p < priorities.size(); ++p) {
        sheet::Cell amount;
        amount.Unlocked = true;
        amount.NumberFormat = "$#,##0";
        if (const std::optional<double>& a = r->Amounts[priorities[p]]; a && *a > 0) amount.Value = Variant(*a);
        ws.SetCell(row, 3 + static_cast<int>(p), amount);
      }
      if (aOptions.IncludeNotes) ws.SetCell(row, lastColumn, Text("", true));
      ++row;
    }
  }
  ws.Protect(true);
  const std::string misfit = VerifyBudgetSheet(sheet::CellTable(ws));
  if (!misfit.empty()) throw EBudgetSheetError("Unable to verify data in budget export: " + misfit);
  return doc;
}

void ExportBudgetSheet(const TRetireBudgetData& aData, const TBudgetSheetOptions& aOptions,
                       const std::string& aFileName) {
  const sheet::Document doc = BudgetSheetDocument(aData, aOptions);
  try {
    doc.SaveXlsx(aFileName);
  } catch (const sheet::ESheetError& e) {
    std::error_code ec;
    std::filesystem::remove(aFileName, ec);
    throw EBudgetSheetError(std::string("Unable to save the budget to the file: ") + e.what());
  }
}

std::string VerifyBudgetSheet(const sheet::CellTable& aCells) {
  if (!aCells.Has(1, 1) || !SameText(aCells.Text(1, 1), "Version"))
    return Format("Cell 1, Row 1 should be \"%s\" but is not.", {std::string("Version")});
  const std::string version = aCells.Text(1, 2);
  if (!aCells.Has(1, 2) || !DigitsOnly(version) || version.size() > 9 || std::stoi(version) != 1)
    return Format("Import version should be 1 but is \"%s\".", {version});

  constexpr int kExpected = static_cast<int>(std::size(kBudgetGridColumns));
  int expected = 0;
  int requiredFound = 0;
  for (int column = 2; column <= aCells.LastColumn() && expected < kExpected; ++column) {
    const std::string header = aCells.Text(kHeaderRow, column);
    // The ID column's caption is empty: a blank cell is that header.
    const bool present = aCells.Has(kHeaderRow, column) || kBudgetGridColumns[expected].Caption[0] == '\0';
    if (!present) {
      if (requiredFound >= 3) break;
      return Format("Cell value blank (and should be column header) for row %d, column %d.", {kHeaderRow, column});
    }
    bool matched = false;
    while (expected < kExpected) {
      const TExpectedColumn& e = kBudgetGridColumns[expected++];
      if (SameText(header, e.Caption)) {
        matched = true;
        if (e.Required) ++requiredFound;
        break;
      }
      if (e.Required)
        return Format("\"%s\" expected in row %d, column %d but was not found.",
                      {std::string(e.Caption), kHeaderRow, column});
    }
    if (!matched) break;
  }
  if (requiredFound < 3) {
    const int column = aCells.LastColumn() + 1;
    return Format("Cell value blank (and should be column header) for row %d, column %d.", {kHeaderRow, column});
  }

  TRetireBudgetCategory current = rbcHousing;
  for (int row = 4; row <= aCells.LastRow(); ++row) {
    if (!aCells.Has(row, 2)) return Format("No cell found in column %d, row %d.", {2, row});
    const std::string b = aCells.Text(row, 2);
    if (b.size() >= 11 && SameText(b.substr(0, 11), kCategoryPrefix)) {
      const std::string name = b.substr(11);
      bool found = false;
      for (int cat = rbcHousing; cat <= rbcMisc && !found; ++cat)
        if (SameText(name, CategoryName(static_cast<TRetireBudgetCategory>(cat)))) {
          current = static_cast<TRetireBudgetCategory>(cat);
          found = true;
        }
      if (!found) return Format("Category name not found: %s (Row %d).", {name, row});
    } else if (DigitsOnly(b)) {
      const TRetireBudgetExpense* e = ExpenseByID(b);
      if (!e) return Format("Unable to find budget expense item by ID: %s (Row %d).", {b, row});
      if (e->Category != current)
        return Format("Budget category for row %d (%s) does not match what was expected (%s).",
                      {row, CategoryName(current), CategoryName(e->Category)});
      if (!IsRenameable(e->Descrip)) {
        const std::string c = aCells.Text(row, 3);
        bool known = false;
        for (TRetireBudgetDescrip d : EnumChoices<TRetireBudgetDescrip>())
          known = known || SameText(c, std::string(EnumText(d)));
        if (!known) return Format("Unable to find budget item by descript: %s (Row %d).", {c, row});
        const std::string own(EnumText(e->Descrip));
        if (!SameText(c, own))
          return Format("Budget item for row %d (%s) does not match what was expected (%s).", {row, c, own});
      }
    } else {
      return Format("Unable to handle value from ID column: \"%s\"", {b});
    }
  }
  return {};
}

void ImportBudgetSheet(const std::string& aFileName, TRetireBudgetData& aData, bool aResetValues) {
  sheet::CellTable cells;
  try {
    cells = sheet::CellTable(sheet::ReadWorkbook(aFileName, {}, BudgetSheetLimits()));
  } catch (const std::exception& e) {
    throw EBudgetSheetError(kVerifyPrefix + std::string(e.what()));
  }
  if (cells.LongestText() > kMaxCellText)
    throw EBudgetSheetError(kVerifyPrefix + std::string("A cell holds a longer text than a sheet can."));
  const std::string misfit = VerifyBudgetSheet(cells);
  if (!misfit.empty()) throw EBudgetSheetError(kVerifyPrefix + misfit);

  int column = 5;
  int important = 0, discretionary = 0, notes = 0;
  if (SameText(cells.Text(kHeaderRow, column), "Important")) important = column++;
  if (SameText(cells.Text(kHeaderRow, column), "Discretionary")) discretionary = column++;
  if (SameText(cells.Text(kHeaderRow, column), "Notes")) notes = column;

  TRetireBudgetData data = aData;
  for (TRetireBudgetRow& row : data.Rows()) {
    if (aResetValues) row.Options.clear();
    if (row.Renameable()) row.Name = "Other";
    row.Amounts = {};
  }
  for (int r = 4; r <= cells.LastRow(); ++r) {
    const std::string b = cells.Text(r, 2);
    if (!DigitsOnly(b) || b.size() > 9) continue;
    TRetireBudgetRow* row = data.RowByID(std::stoi(b));
    if (!row) continue;
    const std::string name = CleanBudgetItemName(cells.Text(r, 3));
    if (!name.empty() && row->Renameable()) row->Name = name;
    row->Amounts[rbpEssential] = SheetAmount(cells, r, 4);
    if (important) row->Amounts[rbpImportant] = SheetAmount(cells, r, important);
    if (discretionary) row->Amounts[rbpDiscretionary] = SheetAmount(cells, r, discretionary);
    if (notes) {
      const std::string note = cells.Text(r, notes);
      if (!note.empty()) row->Options = SetBudgetOptionsNote(row->Options, note);
    }
  }
  aData = std::move(data);
}

}  // namespace kivu
