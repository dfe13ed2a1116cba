#pragma once
// The container's view of the income-tax tables: a table holds dated years, a
// year its prompts, after-tax adjustments, script and filing statuses, a
// status its deduction, allowances, script and brackets. A year travels in the
// container as one INI text (the tax-year text); the paycheck model copies
// these records into tax objects of its own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TByteReader;
class TByteWriter;
class TMemIniFile;

// An owning list of records, in order.
template <class T>
class TTaxItemList {
public:
  TTaxItemList() = default;
  TTaxItemList(const TTaxItemList& aOther) { Assign(aOther); }
  TTaxItemList& operator=(const TTaxItemList& aOther) {
    if (this != &aOther) Assign(aOther);
    return *this;
  }
  void Assign(const TTaxItemList& aOther) {
    FItems.clear();
    AppendCopies(aOther);
  }
  void AppendCopies(const TTaxItemList& aOther) {
    std::vector<std::unique_ptr<T>> copies;
    for (const auto& item : aOther.FItems) copies.push_back(std::make_unique<T>(*item));
    for (auto& copy : copies) FItems.push_back(std::move(copy));
  }
  T& Append(std::unique_ptr<T> aItem) {
    FItems.push_back(std::move(aItem));
    return *FItems.back();
  }
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  bool Empty() const { return FItems.empty(); }
  T& operator[](int aIndex) { return *FItems.at(static_cast<std::size_t>(aIndex)); }
  const T& operator[](int aIndex) const { return *FItems.at(static_cast<std::size_t>(aIndex)); }

protected:
  std::vector<std::unique_ptr<T>> FItems;
};

class TTaxBracketItem {
public:
  TTaxBracketItem() = default;
  TTaxBracketItem(Currency aHighIncome, Currency aSubtractIncome, double aPercent, Currency aBaseTax)
      : FHighIncome(aHighIncome), FSubtractIncome(aSubtractIncome), FPercent(aPercent), FBaseTax(aBaseTax) {}
  void Assign(const TTaxBracketItem& aItem) { *this = aItem; }

  void LoadFromINIFile(int aStatusIdx, int aBracketIdx, const TMemIniFile& aIF);
  void SaveToINIFile(int aStatusIdx, int aBracketIdx, TMemIniFile& aIF) const;
  // The legacy bracket record; brackets are never written as records.
  void LoadFromStream(TByteReader& aReader);
  void SaveToStream(TByteWriter&) const {}

  std::int32_t FBracketID = 0;
  std::int32_t FStatusId = 0;
  Currency FHighIncome;      // negative: the top bracket without bound
  Currency FSubtractIncome;
  double FPercent = 0;       // in percent
  Currency FBaseTax;
};

class TTaxBracketItems : public TTaxItemList<TTaxBracketItem> {
public:
  TTaxBracketItem& Add() { return Append(std::make_unique<TTaxBracketItem>()); }
  TTaxBracketItem& Add(Currency aHighIncome, Currency aSubtractIncome, double aPercent, Currency aBaseTax) {
    return Append(std::make_unique<TTaxBracketItem>(aHighIncome, aSubtractIncome, aPercent, aBaseTax));
  }
  // Every upper bound in dollars, each followed by CR LF.
  std::string HighCommaText() const;
};

class TTaxStatusItem {
public:
  void Assign(const TTaxStatusItem& aItem) { *this = aItem; }

  void LoadFromINIFile(int aStatusIdx, const TMemIniFile& aIF);
  void SaveToINIFile(int aStatusIdx, TMemIniFile& aIF) const;
  // The legacy status record; statuses travel inside the tax-year text.
  void LoadFromStream(TByteReader& aReader);
  void SaveToStream(TByteWriter&) const {}

  std::int32_t FStatusId = 0;
  std::int32_t FTaxYearId = 0;
  std::string FAbbr;
  std::string FName;
  Currency FDeduction;
  double FAllowance = 0;
  double FAddAllow = 0;
  std::string FScript;
  bool FVisible = true;
  bool FUseOtherBracket = false;
  std::string FOtherBracket;
  TTaxBracketItems FTaxBrackets;
};

class TStatusItems : public TTaxItemList<TTaxStatusItem> {
public:
  TTaxStatusItem& Add() { return Append(std::make_unique<TTaxStatusItem>()); }
  // Abbreviations and names match without regard to case.
  int IndexByAbbr(const std::string& aAbbr) const;
  TTaxStatusItem* ByAbbr(const std::string& aAbbr);
  const TTaxStatusItem* ByAbbr(const std::string& aAbbr) const;
  bool AbbrExists(const std::string& aAbbr) const { return IndexByAbbr(aAbbr) >= 0; }
  int IndexByName(const std::string& aName) const;
  TTaxStatusItem* ByName(const std::string& aName);
  const TTaxStatusItem* ByName(const std::string& aName) const;
};

class TTaxYearItem {
public:
  TTaxYearItem();
  TTaxYearItem(const TTaxYearItem& aItem) { Assign(aItem); }
  TTaxYearItem& operator=(const TTaxYearItem& aItem) {
    Assign(aItem);
    return *this;
  }
  // Copies every field but TaxData.
  void Assign(const TTaxYearItem& aItem);

  void LoadFromINIFile(const TMemIniFile& aIF);
  void SaveToINIFile(TMemIniFile& aIF) const;
  void LoadFromINIText(const std::string& aText);
  std::string SaveAsINIText() const;
  // Without aReadText the year text (tag 19) is passed over unread: enough
  // for the questions that only need a table's header.
  void LoadFromStream(TByteReader& aReader, bool aReadText = true);
  void SaveToStream(TByteWriter& aWriter) const;
  void SetLastModified(TDateTime aValue) { FLastModified = aValue; }

  std::int32_t FYearId = 0;
  std::string FDescription;
  std::int32_t FTaxTableId = 0;
  bool FIsDefault = false;
  TDateTime FLastModified = 0;
  std::string FStatusPrompt;
  std::string FAllowPrompt;
  std::string FAddAllowPrompt;
  std::string FStatusAllowPrompt;
  std::string FStatusHeader;
  Currency FAfterTaxDeduction;
  Currency FAfterTaxCredit;
  bool FHasCalcs = true;
  bool FShowStatusPrompt = true;
  bool FHasAddAllow = false;
  bool FShowAllowPrompt = true;
  std::string FScript;
  bool FCustomPromptsActive = false;
  std::string FCustomPromptsData;
  TStatusItems FStatuses;
  std::string FTaxData;
};

class TTaxYearItems : public TTaxItemList<TTaxYearItem> {
public:
  TTaxYearItem& Add(std::int32_t aID) {
    auto year = std::make_unique<TTaxYearItem>();
    year->FYearId = aID;
    return Append(std::move(year));
  }
  int IndexOfID(std::int32_t aID) const;
  TTaxYearItem* ByID(std::int32_t aID);
  const TTaxYearItem* ByID(std::int32_t aID) const;
};

class TTaxTableItem {
public:
  TTaxTableItem() = default;
  TTaxTableItem(const TTaxTableItem& aItem) { Assign(aItem); }
  TTaxTableItem& operator=(const TTaxTableItem& aItem) {
    if (this != &aItem) {
      FYears.Clear();
      Assign(aItem);
    }
    return *this;
  }
  void Clear();
  // Copies every field and appends copies of aItem's years.
  void Assign(const TTaxTableItem& aItem);
  // The year of DefaultYearID, else the first "Current" year, else the last
  // year; null without years.
  const TTaxYearItem* DefaultYear() const;

  // Reading corrects DefaultYearID from the years flagged IsDefault. Without
  // aReadYearTexts the years keep only what their records hold outside the
  // tax-year text.
  void LoadFromStream(TByteReader& aReader, bool aReadYearTexts = true);
  void SaveToStream(TByteWriter& aWriter) const;

  std::int32_t FTableId = 0;
  std::string FTableName;
  std::string FTableAbbr;
  bool FIsState = false;
  std::int32_t FStateId = 0;
  TTaxYearItems FYears;
  bool FVisible = true;
  std::int32_t FRedirectID = -1;
  std::int32_t FDefaultYearID = 0;
};

// The library's own data: the tax year it is for and when it was last updated.
struct TTaxDataItem {
  std::int32_t FTaxYear = 0;
  TDateTime FLastUpdated = 0;
  void Assign(const TTaxDataItem& aItem) { *this = aItem; }
  void LoadFromStream(TByteReader& aReader);
  void SaveToStream(TByteWriter& aWriter) const;
};

}  // namespace kivu
