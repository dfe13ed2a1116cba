#include "calculators/college_funding/model/college_setup.h"

#include "calculators/college_funding/model/college_types_table.h"
#include "datamodules/master_dm.h"
#include "settings/config.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {
const char* const kCollegesSection = "Colleges";

// The adviser's own types live in the open client database, when there is one.
TDBAccess* OpenClientDatabase() {
  if (!MasterDMCreated()) return nullptr;
  TDBAccess& db = GetMasterDM().DBAccess();
  return db.Connected() ? &db : nullptr;
}
}  // namespace

TCollegeSetup::TCollegeSetup(TMemIniFile* aDBINIFile) : TBaseConfig(aDBINIFile), FCustomBaseYear(YearOf(Date())) {
  TMemIniFile none;
  LoadColleges(none);
}

void TCollegeSetup::LoadSettings(TMemIniFile& aIni) {
  TBaseConfig::LoadSettings(aIni);
  FUseInteralValues = aIni.ReadBool(SectionName, "UseInternalValues", true);
  FCustomBaseYear = aIni.ReadInteger(SectionName, "CustomBaseYear", YearOf(Date()));
  LoadColleges(aIni);
  if (TDBAccess* db = OpenClientDatabase()) LoadCollegeTypesTable(*db, FCollegeTypes);
  const int grid = aIni.ReadInteger(SectionName, "GridData", 0);
  FGridData = grid == ccftAnnual ? ccftAnnual : ccftMonthly;
}

void TCollegeSetup::SaveSettings(TMemIniFile& aIni) {
  TBaseConfig::SaveSettings(aIni);
  aIni.WriteBool(SectionName, "UseInternalValues", FUseInteralValues);
  aIni.WriteInteger(SectionName, "CustomBaseYear", FCustomBaseYear);
  aIni.WriteInteger(SectionName, "GridData", FGridData);
  SaveColleges(aIni);
  if (TDBAccess* db = OpenClientDatabase()) SaveCollegeTypesTable(*db, FCollegeTypes);
}

void TCollegeSetup::LoadColleges(const TMemIniFile& aIni) {
  FCollegeTypes.Clear();
  FCollegeTypes.StoredIDs().clear();
  for (const TBuiltInCollegeType& type : BuiltInCollegeTypes())
    FCollegeTypes.Add(type.ID, type.Name, Currency(type.AnnualCost),
                      aIni.ReadBool(kCollegesSection, "Visible_" + std::to_string(type.ID), true));
}

void TCollegeSetup::SaveColleges(TMemIniFile& aIni) const {
  for (const TCollegeType& type : FCollegeTypes)
    if (type.IsInternal()) aIni.WriteBool(kCollegesSection, "Visible_" + std::to_string(type.ID()), type.Visible());
}

int TCollegeSetup::DefaultCollegeTypeID() const {
  return FCollegeTypes.Count() > 0 ? FCollegeTypes.Items(0).ID() : -1;
}

TCollegeSetup* GetCollegeSetup() {
  TConfig* root = GetConfig();
  return root ? root->Get<TCollegeSetup>(TCollegeSetup::SectionName) : nullptr;
}

}  // namespace kivu
