#pragma once
// The household of pmax_couple.h with the letter's settings and the persons'
// names as the main data module would answer them, and a letter module over
// a Pension Max calculation of it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "calculators/pension_max/model/pension_max_calcs.h"
#include "calculators/pension_max/model/pmax_couple.h"
#include "calculators/pension_max/print/pmax_letter_persons.h"
#include "calculators/pension_max/print/pmax_printing.h"
#include "gap_core/settings/pension_max_config.h"
#include "settings/agent_setup.h"
#include "settings/config.h"

namespace kivu::pmax_test {

struct TLetterPerson {
  std::string First, Last, Salutation, HeShe, HisHer, HimHer;
};

// Pronouns always on; a first name that is empty gives the default.
class TFakeLetterPersons : public IPMaxLetterPersons {
public:
  TLetterPerson Persons[2] = {{"Ann", "Smith", "Mrs.", "she", "her", "her"}, {"Bob", "Smith", "", "he", "his", "him"}};

  const TLetterPerson& P(TClientSpouse aCS) const { return Persons[aCS == csSpouse ? 1 : 0]; }
  std::string GetPersonName(TClientSpouse aCS) const override { return P(aCS).First + " " + P(aCS).Last; }
  std::string GetPersonsFirstName(TClientSpouse aCS, const std::string& aDefault) const override {
    if (!P(aCS).First.empty()) return P(aCS).First;
    return aDefault.empty() ? (aCS == csSpouse ? "Spouse" : "Client") : aDefault;
  }
  std::string GetPersonsLastName(TClientSpouse aCS) const override { return P(aCS).Last; }
  std::string GetPersonSalutation(TClientSpouse aCS) const override { return P(aCS).Salutation; }
  std::string GetPersonHeShe(TClientSpouse aCS, const std::string&) const override { return P(aCS).HeShe; }
  std::string GetPersonHisHer(TClientSpouse aCS, const std::string&) const override { return P(aCS).HisHer; }
  std::string GetPersonHimHer(TClientSpouse aCS) const override { return P(aCS).HimHer; }
  std::string Adviser = "Robin Vale", Contacts = "Robin Vale, CFP\r\n555-0100";
  std::string AdviserName() const override { return Adviser; }
  std::string AdviserContactInfo() const override { return Contacts; }
};

struct PMaxLetter : ::testing::Test, PMaxCouple {
  TFakeLetterPersons Names;
  TPensionMaxConfig* Config = nullptr;
  std::unique_ptr<TPensionMaxCalcs> PMax;
  std::unique_ptr<TdmPMaxPrinting> Letter;

  ~PMaxLetter() override {
    Letter.reset();
    PMax.reset();
    FreeConfig();
  }
  PMaxLetter() {
    static const bool registered = [] {
      RegisterSetupClass<TPensionMaxConfig>(TPensionMaxConfig::SectionName);
      RegisterSetupClass<TAgentSetup>("Agents");
      return true;
    }();
    (void)registered;
    FreeConfig();
    Config = GetConfig()->Get<TPensionMaxConfig>(TPensionMaxConfig::SectionName);
    GivePlan(csSpouse);
    PMax = std::make_unique<TPensionMaxCalcs>(Calcs.get());
    Letter = std::make_unique<TdmPMaxPrinting>(*PMax, &Names);
  }

  TPMaxPerson& Member(TClientSpouse aCS = csClient) { return PMax->GetPerson(aCS); }
  // Options by name, the payout method, and a calculation.
  void Calculate(TClientSpouse aCS, const char* aOption1, const char* aOption2,
                 TPM_ManualPayoutMethod aMethod = pmmpmAnnuitizePercentPerYear, double aRate = 5,
                 Currency aFinalBalance = Currency(100000)) {
    TPMaxPerson& p = Member(aCS);
    p.Option1 = Option(aOption1, aCS);
    p.Option2 = Option(aOption2, aCS);
    TDBPensionMax& e = p.PensionMax();
    e.BeginUpdate();
    e.SetManualPayoutMethod(aMethod);
    e.SetManualPayoutRate(aRate);
    e.SetSideFundFinalBalance(aFinalBalance);
    e.EndUpdate();
    p.UpdateCalcs(true);
  }
  void Prepare(std::vector<TClientSpouse> aSet = {csClient}) { Letter->PreparePrint(aSet); }
  const TPMaxContent& Content(int aIndex = 0) { return Letter->Data().at(static_cast<size_t>(aIndex)); }
  std::string Var(const char* aName) { return Letter->VariableValue(aName); }
  report::Pipeline& Pipe(const char* aName) { return *Letter->FindPipeline(aName); }
};

}  // namespace kivu::pmax_test
