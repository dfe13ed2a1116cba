// The person texts reports and windows share: names, first names,
// salutations, pronouns, the address and the retirement plan's name.
#include <algorithm>

#include "datamodules/init/new_row_settings.h"
#include "datamodules/custom_plans_source.h"
#include "datamodules/master_dm.h"
#include "plans/pension_manager.h"
#include "plans/plan_utilities.h"
#include "settings/system_setup.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

const char* PersonDefault(TClientSpouse aCS, const std::string& aDefault) {
  if (!aDefault.empty()) return aDefault.c_str();
  return aCS == csClient ? "Client" : "Spouse";
}

bool PronounsAllowed() { return NewRowSettings<TSystemSetup>("System").AllowGenderPronouns(); }

// Text of a column of the current row; empty for null.
std::string Text(TDBField aField) { return aField.IsNull() ? std::string() : aField.AsString(); }

}  // namespace

std::string TdmMaster::ClientName() const {
  if (!FMaster->Active() || FMaster->IsEmpty()) return {};
  return Trim(Trim(FMaster->FieldByName("FirstName").AsString()) + " " +
              Trim(FMaster->FieldByName("LastName").AsString()));
}

std::string TdmMaster::MasterFullName() const {
  if (!FMaster->Active() || FMaster->IsEmpty()) return {};
  return FMaster->FieldByName("FullName").AsString();
}

std::string TdmMaster::ClientAddress() const {
  if (!FMaster->Active() || FMaster->IsEmpty()) return {};
  return Trim(FMaster->FieldByName("Address").AsString());
}

std::string TdmMaster::ClientState() const {
  if (!FMaster->Active() || FMaster->IsEmpty()) return {};
  return Trim(FMaster->FieldByName("State").AsString());
}

void TdmMaster::SetClientAddress(const std::string& aValue) {
  if (!FMaster->Active() || FMaster->IsEmpty()) return;
  TDataSetField& address = FMaster->FieldByName("Address");
  if (address.AsString() == aValue) return;
  if (FMaster->State() == dsBrowse) FMaster->Edit();
  address.SetAsString(aValue);
}

std::string TdmMaster::GetPersonName(TClientSpouse aCS) {
  auto tx = FDBAccess->CreateTransaction(true);
  auto c = FDBAccess->CreateCursor(tx.get(),
                                   "select firstname,lastname,spousename from clientinfo where client_Id=:clientid");
  c->ParamByName("clientid").SetAsInteger(FClientID);
  c->Open();
  std::string name;
  if (!c->Eof()) {
    const std::string last = Text(c->Fields(1));
    if (aCS == csClient) {
      name = Trim(Text(c->Fields(0))) + " " + last;
    } else {
      const std::string spouse = Trim(Text(c->Fields(2)));
      name = spouse.empty() ? last + " (Spouse)" : spouse + " " + last;
    }
  }
  c.reset();
  tx->Commit();
  return name;
}

std::string TdmMaster::GetPersonsFirstName(TClientSpouse aCS, const std::string& aDefault) {
  auto tx = FDBAccess->CreateTransaction(true);
  auto c = FDBAccess->CreateCursor(tx.get(), "select firstname,spousename from clientinfo where client_Id=:clientid");
  c->ParamByName("clientid").SetAsInteger(FClientID);
  c->Open();
  std::string client, spouse;
  if (!c->Eof()) {
    client = Trim(Text(c->Fields(0)));
    spouse = Trim(Text(c->Fields(1)));
  }
  c.reset();
  tx->Commit();
  const std::string& name = aCS == csClient ? client : spouse;
  // A first name that both share would not tell them apart.
  if (name.empty() || SameText(client, spouse)) return PersonDefault(aCS, aDefault);
  return name;
}

std::string TdmMaster::GetPersonsLastName(TClientSpouse aCS) {
  if (!FMaster->Active() || FMaster->IsEmpty()) return {};
  return FMaster->FieldByName(aCS == csClient ? "LastName" : "Spouse_Lastname").AsString();
}

std::string TdmMaster::GetPersonSalutation(TClientSpouse aCS) {
  TDBDataSet& ds = GetCSDataset(aCS);
  if (!ds.Active() || ds.IsEmpty()) return {};
  const TDataSetField* f = ds.FindField("Salutation");
  return f ? Trim(f->AsString()) : std::string();
}

std::string TdmMaster::GetPersonHisHer(TClientSpouse aCS, const std::string& aDefault) {
  if (!PronounsAllowed()) return GetPersonsFirstName(aCS, aDefault);
  return GetGender(aCS) == 0 ? "her" : "his";
}

std::string TdmMaster::GetPersonHeShe(TClientSpouse aCS, const std::string& aDefault) {
  if (!PronounsAllowed()) return GetPersonsFirstName(aCS, aDefault);
  return GetGender(aCS) == 0 ? "she" : "he";
}

std::string TdmMaster::GetPersonHimHer(TClientSpouse aCS) {
  if (!PronounsAllowed()) return GetPersonsFirstName(aCS, PersonDefault(aCS, {}));
  return GetGender(aCS) == 0 ? "her" : "him";
}

std::string TdmMaster::GetRetirePlanName(TClientSpouse aCS) {
  TDBDataSet& ds = GetCSDataset(aCS);
  if (!ds.Active() || ds.IsEmpty()) return {};
  const int planID = static_cast<int>(ds.FieldByName("PensionPlan_ID").AsInteger());
  if (IsCustomPlanID(planID)) {
    if (ICustomPensionPlans* custom = GetCustomPensionPlansDM()) return Trim(custom->GetPlanName(planID));
    return {};
  }
  return Trim(GetPensionPlanName(planID));
}

void TdmMaster::GetClientNames(const std::vector<std::int64_t>& aClientIDs, std::vector<TClientNameItem>& aNames) {
  aNames.clear();
  if (aClientIDs.empty()) return;
  auto tx = FDBAccess->CreateTransaction(true);
  auto c = FDBAccess->CreateCursor(tx.get(), "select Client_id,Firstname,Spousename,Lastname from clientinfo");
  c->Open();
  for (; !c->Eof(); c->Next()) {
    const std::int64_t id = c->Fields(0).AsInteger();
    if (std::find(aClientIDs.begin(), aClientIDs.end(), id) == aClientIDs.end()) continue;
    const std::string first = Text(c->Fields(1));
    const std::string last = Text(c->Fields(3));
    const std::string text = Trim(c->Fields(2).IsNull() ? first + " " + last
                                                        : first + " & " + Text(c->Fields(2)) + " " + last);
    if (!text.empty()) aNames.push_back({text, id});
  }
  c.reset();
  tx->Commit();
  const auto position = [&](std::int64_t aID) {
    return std::find(aClientIDs.begin(), aClientIDs.end(), aID) - aClientIDs.begin();
  };
  std::stable_sort(aNames.begin(), aNames.end(), [&](const TClientNameItem& a, const TClientNameItem& b) {
    return position(a.ClientID) < position(b.ClientID);
  });
}

}  // namespace kivu
