#include "plans/employer/employer_local_taxes.h"

#include <istream>
#include <ostream>
#include <vector>

#include "shared/ini_file.h"
#include "shared/ini_streams.h"
#include "shared/money_routines.h"
#include "shared/text_utils.h"

namespace kivu {

void TEmployerLocalTax::Assign(const TEmployerLocalTax& aSource) {
  SetValue(aSource.FValue);
  SetTaxName(aSource.FTaxName);
  SetTaxPrompt(aSource.FTaxPrompt);
  SetTaxMethod(aSource.FTaxMethod);
  SetRoundValue(aSource.FRoundValue);
  SetAfter125(aSource.FAfter125);
  SetAfter457(aSource.FAfter457);
  SetAfterPension(aSource.FAfterPension);
  SetAfterTSA(aSource.FAfterTSA);
  SetIncludeInStateTax(aSource.FIncludeInStateTax);
  SetPromptUser(aSource.PromptUser());
}

void TEmployerLocalTax::SetValue(double aValue) {
  if (!ValuesDiffer(FValue, aValue)) return;
  FValue = aValue;
  Changed();
}

void TEmployerLocalTax::SetTaxName(const std::string& aValue) {
  if (SameText(FTaxName, aValue)) {
    if (FTaxName == aValue) return;
    FTaxName = aValue;  // a change of case only: the prompt stays
    Changed();
    return;
  }
  if (SameText(FTaxPrompt, FTaxName)) FTaxPrompt = aValue;
  FTaxName = aValue;
  Changed();
}

void TEmployerLocalTax::SetTaxPrompt(const std::string& aValue) {
  if (FTaxPrompt == aValue) return;
  FTaxPrompt = aValue;
  Changed();
}

void TEmployerLocalTax::SetTaxMethod(TLocalTaxMethod aValue) {
  if (FTaxMethod == aValue) return;
  FTaxMethod = aValue;
  Changed();
}

bool TEmployerLocalTax::PromptUser() const {
  switch (FTaxMethod) {
    case ltmDollar:
    case ltmPercentOfGross:
    case ltmPercentOfState:
    case ltmPercentOfFed:
    case ltmPercentOfStateTaxable:
      return FPromptUser;
    default:
      return false;
  }
}

void TEmployerLocalTax::SetFlag(bool& aField, bool aValue) {
  if (aField == aValue) return;
  aField = aValue;
  Changed();
}

void TEmployerLocalTaxes::SetOnChanged(TNotifyEvent aOnChanged) { FOnChanged = aOnChanged; }

TEmployerLocalTax* TEmployerLocalTaxes::Add() {
  // The taxes call through this list, so a later SetOnChanged reaches them.
  return AddNew(TNotifyEvent::Of<&TEmployerLocalTaxes::TaxChanged>(this), Count());
}

void TEmployerLocalTaxes::TaxChanged(TKIVUObject* aSender) { FOnChanged(aSender); }

void TEmployerLocalTaxes::Assign(const TEmployerLocalTaxes& aSource) {
  Clear();
  for (const TEmployerLocalTax* tax : aSource) Add()->Assign(*tax);
}

int TEmployerLocalTaxes::IndexByName(const std::string& aName) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Items(i)->TaxName(), aName)) return i;
  return -1;
}

int TEmployerLocalTaxes::ClientPromptCount() const {
  int count = 0;
  for (const TEmployerLocalTax* tax : *this)
    if (tax->PromptUser()) ++count;
  return count;
}

TEmployerLocalTax* TEmployerLocalTaxes::GetPromptItems(int aIndex) const {
  int n = 0;
  for (TEmployerLocalTax* tax : *this)
    if (tax->PromptUser() && n++ == aIndex) return tax;
  return nullptr;
}

bool TEmployerLocalTaxes::HasLocalTaxCalcs() const {
  for (const TEmployerLocalTax* tax : *this)
    if (tax->TaxMethod() != ltmNone && !tax->IncludeInStateTax()) return true;
  return false;
}

namespace {

std::string TaxSection(int aIndex) { return "LocalTax" + std::to_string(aIndex); }

std::string DefaultTaxName(int aIndex) {
  return aIndex == 0 ? std::string("Local Tax") : "Local Tax #" + std::to_string(aIndex + 1);
}

}  // namespace

void TEmployerLocalTaxes::SaveToStream(std::ostream& aStream) const {
  TMemIniFile ini;
  ini.WriteInteger("LocalTax", "Count", Count());
  for (int i = 0; i < Count(); ++i) {
    const TEmployerLocalTax& tax = *Items(i);
    const std::string section = TaxSection(i);
    ini.WriteString(section, "Name", tax.TaxName());
    ini.WriteInteger(section, "Method", EnumOrd(tax.TaxMethod()));
    ini.WriteFloat(section, "Value", tax.Value());
    ini.WriteBool(section, "Round", tax.RoundValue());
    ini.WriteBool(section, "ShowPrompt", tax.PromptUser());
    ini.WriteString(section, "TaxPrompt", tax.TaxPrompt());
    ini.WriteBool(section, "After125", tax.After125());
    ini.WriteBool(section, "AfterTSA", tax.AfterTSA());
    ini.WriteBool(section, "After457", tax.After457());
    ini.WriteBool(section, "AfterPension", tax.AfterPension());
    ini.WriteBool(section, "IncludeInState", tax.IncludeInStateTax());
  }
  SaveINIToStream(ini, aStream);
}

void TEmployerLocalTaxes::LoadFromStream(std::istream& aStream) {
  TMemIniFile ini;
  LoadINIFromStream(ini, aStream);
  int count = ini.ReadInteger("LocalTax", "Count", 0);
  if (count > kMaxStoredLocalTaxes)
    throw ELocalTaxStreamError("The stored local taxes are damaged: [LocalTax] Count is " + std::to_string(count) +
                               ", more than " + std::to_string(kMaxStoredLocalTaxes) + ".");
  if (count < 0) count = 0;
  Clear();
  for (int i = 0; i < count; ++i) {
    const std::string section = TaxSection(i);
    TEmployerLocalTax* tax = Add();
    tax->SetTaxName(ini.ReadString(section, "Name", DefaultTaxName(i)));
    tax->SetTaxMethod(ReadEnum<TLocalTaxMethod>(ini.ReadInteger(section, "Method", 0)));
    tax->SetValue(ini.ReadFloat(section, "Value", 0));
    tax->SetRoundValue(ini.ReadBool(section, "Round", false));
    tax->SetPromptUser(ini.ReadBool(section, "ShowPrompt", true));
    tax->SetTaxPrompt(ini.ReadString(section, "TaxPrompt", tax->TaxName()));
    tax->SetAfter125(ini.ReadBool(section, "After125", false));
    tax->SetAfterTSA(ini.ReadBool(section, "AfterTSA", false));
    tax->SetAfter457(ini.ReadBool(section, "After457", false));
    tax->SetAfterPension(ini.ReadBool(section, "AfterPension", false));
    tax->SetIncludeInStateTax(ini.ReadBool(section, "IncludeInState", false));
  }
}

}  // namespace kivu
