#pragma once
// What the Social Security data module needs of a client's two persons:
// whether there is a spouse, the birth dates, the retirement ages and the
// chosen claiming scenario. The open client's answers come from the main
// data module (its unposted edits included); any other client's straight
// from the client database, so a batch or script run never goes through the
// open client's windows.
#include <cstdint>

#include "model/model_enums.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TDBAccess;
class TdmMaster;

class ISSPersonSource {
public:
  virtual ~ISSPersonSource() = default;
  virtual bool HasSpouse(std::int64_t aClientID) = 0;
  virtual TDateTime DOB(std::int64_t aClientID, TClientSpouse aCS) = 0;
  virtual bool SpouseDOBValid(std::int64_t aClientID) = 0;
  // Years with the months as a fraction.
  virtual double RetireAgeDbl(std::int64_t aClientID, TClientSpouse aCS) = 0;
  // The client person's chosen stored claiming scenario; -1 for none.
  virtual int SSModelID(std::int64_t aClientID) = 0;
  // Posts pending edits of the persons (only the open client has any).
  virtual void PostPersons(std::int64_t aClientID) = 0;
};

// Reads the person rows of PERSONINFO; every answer in a read-only
// transaction of its own.
class TSSDBPersons : public ISSPersonSource {
public:
  explicit TSSDBPersons(TDBAccess& aDB) : FDB(&aDB) {}
  bool HasSpouse(std::int64_t aClientID) override;
  TDateTime DOB(std::int64_t aClientID, TClientSpouse aCS) override;
  bool SpouseDOBValid(std::int64_t aClientID) override;
  double RetireAgeDbl(std::int64_t aClientID, TClientSpouse aCS) override;
  int SSModelID(std::int64_t aClientID) override;
  void PostPersons(std::int64_t) override {}

private:
  struct TRow {
    bool Exists = false;
    bool HasDOB = false;
    TDateTime DOB = 0;
    int RetireAge = 0, RetireMonth = 1, SSModelID = -1;
  };
  TRow Read(std::int64_t aClientID, TClientSpouse aCS);
  TDBAccess* FDB;
};

// The open client of the main data module; other clients from the database.
class TSSMasterPersons : public ISSPersonSource {
public:
  explicit TSSMasterPersons(TdmMaster& aMaster);
  bool HasSpouse(std::int64_t aClientID) override;
  TDateTime DOB(std::int64_t aClientID, TClientSpouse aCS) override;
  bool SpouseDOBValid(std::int64_t aClientID) override;
  double RetireAgeDbl(std::int64_t aClientID, TClientSpouse aCS) override;
  int SSModelID(std::int64_t aClientID) override;
  void PostPersons(std::int64_t aClientID) override;

private:
  bool IsOpen(std::int64_t aClientID) const;
  TdmMaster* FMaster;
  TSSDBPersons FOthers;
};

}  // namespace kivu
