#include "gap/tsp/data/tsp_data_dm.h"

#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "gap_core/input/tsp_page_values.h"
#include "pension/federal_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/person/retire_person_base.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/settings/tsp_annuity_rate_config.h"
#include "model/tsp/tsp_annuities.h"
#include "reports/richtext/rtf_text_preparer.h"
#include "settings/config.h"
#include "shared/amount_texts.h"
#include "shared/ini_file.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

using report::FieldDef;
using report::FieldType;

constexpr std::array<const char*, TTSPAnnuities::kOptionCount> kCodes = {
    "1A", "1B", "1C", "2A", "2B", "2C", "3A", "3B", "3C", "3D", "4A", "4B", "4C", "4D", "5A", "5B", "5C", "5D"};

const char* ActTypeText(TTSPActTaxType aActType) {
  return aActType == tspattRoth ? "Roth Account" : "Pre-Tax Account";
}

std::string SectionName(int aCS, int aActType) {
  return Format("TSPAnnuityPayout_%d_%d", {aCS, aActType});
}

const TTSPAnnuityInterestRateConfig* RateConfig() {
  TConfig* config = GetConfig();
  return config ? config->Get<TTSPAnnuityInterestRateConfig>("TSPAnnuity") : nullptr;
}

std::vector<FieldDef> AnnuityFields() {
  std::vector<FieldDef> f = {
      {"AccountOwner", FieldType::String},      {"AccountType", FieldType::String},
      {"PurchaseDate", FieldType::DateTime},    {"PurchaseAtRetirement", FieldType::Boolean},
      {"ClientsAge", FieldType::Integer},       {"SpousesAge", FieldType::String},
      {"AnnuityIntreestRate", FieldType::Currency}, {"AnnuityInterestRateSource", FieldType::String},
      {"Balance", FieldType::Currency},         {"IsCustomBalance", FieldType::String},
      {"RetireCOLA", FieldType::String},
  };
  for (const char* code : kCodes) f.push_back({std::string("PayoutOption") + code + "_Value", FieldType::String});
  for (const char* code : kCodes) f.push_back({std::string("PayoutOption") + code + "_BET", FieldType::String});
  f.push_back({"AnnuityCOLANote", FieldType::Memo});
  f.push_back({"BETNote", FieldType::Memo});
  return f;
}

// "PAYOUTOPTION1A_VALUE" -> 1A and true; "..._BET" -> false.
bool ParseOptionField(const std::string& aUpper, TFedTSPAnnuityOption& aOption, bool& aValue) {
  static const std::string prefix = "PAYOUTOPTION";
  if (aUpper.rfind(prefix, 0) != 0 || aUpper.size() < prefix.size() + 3) return false;
  const std::string code = aUpper.substr(prefix.size(), 2);
  const std::string rest = aUpper.substr(prefix.size() + 2);
  if (rest == "_VALUE") aValue = true;
  else if (rest == "_BET") aValue = false;
  else return false;
  for (int i = 0; i < TTSPAnnuities::kOptionCount; ++i)
    if (code == kCodes[static_cast<std::size_t>(i)]) {
      aOption = static_cast<TFedTSPAnnuityOption>(i);
      return true;
    }
  return false;
}

const std::string kQuote = "\"";

}  // namespace

// ---- free helpers ----

const char* TSPAnnuityOptionCode(TFedTSPAnnuityOption aOption) {
  const int i = static_cast<int>(aOption);
  return i >= 0 && i < TTSPAnnuities::kOptionCount ? kCodes[static_cast<std::size_t>(i)] : "";
}

std::string TSPBreakEvenText(int aMonths) {
  if (aMonths < 0) return "N/A";
  // Whole years read as "n years, 0 months" (12 is "1 year, 0 months").
  const int years = aMonths / 12;
  const int months = aMonths % 12;
  std::string yearPart;
  if (years > 0) yearPart = Format("%d year%s, ", {years, years == 1 ? "" : "s"});
  return Format("%s%d month%s", {yearPart, months, months == 1 ? "" : "s"});
}

std::string TSPBreakEvenNote() {
  return "The " + kQuote + "Break Even Time" + kQuote +
         " is how long it takes for the annuity to return the initial principal. For annuities with a 50% "
         "survivor benefit, the calculation assumes both individuals live to the break even period.";
}

std::string TSPIncreasingPaymentNote() {
  // Increasing payments of annuities bought from 1 March 2020 on rise by a
  // fixed 2 % a year (FRTIB final rule, 85 FR 12431); the earlier rule of
  // the consumer price index capped at 3 % applies to older annuities only.
  return "The amount of the monthly annuity payment can change each year on the anniversary date of the first "
         "payment.  The annual increase is 2% per year. When annuity payments start, they are smaller than they "
         "would have been if you had selected level payments.  Increasing payments can be combined with either "
         "the single life annuity or the joint life annuity with spouse.  You cannot choose increasing payments "
         "when the joint annuitant is not your spouse.";
}

TTSPBaseAccount& TSPAccountOf(TFederalAccount& aFederal, TTSPActTaxType aActType) {
  TTSPAccount& preTax = aFederal.TSPAct();
  if (aActType == tspattRoth && preTax.RothAct().Active()) return preTax.RothAct();
  return preTax;
}

std::unique_ptr<TTSPAnnuities> TSPAnnuityCopy(const TTSPBaseAccount& aAccount) {
  auto copy = std::make_unique<TTSPAnnuities>(aAccount.Annuities().Person());
  copy->Assign(aAccount.Annuities());
  return copy;
}

TDateTime TSPRetirementPurchaseDate(const TTSPAnnuities& aAnnuities) {
  auto* person = const_cast<TRetirePersonBase*>(aAnnuities.Person());
  if (!person) return aAnnuities.MinAnnuityDate();
  const TDateTime retire = person->RetireDate();
  // An owner already retired can buy from tomorrow on.
  if (retire < Date() + 1) return aAnnuities.MinAnnuityDate();
  return retire;
}

double TSPAnalysisAnnuityRate() {
  const TTSPAnnuityInterestRateConfig* rate = RateConfig();
  return rate ? rate->AnnuityRate() : TTSPAnnuityInterestRateConfig::DefaultAnnuityRate;
}

std::string TSPAnalysisRateSource() {
  const TTSPAnnuityInterestRateConfig* rate = RateConfig();
  return rate ? rate->GetRateSourceDescrip() : TTSPAnnuityInterestRateConfig().GetRateSourceDescrip();
}

// ---- print data ----

TTSPPrintData::TTSPPrintData(const TTSPPayoutData& aData, TClientSpouse aCS, TTSPActTaxType aActType,
                             std::unique_ptr<TTSPAnnuities> aAnnuities)
    : FCS(aCS), FAnnuities(std::move(aAnnuities)), FActType(aActType) {
  Assign(aData);
}

TTSPPrintData::~TTSPPrintData() = default;

// ---- module ----

TdmTSPData::TdmTSPData(TRetireCalcs* aRetireCalcs) : FRetireCalcs(aRetireCalcs) {
  for (const report::PipelineDecl& decl : Declarations())
    for (report::Pipeline* pipe : Pipelines())
      if (pipe->Name() == decl.Name)
        for (const FieldDef& f : decl.Fields) pipe->AddField(f);
  plTSPAnnuities.OnGetFieldValue = [this](report::JitPipeline&, std::string_view f) {
    return plTSPAnnuitiesGetFieldValue(f);
  };
  plTSPAnnuityOptions.OnGetFieldValue = [this](report::JitPipeline&, std::string_view f) {
    return plTSPAnnuityOptionsGetFieldValue(f);
  };
  FRTFNote = PrepareRTFText(kQuote + "<Bold>Break Even Time</bold>" + kQuote +
                            " is how long it takes for the annuity to return the initial principal. For annuities "
                            "with a 50% survivor benefit, the calculation assumes both individuals live to the "
                            "break even period. " +
                            kQuote + "<Bold>Increased Payment Option</Bold>" + kQuote + ":  " +
                            TSPIncreasingPaymentNote());
}

TdmTSPData::~TdmTSPData() = default;

report::PipelineDecls TdmTSPData::Declarations() {
  static const report::PipelineDecls decls = {
      {"plTSPAnnuities", AnnuityFields()},
      {"plTSPAnnuityOptions",
       {{"RecType", FieldType::Integer}, {"Caption", FieldType::String}, {"Value1", FieldType::String},
        {"Value2", FieldType::String}, {"Value3", FieldType::String}, {"Value4", FieldType::String},
        {"GroupIdx1", FieldType::Integer}, {"GroupIdx2", FieldType::Integer}, {"GroupIdx3", FieldType::Integer},
        {"Caption1", FieldType::String}, {"Caption2", FieldType::String}, {"Footnote", FieldType::Memo}}},
  };
  return decls;
}

void TdmTSPData::LoadData(const TMemIniFile& aIF) {
  for (int cs = 0; cs < 2; ++cs)
    for (int k = 0; k < 2; ++k) {
      TTSPPayoutData& d = FData[static_cast<std::size_t>(cs)][static_cast<std::size_t>(k)];
      const std::string section = SectionName(cs, k);
      if (aIF.SectionExists(section)) {
        d.SetHasCustomPurchaseDate(aIF.ReadBool(section, "HasCustomPurchaseDate", false));
        d.SetCustomPurchaseDate(aIF.ReadDate(section, "CustomPurchaseDate", 0));
        d.SetHasCustomBalance(aIF.ReadBool(section, "HasCustomBalance", false));
        d.SetCustomBalance1(aIF.ReadFloat(section, "CustomBalance", 0));
      } else {
        d.SetHasCustomPurchaseDate(false);
        d.SetHasCustomBalance(false);
        d.ClearData();
      }
    }
}

void TdmTSPData::SaveData(TMemIniFile& aIF) const {
  for (int cs = 0; cs < 2; ++cs)
    for (int k = 0; k < 2; ++k) {
      const TTSPPayoutData& d = FData[static_cast<std::size_t>(cs)][static_cast<std::size_t>(k)];
      if (!d.HasData()) continue;
      const std::string section = SectionName(cs, k);
      aIF.WriteBool(section, "HasCustomPurchaseDate", d.HasCustomPurchaseDate());
      aIF.WriteDate(section, "CustomPurchaseDate", d.CustomPurchaseDate());
      aIF.WriteBool(section, "HasCustomBalance", d.HasCustomBalance());
      aIF.WriteFloat(section, "CustomBalance", d.CustomBalance1());
    }
}

std::string TdmTSPData::GetPayoutDisplayValue(TTSPAnnuities& aAnnuities, TFedTSPAnnuityOption aAnnuityOption) {
  const Currency payout = aAnnuities.MonthlyPayout(aAnnuityOption);
  if (payout < Currency()) return "N/A";
  return Format("%.0m", {payout});
}

std::string TdmTSPData::GetBETDisplayValue(TTSPAnnuities& aAnnuities, TFedTSPAnnuityOption aAnnuityOption) {
  return TSPBreakEvenText(aAnnuities.BreakevenMonths(aAnnuityOption));
}

std::string TdmTSPData::FirstName(TClientSpouse aCS) const {
  if (PersonFirstName) return PersonFirstName(aCS);
  if (MasterDMCreated()) return GetMasterDM().GetPersonsFirstName(aCS);
  return aCS == csClient ? "Client" : "Spouse";
}

void TdmTSPData::BeforePrint() {
  FReportItems.Clear();
  FPrintValues.clear();
  if (FRetireCalcs)
    for (int i = 0; i <= FRetireCalcs->HighCS(); ++i) {
      const auto cs = static_cast<TClientSpouse>(i);
      TFederalAccount* federal = FederalAccountOf(*FRetireCalcs, cs);
      if (!federal) continue;
      TTSPAccount& preTax = federal->TSPAct();
      if (preTax.RothAct().Active()) AddAccountBlock(cs, preTax.RothAct(), tspattRoth);
      AddAccountBlock(cs, preTax, tspattPreTax);
    }
  plTSPAnnuityOptions.SetRecordCount(FReportItems.Count());
  plTSPAnnuities.SetRecordCount(PrintValueCount());
}

void TdmTSPData::AddAccountBlock(TClientSpouse aCS, TTSPBaseAccount& aAccount, TTSPActTaxType aActType) {
  const TTSPPayoutData& data = GetData(aCS, aActType);
  std::unique_ptr<TTSPAnnuities> owned = TSPAnnuityCopy(aAccount);
  TTSPAnnuities& a = *owned;
  a.SetAnnuityDate(data.HasCustomPurchaseDate() ? data.CustomPurchaseDate() : TSPRetirementPurchaseDate(a));
  if (!a.AnnuityDateInRange()) return;
  a.SetBalance(data.HasCustomBalance() ? MoneyRoundCurrency(Currency(data.CustomBalance1()))
                                       : aAccount.RetireBalance());
  const double rate = TSPAnalysisAnnuityRate();
  const double cola = FRetireCalcs->Settings().RetireCOLA();
  a.SetAnnuityInterestRate(rate);
  a.SetRetireCOLA(cola);
  FPrintValues.push_back(std::make_unique<TTSPPrintData>(data, aCS, aActType, std::move(owned)));

  auto pay = [&a](TFedTSPAnnuityOption o) { return GetPayoutDisplayValue(a, o); };
  auto bet = [&a](TFedTSPAnnuityOption o) { return GetBETDisplayValue(a, o); };
  TTSPReportItems& r = FReportItems;
  r.IncGroupIdx(tgit1);
  r.AddHeader(Format("Annuity Payout Analysis for %s's %s %s",
                     {FirstName(aCS), TRetireCalcSettings::TSPActName(), ActTypeText(aActType)}));
  r.AddSubHeader("Data");
  r.Add2xDataHeader("Annuity Values", "Start Distribution Ages");
  r.Add2xDataRow("Purchase Date", DateToStr(a.AnnuityDate()), "Owner's Age", std::to_string(a.ClientsAnnuityAge()));
  const int spouseAge = a.SpousesAnnuityAge();
  r.Add2xDataRow("TSP Annuity Interest Rate", TrimmedPercent(rate), "Spouse's Age",
                 spouseAge < 1 ? std::string("N/A") : std::to_string(spouseAge));
  r.Add2xDataRow("Purchase Amount", Format("%.0m", {a.Balance()}), "", "");
  r.Add2xDataRow("COLA in Retirement", TrimmedPercent(cola), "", "");
  r.Add2xDataRow("DOB for " + kQuote + "Other Survivor" + kQuote,
                 a.OtherDOBValid() ? DateToStr(a.OtherDOB()) : std::string("N/A"), "", "");
  r.IncGroupIdx(tgit2);
  r.AddSubHeader("Calculation of Annuities");
  r.AddClmGroupHeaders("Level Payments", "Increasing Payments");
  r.AddClmHeaders("Monthly Income", "Break Even Time", "Monthly Income", "Break Even Time").FCaption =
      "Single Life Annuity";
  r.Add("Standard Annuity", pay(tao1A), bet(tao1A), pay(tao2A), bet(tao2A));
  r.Add("Cash Refund Option", pay(tao1B), bet(tao1B), pay(tao2B), bet(tao2B));
  r.Add("10-Year Certain", pay(tao1C), bet(tao1C), pay(tao2C), bet(tao2C));
  r.IncGroupIdx(tgit3);
  r.AddSubHeader2("Single Join Life with Spouse");
  r.AddSubHeader3("Standard Annuities");
  r.Add("100% Survivor Annuity", pay(tao3A), bet(tao3A), pay(tao4A), bet(tao4A));
  r.Add("50% Survivor Annuity", pay(tao3B), bet(tao3B), pay(tao4B), bet(tao4B));
  r.AddSubHeader3("Cash Refund Annuities");
  r.Add("100% Survivor Annuity", pay(tao3C), bet(tao3C), pay(tao4C), bet(tao4C));
  r.Add("50% Survivor Annuity", pay(tao3D), bet(tao3D), pay(tao4D), bet(tao4D));
  r.IncGroupIdx(tgit3);
  r.AddSubHeader2("Single Join Life with Survivor");
  r.AddSubHeader3("Standard Annuities");
  r.Add("100% Survivor Annuity", pay(tao5A), bet(tao5A), "", "");
  r.Add("50% Survivor Annuity", pay(tao5B), bet(tao5B), "", "");
  r.AddSubHeader3("Cash Refund Annuities");
  r.Add("100% Survivor Annuity", pay(tao5C), bet(tao5C), "", "");
  r.Add("50% Survivor Annuity", pay(tao5D), bet(tao5D), "", "");
}

Variant TdmTSPData::plTSPAnnuitiesGetFieldValue(std::string_view aFieldName) {
  const int i = plTSPAnnuities.RecordIndex();
  if (i < 0 || i >= PrintValueCount()) return Variant::Null();
  const TTSPPrintData& p = PrintValues(i);
  TTSPAnnuities& a = p.Annuities();
  const std::string f = UpperCase(aFieldName);
  if (f == "ACCOUNTOWNER") return FirstName(p.CS());
  if (f == "ACCOUNTTYPE") return ActTypeText(p.ActType());
  if (f == "PURCHASEDATE") return Variant::FromDate(a.AnnuityDate());
  if (f == "PURCHASEATRETIREMENT") return !p.HasCustomPurchaseDate();
  if (f == "CLIENTSAGE") return a.ClientsAnnuityAge();
  if (f == "SPOUSESAGE") {
    const int age = a.SpousesAnnuityAge();
    return age >= 1 ? std::to_string(age) : std::string("N/A");
  }
  if (f == "ANNUITYINTREESTRATE") return Currency(a.AnnuityInterestRate());
  if (f == "ANNUITYINTERESTRATESOURCE") return TSPAnalysisRateSource();
  if (f == "BALANCE") return a.Balance();
  if (f == "ISCUSTOMBALANCE") return p.HasCustomBalance();
  if (f == "RETIRECOLA") return TrimmedPercent(a.RetireCOLA());
  if (f == "ANNUITYCOLANOTE") return TSPIncreasingPaymentNote();
  if (f == "BETNOTE") return TSPBreakEvenNote();
  TFedTSPAnnuityOption option = tao1A;
  bool value = true;
  if (ParseOptionField(f, option, value)) return value ? GetPayoutDisplayValue(a, option) : GetBETDisplayValue(a, option);
  return Variant::Null();
}

Variant TdmTSPData::plTSPAnnuityOptionsGetFieldValue(std::string_view aFieldName) {
  const std::string f = UpperCase(aFieldName);
  if (f == "FOOTNOTE") return FRTFNote;
  const int i = plTSPAnnuityOptions.RecordIndex();
  if (i < 0 || i >= FReportItems.Count()) return Variant::Null();
  const TTSPReportItem& r = FReportItems.Items(i);
  if (f == "RECTYPE") return static_cast<int>(r.FItemType);
  if (f == "CAPTION" || f == "CAPTION1") return r.FCaption;
  if (f == "CAPTION2") return r.FCaption2;
  if (f == "VALUE1") return r.FValue1;
  if (f == "VALUE2") return r.FValue2;
  if (f == "VALUE3") return r.FValue3;
  if (f == "VALUE4") return r.FValue4;
  if (f == "GROUPIDX1") return r.GetGroupIndex(tgit1);
  if (f == "GROUPIDX2") return r.GetGroupIndex(tgit2);
  if (f == "GROUPIDX3") return r.GetGroupIndex(tgit3);
  return Variant::Null();
}

}  // namespace kivu
