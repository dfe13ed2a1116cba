#pragma once
// The stored claiming scenarios of a client (the Storage text of its Social
// Security row): one INI section per scenario, "Scenario" and its ID, with
// the ID, the tag name and each person's actions as "type|date|income".
//
// Dates are written yyyy-mm-dd and incomes with a period decimal, so the text
// reads the same under every locale; the older M/d/yyyy dates and comma
// decimals still read. A section that does not read whole, that no longer
// calculates without errors, or that comes after the listed maximum is left
// out of the list but kept, line for line, for the next write.
#include <memory>
#include <string>
#include <vector>

#include "model/social_security/ss_account_enums.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TMemIniFile;
class TSocialSecurityData;
class TSSAction;
class TSSScenario;
class TSSScenarios;

// At most this many stored scenarios are listed.
inline constexpr int kSSMaxListedScenarios = 5;

enum TSSStoredState : int {
  ssstListed,         // read, calculated without errors, in the list
  ssstHasErrors,      // read, but a claim is no longer possible (a date passed, a birth date changed)
  ssstDamaged,        // a line is missing or does not convert
  ssstOverLimit       // after the listed maximum
};

struct TSSStoredSection {
  std::string Name;                // the section name as stored
  std::vector<std::string> Lines;  // its "key=value" lines as stored
  int ID = -1;
  std::string TagName;
  TSSStoredState State = ssstListed;
  // The tag name, or the section name for a scenario without one.
  std::string DisplayName() const { return TagName.empty() ? Name : TagName; }
};

struct TSSStorageContents {
  // Every scenario section, in stored order.
  std::vector<TSSStoredSection> Sections;
  // One above the highest ID of any section (listed or not); at least 1.
  int NextSaveID = 1;
  std::vector<TSSStoredSection> LeftOut() const;
};

// True for a section name whose first eight characters are "Scenario" in any case.
bool IsSSScenarioSection(const std::string& aSection);

// "type|yyyy-mm-dd|income".
std::string SSActionText(const TSSAction& aAction);
// The fields of an action line, split at "|" only.
std::vector<std::string> SplitSSActionText(const std::string& aText);
// False, with the outputs untouched, unless the line is three fields: a known
// action type, a date (yyyy-mm-dd or M/d/yyyy) and a number (period decimal,
// or a single comma as the decimal of an older text).
bool ParseSSActionText(const std::string& aText, TSSActionType& aType, TDateTime& aDate, double& aIncome);
// A new action of the type (the earnings-test recalculations of types 8 and
// 10 are their own kind).
std::unique_ptr<TSSAction> NewStoredSSAction(TSSActionType aType, TDateTime aDate, double aIncome);

// Reads one section into a new scenario over aData (not calculated); null
// when the section does not read whole. aNow 0: the clock.
std::unique_ptr<TSSScenario> ReadSSStoredScenario(const TMemIniFile& aIni, const std::string& aSection,
                                                  TSocialSecurityData& aData, TDateTime aNow = 0);

// Appends to aList, over aData, the stored scenarios that read whole and
// calculate without errors, up to aMaxListed; describes every section.
TSSStorageContents ReadSSStorage(const std::string& aStorage, TSocialSecurityData& aData, TSSScenarios& aList,
                                 TDateTime aNow = 0, int aMaxListed = kSSMaxListedScenarios);

// The stored scenario with that ID read over aData (calculated when it has no
// errors), whatever its state; null when no section reads with that ID.
std::unique_ptr<TSSScenario> FindSSStoredScenario(const std::string& aStorage, int aID, TSocialSecurityData& aData,
                                                  TDateTime aNow = 0);

// The Storage text: the scenarios of aList in order (none for a null list),
// the spouse's actions when aIncludeSpouse, then the sections of aKept as
// they were, except one whose name a listed scenario now has.
std::string WriteSSStorage(const TSSScenarios* aList, bool aIncludeSpouse, const std::vector<TSSStoredSection>& aKept);

}  // namespace kivu
