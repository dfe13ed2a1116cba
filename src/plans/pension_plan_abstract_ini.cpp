// The catalogue fields of a plan record read from and written into its
// definition text.
#include "plans/pension_plan_abstract.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"

namespace kivu {

void TPensionPlanAbstract::LoadFromData(bool /*aCreating*/) {
  TMemIniFile ini;
  ini.SetDefinitionMode(true);
  ini.LoadFromText(FPlanData);
  FPlanName = ini.ReadString("Main", "PlanName", "");
  FStateID = ini.ReadInteger("Main", "StateID", 0);
  FPlanType = ReadEnum<TPensionPlanType>(ini.ReadInteger("Main", "PlanType", 0));
  FCountry = ReadEnum<TPensionPlanCountry>(ini.ReadInteger("Main", "PlanCountry", 0));
  FCategory = ReadEnum<TPensionPlanCategory>(ini.ReadInteger("Main", "PlanCategory", 0));
  FVisible = ini.ReadBool("Main", "Visible", FVisible);
  FUpdateDateTime = ini.ReadDateTime("Main", "UpdatedDateTime", Now());
  FCustomPensionForm = ini.ReadBool("CustomPensionForm", "Active", false);
  FOptionsPensionPlanId = ini.ReadInteger("Options", "RedirectID", 0);
  FPensionCalcPensionPlanId = ini.ReadInteger("CustomCalcs", "RedirectID", 0);
  FTerminologyPlanID = ini.ReadInteger("DBTerminology", "RedirectID", 0);
  FPrimaryGroupID = ini.ReadInteger("PlanGroup", "PrimaryID", 0);
  if (FPrimaryGroupID > 0) {
    FSecondaryGroupID = ini.ReadInteger("PlanGroup", "SecondaryID", 0);
    FTertiaryGroupID = ini.ReadInteger("PlanGroup", "TertiaryID", 0);
    FGroupName = ini.ReadString("PlanGroup", "Name", "");
  }
}

void TPensionPlanAbstract::WriteCatalogueKeys(TMemIniFile& aIF, TDateTime aUpdated) const {
  aIF.WriteInteger("Main", "FileBasedID", FPlanID);
  aIF.WriteString("Main", "PlanName", FPlanName);
  aIF.WriteInteger("Main", "StateID", FStateID);
  aIF.WriteInteger("Main", "PlanType", FPlanType);
  aIF.WriteInteger("Main", "PlanCountry", FCountry);
  aIF.WriteInteger("Main", "PlanCategory", FCategory);
  aIF.WriteBool("Main", "Visible", FVisible);
  aIF.WriteFloat("Main", "UpdatedDateTime", aUpdated);
  aIF.WriteInteger("PlanGroup", "PrimaryID", FPrimaryGroupID);
  if (FPrimaryGroupID > 0) {
    aIF.WriteInteger("PlanGroup", "SecondaryID", FSecondaryGroupID);
    aIF.WriteInteger("PlanGroup", "TertiaryID", FTertiaryGroupID);
    aIF.WriteString("PlanGroup", "Name", FGroupName);
  }
}

void TPensionPlanAbstract::SaveToData() {
  TMemIniFile ini;
  ini.LoadFromText(FPlanData);
  FUpdateDateTime = Now();
  WriteCatalogueKeys(ini, FUpdateDateTime);
  FPlanData = ini.SaveToText();
}

void TPensionPlanAbstract::SaveToINIFile(TMemIniFile& aIF) const {
  aIF.LoadFromText(FPlanData);
  WriteCatalogueKeys(aIF, Now());
}

}  // namespace kivu
