#include "platform/sheet/sheet_document.h"

#include <xlsxwriter.h>

#include <stdexcept>

namespace kivu::sheet {

void Worksheet::SetCell(int aRow, int aColumn, Cell aCell) { FCells[{aRow, aColumn}] = std::move(aCell); }

const Cell* Worksheet::CellAt(int aRow, int aColumn) const {
  auto it = FCells.find({aRow, aColumn});
  return it == FCells.end() ? nullptr : &it->second;
}

Worksheet& Document::AddSheet(const std::string& aName) {
  FSheets.emplace_back(aName);
  return FSheets.back();
}

std::string ExcelNumberFormat(const std::string& aPicture) {
  std::string result;
  for (size_t i = 0; i < aPicture.size(); ++i) {
    const char ch = aPicture[i];
    if (ch == ',' && i + 1 < aPicture.size() && aPicture[i + 1] == '0') {
      result += "#,##";
    } else if (ch == '%') {
      result += "\\%";
    } else {
      result += ch;
    }
  }
  return result;
}

namespace {

// Formats made once per distinct number format and weight.
class Formats {
public:
  explicit Formats(lxw_workbook* aBook) : FBook(aBook) {}
  lxw_format* Get(const Cell& aCell) {
    if (aCell.NumberFormat.empty() && !aCell.Bold) return nullptr;
    const std::string key = aCell.NumberFormat + (aCell.Bold ? "\x01" : "");
    auto it = FMade.find(key);
    if (it != FMade.end()) return it->second;
    lxw_format* f = workbook_add_format(FBook);
    if (!aCell.NumberFormat.empty()) format_set_num_format(f, aCell.NumberFormat.c_str());
    if (aCell.Bold) format_set_bold(f);
    FMade[key] = f;
    return f;
  }

private:
  lxw_workbook* FBook;
  std::map<std::string, lxw_format*> FMade;
};

void Check(lxw_error aError, const char* aWhat) {
  if (aError != LXW_NO_ERROR) throw ESheetError(std::string(aWhat) + ": " + lxw_strerror(aError));
}

}  // namespace

void Document::SaveXlsx(const std::string& aFileName) const {
  lxw_workbook* book = workbook_new(aFileName.c_str());
  if (!book) throw ESheetError("Unable to create the workbook " + aFileName);
  Formats formats(book);
  try {
    for (const Worksheet& sheet : FSheets) {
      lxw_worksheet* ws = workbook_add_worksheet(book, sheet.Name().empty() ? nullptr : sheet.Name().c_str());
      if (!ws) throw ESheetError("Unable to add the worksheet " + sheet.Name());
      for (const auto& [column, width] : sheet.ColumnWidths()) {
        Check(worksheet_set_column(ws, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), width, nullptr),
              "column width");
      }
      for (const auto& [at, cell] : sheet.Cells()) {
        const auto row = static_cast<lxw_row_t>(at.first);
        const auto col = static_cast<lxw_col_t>(at.second);
        lxw_format* f = formats.Get(cell);
        const Variant& v = cell.Value;
        switch (v.Kind()) {
          case Variant::vkEmpty:
          case Variant::vkNull: Check(worksheet_write_blank(ws, row, col, f), "cell"); break;
          case Variant::vkBoolean: Check(worksheet_write_boolean(ws, row, col, v.AsBoolean(), f), "cell"); break;
          case Variant::vkString: Check(worksheet_write_string(ws, row, col, v.AsString().c_str(), f), "cell"); break;
          default: Check(worksheet_write_number(ws, row, col, v.ToDouble(), f), "cell"); break;
        }
      }
    }
  } catch (...) {
    workbook_close(book);
    throw;
  }
  Check(workbook_close(book), ("Unable to write " + aFileName).c_str());
}

}  // namespace kivu::sheet
