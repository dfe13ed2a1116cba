#pragma once
// The record lists of the Form 1040 reports: titled lists of prompts with
// their values, and the rows of a comparison over the six illustrations.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "paycheck/paycheck_enums.h"
#include "shared/rtl/currency.h"

namespace kivu {

// A paycheck report's money text, cents shown, a negative amount in
// parentheses (as the reports' disclaimer says).
std::string PaycheckReportMoney(Currency aValue);

enum T1040RecordType : int { trtTitle, trtPrompt, trtNotation };

class T1040Record {
public:
  T1040Record(T1040RecordType aRecordType, std::string aPrompt, std::string aValue)
      : FRecType(aRecordType), FPrompt(std::move(aPrompt)), FValue(std::move(aValue)) {}
  T1040RecordType RecType() const { return FRecType; }
  const std::string& Prompt() const { return FPrompt; }
  const std::string& Value() const { return FValue; }

private:
  T1040RecordType FRecType;
  std::string FPrompt;
  std::string FValue;
};

class T1040Records {
public:
  T1040Record& Add(const std::string& aPrompt, const std::string& aValue);
  // A prompt whose value is money in whole dollars.
  T1040Record& Add(const std::string& aPrompt, Currency aValue);
  // A title or a notation: the text alone.
  T1040Record& Add(T1040RecordType aType, const std::string& aNotation);
  int Count() const { return static_cast<int>(FItems.size()); }
  const T1040Record& Items(int aIndex) const { return *FItems.at(static_cast<std::size_t>(aIndex)); }
  void Clear() { FItems.clear(); }

private:
  std::vector<std::unique_ptr<T1040Record>> FItems;
};

class T1040AnalysisRecord {
public:
  explicit T1040AnalysisRecord(std::string aCaption) : FCaption(std::move(aCaption)) {}
  const std::string& Caption() const { return FCaption; }
  const std::string& GetValues(TPaycheckIllustrationType aItem) const;
  void SetValues(TPaycheckIllustrationType aItem, const std::string& aValue);
  // The value of illustration aIndex; an index outside 0 to 5 raises.
  const std::string& Value(int aIndex) const;
  const std::string& Current() const { return Value(0); }
  const std::string& Maximum() const { return Value(1); }
  const std::string& Proposed1() const { return Value(2); }
  const std::string& Proposed2() const { return Value(3); }
  const std::string& WholeYear() const { return Value(4); }
  const std::string& PartialYearr() const { return Value(5); }

private:
  std::string FCaption;
  std::array<std::string, kPaycheckIllustrationCount> FValues;
};

class T1040AnalysisRecords {
public:
  T1040AnalysisRecord& Add(const std::string& aCaption);
  int Count() const { return static_cast<int>(FItems.size()); }
  const T1040AnalysisRecord& Items(int aIndex) const { return *FItems.at(static_cast<std::size_t>(aIndex)); }
  void Clear() { FItems.clear(); }

private:
  std::vector<std::unique_ptr<T1040AnalysisRecord>> FItems;
};

}  // namespace kivu
