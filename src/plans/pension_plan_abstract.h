#pragma once
// The catalogue record of one plan: ID, name, type, state, country, category,
// visibility, grouping, the plans it takes options, calculations and
// terminology from, and optionally the whole definition text.
#include <cstdint>
#include <string>

#include "model/plan_enums.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TByteReader;
class TByteWriter;
class TMemIniFile;

class TPensionPlanAbstract : public TKIVUObject {
public:
  TPensionPlanAbstract() = default;
  TPensionPlanAbstract(int aPlanID, const std::string& aPlanName, bool aVisible, TPensionPlanCountry aCountry,
                       TPensionPlanCategory aCategory, int aStateID, TPensionPlanType aType, int aPrimaryID,
                       int aSecondaryID, int aTertiaryID, const std::string& aGroupName);

  std::string ClassName() const override { return "TPensionPlanAbstract"; }

  void Assign(const TPensionPlanAbstract& aItem);
  void AssignGroupInfo(const TPensionPlanAbstract& aItem);
  void ClearGrouping();

  // The plan record of the container: tags 1 to 12, ended by 0. Reading stops
  // at the first tag it does not know.
  void LoadFromStream(TByteReader& aReader);
  void SaveToStream(TByteWriter& aWriter) const;

  // The catalogue fields from and into the definition text in PlanData.
  void LoadFromData(bool aCreating = false);
  void SaveToData();
  // Loads PlanData into aIF and writes the catalogue keys, stamped now.
  void SaveToINIFile(TMemIniFile& aIF) const;

  int PlanID() const { return FPlanID; }
  void SetPlanID(int v) { FPlanID = v; }
  const std::string& PlanName() const { return FPlanName; }
  void SetPlanName(const std::string& v) { FPlanName = v; }
  int StateID() const { return FStateID; }
  void SetStateID(int v) { FStateID = v; }
  TPensionPlanType PlanType() const { return FPlanType; }
  void SetPlanType(TPensionPlanType v) { FPlanType = v; }
  const std::string& PlanData() const { return FPlanData; }
  void SetPlanData(const std::string& v) { FPlanData = v; }
  bool HasData() const { return !FPlanData.empty(); }
  TPensionPlanCountry Country() const { return FCountry; }
  void SetCountry(TPensionPlanCountry v) { FCountry = v; }
  TPensionPlanCategory Category() const { return FCategory; }
  void SetCategory(TPensionPlanCategory v) { FCategory = v; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool v) { FVisible = v; }
  TDateTime UpdateDateTime() const { return FUpdateDateTime; }
  void SetUpdateDateTime(TDateTime v) { FUpdateDateTime = v; }
  bool CustomPensionForm() const { return FCustomPensionForm; }
  void SetCustomPensionForm(bool v) { FCustomPensionForm = v; }
  int OptionsPensionPlanId() const { return FOptionsPensionPlanId; }
  void SetOptionsPensionPlanId(int v) { FOptionsPensionPlanId = v; }
  int PensionCalcPensionPlanId() const { return FPensionCalcPensionPlanId; }
  void SetPensionCalcPensionPlanId(int v) { FPensionCalcPensionPlanId = v; }
  TPensionPlanDataSource DataSource() const { return FDataSource; }
  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& v) { FFileName = v; }
  int TerminologyPlanID() const { return FTerminologyPlanID; }
  void SetTerminologyPlanID(int v) { FTerminologyPlanID = v; }
  int PrimaryGroupID() const { return FPrimaryGroupID; }
  void SetPrimaryGroupID(int v) { FPrimaryGroupID = v; }
  int SecondaryGroupID() const { return FSecondaryGroupID; }
  void SetSecondaryGroupID(int v) { FSecondaryGroupID = v; }
  int TertiaryGroupID() const { return FTertiaryGroupID; }
  void SetTertiaryGroupID(int v) { FTertiaryGroupID = v; }
  const std::string& GroupName() const { return FGroupName; }
  void SetGroupName(const std::string& v) { FGroupName = v; }
  TDateTime ReviewedDateTime() const { return FReviewedDateTime; }
  void SetReviewedDateTime(TDateTime v) { FReviewedDateTime = v; }

private:
  void WriteCatalogueKeys(TMemIniFile& aIF, TDateTime aUpdated) const;

  int FPlanID = 0;
  std::string FPlanName;
  int FStateID = 0;
  TPensionPlanType FPlanType = pptNone;
  std::string FPlanData;
  TPensionPlanCountry FCountry = ppcUS;
  TPensionPlanCategory FCategory = ppcState;
  bool FVisible = false;
  TDateTime FUpdateDateTime = 0;
  bool FCustomPensionForm = false;
  int FOptionsPensionPlanId = 0;
  int FPensionCalcPensionPlanId = 0;
  TPensionPlanDataSource FDataSource = ppdsDB;
  std::string FFileName;
  int FTerminologyPlanID = 0;
  int FPrimaryGroupID = 0;
  int FSecondaryGroupID = 0;
  int FTertiaryGroupID = 0;
  std::string FGroupName;
  TDateTime FReviewedDateTime = 0;
};

}  // namespace kivu
