#pragma once
// What a person needs of the account manager that holds it and of the
// accounts it owns. The manager and the account classes implement these;
// the person refers to them and owns neither.
#include "model/model_enums.h"

namespace kivu {

class TRetirePersonBase;
class TRetireCalcSettings;

class IRetirePersonManager {
public:
  virtual ~IRetirePersonManager() = default;
  // A new person registers as the household's client or spouse.
  virtual void RegisterPerson(TRetirePersonBase& aPerson, TClientSpouse aClientSpouse) = 0;
  // The household's person of that role, or null.
  virtual TRetirePersonBase* Person(TClientSpouse aClientSpouse) const = 0;
  // The calculation's current year.
  virtual int CurrentYear() const = 0;
  // True while the manager is inside an update (its counter is above 0):
  // persons then hold back their change events.
  virtual bool Updating() const = 0;
  // A person is being destroyed: unregistering an account no longer removes
  // it from the persons' lists.
  virtual void PersonsDestroying() = 0;
  // The calculation-wide settings, or null.
  virtual const TRetireCalcSettings* CalcSettings() const = 0;
  // A person's data changed (results kept across runs are no longer good).
  virtual void NoteEdit() {}
};

class IRetirePersonAccount {
public:
  virtual ~IRetirePersonAccount() = default;
  // The owner changed: the account's results are stale.
  virtual void Changed() = 0;
  virtual void ResetRequests() = 0;
  // The owner is going away; the account must forget it.
  virtual void ClearPerson() = 0;
};

}  // namespace kivu
