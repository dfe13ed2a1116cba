// The main data module's report pipelines and the values they answer.
#include "datamodules/master_report_pipelines.h"

#include "db/access/db_dataset.h"
#include "datamodules/init/new_row_settings.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "reports/records/report_variables.h"
#include "settings/agent_setup.h"
#include "settings/report_defs.h"
#include "settings/reports_setup.h"
#include "datamodules/report_logo.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "shared/product_texts.h"
#include "settings/sysinfo/system_info.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

report::FieldType ColumnType(TDBFieldKind aKind) {
  switch (aKind) {
    case TDBFieldKind::Integer: return report::FieldType::Integer;
    case TDBFieldKind::Float: return report::FieldType::Double;
    case TDBFieldKind::DateTime: return report::FieldType::DateTime;
    case TDBFieldKind::Blob: return report::FieldType::Memo;
    default: return report::FieldType::String;
  }
}

Variant ToVariant(const TDataSetField& aField) {
  const TDataSetValue& value = aField.Value();
  if (std::holds_alternative<std::monostate>(value)) return Variant::Null();
  if (const auto* i = std::get_if<std::int64_t>(&value)) return Variant(*i);
  if (const auto* d = std::get_if<double>(&value))
    return aField.DataType() == TDBFieldKind::DateTime ? Variant::FromDate(*d) : Variant(*d);
  return Variant(std::get<std::string>(value));
}

bool Is(std::string_view aField, const char* aName) { return SameText(aField, aName); }

TAgentSetup& Agent() { return NewRowSettings<TAgentSetup>("Agents"); }
TReportsSetup& Reports() { return NewRowSettings<TReportsSetup>("Reports"); }

const char* const kCoverPersonFields[] = {"EMail"};

report::FieldPicture Jpeg(const std::string& aBytes) {
  report::FieldPicture picture;
  if (aBytes.empty()) return picture;
  picture.Kind = report::FieldPicture::TKind::Bitmap;
  picture.Data = aBytes;
  return picture;
}

// Appends the fields to the named declaration, adding it when new.
void Add(report::PipelineDecls& aDecls, const char* aPipeline, std::initializer_list<const char*> aNames,
         report::FieldType aType = report::FieldType::String) {
  report::PipelineDecl* decl = nullptr;
  for (report::PipelineDecl& known : aDecls)
    if (known.Name == aPipeline) decl = &known;
  if (!decl) decl = &aDecls.emplace_back(report::PipelineDecl{aPipeline, {}});
  for (const char* name : aNames) decl->Fields.push_back({name, aType, 0});
}

report::PipelineDecls BuildMasterReportDeclarations() {
  report::PipelineDecls decls;
  Add(decls, "plAgent", {"AGENT_ID"}, report::FieldType::Integer);
  Add(decls, "plAgent", {"FIRST_NAME", "LAST_NAME", "REFNO", "CARRIER", "ADDRESS", "CITY", "STATE", "ZIP", "EMAIL",
                      "PHONE", "FAX"});
  Add(decls, "plAgent", {"SETTINGS"}, report::FieldType::Memo);
  Add(decls, "plAgent", {"CityStateZip", "FullName", "PhoneDescrip", "FaxDescrip"});
  Add(decls, "plAgent", {"FullAddress", "NameAndContactInfo", "PhoneInfo", "FullAddressMultiLine"},
            report::FieldType::Memo);
  Add(decls, "plAgent", {"FullAddressOneLine", "AdvisorTitle", "AdvisorLicenseID", "DBA"});
  Add(decls, "plAgent", {"QuorvalCoverFooter"}, report::FieldType::Memo);
  Add(decls, "plAgent", {"AdvisorsImage"}, report::FieldType::Graphic);

  Add(decls, "plKIVUConfig", {"Circular230Disclosure", "GeneralDisclaimer", "CoverFooter"}, report::FieldType::Memo);
  Add(decls, "plKIVUConfig", {"ShowCoverFooter"}, report::FieldType::Boolean);
  Add(decls, "plKIVUConfig", {"FooterNotation", "ReportPrintDateTime", "DisclaimerRefNo", "ReportCaption"});

  Add(decls, "plReportConfig", {"CS_ID"}, report::FieldType::Integer);
  Add(decls, "plReportConfig",
            {"ReportTitleColor", "PrimaryHeaderFontColor", "PrimaryHeaderBackColor", "SecondaryHeaderFontColor",
             "SecondaryHeaderBackColor", "TertiaryHeaderFontColor", "TertiaryHeaderBackColor", "LineColor",
             "DataBackColor", "DataFontColor"},
            report::FieldType::Integer);
  Add(decls, "plReportConfig", {"InternalLine", "ExternalLine"}, report::FieldType::Boolean);
  Add(decls, "plReportConfig", {"RowAltColor", "ReportSubTitleColor"}, report::FieldType::Integer);
  Add(decls, "plReportConfig", {"PageDisclaimer", "PageDisclaimerHeader"}, report::FieldType::Memo);

  Add(decls, "plClientCover", {"ClientAndSpouseName"});
  Add(decls, "plClientCover", {"FullAddress"}, report::FieldType::Memo);
  Add(decls, "plClientCover", {"EMail", "HomePhone", "ClientEmployer"});

  Add(decls, "plReportDef", {"CaptionFontColor", "TitleFontColor", "HeaderFontColor", "SubHeaderFontColor",
                          "TeriaryFontColor"},
            report::FieldType::Integer);
  Add(decls, "plReportDef", {"ContentBtmOffset", "HorzLineBtmOffset"}, report::FieldType::Double);
  Add(decls, "plReportDef", {"CaptionLineColor", "TitleLineColor", "VertLineColor", "HorzLineColor", "FooterLineColor",
                          "FooterFontColor", "ShadePrimaryColor", "ShadeSecondaryColor", "GridGroupHeaderFontColor",
                          "GridHeaderFontColor"},
            report::FieldType::Integer);
  Add(decls, "plReportDef", {"HasBranding"}, report::FieldType::Boolean);
  Add(decls, "plReportDef", {"ReportBranding"}, report::FieldType::Graphic);
  Add(decls, "plReportDef", {"FooterNotation1", "FooterNotation2", "Copyright"});
  Add(decls, "plReportDef", {"TitleBottomOffset"}, report::FieldType::Double);
  Add(decls, "plReportDef", {"HeaderFooterHMargin"}, report::FieldType::Integer);
  Add(decls, "plReportDef", {"FooterShowContinue"}, report::FieldType::Boolean);
  Add(decls, "plReportDef", {"FooterContinuePos", "GridAltRowBackColor", "TeriaryGradiantStartColor"},
            report::FieldType::Integer);
  return decls;
}


}  // namespace

std::vector<report::FieldDef> TCurrentRowSource::Columns() const {
  std::vector<report::FieldDef> columns;
  for (int i = 0; i < FDataSet->FieldCount(); ++i) {
    const TDataSetField& f = FDataSet->Fields(i);
    columns.push_back({f.FieldName(), ColumnType(f.DataType()), f.Size});
  }
  return columns;
}

int TCurrentRowSource::RowCount() const { return FDataSet->Active() && !FDataSet->IsEmpty() ? 1 : 0; }

Variant TCurrentRowSource::Value(int aRow, std::string_view aColumn) const {
  if (aRow != 0 || RowCount() == 0) return Variant::Null();
  const TDataSetField* f = FDataSet->FindField(std::string(aColumn));
  return f ? ToVariant(*f) : Variant::Null();
}

TOnDemandPipeline::TOnDemandPipeline(std::string aName, TValueHandler aValue, TPictureHandler aPicture)
    : report::Pipeline(std::move(aName)), FValue(std::move(aValue)), FPicture(std::move(aPicture)) {
  SetRecordCount(1);
}

Variant TOnDemandPipeline::GetFieldValue(std::string_view aField) {
  if (!OnRecord() || !FValue) return Variant::Null();
  return FValue(aField);
}

report::FieldPicture TOnDemandPipeline::GetFieldAsPicture(std::string_view aField) {
  if (!OnRecord() || !FPicture) return {};
  return FPicture(aField);
}

bool CoverFieldFromPersonRow(std::string_view aFieldName) {
  for (const char* name : kCoverPersonFields)
    if (SameText(name, aFieldName)) return true;
  return false;
}

TMasterReportPipelines::TMasterReportPipelines(TdmMaster& aOwner)
    : MasterRows(aOwner.dsqMaster()),
      ClientRows(aOwner.dsqClient()),
      SpouseRows(aOwner.dsqSpouse()),
      plMaster("plMaster", MasterRows),
      plClient("plClient", ClientRows),
      plSpouse("plSpouse", SpouseRows),
      plAgent(
          "plAgent", [&aOwner](std::string_view f) { return aOwner.plAgentGetFieldValue(f); },
          [](std::string_view f) {
            return Is(f, "AdvisorsImage") ? Jpeg(Agent().AdvisorsPic().JpegBytes()) : report::FieldPicture{};
          }),
      plKIVUConfig("plKIVUConfig", [&aOwner](std::string_view f) { return aOwner.plKIVUConfigGetFieldValue(f); }),
      plReportConfig("plReportConfig",
                     [&aOwner](std::string_view f) { return aOwner.plReportConfigGetFieldValue(f); }),
      plClientCover("plClientCover", [&aOwner](std::string_view f) { return aOwner.plClientCoverGetFieldValue(f); }),
      plReportDef(
          "plReportDef", [&aOwner](std::string_view f) { return aOwner.plReportDefGetFieldValue(f); },
          [&aOwner](std::string_view f) {
            return Is(f, "ReportBranding") ? Jpeg(aOwner.ReportLogo()) : report::FieldPicture{};
          }) {
  for (report::Pipeline* pipeline : {static_cast<report::Pipeline*>(&plAgent), static_cast<report::Pipeline*>(&plKIVUConfig),
                                     static_cast<report::Pipeline*>(&plReportConfig), static_cast<report::Pipeline*>(&plClientCover),
                                     static_cast<report::Pipeline*>(&plReportDef)})
    for (const report::PipelineDecl& decl : MasterReportDeclarations())
      if (SameText(decl.Name, pipeline->Name()))
        for (const report::FieldDef& field : decl.Fields) pipeline->AddField(field);

  // The employer address of the gap reports names the client's plan; the
  // source may outlive this module, so it asks for the one that is open.
  SetRetirePlanNameSource(
      [] { return MasterDMCreated() ? GetMasterDM().GetRetirePlanName(csClient) : std::string(); });
}

const report::PipelineDecls& MasterReportDeclarations() {
  static const report::PipelineDecls decls = BuildMasterReportDeclarations();
  return decls;
}

void RegisterMasterReportPipelines() { report::RegisterPipelineDeclarations(MasterReportDeclarations()); }

// ---- the module's side ----

TReportAdviser TdmMaster::ReportAdviser() {
  TAdviserName client;
  const std::int64_t clientAdviser =
      FClientID > 0 && FMaster && FMaster->Active() && !FMaster->IsEmpty() && !FMaster->FieldByName("Agent_Id").IsNull()
          ? FMaster->FieldByName("Agent_Id").AsInteger()
          : 0;
  // The logged-in adviser's own clients are named from the profile, with its designations.
  if (clientAdviser > 0 && clientAdviser != FAgentID) {
    if (!FClientAdviser || FClientAdviser->first != clientAdviser) {
      TAdviserName names;
      auto tx = FDBAccess->CreateTransaction(true);
      auto c = FDBAccess->CreateCursor(tx.get(), "select FirstName, LastName from AgentInfo where Agent_Id=:id");
      c->ParamByName("id").SetAsInteger(clientAdviser);
      c->Open();
      if (!c->Eof()) names = {c->Fields(0).AsString(), c->Fields(1).AsString()};
      c.reset();
      tx->Commit();
      FClientAdviser.emplace(clientAdviser, names);
    }
    client = FClientAdviser->second;
  }
  const TAgentSetup& agent = Agent();
  return ChooseReportAdviser(client, {agent.FirstName(), agent.LastName()},
                             AccountFullName ? AccountFullName() : GetAccountFullName());
}

std::string TdmMaster::ReportAdviserFullName() {
  const TReportAdviser adviser = ReportAdviser();
  const std::string name = adviser.Name();
  const std::string designations = adviser.OwnProfile ? Trim(Agent().Designations) : std::string();
  return !name.empty() && !designations.empty() ? name + ", " + designations : name;
}

std::string TdmMaster::ReportAdviserContactInfo() {
  if (!ReportAdviser().OwnProfile) return ReportAdviserFullName();
  return Agent().NameAndContactInfoMultiLine(ReportAdviserFullName());
}

Variant TdmMaster::plAgentGetFieldValue(std::string_view aFieldName) {
  TAgentSetup& agent = Agent();
  const std::string phone = Trim(agent.Phone);
  const std::string fax = Trim(agent.Fax);
  const std::string_view f = aFieldName;
  if (Is(f, "FirstName") || Is(f, "First_Name")) return ReportAdviser().FirstName;
  if (Is(f, "LastName") || Is(f, "Last_Name")) return ReportAdviser().LastName;
  if (Is(f, "FullName")) return ReportAdviserFullName();
  if (Is(f, "FullAddress")) return agent.FullAddress();
  if (Is(f, "FullAddressMultiLine")) return agent.FullAddressMultiLine();
  if (Is(f, "FullAddressOneLine")) return agent.FullAddressOneLine();
  if (Is(f, "CityStateZip")) return agent.CityStateZip();
  if (Is(f, "NameAndContactInfo")) return ReportAdviserContactInfo();
  if (Is(f, "Address")) return agent.Address;
  if (Is(f, "City")) return agent.City;
  if (Is(f, "State")) return agent.State;
  if (Is(f, "Zip")) return agent.Zip;
  if (Is(f, "Phone")) return agent.Phone;
  if (Is(f, "EMail")) return agent.EMail();
  if (Is(f, "Fax")) return agent.Fax;
  if (Is(f, "Carrier")) return agent.CompanyName;
  if (Is(f, "PhoneDescrip")) return phone.empty() ? std::string() : "p: " + agent.Phone;
  if (Is(f, "FaxDescrip")) return fax.empty() ? std::string() : "f: " + agent.Fax;
  if (Is(f, "AdvisorTitle") || Is(f, "AdvisorLicenseID") || Is(f, "DBA") || Is(f, "QuorvalCoverFooter"))
    return Variant::Null();
  if (Is(f, "PhoneInfo")) {
    const bool withFax = Reports().CoverHasFaxNumber && !fax.empty();
    if (!phone.empty()) return withFax ? "p: " + agent.Phone + "\r\nf: " + agent.Fax : agent.Phone;
    return withFax ? Variant("f: " + agent.Fax) : Variant::Null();
  }
  return "plAgent:ERROR: " + std::string(aFieldName);
}

Variant TdmMaster::plKIVUConfigGetFieldValue(std::string_view aFieldName) {
  const std::string_view f = aFieldName;
  if (Is(f, "ReportCaption")) return FReportCaption;
  if (Is(f, "Circular230Disclosure") || Is(f, "GeneralDisclaimer") || Is(f, "CoverFooter")) return std::string();
  if (Is(f, "ShowCoverFooter")) return false;
  if (Is(f, "FooterNotation")) return "**** REASSIGN **** ";
  if (Is(f, "ReportPrintDateTime")) return "****No Used Any More****";
  if (Is(f, "DisclaimerRefNo"))
    return OnGetDisclaimerPageFieldValue ? OnGetDisclaimerPageFieldValue(std::string(f)) : Variant::Null();
  return Variant::Null();
}

Variant TdmMaster::plReportConfigGetFieldValue(std::string_view aFieldName) {
  struct TFixed {
    const char* Name;
    int Color;
  };
  static const TFixed kColors[] = {
      {"ReportTitleColor", 0x845625},        {"ReportSubTitleColor", 0x845625},
      {"PrimaryHeaderBackColor", 0x845625},  {"PrimaryHeaderFontColor", 0xFFFFFF},
      {"SecondaryHeaderFontColor", 0xFFFFFF}, {"DataBackColor", 0xFFFFFF},
      {"SecondaryHeaderBackColor", 0xB68D66}, {"TertiaryHeaderFontColor", 0},
      {"DataFontColor", 0},                  {"TertiaryHeaderBackColor", 0xF7ECE1},
      {"RowAltColor", 0xF7ECE1},             {"LineColor", 0xC0C0C0}};
  for (const TFixed& c : kColors)
    if (Is(aFieldName, c.Name)) return c.Color;
  if (Is(aFieldName, "InternalLine") || Is(aFieldName, "ExternalLine")) return true;
  if (Is(aFieldName, "PageDisclaimerHeader") || Is(aFieldName, "PageDisclaimer")) return std::string();
  return Variant::Null();
}

Variant TdmMaster::plClientCoverGetFieldValue(std::string_view aFieldName) {
  const std::string name(aFieldName);
  Variant value = Variant::Null();
  if (OnGetCoverPageFieldValue) value = OnGetCoverPageFieldValue(name);
  if (!value.IsNull() && !value.IsEmpty()) return value;
  if (!FReportPipelines->plClientCover.FindField(aFieldName)) return Variant::Null();
  TCurrentRowSource& rows = CoverFieldFromPersonRow(aFieldName) ? FReportPipelines->ClientRows
                                                                 : FReportPipelines->MasterRows;
  return rows.Value(0, aFieldName);
}

Variant ReportDefStyleValue(const TReportDef& d, std::string_view aFieldName) {
  struct TMember {
    const char* Name;
    TColor TReportDef::*Color;
  };
  static const TMember kColors[] = {
      {"CaptionFontColor", &TReportDef::CaptionFontColor},
      {"TitleFontColor", &TReportDef::TitleFontColor},
      {"HeaderFontColor", &TReportDef::HeaderFontColor},
      {"SubHeaderFontColor", &TReportDef::SubHeaderFontColor},
      {"TeriaryFontColor", &TReportDef::TeriaryFontColor},
      {"CaptionLineColor", &TReportDef::CaptionLineColor},
      {"TitleLineColor", &TReportDef::TitleLineColor},
      {"VertLineColor", &TReportDef::VertLineColor},
      {"HorzLineColor", &TReportDef::HorzLineColor},
      {"FooterLineColor", &TReportDef::FooterLineColor},
      {"FooterFontColor", &TReportDef::FooterFontColor},
      {"ShadePrimaryColor", &TReportDef::ShadePrimaryColor},
      {"ShadeSecondaryColor", &TReportDef::ShadeSecondaryColor},
      {"GridGroupHeaderFontColor", &TReportDef::GridGroupHeaderFontColor},
      {"GridHeaderFontColor", &TReportDef::GridHeaderFontColor},
      {"GridAltRowBackColor", &TReportDef::GridAltRowBackColor},
      {"TeriaryGradiantStartColor", &TReportDef::TeriaryGradiantStart}};
  for (const TMember& m : kColors)
    if (Is(aFieldName, m.Name)) return static_cast<std::int64_t>(d.*m.Color);
  if (Is(aFieldName, "ContentBtmOffset")) return static_cast<double>(d.ContentBtmOffset);
  if (Is(aFieldName, "HorzLineBtmOffset")) return static_cast<double>(d.HorzLineBtmOffset);
  if (Is(aFieldName, "TitleBottomOffset")) return static_cast<double>(d.TitleBottomOffset);
  return Variant::Null();
}

Variant TdmMaster::plReportDefGetFieldValue(std::string_view aFieldName) {
  if (Variant style = ReportDefStyleValue(*FReportDef, aFieldName); !style.IsNull()) return style;
  if (Is(aFieldName, "FooterNotation1")) return FReportFooterNotation1;
  if (Is(aFieldName, "FooterNotation2")) return FReportFooterNotation2;
  if (Is(aFieldName, "Copyright")) return kMakerCopyrightLine;
  if (Is(aFieldName, "HasBranding")) return HasReportLogo();
  if (Is(aFieldName, "HeaderFooterHMargin")) return 2000;
  if (Is(aFieldName, "FooterShowContinue")) return Reports().FooterShowContinue;
  if (Is(aFieldName, "FooterContinuePos")) return static_cast<int>(Reports().FooterContinueLocation);
  return Variant::Null();
}

void TdmMaster::BeforePrint() {
  FReportCaption.clear();
  FClientAdviser.reset();
  PostClientSpouseDS();
  *FReportDef = Reports().ReportDefs().ActiveDef();
  GetKIVUReportVariables().Clear();
  FReportLogo.clear();
  const TCompanySelection company = Agent().Company;
  const char* resource = CompanyReportLogoResources[company == csFelnhart ? 1 : 0];
  FReportLogo = ReportLogoBytes(resource);
  FReportFooterNotation1 = "Report is incomplete without attached disclaimer.";
  FReportFooterNotation2.clear();
}

const TReportDef& TdmMaster::ReportDef() const { return *FReportDef; }

report::Pipeline& TdmMaster::plMaster() { return FReportPipelines->plMaster; }
report::Pipeline& TdmMaster::plClient() { return FReportPipelines->plClient; }
report::Pipeline& TdmMaster::plSpouse() { return FReportPipelines->plSpouse; }
report::Pipeline& TdmMaster::plAgent() { return FReportPipelines->plAgent; }
report::Pipeline& TdmMaster::plKIVUConfig() { return FReportPipelines->plKIVUConfig; }
report::Pipeline& TdmMaster::plReportConfig() { return FReportPipelines->plReportConfig; }
report::Pipeline& TdmMaster::plClientCover() { return FReportPipelines->plClientCover; }
report::Pipeline& TdmMaster::plReportDef() { return FReportPipelines->plReportDef; }

std::vector<report::Pipeline*> TdmMaster::ReportPipelines() {
  TMasterReportPipelines& p = *FReportPipelines;
  return {&p.plMaster, &p.plClient,      &p.plSpouse,    &p.plAgent,
          &p.plKIVUConfig, &p.plReportConfig, &p.plClientCover, &p.plReportDef};
}

}  // namespace kivu
