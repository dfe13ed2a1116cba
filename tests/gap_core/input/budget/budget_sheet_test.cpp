// The budget spreadsheet on real files: the written XLSX read back (hidden
// version row, protection, unlocked cells), export then import, the layout
// checks by table, and damaged or hostile files that must leave the budget
// as it was.
#include <gtest/gtest.h>

#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "gap_core/input/budget/budget_sheet.h"
#include "gap_core/input/budget/retire_budget_options.h"
#include "engine/retire_budget_items.h"
#include "platform/sheet/sheet_test_files.h"
#include "platform/sheet/workbook_reader.h"

namespace kivu {
namespace {

namespace fs = std::filesystem;

class BudgetSheet : public ::testing::Test {
protected:
  void SetUp() override {
    FFolder = fs::temp_directory_path() / ("budget_sheet_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(FFolder);
  }
  void TearDown() override { fs::remove_all(FFolder); }
  std::string File(const std::string& aName) const { return (FFolder / aName).string(); }

  static TRetireBudgetData Budget() {
    TRetireBudgetData data;
    data.RowByID(1)->Amounts = {1500, 100, 50};
    data.RowByID(7)->Name = "Pool";
    data.RowByID(7)->Amounts[rbpImportant] = 75;
    data.RowByID(112)->Amounts[rbpDiscretionary] = 300;
    return data;
  }

  // A sheet as a user might have saved it: the exported cells, edited.
  static std::string SheetXml(const std::vector<std::string>& aRows) {
    std::string xml = "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
                      "main\"><sheetData>";
    for (const std::string& r : aRows) xml += r;
    return xml + "</sheetData></worksheet>";
  }

  static std::string ReadPart(const std::string& aFile, const std::string& aPart) {
    int error = 0;
    zip_t* z = zip_open(aFile.c_str(), ZIP_RDONLY, &error);
    if (!z) return {};
    std::string bytes;
    if (zip_file_t* f = zip_fopen(z, aPart.c_str(), 0)) {
      char buffer[4096];
      zip_int64_t n;
      while ((n = zip_fread(f, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
      zip_fclose(f);
    }
    zip_close(z);
    return bytes;
  }

  fs::path FFolder;
};

TEST_F(BudgetSheet, TheExportIsAProtectedXlsxWithAHiddenVersionRow) {
  const std::string file = File("budget.xlsx");
  ExportBudgetSheet(Budget(), {true, false}, file);
  const sheet::CellTable cells(sheet::ReadWorkbook(file));
  EXPECT_EQ(cells.Text(1, 1), "Version");
  EXPECT_EQ(cells.Number(1, 2), 1);
  EXPECT_EQ(cells.Text(3, 3), "Item");
  EXPECT_EQ(cells.Text(3, 7), "Notes");
  EXPECT_EQ(cells.Text(4, 2), "Category : Housing");
  EXPECT_EQ(cells.Number(5, 2), 1);
  EXPECT_EQ(cells.Number(5, 4), 1500);
  EXPECT_EQ(VerifyBudgetSheet(cells), "");
  const std::string xml = ReadPart(file, "xl/worksheets/sheet1.xml");
  EXPECT_NE(xml.find("<sheetProtection"), std::string::npos);
  EXPECT_NE(xml.find("selectLockedCells=\"1\""), std::string::npos);
  EXPECT_NE(xml.find("<row r=\"1\""), std::string::npos);
  EXPECT_NE(xml.substr(xml.find("<row r=\"1\"")).substr(0, 120).find("hidden=\"1\""), std::string::npos);
  EXPECT_NE(xml.find("<mergeCell ref=\"A2:G2\""), std::string::npos);
  EXPECT_NE(xml.find("hidden=\"1\""), xml.rfind("hidden=\"1\"")) << "the row and column B";
  EXPECT_NE(ReadPart(file, "xl/styles.xml").find("locked=\"0\""), std::string::npos);
}

TEST_F(BudgetSheet, ExportThenImportRestoresAmountsNamesAndNotes) {
  TRetireBudgetData data = Budget();
  TRetireBudgetItem item;
  ParseBudgetOptions(item, "", rbsemAge, {});
  item.Freq().Freq = rbifAnnually;
  data.RowByID(1)->Options = BudgetOptionsText(item, true, rbsemAge, {});
  const std::string file = File("budget.xlsx");
  ExportBudgetSheet(data, {false, false}, file);

  TRetireBudgetData back;
  back.RowByID(1)->Options = data.RowByID(1)->Options;
  back.RowByID(21)->Amounts[0] = 9;  // cleared by the import
  ImportBudgetSheet(file, back, false);
  for (const TRetireBudgetRow& row : data.Rows()) {
    const TRetireBudgetRow& b = *back.RowByID(row.ID);
    EXPECT_EQ(b.Amounts, row.Amounts) << row.ID;
    EXPECT_EQ(b.ShownName(), row.ShownName()) << row.ID;
  }
  TRetireBudgetItem kept;
  ParseBudgetOptions(kept, back.RowByID(1)->Options, rbsemAge, {});
  EXPECT_EQ(kept.Freq().Freq, rbifAnnually);
  ImportBudgetSheet(file, back, true);
  EXPECT_EQ(back.RowByID(1)->Options, "");
}

TEST_F(BudgetSheet, NotesTypedIntoTheSheetBecomeTheItemsNote) {
  const std::string file = File("notes.xlsx");
  sheet::Document doc = BudgetSheetDocument(Budget(), {true, false});
  sheet::Worksheet& ws = doc.Sheets()[0];
  sheet::Cell note;
  note.Value = Variant(std::string("Refinance in 2030"));
  ws.SetCell(4, 6, note);  // G5: the Mortgage row's note
  sheet::Cell name;
  name.Value = Variant(std::string("Boat\nslip"));
  ws.SetCell(10, 2, name);  // C11: Housing's "Other"
  doc.SaveXlsx(file);
  TRetireBudgetData back;
  ImportBudgetSheet(file, back, false);
  TRetireBudgetItem item;
  ParseBudgetOptions(item, back.RowByID(1)->Options, rbsemAge, {});
  EXPECT_EQ(item.Notes, std::vector<std::string>{"Refinance in 2030"});
  EXPECT_EQ(back.RowByID(7)->Name, "Boat slip");
}

TEST_F(BudgetSheet, ASheetWithImportantHiddenFindsDiscretionaryInColumnE) {
  TRetireBudgetData data = Budget();
  data.ShowImportant = false;
  const std::string file = File("noimportant.xlsx");
  ExportBudgetSheet(data, {false, false}, file);
  const sheet::CellTable cells(sheet::ReadWorkbook(file));
  EXPECT_EQ(cells.Text(3, 5), "Discretionary");
  TRetireBudgetData back;
  ImportBudgetSheet(file, back, false);
  EXPECT_EQ(back.RowByID(1)->Amounts[rbpDiscretionary], 50);
  EXPECT_FALSE(back.RowByID(1)->Amounts[rbpImportant]);
}

// Edits of an exported sheet and the message each gives.
TEST_F(BudgetSheet, TheChecksByTable) {
  struct Case {
    const char* What;
    std::function<void(sheet::Worksheet&)> Edit;
    std::string Message;
  };
  const auto text = [](const std::string& aText) {
    sheet::Cell c;
    c.Value = Variant(aText);
    return c;
  };
  const auto number = [](double aValue) {
    sheet::Cell c;
    c.Value = Variant(aValue);
    return c;
  };
  const std::vector<Case> cases = {
      {"lower-case version", [&](sheet::Worksheet& w) { w.SetCell(0, 0, text("version")); }, ""},
      {"version 2", [&](sheet::Worksheet& w) { w.SetCell(0, 1, number(2)); },
       "Import version should be 1 but is \"2\"."},
      {"no version", [&](sheet::Worksheet& w) { w.SetCell(0, 0, text("Budget")); },
       "Cell 1, Row 1 should be \"Version\" but is not."},
      {"Item header", [&](sheet::Worksheet& w) { w.SetCell(2, 2, text("Name")); },
       "\"Item\" expected in row 3, column 3 but was not found."},
      {"row moved to Meals",
       [&](sheet::Worksheet& w) { w.SetCell(11, 1, number(21)); w.SetCell(11, 2, text("Food/Groceries")); },
       "Budget category for row 12 (Housing) does not match what was expected (Meals)."},
      {"unknown category", [&](sheet::Worksheet& w) { w.SetCell(3, 1, text("Category : Boats")); },
       "Category name not found: Boats (Row 4)."},
      {"unknown ID", [&](sheet::Worksheet& w) { w.SetCell(4, 1, number(999)); },
       "Unable to find budget expense item by ID: 999 (Row 5)."},
      {"renamed item", [&](sheet::Worksheet& w) { w.SetCell(4, 2, text("Rent")); },
       "Unable to find budget item by descript: Rent (Row 5)."},
      {"other item's name", [&](sheet::Worksheet& w) { w.SetCell(4, 2, text("Utilities")); },
       "Budget item for row 5 (Utilities) does not match what was expected (Mortgage/Rent)."},
      {"odd ID text", [&](sheet::Worksheet& w) { w.SetCell(4, 1, text("1a")); },
       "Unable to handle value from ID column: \"1a\""},
  };
  for (const Case& c : cases) {
    sheet::Document doc = BudgetSheetDocument(Budget(), {false, false});
    c.Edit(doc.Sheets()[0]);
    const std::string file = File("case.xlsx");
    doc.SaveXlsx(file);
    EXPECT_EQ(VerifyBudgetSheet(sheet::CellTable(sheet::ReadWorkbook(file))), c.Message) << c.What;
    TRetireBudgetData data = Budget();
    if (c.Message.empty()) continue;
    try {
      ImportBudgetSheet(file, data, true);
      ADD_FAILURE() << c.What;
    } catch (const EBudgetSheetError& e) {
      EXPECT_EQ(std::string(e.what()), "An exception occured verifying the Excel data: " + c.Message);
    }
    EXPECT_EQ(data.RowByID(1)->Amounts[0], 1500) << c.What;
  }
}

TEST_F(BudgetSheet, AZeroOrATextAmountImportsAsEmpty) {
  sheet::Document doc = BudgetSheetDocument(Budget(), {false, false});
  sheet::Worksheet& ws = doc.Sheets()[0];
  sheet::Cell zero;
  zero.Value = Variant(0.0);
  ws.SetCell(4, 3, zero);
  sheet::Cell words;
  words.Value = Variant(std::string("about 100"));
  ws.SetCell(4, 4, words);
  const std::string file = File("amounts.xlsx");
  doc.SaveXlsx(file);
  TRetireBudgetData back;
  ImportBudgetSheet(file, back, false);
  EXPECT_FALSE(back.RowByID(1)->Amounts[0]);
  EXPECT_FALSE(back.RowByID(1)->Amounts[1]);
  EXPECT_EQ(back.RowByID(1)->Amounts[2], 50);
}

TEST_F(BudgetSheet, DamagedAndHostileFilesGiveAMessageQuicklyAndChangeNothing) {
  // A zip bomb: one part of zeros far beyond the bounds, compressed small.
  {
    const std::string bomb = File("bomb.xlsx");
    int error = 0;
    zip_t* z = zip_open(bomb.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    std::string* zeros = new std::string(64u << 20, '0');
    zip_file_add(z, "xl/worksheets/sheet1.xml", zip_source_buffer(z, zeros->data(), zeros->size(), 0), 0);
    zip_close(z);
    delete zeros;
  }
  ExportBudgetSheet(Budget(), {}, File("good.xlsx"));
  {
    std::ifstream in(File("good.xlsx"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(File("truncated.xlsx"), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  // An XLS whose size alone is beyond a budget's.
  {
    std::ofstream out(File("huge.xls"), std::ios::binary);
    out << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) << std::string(9u << 20, '\0');
  }
  for (const char* name : {"bomb.xlsx", "truncated.xlsx", "huge.xls", "missing.xlsx"}) {
    TRetireBudgetData data = Budget();
    const auto start = std::chrono::steady_clock::now();
    try {
      ImportBudgetSheet(File(name), data, true);
      ADD_FAILURE() << name;
    } catch (const EBudgetSheetError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("An exception occured verifying the Excel data: ", 0), 0u) << e.what();
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0) << name;
    EXPECT_EQ(data.RowByID(1)->Amounts[0], 1500) << name;
    EXPECT_EQ(data.RowByID(7)->Name, "Pool") << name;
  }
}

TEST_F(BudgetSheet, ALegacyXlsWithTheSameLayoutImportsThroughFreexl) {
  ExportBudgetSheet(Budget(), {false, false}, File("source.xlsx"));
  const sheet::CellTable cells(sheet::ReadWorkbook(File("source.xlsx")));
  std::string script = "import sys, xlwt\nwb = xlwt.Workbook()\nws = wb.add_sheet('Budget')\n";
  for (int r = 1; r <= cells.LastRow(); ++r)
    for (int c = 1; c <= cells.LastColumn(); ++c)
      if (const Variant* v = cells.At(r, c)) {
        const std::string value =
            v->Kind() == Variant::vkString ? "'" + v->AsString() + "'" : std::to_string(v->ToDouble());
        script += "ws.write(" + std::to_string(r - 1) + ", " + std::to_string(c - 1) + ", " + value + ")\n";
      }
  script += "wb.save(sys.argv[0].replace('script.py', 'legacy.xls'))\n";
  int status = -1;
  const std::string out = kivu::testing::RunPython(FFolder.string(), script, &status);
  if (status != 0) GTEST_SKIP() << "python3-xlwt is not installed: " << out;
  TRetireBudgetData back;
  ImportBudgetSheet(File("legacy.xls"), back, false);
  const TRetireBudgetData data = Budget();
  for (const TRetireBudgetRow& row : data.Rows()) {
    EXPECT_EQ(back.RowByID(row.ID)->Amounts, row.Amounts) << row.ID;
    EXPECT_EQ(back.RowByID(row.ID)->ShownName(), row.ShownName()) << row.ID;
  }
}

TEST_F(BudgetSheet, AnXlsWithFarTooManyRowsIsRefusedQuickly) {
  int status = -1;
  const std::string out = kivu::testing::RunPython(
      FFolder.string(),
      "import sys, xlwt\nwb = xlwt.Workbook()\nws = wb.add_sheet('Budget')\n"
      "ws.write(0, 0, 'Version'); ws.write(0, 1, 1)\n"
      "for r in range(3, 60000): ws.write(r, 1, 1)\n"
      "wb.save(sys.argv[0].replace('script.py', 'rows.xls'))\n",
      &status);
  if (status != 0) GTEST_SKIP() << "python3-xlwt is not installed: " << out;
  TRetireBudgetData data = Budget();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(ImportBudgetSheet(File("rows.xls"), data, true), EBudgetSheetError);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
  EXPECT_EQ(data.RowByID(1)->Amounts[0], 1500);
}

TEST_F(BudgetSheet, ANameThatWouldInjectKeysIsStoredOnOneLine) {
  sheet::Document doc = BudgetSheetDocument(Budget(), {false, false});
  sheet::Cell name;
  name.Value = Variant(std::string("Car\r\n[RetireBudget_0]\r\nEssentialValue=99999"));
  doc.Sheets()[0].SetCell(10, 2, name);
  const std::string file = File("inject.xlsx");
  doc.SaveXlsx(file);
  TRetireBudgetData back;
  ImportBudgetSheet(file, back, false);
  EXPECT_EQ(back.RowByID(7)->Name, "Car  [RetireBudget_0]  EssentialValue=99999");
  EXPECT_EQ(back.RowByID(1)->Amounts[0], 1500);
}

}  // namespace
}  // namespace kivu
