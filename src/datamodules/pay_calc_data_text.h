#pragma once
// The INI text of a stored paycheck (the Data column of a paycheck row and
// of its scenario rows): the answers to the state's custom prompts, the
// quick-maximum options and the later W-4 form's Step 3 and Step 4(a)
// amounts. The stored text is outside input: its size and line count are
// bounded before anything reads it.
#include <cstddef>
#include <string>
#include <string_view>

namespace kivu {

class TMemIniFile;
class TPaycheck;

inline constexpr std::size_t kMaxPaycheckDataText = 1u << 20;
inline constexpr std::size_t kMaxPaycheckDataLines = 20000;

// Raises EKIVUException naming the text's size or line count when either is
// past its bound.
void CheckPaycheckDataText(std::string_view aText);

// "StateCustomPrompts" + suffix + "_", then the table ID when above 0.
std::string StateCustomPromptSectionName(const std::string& aSuffix, int aID);
bool IsStateCustomPromptSection(std::string_view aSection);

// The state prompt lines of a stored text: of every section whose name
// begins with "StateCustomPrompts", the lines with a key and a value both
// non-empty once trimmed and not beginning with "=", copied unchanged under
// their section's header; sections without such lines vanish.
std::string FilterStateCustomPrompts(std::string_view aDataText);
// The stored text: the state prompt lines first, then the sections of
// aIni other than state prompt sections.
std::string MergeStateCustomPrompts(const TMemIniFile& aIni, const std::string& aPromptText);

// The quick-maximum options of the paycheck: keys written only when not 0;
// a missing key leaves the option as it is, an out-of-range one reads 0.
void SaveQuickMaxOptions(TMemIniFile& aIni, const TPaycheck& aPaycheck);
void LoadQuickMaxOptions(const TMemIniFile& aIni, TPaycheck& aPaycheck);

// The later W-4 form's Step 3 (credits for dependents) and Step 4(a) (other
// income) amounts: written only when not 0; a missing key, an amount that
// is no number or one outside 0 to 100,000,000 reads 0.
void SaveW4StepAmounts(TMemIniFile& aIni, const TPaycheck& aPaycheck);
void LoadW4StepAmounts(const TMemIniFile& aIni, TPaycheck& aPaycheck);
inline constexpr const char* kW4StepSection = "FederalW4";
inline constexpr const char* kW4Step3Key = "Step3DependentCredits";
inline constexpr const char* kW4Step4aKey = "Step4aOtherIncome";

// The employer's FICA wages of the year before, which decide whether the
// year's catch-up may be pre-tax: read and written as the W-4 amounts.
void SavePriorYearWages(TMemIniFile& aIni, const TPaycheck& aPaycheck);
void LoadPriorYearWages(const TMemIniFile& aIni, TPaycheck& aPaycheck);
inline constexpr const char* kCatchUpSection = "CatchUp";
inline constexpr const char* kPriorYearWagesKey = "PriorYearWages";

}  // namespace kivu
