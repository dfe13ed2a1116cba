#include "paycheck/print_data/pay_print_records.h"

#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

std::string PaycheckReportMoney(Currency aValue) {
  return aValue < Currency(0) ? "(" + Format("%.2m", {-aValue}) + ")" : Format("%.2m", {aValue});
}

T1040Record& T1040Records::Add(const std::string& aPrompt, const std::string& aValue) {
  FItems.push_back(std::make_unique<T1040Record>(trtPrompt, aPrompt, aValue));
  return *FItems.back();
}

T1040Record& T1040Records::Add(const std::string& aPrompt, Currency aValue) {
  return Add(aPrompt, Format("%.0m", {aValue}));
}

T1040Record& T1040Records::Add(T1040RecordType aType, const std::string& aNotation) {
  FItems.push_back(std::make_unique<T1040Record>(aType, aNotation, std::string()));
  return *FItems.back();
}

const std::string& T1040AnalysisRecord::GetValues(TPaycheckIllustrationType aItem) const { return Value(aItem); }

void T1040AnalysisRecord::SetValues(TPaycheckIllustrationType aItem, const std::string& aValue) {
  (void)Value(aItem);  // the same range check as a read
  FValues[static_cast<std::size_t>(aItem)] = aValue;
}

const std::string& T1040AnalysisRecord::Value(int aIndex) const {
  // Both ends are checked: a negative index is as far outside as 6.
  if (aIndex < 0 || aIndex >= kPaycheckIllustrationCount)
    throw EKIVUException(Format("Unable to access T1040AnalysisRecord value. Value (%d) out of range (%d - %d).",
                                {aIndex, 0, kPaycheckIllustrationCount - 1}));
  return FValues[static_cast<std::size_t>(aIndex)];
}

T1040AnalysisRecord& T1040AnalysisRecords::Add(const std::string& aCaption) {
  FItems.push_back(std::make_unique<T1040AnalysisRecord>(aCaption));
  return *FItems.back();
}

}  // namespace kivu
