#pragma once
// A provider source of payout option rows for the grid tests: ID, name,
// monthly income and percent of primary (items 0 to 3). The first row is
// the primary option.
#include <string>
#include <vector>

#include "platform/griddata/grid_data_source.h"

namespace kivu::test {

class OptionRows : public griddata::GridDataSource {
public:
  explicit OptionRows(int aRows) { Resize(aRows); }
  void Resize(int aRows) {
    Rows.clear();
    for (int i = 0; i < aRows; ++i) {
      Rows.push_back({i + 1, "Option " + std::to_string(i + 1), Currency(2000 - 50 * i), i == 0 ? 100.0 : 100.0 - i});
    }
  }
  int RecordCount() const override { return Announced >= 0 ? Announced : static_cast<int>(Rows.size()); }
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override {
    ++Asked;
    if (aRecord < 0 || aRecord >= static_cast<int>(Rows.size())) return {};
    const Row& r = Rows[static_cast<size_t>(aRecord)];
    switch (aItem) {
      case 0: return Variant(r.ID);
      case 1: return Variant(r.Name);
      case 2: return Variant(r.Income);
      case 3: return Variant(r.Percent);
      default: return {};
    }
  }
  bool SetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem, const Variant& aValue) override {
    if (aRecord < 0 || aRecord >= static_cast<int>(Rows.size())) return false;
    Row& r = Rows[static_cast<size_t>(aRecord)];
    if (aItem == 2) r.Income = Currency(aValue.ToDouble());
    else if (aItem == 3) r.Percent = aValue.ToDouble();
    else return false;
    ++Edits;
    return true;
  }
  bool AppendRecord() override {
    Rows.push_back({static_cast<int>(Rows.size()) + 1, "New", Currency(0), 0});
    return true;
  }
  bool DeleteRecord(int aRecordIndex) override {
    if (aRecordIndex < 0 || aRecordIndex >= static_cast<int>(Rows.size())) return false;
    Rows.erase(Rows.begin() + aRecordIndex);
    return true;
  }

  struct Row {
    int ID;
    std::string Name;
    Currency Income;
    double Percent;
  };
  std::vector<Row> Rows;
  int Announced = -1;  // a count the source claims instead of its rows
  mutable int Asked = 0;
  int Edits = 0;
};

}  // namespace kivu::test
