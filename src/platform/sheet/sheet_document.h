#pragma once
// A workbook as the program writes it: sheets of cells (text, numbers with
// a number format, bold captions) and column widths, saved as XLSX.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared/variant.h"

namespace kivu::sheet {

struct Cell {
  Variant Value;
  std::string NumberFormat;  // Excel's number format; empty: general
  bool Bold = false;
};

class Worksheet {
public:
  explicit Worksheet(std::string aName) : FName(std::move(aName)) {}
  const std::string& Name() const { return FName; }
  void SetCell(int aRow, int aColumn, Cell aCell);
  const Cell* CellAt(int aRow, int aColumn) const;
  void SetColumnWidth(int aColumn, double aCharacters) { FWidths[aColumn] = aCharacters; }
  const std::map<int, double>& ColumnWidths() const { return FWidths; }
  const std::map<std::pair<int, int>, Cell>& Cells() const { return FCells; }

private:
  std::string FName;
  std::map<std::pair<int, int>, Cell> FCells;
  std::map<int, double> FWidths;
};

class Document {
public:
  Worksheet& AddSheet(const std::string& aName);
  std::vector<Worksheet>& Sheets() { return FSheets; }
  const std::vector<Worksheet>& Sheets() const { return FSheets; }
  // Raises ESheetError when the file cannot be written.
  void SaveXlsx(const std::string& aFileName) const;

private:
  std::vector<Worksheet> FSheets;
};

class ESheetError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The program's number picture (",0.00%;(,0.00%)", "$,0") as an Excel
// number format; a "%" stays a plain character, since our values are
// already in percent.
std::string ExcelNumberFormat(const std::string& aPicture);

}  // namespace kivu::sheet
