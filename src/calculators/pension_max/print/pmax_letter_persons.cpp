#include "calculators/pension_max/print/pmax_letter_persons.h"

#include "datamodules/master_dm.h"

namespace kivu {

namespace {

class TMasterLetterPersons : public IPMaxLetterPersons {
public:
  std::string GetPersonName(TClientSpouse aCS) const override { return GetMasterDM().GetPersonName(aCS); }
  std::string GetPersonsFirstName(TClientSpouse aCS, const std::string& aDefault) const override {
    return GetMasterDM().GetPersonsFirstName(aCS, aDefault);
  }
  std::string GetPersonsLastName(TClientSpouse aCS) const override { return GetMasterDM().GetPersonsLastName(aCS); }
  std::string GetPersonSalutation(TClientSpouse aCS) const override {
    return GetMasterDM().GetPersonSalutation(aCS);
  }
  std::string GetPersonHeShe(TClientSpouse aCS, const std::string& aDefault) const override {
    return GetMasterDM().GetPersonHeShe(aCS, aDefault);
  }
  std::string GetPersonHisHer(TClientSpouse aCS, const std::string& aDefault) const override {
    return GetMasterDM().GetPersonHisHer(aCS, aDefault);
  }
  std::string GetPersonHimHer(TClientSpouse aCS) const override { return GetMasterDM().GetPersonHimHer(aCS); }
  std::string AdviserName() const override { return GetMasterDM().ReportAdviser().Name(); }
  std::string AdviserContactInfo() const override { return GetMasterDM().ReportAdviserContactInfo(); }
};

}  // namespace

std::unique_ptr<IPMaxLetterPersons> NewMasterLetterPersons() { return std::make_unique<TMasterLetterPersons>(); }

}  // namespace kivu
