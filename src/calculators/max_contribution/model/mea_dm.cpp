#include "calculators/max_contribution/model/mea_dm.h"

#include <algorithm>

#include "calculators/max_contribution/model/mea_457_history.h"
#include "calculators/max_contribution/model/mea_input.h"
#include "calculators/max_contribution/model/mea_setup.h"
#include "calculators/max_contribution/model/mea_texts.h"
#include "calculators/max_contribution/model/mea_types.h"
#include "db/access/db_access.h"
#include "db/access/db_dataset.h"
#include "shared/amount_texts.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr const char* kTable = "MEAInfo";
constexpr const char* kGenerator = "GEN_MEA_ID";

void RollbackQuietly(TDBAccess& aDB) {
  try {
    aDB.IBConn().DefaultTransaction().Rollback();
  } catch (...) {  // the first error is the one the caller hears of
  }
}

std::string Key(std::string_view aField) { return UpperCase(std::string(aField)); }
std::string YesNoText(bool aValue) { return aValue ? "Yes" : "No"; }

}  // namespace

TMEAInput* TMEAInputs::Add(const std::string& aCaption, const std::string& aValue) {
  TMEAInput* row = AddNew();
  row->FCaption = aCaption;
  row->FValue = aValue;
  return row;
}

TMEAInput* TMEAInputs::Add(TMEAInputRowType aRowType) {
  TMEAInput* row = AddNew();
  row->FRowType = aRowType;
  return row;
}

TMEAInput* TMEAInputs::Add(const std::string& aSubHeader) {
  TMEAInput* row = Add(mitSubHeader);
  row->FCaption = aSubHeader;
  return row;
}

TdmMEA::TdmMEA(TDBAccess& aDB, TMEASetup& aSetup)
    : FDB(&aDB),
      FSetup(&aSetup),
      // One client's row only: a cursor that strays cannot reach another client's record.
      FMEAInfo(aDB.CreateDataset(nullptr, kTable, "Client_Id=:Client_Id")),
      FMEARow(*FMEAInfo),
      plMEA("plMEA", FMEARow),
      plMEACalcsLeftColumn("plMEACalcsLeftColumn"),
      plMEACalcsRightColumn("plMEACalcsRightColumn"),
      plMEAOverviewLeftColumn("plMEAOverviewLeftColumn"),
      plMEAOverviewRightColumn("plMEAOverviewRightColumn"),
      plMEAEmployHistory("plMEAEmployHistory"),
      plMEA457HistoricContrib("plMEA457HistoricContrib"),
      plMEAInputs("plMEAInputs"),
      plMEAConfig("plMEAConfig",
                  [](std::string_view aField) -> Variant {
                    if (Key(aField) == "ALLOWSIGNATUREBLOCK") return true;
                    // The disclosure report prints the calculation window's disclaimer.
                    if (Key(aField) == "DISCLAIMER") return MEADisclaimerText();
                    return Variant::Null();
                  }),
      plMEAValues("plMEAValues", [this](std::string_view aField) { return ValuesValue(aField); }) {
  for (TMatureSaverAppliedTo v : {msatNone, msat403b, msat457, msatBoth})
    FMatureSaverLookup.emplace_back(static_cast<int>(v), MatureSaverText(v));
  for (int i = 0; i < PreCatchupElectionCount; ++i) FCatchupElectionLookup.emplace_back(i, PreCatchupElectionText(i));
  FMEAInfo->Name = "dsMEA";
  FMEAInfo->OnNewRecord = [this](TDBDataSet& aDS) { NewRecord(aDS); };
  for (const report::PipelineDecl& decl : Declarations())
    for (report::Pipeline* target : Pipelines())
      if (target->Name() == decl.Name)
        for (const report::FieldDef& f : decl.Fields) target->AddField(f);
  auto items = [this](report::JitPipeline& aPipe, TMEAPrintItems& aItems) {
    aPipe.OnGetFieldValue = [this, &aItems](report::JitPipeline& aP, std::string_view aField) {
      return ItemValue(aItems, aP.RecordIndex(), aField);
    };
  };
  items(plMEACalcsLeftColumn, FWorksheet.CalcsLeftColumn());
  items(plMEACalcsRightColumn, FWorksheet.CalcsRightColumn());
  items(plMEAOverviewLeftColumn, FWorksheet.OverviewLeftColumn());
  items(plMEAOverviewRightColumn, FWorksheet.OverviewRightColumn());
  plMEAEmployHistory.OnGetFieldValue = [this](report::JitPipeline& aP, std::string_view aField) {
    return EmployHistoryValue(aP.RecordIndex(), aField);
  };
  plMEA457HistoricContrib.OnGetFieldValue = [this](report::JitPipeline& aP, std::string_view aField) {
    return HistoricValue(aP.RecordIndex(), aField);
  };
  plMEAInputs.OnGetFieldValue = [this](report::JitPipeline& aP, std::string_view aField) {
    return InputValue(aP.RecordIndex(), aField);
  };
}

TdmMEA::~TdmMEA() = default;

void TdmMEA::NewRecord(TDBDataSet& aDS) {
  aDS.FieldByName("MEA_ID").SetAsInteger(FDB->GeneratorValue(kGenerator, 1));
  aDS.FieldByName("CLIENT_ID").SetAsInteger(FNewRow.ClientID);
  aDS.FieldByName("CalcType_Id").SetAsInteger(mct403b);
  aDS.FieldByName("NormalRetireAge").SetAsInteger(FNewRow.RetireAge);
  for (const char* flag : {"EmployerNonProfit", "Allow15YearCatchUp", "EE457DoubleUp", "CalcYOS", "CalcSepOfSvc",
                           "KNOWNBENEFIT"})
    aDS.FieldByName(flag).SetAsString("F");
  aDS.FieldByName("FOUR57HASCATCHUP").SetAsString("T");
  aDS.FieldByName("WORKSTATUS_ID").SetAsInteger(wsFullTime);
  aDS.FieldByName("PARTTIMERATE").SetAsFloat(100);
  for (const char* number :
       {"YOSATENDOFTHISYEAR", "THE402GLIMIT", "EETOTALOP403B", "EETOTAL401K", "EETOTAL457", "EETOTALOTHER",
        "EETHISYEAROP403BDOLLAR", "EETHISYEAROP403BPERCENT", "EETHISYEAR401KDOLLAR", "EETHISYEAR401KPERCENT",
        "EETHISYEAR457DOLLAR", "EETHISYEAR457PERCENT", "EETHISYEAROTHERDOLLAR", "EETHISYEAROTHERPERCENT",
        "EROP403BMATCH", "EROP403BMAXMATCH", "ER457MATCH", "ER457MAXMATCH", "EXCESSBENEFITVALUE", "BENEFITINCOME",
        "PRETAXDOLLARSFORYOS", "OWNERDCCONTRIB", "UNUSED457CONTRIB"})
    aDS.FieldByName(number).SetAsFloat(0);
  for (const char* yesNo : {"ERISOP403BMATCHED", "ERIS457MATCHED", "EXCESSFRINGEBENEFITS"})
    aDS.FieldByName(yesNo).SetAsString("No");
  aDS.FieldByName("START457Year").SetAsInteger(kFirst457Year);
}

void TdmMEA::LoadClient(const TMEANewRowValues& aClient) {
  FNewRow = aClient;
  TDBDataSet& ds = *FMEAInfo;
  try {
    if (ds.Active()) ds.Close();
    ds.SetParam("Client_Id", aClient.ClientID);
    ds.Open();
    if (!ds.Locate("CLIENT_ID", aClient.ClientID)) {
      ds.Append();
      ds.Post();
    }
    FDB->IBConn().DefaultTransaction().Commit();
  } catch (...) {
    RollbackQuietly(*FDB);
    throw;
  }
}

bool TdmMEA::Editing() const {
  return FMEAInfo->Active() && (FMEAInfo->State() == dsEdit || FMEAInfo->State() == dsInsert);
}

void TdmMEA::SaveClient() {
  if (!Editing()) return;
  try {
    FMEAInfo->Post();
    FDB->IBConn().DefaultTransaction().Commit();
  } catch (...) {
    RollbackQuietly(*FDB);
    throw;
  }
}

std::string TdmMEA::FieldText(const char* aName) const {
  if (!FMEAInfo->Active()) return "";
  TDataSetField* f = FMEAInfo->FindField(aName);
  return f && !f->IsNull() ? f->AsString() : "";
}

int TdmMEA::FieldInt(const char* aName, int aDefault) const {
  if (!FMEAInfo->Active()) return aDefault;
  TDataSetField* f = FMEAInfo->FindField(aName);
  return f && !f->IsNull() ? static_cast<int>(f->AsInteger()) : aDefault;
}

void TdmMEA::Calculate() {
  if (!FMEAInput) return;
  TMEAInputClass& input = *FMEAInput;
  FWorksheet.Calculate(input);
  if (Includes457(input.CalcType())) {
    // A stored text that cannot be read leaves the report without the history, not without the worksheet.
    try {
      F457_HistoricContrib.LoadFromText(std::max(FieldInt("START457YEAR", kFirst457Year), kFirst457Year),
                                        input.MEAYear() - 1, FieldText("HISTORIC457CONTRIB"));
    } catch (const EKIVUException&) {
      F457_HistoricContrib.Clear();
    }
    F457_UnusedContrib = F457_HistoricContrib.TotalUnusedContrib();
  }
  BuildInputs();
  plMEACalcsLeftColumn.SetRecordCount(FWorksheet.CalcsLeftColumn().Count());
  plMEACalcsRightColumn.SetRecordCount(FWorksheet.CalcsRightColumn().Count());
  plMEAOverviewLeftColumn.SetRecordCount(FWorksheet.OverviewLeftColumn().Count());
  plMEAOverviewRightColumn.SetRecordCount(FWorksheet.OverviewRightColumn().Count());
  plMEAEmployHistory.SetRecordCount(FContext.HasEmploymentHistory ? input.EmplTiers().Count() : 0);
  plMEA457HistoricContrib.SetRecordCount(F457_HistoricContrib.Count());
  plMEAInputs.SetRecordCount(FInputs.Count());
}

void TdmMEA::BuildInputs() {
  TMEAInputClass& in = *FMEAInput;
  FInputs.Clear();
  FInputs.Add("Client'ts Date of Birth", FContext.DOB > 0 ? DateToStr(FContext.DOB) : "");
  FInputs.Add("Normal Retirement Age", std::to_string(in.NormalRetireAge()));
  FInputs.Add("Calculation Year", std::to_string(in.MEAYear()));
  FInputs.Add("Gross Annual Income", MEAMoneyText(in.AnnualGrossComp().ToDouble()));
  FInputs.Add("Calculation Type", MEACalcTypeText(in.CalcType()));
  FInputs.Add("Retirement Plan", FContext.PlanName);
  if (Includes403b(in.CalcType())) {
    FInputs.Add(kMEANonProfitPrompt, YesNoText(in.EmployerNonProfit()));
    FInputs.Add(kMEAAllows15YearPrompt, YesNoText(in.Allows15YearCatchup()));
    FInputs.Add("402(g) Limit Data");
    TMEAInput* excess = FInputs.Add("Total Prior Years Voluntary Contributions made in Excess of Previous Year Limits",
                                    MEAMoneyText(in.Excess402gContrib().ToDouble()));
    excess->FIndent = true;
    excess->FFootnoteNumber = "*";
    FInputs.Add("Employer Will Contribute to the 403(b) this Year", YesNoText(in.EmployerContribsExcessFring()))
        ->FIndent = true;
    if (in.EmployerContribsExcessFring())
      FInputs.Add("Amount the Employer will Contribute this Year", MEAMoneyText(in.ExcessFringeToTSA().ToDouble()))
          ->FIndent = true;
  }
  if (Includes457(in.CalcType())) {
    FInputs.Add("457 Plan Allows Over-50 Catch-Up Election", YesNoText(in.Four57HasCatchUp()));
    if (in.Within3YearsOfNormalRetire()) FInputs.Add(kMEADoubleUpPrompt, YesNoText(in.EEDoubleUpParticipation()));
  }
  if (!FContext.HasEmploymentHistory) {
    if (in.CalcEndOfYearYOS()) {
      FInputs.Add("Initial Date of Employment with Current Employer", in.DOE() > 0 ? DateToStr(in.DOE()) : "");
      const bool full = in.WorkStatus() == wsFullTime || in.WorkPercent() >= 100;
      FInputs.Add("Employment Status", full ? "Full-Time" : TrimmedValue(in.WorkPercent(), 4) + "% Employed");
    }
  } else {
    FInputs.Add("Years of Service at the End of the Calculation Year", TrimmedValue(in.EndOfYearYOS(), 2));
  }
  FInputs.Add("Pre-Tax Dollars Used This Year to Buy YOS", MEAMoneyText(in.PreTaxDollarsToBuyYOS().ToDouble()));
  FInputs.Add(kMEAOwnerPrompt, MEAMoneyText(in.OwnerDCContrib().ToDouble()));
  FInputs.Add("Include Benefits Package as Income", YesNoText(in.IncludeBenefitPackageAsIncome()));
  if (in.IncludeBenefitPackageAsIncome())
    FInputs.Add("Value of Benefit Package", MEAMoneyText(in.BenePkgValue().ToDouble()));
}

Variant TdmMEA::ItemValue(const TMEAPrintItems& aItems, int aIndex, std::string_view aField) const {
  if (aIndex < 0 || aIndex >= aItems.Count()) return Variant::Null();
  const TMEAPrintItem& item = *aItems.Items(aIndex);
  const std::string key = Key(aField);
  if (key == "ROWTYPE") return static_cast<int>(item.FRowType);
  if (key == "TEXT") return item.FText;
  if (key == "NUMBER") return item.FNumber > 0 ? std::to_string(item.FNumber) + "." : std::string();
  if (key == "VALUE") return item.FValue;
  if (key == "BOLDVALUE") return item.FBoldValue;
  if (key == "NEXTROWTYPE")
    return aIndex + 1 < aItems.Count() ? static_cast<int>(aItems.Items(aIndex + 1)->FRowType)
                                       : static_cast<int>(mpirtLine);
  if (key == "UNDERLINE") return item.FUnderline;
  if (key == "CUSTOMBOTTOMOFFSET") return static_cast<double>(item.FCustomBottomOffset);
  if (key == "SHADING") return item.FShading;
  if (key == "GROUPID") return item.FGroupID;
  return Variant::Null();
}

Variant TdmMEA::EmployHistoryValue(int aIndex, std::string_view aField) const {
  if (!FMEAInput) return Variant::Null();
  TEmploymentHistory& tiers = FMEAInput->EmplTiers();
  if (aIndex < 0 || aIndex >= tiers.Count()) return Variant::Null();
  const TEmploymentHistoryItem& tier = tiers.GetTier(aIndex);
  const std::string key = Key(aField);
  if (key == "STARTDATE") return DateToStr(aIndex == 0 ? tiers.StartDate() : tier.StartDate());
  if (key == "ENDDATE") return DateToStr(aIndex == tiers.Count() - 1 ? FMEAInput->EndDate() : tier.EndDate());
  if (key == "PERCENT") return TrimmedValue(tier.Percent(), 4) + "%";
  return Variant::Null();
}

Variant TdmMEA::HistoricValue(int aIndex, std::string_view aField) const {
  if (aIndex < 0 || aIndex >= F457_HistoricContrib.Count()) return Variant::Null();
  const TMEA457HistoricComp& item = *F457_HistoricContrib.Items(aIndex);
  const std::string key = Key(aField);
  if (key == "YEAR") return item.FYear;
  if (key == "LIMIT") return MEAMoneyText(item.FLimit);
  if (key == "COMP") return item.FYear < 2002 ? MEAMoneyText(item.FComp) : std::string("N/A");
  if (key == "CONTRIB") return MEAMoneyText(item.FContrib);
  if (key == "UNUSED") return MEAMoneyText(item.Unused());
  return Variant::Null();
}

Variant TdmMEA::InputValue(int aIndex, std::string_view aField) const {
  if (aIndex < 0 || aIndex >= FInputs.Count()) return Variant::Null();
  const TMEAInput& row = *FInputs.Items(aIndex);
  const std::string key = Key(aField);
  if (key == "ROWTYPE") return static_cast<int>(row.FRowType);
  if (key == "PROMPT") return row.FCaption;
  if (key == "VALUE") return row.FValue;
  if (key == "FOOTNOTENU") return row.FFootnoteNumber;
  if (key == "INDENT") return row.FIndent;
  return Variant::Null();
}

Variant TdmMEA::ValuesValue(std::string_view aField) const {
  const std::string key = Key(aField);
  if (!FMEAInput) return Variant::Null();
  TMEAInputClass& in = *FMEAInput;
  const TMEAWorksheet& w = FWorksheet;
  if (key == "HISTORICCONTRIBLIMIT") return MEAPreviousLimitsNote();
  if (key == "DESCRIP") return MEADescripText(in.MEAYear());
  if (key == "PENSIONPLANNAME") return FContext.PlanName;
  if (key == "SHOW403B") return Includes403b(in.CalcType());
  if (key == "SHOW457") return Includes457(in.CalcType());
  if (key == "SHOW457CATCHUP") return in.Four57HasCatchUp();
  if (key == "WITHIN3YEARSOFRETIRE") return in.Within3YearsOfNormalRetire();
  if (key == "CALCTYPEDESCRIP") return MEACalcTypeText(in.CalcType());
  if (key == "403BNONPROFITPROMPT") return std::string(kMEANonProfitPrompt);
  if (key == "430BEEALLOWSCATCHPPROMPT") return std::string(kMEAAllows15YearPrompt);
  if (key == "457DOUBLEUPPROMPT") return std::string(kMEADoubleUpPrompt);
  if (key == "5PERCENTOWNERPROMPT") return std::string(kMEAOwnerPrompt);
  if (key == "457DOUBPEUPRULE") return MEADoubleUpRuleNote(in.MEAYear());
  if (key == "HASEMPLOYMENTHISTORY") return FContext.HasEmploymentHistory;
  if (key == "PARTTIMEEMPLOYED") return TrimmedValue(in.WorkPercent(), 4) + "%";
  if (key == "INCLUDEBENEFITPACKAGEASINCOME") return in.IncludeBenefitPackageAsIncome();
  if (key == "PRIMARYCOLORFORFIRSTCOLOR") return 0;
  if (key == "ERTHISYEAR403B") return in.ERThisYear403b().ToDouble();
  if (key == "ERTHISYEAR457") return in.ERThisYear457().ToDouble();
  if (key == "SHOW457HISTORICCONTRIB") return in.Within3YearsOfNormalRetire() && in.EEDoubleUpParticipation();
  if (key == "INCLUDE457HISTORICCOMP") return FieldInt("START457YEAR", kFirst457Year) < 2002;
  if (key == "457_UNUSEDCONTRIB") return F457_UnusedContrib;
  if (key == "403B_EETHISYEARCONTRIB") return w.Four03b_EEThisYearContrib();
  if (key == "403B_EENETALLOWABLE") return w.Four03b_EENetAllowable();
  if (key == "457_EETHISYEARCONTRIB") return w.Four57_EEThisYearContrib();
  if (key == "457_EENETALLOWABLE") return w.Four57_EENetAllowable();
  if (key == "403B_MAC") return w.Four03b_MAC();
  if (key == "403B_402GLIMIT") return w.Four03b_402gLimit();
  if (key == "BASICLIMIT") return w.BasicLimit();
  if (key == "457_MAC") return w.Four57_MAC();
  if (key == "CATCHUPAMOUNT") return w.CatchupAmount() > 0 ? MEAMoneyText(w.CatchupAmount()) : std::string("N/A");
  if (key == "457_DOUBLEUPLIMIT")
    return in.Within3YearsOfNormalRetire() && in.EEDoubleUpParticipation() ? MEAMoneyText(w.Four57_DoubleUpLimit())
                                                                           : std::string("N/A");
  if (key == "MEAYEAR") return in.MEAYear();
  if (key == "LIMITSNOTE") return w.LimitsNote();
  if (key == "INCLUDESIGNATUREBLOCKS") return FSetup->IncludeSignatureBlocks();
  return "plMEAValuesGetFieldValue's field \"" + std::string(aField) + "\" not found";
}

std::vector<report::Pipeline*> TdmMEA::Pipelines() {
  return {&plMEA,
          &plMEACalcsLeftColumn,
          &plMEACalcsRightColumn,
          &plMEAOverviewLeftColumn,
          &plMEAOverviewRightColumn,
          &plMEAEmployHistory,
          &plMEA457HistoricContrib,
          &plMEAInputs,
          &plMEAConfig,
          &plMEAValues};
}

const report::PipelineDecls& TdmMEA::Declarations() {
  using report::FieldType;
  static const std::vector<report::FieldDef> itemFields{
      {"RowType", FieldType::Integer}, {"Text"},           {"Number"},
      {"Value"},                       {"BoldValue", FieldType::Boolean}, {"NextRowType", FieldType::Integer},
      {"Underline", FieldType::Boolean}, {"CustomBottomOffset", FieldType::Double},
      {"Shading", FieldType::Boolean}, {"GroupID", FieldType::Integer}};
  static const report::PipelineDecls decls{
      {"plMEACalcsLeftColumn", itemFields},
      {"plMEACalcsRightColumn", itemFields},
      {"plMEAOverviewLeftColumn", itemFields},
      {"plMEAOverviewRightColumn", itemFields},
      {"plMEAEmployHistory", {{"StartDate"}, {"EndDate"}, {"Percent"}}},
      {"plMEA457HistoricContrib", {{"Year", FieldType::Integer}, {"Limit"}, {"Comp"}, {"Contrib"}, {"Unused"}}},
      {"plMEAInputs",
       {{"RowType", FieldType::Integer}, {"Prompt"}, {"Value"}, {"FootNoteNu"}, {"Indent", FieldType::Boolean}}},
      {"plMEAConfig", {{"AllowSignatureBlock", FieldType::Boolean}, {"Disclaimer", FieldType::Memo}}},
      {"plMEAValues",
       {{"HistoricContribLimit", FieldType::Memo},
        {"Descrip", FieldType::Memo},
        {"PensionPlanName"},
        {"Show403b", FieldType::Boolean},
        {"Show457", FieldType::Boolean},
        {"Show457Catchup", FieldType::Boolean},
        {"Within3YearsOfRetire", FieldType::Boolean},
        {"CalcTypeDescrip"},
        {"403bNonProfitPrompt", FieldType::Memo},
        {"430bEEAllowsCatchpPrompt", FieldType::Memo},
        {"457DoubleUpPrompt", FieldType::Memo},
        {"5PercentOwnerPrompt", FieldType::Memo},
        {"457DoubpeUpRule", FieldType::Memo},
        {"HasEmploymentHistory", FieldType::Boolean},
        {"PartTimeEmployed"},
        {"IncludeBenefitPackageAsIncome", FieldType::Boolean},
        {"PrimaryColorForFirstColor", FieldType::Integer},
        {"ERThisYear403b", FieldType::Currency},
        {"ERThisYear457", FieldType::Currency},
        {"Show457HistoricContrib", FieldType::Boolean},
        {"Include457HistoricComp", FieldType::Boolean},
        {"457_UnusedContrib", FieldType::Currency},
        {"403b_EEThisYearContrib", FieldType::Currency},
        {"403b_EENetAllowable", FieldType::Currency},
        {"457_EEThisYearContrib", FieldType::Currency},
        {"457_EENetAllowable", FieldType::Currency},
        {"403b_MAC", FieldType::Currency},
        {"403b_402gLimit", FieldType::Currency},
        {"BasicLimit", FieldType::Currency},
        {"457_MAC", FieldType::Currency},
        {"CatchUpAmount"},
        {"457_DoubleUpLimit"},
        {"MEAYear", FieldType::Integer},
        {"LimitsNote", FieldType::Memo},
        {"IncludeSignatureBlocks", FieldType::Boolean}}},
  };
  return decls;
}

}  // namespace kivu
