#include "calculators/roth_conversion/model/roth_conversion_record.h"

#include <algorithm>
#include <cmath>

#include "calculators/roth_conversion/model/roth_analysis_calc.h"
#include "db/access/db_access.h"
#include "db/access/transaction_runner.h"
#include "datamodules/master_dm.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

const char* const kMain = "Main";
const char* const kConversion = "Conversion";
const char* const kRORs = "RORs";
const char* const kTaxes = "Taxes";

// A stored number within its editor's range; one that is not a number takes
// the default.
double Bounded(double aValue, double aMin, double aMax, double aDefault) {
  if (!std::isfinite(aValue)) return aDefault;
  return std::clamp(aValue, aMin, aMax);
}
int BoundedInt(int aValue, int aMin, int aMax) { return std::clamp(aValue, aMin, aMax); }

}  // namespace

TRothConversionValues TRothConversionValues::Read(const TMemIniFile& aIni, int aDefaultTaxTableID,
                                                  double aDefaultAGICOLA) {
  TRothConversionValues v;
  v.ActValue = Currency(Bounded(aIni.ReadFloat(kMain, "ActValue", 100000), 0, 9999999, 100000));
  v.NonDeduct = Currency(Bounded(aIni.ReadFloat(kMain, "NonDeduct", 0), 0, 9999999, 0));
  v.GrowthYears = BoundedInt(aIni.ReadInteger(kMain, "Growth Years", 30), 1, 99);
  v.RothBonus = Bounded(aIni.ReadFloat(kMain, "RothBonus", 0), 0, 50, 0);
  v.Method = BoundedInt(aIni.ReadInteger(kConversion, "Method", 0), 0, 2);
  v.NumYears = BoundedInt(aIni.ReadInteger(kConversion, "NumYears", 1), 1, 99);
  v.AnnualAmount = Currency(Bounded(aIni.ReadFloat(kConversion, "AnnualAmount", 0), 0, 999999, 0));
  v.IRAROR = Bounded(aIni.ReadFloat(kRORs, "IRA", 7), 0, 12, 7);
  v.RothROR = Bounded(aIni.ReadFloat(kRORs, "Roth", 7), 0, 12, 7);
  v.NonQualifedROR = Bounded(aIni.ReadFloat(kRORs, "NonQualifed", 5), 0, 12, 5);
  v.PayTaxWithDist = BoundedInt(aIni.ReadInteger(kTaxes, "PayTaxWithDist", 0), 0, 1);
  v.NoPenalty = aIni.ReadBool(kTaxes, "NoPenalty", false);
  v.KnownAGI = aIni.ReadBool(kTaxes, "KnownAGI", true);
  v.FedTaxTableID = aIni.ReadInteger(kTaxes, "FedTaxTableID", aDefaultTaxTableID);
  v.TierCOLA = Bounded(aIni.ReadFloat(kTaxes, "TierCOLA", 0), 0, 99, 0);
  v.AGI = BoundedInt(aIni.ReadInteger(kTaxes, "AGI", 100000), 0, 9999999);
  v.AGICOLA = Bounded(aIni.ReadFloat(kTaxes, "AGI_COLA", aDefaultAGICOLA), 0, 12, aDefaultAGICOLA);
  v.StateTaxBracket = BoundedInt(aIni.ReadInteger(kTaxes, "StateTaxBracket", 0), 0, 45);
  v.ConversionBracket = BoundedInt(aIni.ReadInteger(kTaxes, "ConversionBracket", 25), 0, 90);
  v.PayoutTaxRate = BoundedInt(aIni.ReadInteger(kTaxes, "PayoutTaxRate", 25), 0, 90);
  return v;
}

TRothConversionValues TRothConversionValues::FromText(std::string_view aText, int aDefaultTaxTableID,
                                                      double aDefaultAGICOLA) {
  if (aText.size() > kRothConversionMaxRecordText)
    throw EKIVUException("The client's Roth conversion record is too large to read; it was left as it is.");
  TMemIniFile ini;
  ini.LoadFromText(aText);
  return Read(ini, aDefaultTaxTableID, aDefaultAGICOLA);
}

void TRothConversionValues::Write(TMemIniFile& aIni) const {
  aIni.WriteFloat(kMain, "ActValue", ActValue.ToDouble());
  aIni.WriteFloat(kMain, "NonDeduct", NonDeduct.ToDouble());
  aIni.WriteInteger(kMain, "Growth Years", GrowthYears);
  aIni.WriteFloat(kMain, "RothBonus", RothBonus);
  aIni.WriteInteger(kConversion, "Method", Method);
  aIni.WriteInteger(kConversion, "NumYears", NumYears);
  aIni.WriteFloat(kConversion, "AnnualAmount", AnnualAmount.ToDouble());
  aIni.WriteFloat(kRORs, "IRA", IRAROR);
  aIni.WriteFloat(kRORs, "Roth", RothROR);
  aIni.WriteFloat(kRORs, "NonQualifed", NonQualifedROR);
  aIni.WriteInteger(kTaxes, "PayTaxWithDist", PayTaxWithDist);
  aIni.WriteBool(kTaxes, "NoPenalty", NoPenalty);
  aIni.WriteBool(kTaxes, "KnownAGI", KnownAGI);
  aIni.WriteInteger(kTaxes, "FedTaxTableID", FedTaxTableID);
  aIni.WriteFloat(kTaxes, "TierCOLA", TierCOLA);
  aIni.WriteInteger(kTaxes, "AGI", AGI);
  aIni.WriteFloat(kTaxes, "AGI_COLA", AGICOLA);
  aIni.WriteInteger(kTaxes, "StateTaxBracket", StateTaxBracket);
  aIni.WriteInteger(kTaxes, "ConversionBracket", ConversionBracket);
  aIni.WriteInteger(kTaxes, "PayoutTaxRate", PayoutTaxRate);
}

std::string TRothConversionValues::ToText() const {
  TMemIniFile ini;
  Write(ini);
  return ini.SaveToText();
}

void TRothConversionValues::ApplyTo(TRothAnlaysisCalc& aCalc) const {
  aCalc.IRABalance = ActValue;
  aCalc.NonDeductibleBalance = NonDeduct;
  aCalc.GrowthYears = GrowthYears;
  aCalc.RothBonus = RothBonus;
  aCalc.IRAROR = IRAROR;
  aCalc.RothROR = RothROR;
  aCalc.AfterTaxROR = NonQualifedROR;
  aCalc.ConvertTimePeriod = static_cast<TRothConversionTimePeriod>(Method);
  aCalc.ConvertYears = NumYears;
  aCalc.ConvertValue = AnnualAmount;
  aCalc.NoTaxDistPenalty = NoPenalty;
  aCalc.FedTaxTblID = FedTaxTableID;
  aCalc.FedTaxTierCOLA = TierCOLA;
  aCalc.AGI = Currency(AGI);
  aCalc.AGICOLA = AGICOLA;
  aCalc.StateTxBracket = StateTaxBracket;
  aCalc.ConversionTaxBracket = ConversionBracket;
  aCalc.PayoutTaxRate = PayoutTaxRate;
}

std::string LoadRothConversionText(TDBAccess& aDB, std::int64_t aClientID) {
  std::string text;
  RunInTransaction(aDB, true, [&](TDBTransaction* aTx) {
    auto cursor = aDB.CreateCursor(aTx, "select Data from RothConversionInfo where Client_Id=:Client_Id");
    cursor->ParamByName("Client_Id").SetAsInteger(aClientID);
    cursor->Open();
    if (!cursor->Eof()) text = cursor->FieldByName("Data").AsString();
  });
  return text;
}

void SaveRothConversionText(TDBAccess& aDB, std::int64_t aClientID, const std::string& aText) {
  RunInTransaction(aDB, false, [&](TDBTransaction* aTx) {
    const std::string insert = TDBAccess::BuildInsert("RothConversionInfo", "Client_Id,Data");
    aDB.DeleteRecord(aTx, "RothConversionInfo", "Client_id", aClientID);
    auto sql = aDB.CreateDSQL(aTx, insert);
    sql->ParamByName("Client_Id").SetAsInteger(aClientID);
    sql->ParamByName("Data").SetAsString(aText);
    sql->ExecSQL();
  });
}

std::string TRothConversionData::LoadData() {
  TdmMaster& master = GetMasterDM();
  return LoadRothConversionText(master.DBAccess(), master.ClientID());
}

void TRothConversionData::SaveData(const std::string& aText) {
  TdmMaster& master = GetMasterDM();
  SaveRothConversionText(master.DBAccess(), master.ClientID(), aText);
}

}  // namespace kivu
