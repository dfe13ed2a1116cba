#pragma once
// The names, salutation and pronouns of the open client's persons that the
// client letter speaks with, and the adviser who signs it, as the main data
// module answers them.
#include <memory>
#include <string>

#include "model/model_enums.h"

namespace kivu {

class IPMaxLetterPersons {
public:
  virtual ~IPMaxLetterPersons() = default;
  // The full name; empty when the client row is missing.
  virtual std::string GetPersonName(TClientSpouse aCS) const = 0;
  // aDefault ("Client" or "Spouse" when empty too) for an empty first name
  // and for two equal first names.
  virtual std::string GetPersonsFirstName(TClientSpouse aCS, const std::string& aDefault) const = 0;
  virtual std::string GetPersonsLastName(TClientSpouse aCS) const = 0;
  virtual std::string GetPersonSalutation(TClientSpouse aCS) const = 0;
  // Pronouns while the system settings allow them, else the first name
  // with the default.
  virtual std::string GetPersonHeShe(TClientSpouse aCS, const std::string& aDefault) const = 0;
  virtual std::string GetPersonHisHer(TClientSpouse aCS, const std::string& aDefault) const = 0;
  virtual std::string GetPersonHimHer(TClientSpouse aCS) const = 0;
  // The adviser who signs the letter, as the report covers name them, and
  // that name with the contacts under it.
  virtual std::string AdviserName() const = 0;
  virtual std::string AdviserContactInfo() const = 0;
};

// The main data module's answers for the open client.
std::unique_ptr<IPMaxLetterPersons> NewMasterLetterPersons();

}  // namespace kivu
