#include "sample_client_file.h"

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "db/access/db_dataset.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "datamodules/other_acts_dm.h"
#include "datamodules/social_sec_data_dm.h"
#include "datamodules/ss_stored_scenarios.h"
#include "model/accounts/income_acts/known_income_act.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "engine/retire_calcs.h"
#include "model/accounts/retire_act_mgr.h"
#include "pension/retire_person/retire_person.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/contrib/retire_fund_types.h"
#include "model/social_security/ss_scenario.h"
#include "model/social_security/ss_scenarios.h"
#include "shared/enum_info.h"
#include "shared/ini_file.h"
#include "shared/rtl/datetime.h"
#include "shared/text_utils.h"

namespace kivu::test {
namespace {

constexpr std::string_view kSavingsPrefix = "Savings:";
constexpr std::string_view kKnownIncomePrefix = "Known Income:";
constexpr std::string_view kScenarioPrefix = "Claiming Scenario:";

// One section of the file with the name of the file, for the messages.
class TSection {
public:
  TSection(const TMemIniFile& aIni, std::string aFile, std::string aName)
      : FIni(&aIni), FFile(std::move(aFile)), FName(std::move(aName)) {}
  const std::string& Name() const { return FName; }
  std::vector<std::string> Keys() const { return FIni->ReadSection(FName); }
  std::string Text(const std::string& aKey) const { return Trim(FIni->ReadString(FName, aKey, "")); }
  [[noreturn]] void Fail(const std::string& aWhat) const {
    throw std::runtime_error(FFile + " [" + FName + "]: " + aWhat);
  }
  double Number(const std::string& aKey) const {
    const std::string text = Text(aKey);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) Fail(aKey + " is not a number: \"" + text + "\"");
    return value;
  }
  int Integer(const std::string& aKey) const {
    const std::string text = Text(aKey);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) Fail(aKey + " is not a whole number: \"" + text + "\"");
    return value;
  }
  TDateTime Date(const std::string& aKey) const {
    const std::string text = Text(aKey);
    int y = 0, m = 0, d = 0;
    TDateTime date = 0;
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3 ||
        !TryEncodeDate(y, m, d, date))
      Fail(aKey + " is not a date yyyy-mm-dd: \"" + text + "\"");
    return date;
  }
  bool Flag(const std::string& aKey) const {
    const std::string text = Text(aKey);
    if (text != "T" && text != "F") Fail(aKey + " is neither T nor F: \"" + text + "\"");
    return text == "T";
  }
  TClientSpouse Person(const std::string& aKey) const {
    const std::string text = Text(aKey);
    if (text == "Client") return csClient;
    if (text == "Spouse") return csSpouse;
    Fail(aKey + " is neither Client nor Spouse: \"" + text + "\"");
  }
  // An enumerated setting by its member name.
  template <class T>
  T Enum(const std::string& aKey) const {
    const std::string text = Text(aKey);
    for (T choice : EnumChoices<T>())
      if (EnumName(choice) == text) return choice;
    Fail(aKey + " names no member: \"" + text + "\"");
  }

private:
  const TMemIniFile* FIni;
  std::string FFile;
  std::string FName;
};

bool StartsWith(const std::string& aText, std::string_view aPrefix) {
  return aText.size() > aPrefix.size() && std::string_view(aText).substr(0, aPrefix.size()) == aPrefix;
}
std::string AfterPrefix(const std::string& aText, std::string_view aPrefix) {
  return Trim(aText.substr(aPrefix.size()));
}

// Writes every key of the section into the data set's column of that name,
// converted by the column's type.
void WriteColumns(const TSection& aSection, TDBDataSet& aRow) {
  if (aRow.State() == TDataSetState::dsBrowse) aRow.Edit();
  for (const std::string& key : aSection.Keys()) {
    TDataSetField* field = aRow.FindField(key);
    if (!field || field->FieldKind() != TFieldKind::fkData) aSection.Fail("no column " + key);
    switch (field->DataType()) {
      case TDBFieldKind::Integer: field->SetAsInteger(aSection.Integer(key)); break;
      case TDBFieldKind::Float: field->SetAsFloat(aSection.Number(key)); break;
      case TDBFieldKind::DateTime: field->SetAsDateTime(aSection.Date(key)); break;
      case TDBFieldKind::String:
      case TDBFieldKind::Blob: field->SetAsString(aSection.Text(key)); break;
    }
  }
}

// The settings an account section may hold, each with how it is applied.
template <class TAct>
using TAccountKeys = std::map<std::string, std::function<void(const TSection&, const std::string&, TAct&)>>;

template <class TAct>
void ApplyAccountKeys(const TSection& aSection, const TAccountKeys<TAct>& aKeys, TAct& aAct) {
  for (const std::string& key : aSection.Keys()) {
    const auto found = aKeys.find(key);
    if (found == aKeys.end()) aSection.Fail("no account setting " + key);
    found->second(aSection, key, aAct);
  }
}

const TAccountKeys<TSavingsAct>& SavingsKeys() {
  using S = const TSection&;
  using K = const std::string&;
  static const TAccountKeys<TSavingsAct> keys{
      {"Owner", [](S s, K k, TSavingsAct& a) { a.SetClientSpouseID(s.Person(k)); }},
      {"FundClass",
       [](S s, K k, TSavingsAct& a) {
         const int index = RetireFunds().GetIdxByName(s.Text(k));
         if (index < 0) s.Fail(k + " names no fund class: \"" + s.Text(k) + "\"");
         a.SetContribLimitClassID(RetireFunds().Items(index)->ID());
       }},
      {"Roth", [](S s, K k, TSavingsAct& a) { a.SetSavingsActType(s.Flag(k) ? rattRoth : rattPreTax); }},
      {"Balance", [](S s, K k, TSavingsAct& a) { a.SetBalance(s.Number(k)); }},
      {"DepositMethod", [](S s, K k, TSavingsAct& a) { a.SetDepType(s.Enum<TRetireActDepMethod>(k)); }},
      {"DepositsPerYear", [](S s, K k, TSavingsAct& a) { a.SetDepPerYear(s.Integer(k)); }},
      {"DepositDollar", [](S s, K k, TSavingsAct& a) { a.SetDepDollar(s.Number(k)); }},
      {"DepositPercent", [](S s, K k, TSavingsAct& a) { a.SetDepPercent(s.Number(k)); }},
      {"PreRetireRate", [](S s, K k, TSavingsAct& a) { a.SetPreRetireInt(s.Number(k)); }},
      {"PayoutRate", [](S s, K k, TSavingsAct& a) { a.SetPayoutROR(s.Number(k)); }},
      {"PayoutMethod", [](S s, K k, TSavingsAct& a) { a.SetPayoutMethod(s.Enum<TRetirePayoutMethod>(k)); }},
      {"TaxMethod", [](S s, K k, TSavingsAct& a) { a.SetTaxMethod(s.Enum<TRetireSavingsTaxBasis>(k)); }},
  };
  return keys;
}

const TAccountKeys<TKnownIncomeAct>& KnownIncomeKeys() {
  using S = const TSection&;
  using K = const std::string&;
  static const TAccountKeys<TKnownIncomeAct> keys{
      {"Owner", [](S s, K k, TKnownIncomeAct& a) { a.SetOwner(s.Enum<TRetireActOwner>(k)); }},
      {"PayValue", [](S s, K k, TKnownIncomeAct& a) { a.SetPayValue(s.Number(k)); }},
      {"PayPerYear", [](S s, K k, TKnownIncomeAct& a) { a.SetPayPerYear(s.Integer(k)); }},
      {"GrowthPreRetire", [](S s, K k, TKnownIncomeAct& a) { a.SetGrowthPreRetire(s.Number(k)); }},
      {"GrowthPostRetire", [](S s, K k, TKnownIncomeAct& a) { a.SetGrowthPostRetire(s.Number(k)); }},
      {"CompoundGrowth", [](S s, K k, TKnownIncomeAct& a) { a.SetCompoundGrowth(s.Flag(k)); }},
      {"Starting", [](S s, K k, TKnownIncomeAct& a) { a.SetStarting(s.Enum<TKnownIncomeStarting>(k)); }},
      {"StartingValue", [](S s, K k, TKnownIncomeAct& a) { a.SetStartingValue(s.Number(k)); }},
      {"Ending", [](S s, K k, TKnownIncomeAct& a) { a.SetEnding(s.Enum<TKnownIncomeEnding>(k)); }},
      {"EndingValue", [](S s, K k, TKnownIncomeAct& a) { a.SetEndingValue(s.Number(k)); }},
      {"TaxMethod", [](S s, K k, TKnownIncomeAct& a) { a.SetTaxMethod(s.Enum<TKnownIncomeTaxBasis>(k)); }},
  };
  return keys;
}

// The sections of the file by kind, in file order; an unknown one fails.
struct TClientSections {
  std::vector<TSection> Savings, KnownIncomes, Scenarios;
  std::optional<TSection> Household, Client, Spouse, Gap, Budget, SocialSecurity;
};

TClientSections SortSections(const TMemIniFile& aIni, const std::string& aFile) {
  TClientSections s;
  for (const std::string& name : aIni.ReadSections()) {
    TSection section(aIni, aFile, name);
    if (StartsWith(name, kSavingsPrefix)) s.Savings.push_back(section);
    else if (StartsWith(name, kKnownIncomePrefix)) s.KnownIncomes.push_back(section);
    else if (StartsWith(name, kScenarioPrefix)) s.Scenarios.push_back(section);
    else if (name == "Household") s.Household = section;
    else if (name == "Client") s.Client = section;
    else if (name == "Spouse") s.Spouse = section;
    else if (name == "Gap") s.Gap = section;
    else if (name == "Budget") s.Budget = section;
    else if (name == "Social Security") s.SocialSecurity = section;
    else section.Fail("unknown section");
  }
  if (s.Budget && !s.Gap) s.Budget->Fail("a budget needs a [Gap] section");
  if (!s.Household || !s.Client) throw std::runtime_error(aFile + ": a [Household] and a [Client] section are needed");
  return s;
}

// The accounts are made over a projection of the household, as the Other
// Accounts page makes them, so that each has its owner.
// The retirement budget in its stored form, one item a key: the built-in
// item's ID and its essential, important and discretionary monthly amounts.
std::string BudgetText(const TSection& aBudget) {
  TMemIniFile text;
  text.WriteInteger("RetireBudget", "Version", 2);
  text.WriteInteger("RetireBudget", "EventMethod", 0);
  int count = 0;
  for (const std::string& key : aBudget.Keys()) {
    int id = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (ec != std::errc() || end != key.data() + key.size()) aBudget.Fail("no budget item ID: " + key);
    double amounts[3] = {0, 0, 0};
    char rest = 0;
    if (std::sscanf(aBudget.Text(key).c_str(), "%lf %lf %lf %c", &amounts[0], &amounts[1], &amounts[2], &rest) != 3)
      aBudget.Fail(key + " is not three amounts: \"" + aBudget.Text(key) + "\"");
    const std::string item = "RetireBudget_" + std::to_string(count++);
    text.WriteInteger(item, "ID", id);
    text.WriteFloat(item, "EssentialValue", amounts[0]);
    text.WriteFloat(item, "ImportantValue", amounts[1]);
    text.WriteFloat(item, "DiscretionaryValue", amounts[2]);
  }
  text.WriteInteger("RetireBudget", "Count", count);
  return text.SaveToText();
}

void StoreSavings(const TClientSections& aSections, int aClientID, TRetireCalcs& aHousehold, TdmOtherActs& aActs) {
  TSavingsActs accounts(&aHousehold.ActMgr());
  for (const TSection& section : aSections.Savings) {
    int id = 0;
    aActs.AddSavingsAct(aClientID, accounts, AfterPrefix(section.Name(), kSavingsPrefix), id);
    TSavingsAct& act = *accounts.ByActID(id);
    ApplyAccountKeys(section, SavingsKeys(), act);
    aActs.UpdateFullSavingsAct(act);
  }
}

void StoreKnownIncomes(const TClientSections& aSections, int aClientID, TRetireCalcs& aHousehold,
                       TdmOtherActs& aActs) {
  TKnownIncomeActs incomes(&aHousehold.ActMgr());
  for (const TSection& section : aSections.KnownIncomes) {
    int id = 0;
    aActs.AddKnownIncomeAct(aClientID, incomes, AfterPrefix(section.Name(), kKnownIncomePrefix), id);
    TKnownIncomeAct& act = *incomes.ByActID(id);
    ApplyAccountKeys(section, KnownIncomeKeys(), act);
    aActs.UpdateKnownIncomeAct(act);
  }
}

// The Social Security row holds what the claiming calculator was given (each
// person's benefit at full retirement age above all); stored scenarios are
// calculated from it.
void StoreSocialSecurity(const TClientSections& aSections, std::int64_t aClientID) {
  if (!aSections.SocialSecurity) return;
  TdmSocialSecData& ss = GetSocialSecDataDM();
  ss.LoadClient(aClientID, nullptr);
  WriteColumns(*aSections.SocialSecurity, ss.dsqSocialSect());
  ss.SaveClient(aClientID, nullptr);
  ss.LoadClient(aClientID, nullptr);
}

// Each scenario is read by the module's own reader, as a stored one would
// be, so the file holds nothing the program could not read back.
void StoreScenarios(const TClientSections& aSections, std::int64_t aClientID, const std::string& aFile) {
  if (aSections.Scenarios.empty()) return;
  TdmSocialSecData& ss = GetSocialSecDataDM();
  ss.LoadClient(aClientID, nullptr);
  TSSScenarios list;
  for (const TSection& section : aSections.Scenarios) {
    TMemIniFile stored;
    const std::string name = "Scenario" + section.Text("ScenarioID");
    stored.WriteString(name, "ScenarioTagName", AfterPrefix(section.Name(), kScenarioPrefix));
    for (const std::string& key : section.Keys()) stored.WriteString(name, key, section.Text(key));
    std::unique_ptr<TSSScenario> scenario = ReadSSStoredScenario(stored, name, ss.Data());
    if (!scenario) throw std::runtime_error(aFile + " [" + section.Name() + "]: the scenario does not read");
    list.Add(std::move(scenario));
  }
  ss.SaveScenarios(aClientID, &list);
}

}  // namespace

std::int64_t StoreSampleClient(const std::string& aFileName) {
  TMemIniFile ini;
  ini.LoadFromFile(aFileName);
  const TClientSections sections = SortSections(ini, aFileName);

  TdmMaster& master = GetMasterDM();
  const std::int64_t clientID = master.AddClient();
  // The open client list learns of the new row before the client is opened.
  if (master.dsqMaster().Active()) master.dsqMaster().Refresh();
  master.LoadFile(clientID);
  WriteColumns(*sections.Household, master.dsqMaster());
  master.SaveData();
  master.SetHasSpouse(sections.Spouse.has_value());
  master.AddPerson(csClient);
  WriteColumns(*sections.Client, master.dsqClient());
  if (sections.Spouse) WriteColumns(*sections.Spouse, master.dsqSpouse());
  master.SaveData();

  if (sections.Gap) {
    TdmFedPenData gap(nullptr, true, &master.DBAccess());
    gap.LoadClient();
    WriteColumns(*sections.Gap, gap.dsqPension());
    if (sections.Budget) gap.dsqPension().FieldByName("RetireBudget").SetAsString(BudgetText(*sections.Budget));
    gap.SaveClient();
  }
  TRetireCalcs household(true, &NewRetirePerson);
  household.SetHasSpouse(sections.Spouse.has_value());
  TdmOtherActs others(nullptr, true, &master.DBAccess());
  StoreSavings(sections, static_cast<int>(clientID), household, others);
  StoreKnownIncomes(sections, static_cast<int>(clientID), household, others);
  StoreSocialSecurity(sections, clientID);
  StoreScenarios(sections, clientID, aFileName);
  return clientID;
}

}  // namespace kivu::test
