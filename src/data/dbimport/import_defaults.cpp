#include "data/dbimport/import_defaults.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "db/access/sql_text.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

std::vector<std::string> Words(const std::string& aLine) {
  std::vector<std::string> words;
  std::istringstream in(aLine);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// The older columns each computed value is made from.
std::vector<std::string> ComputedFrom(const std::string& aColumn) {
  if (sqltext::SameText(aColumn, "PaycheckValue")) return {"AnnualIncome", "PayPerYear"};
  if (sqltext::SameText(aColumn, "StateAllow") || sqltext::SameText(aColumn, "StateAddAllow")) return {"StAllow"};
  return {};
}

std::optional<TCopyValue> Computed(const std::string& aColumn, const TSourceValueLookup& aSource) {
  if (sqltext::SameText(aColumn, "PaycheckValue")) {
    // The pay of one paycheck: the annual income over the pays per year,
    // in cents; nothing to go on gives 0.
    const std::optional<TCopyValue> income = aSource ? aSource("AnnualIncome") : std::nullopt;
    const std::optional<TCopyValue> pays = aSource ? aSource("PayPerYear") : std::nullopt;
    if (!income || income->IsNull() || !pays || pays->IsNull() || pays->AsNumber() <= 0)
      return TCopyValue::OfDouble(0);
    const double value = income->AsNumber() / pays->AsNumber();
    return TCopyValue::OfDouble(std::round(value * 100.0) / 100.0);
  }
  // The allowances of a new paycheck row.
  if (sqltext::SameText(aColumn, "StateAllow") || sqltext::SameText(aColumn, "StateAddAllow"))
    return TCopyValue::OfInteger(0);
  return std::nullopt;
}

}  // namespace

std::vector<TImportDefaultItem> ParseImportDefaults(const std::string& aText) {
  std::vector<TImportDefaultItem> items;
  std::istringstream in(aText);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& aWhy) {
    throw EKIVUException("Line " + std::to_string(number) + " of the import default values cannot be read: " + aWhy);
  };
  while (std::getline(in, line)) {
    ++number;
    if (line.size() > static_cast<size_t>(kMaxImportDefaultLine)) fail("the line is too long");
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> w = Words(line);
    if (w.empty() || w[0][0] == '#') continue;
    if (w.size() != 4) fail("it needs a table, a column, a source column and a default");
    if (!sqltext::IsIdentifier(w[0]) || !sqltext::IsIdentifier(w[1])) fail("a name is not a column name");
    if (w[2] != "-" && w[2] != "*" && !sqltext::IsIdentifier(w[2])) fail("the source is not a column name");
    if (static_cast<int>(items.size()) >= kMaxImportDefaultItems) fail("there are too many entries");
    items.push_back({w[0], w[1], w[2] == "-" ? std::string() : w[2], w[3]});
  }
  return items;
}

std::optional<TCopyValue> ConvertDefaultText(const std::string& aText, double aNow) {
  if (aText.empty()) return std::nullopt;
  const std::string rest = aText.substr(1);
  switch (aText[0]) {
    case 's': return TCopyValue::OfText(rest);
    case 'i': {
      std::int64_t v = 0;
      const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), v);
      if (r.ec != std::errc() || r.ptr != rest.data() + rest.size()) return std::nullopt;
      return TCopyValue::OfInteger(v);
    }
    case 'f': {
      // from_chars reads the full stop whatever the user's locale says.
      double v = 0;
      const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), v);
      if (r.ec != std::errc() || r.ptr != rest.data() + rest.size()) return std::nullopt;
      return TCopyValue::OfDouble(v);
    }
    case 'd':
      if (rest == "N") return TCopyValue::OfDateTime(aNow);
      return std::nullopt;
    default: return std::nullopt;
  }
}

TImportDefaults::TImportDefaults() : FItems(ParseImportDefaults(ImportDefaultsText())) {}

const TImportDefaultItem* TImportDefaults::Find(const std::string& aTable, const std::string& aColumn) const {
  for (const TImportDefaultItem& i : FItems)
    if (sqltext::SameText(i.Table, aTable) && sqltext::SameText(i.Column, aColumn)) return &i;
  return nullptr;
}

bool TImportDefaults::Lists(const std::string& aTable, const std::string& aColumn) const {
  return Find(aTable, aColumn) != nullptr;
}

std::vector<std::string> TImportDefaults::SourceColumns(const std::string& aTable) const {
  std::vector<std::string> columns;
  for (const TImportDefaultItem& i : FItems) {
    if (!sqltext::SameText(i.Table, aTable) || i.Source.empty()) continue;
    if (i.Source == "*") {
      for (const std::string& c : ComputedFrom(i.Column)) columns.push_back(c);
    } else {
      columns.push_back(i.Source);
    }
  }
  return columns;
}

std::optional<TCopyValue> TImportDefaults::DefaultValue(const std::string& aTable, const std::string& aColumn,
                                                        const TSourceValueLookup& aSource, double aNow) const {
  const TImportDefaultItem* item = Find(aTable, aColumn);
  if (!item) return std::nullopt;
  return Value(*item, aSource, aNow);
}

std::optional<TCopyValue> TImportDefaults::Value(const TImportDefaultItem& aItem, const TSourceValueLookup& aSource,
                                                 double aNow) {
  if (aItem.Source == "*") return Computed(aItem.Column, aSource);
  const std::optional<TCopyValue> fixed = ConvertDefaultText(aItem.Default, aNow);
  if (aItem.Source.empty()) return fixed;
  const std::optional<TCopyValue> other = aSource ? aSource(aItem.Source) : std::nullopt;
  if (other && !other->IsNull()) return other;
  return fixed;
}

}  // namespace kivu
