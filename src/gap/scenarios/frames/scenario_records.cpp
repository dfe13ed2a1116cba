#include "gap/scenarios/frames/scenario_records.h"

#include <cmath>
#include <string>

#include "db/access/db_dataset.h"
#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/federal_account.h"
#include "pension/social_security_act.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/income_need/custom_expenses.h"
#include "model/income_need/retire_need_base.h"
#include "pension/retire_person/retire_person.h"
#include "model/social_security/ss_scenario.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "pension/pension_account.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_storage.h"
#include "plans/custom/prompt_value_texts.h"
#include "plans/plan/pension_plan.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

class TRowWriter {
public:
  explicit TRowWriter(TDBDataSet* aRow) : FRow(aRow) {}
  void Float(const std::string& aColumn, double aValue) {
    TDataSetField* field = Field(aColumn);
    if (!field || (!field->IsNull() && std::fabs(field->AsFloat() - aValue) <= 0.0001)) return;
    BeginEdit();
    field->SetAsFloat(aValue);
  }
  void Int(const std::string& aColumn, int aValue) {
    TDataSetField* field = Field(aColumn);
    if (!field || (!field->IsNull() && field->AsInteger() == aValue)) return;
    BeginEdit();
    field->SetAsInteger(aValue);
  }
  void Null(const std::string& aColumn) {
    TDataSetField* field = Field(aColumn);
    if (!field || field->IsNull()) return;
    BeginEdit();
    field->Clear();
  }
  int Written() const { return FWritten; }

private:
  TDataSetField* Field(const std::string& aColumn) {
    return FRow && FRow->Active() ? FRow->FindField(aColumn) : nullptr;
  }
  void BeginEdit() {
    ++FWritten;
    if (FRow->State() != dsEdit && FRow->State() != dsInsert) FRow->Edit();
  }
  TDBDataSet* FRow;
  int FWritten = 0;
};

// The columns of one plan account, pre-tax or Roth.
struct TActColumns {
  const char* Method;
  const char* Percent;
  const char* Dollar;
  const char* AccumRate;
  const char* PayoutMethod;
  const char* PayoutRate;
  const char* PayoutPercent;
  const char* PayoutDollar;
  const char* ReduceMethod;
  const char* ReduceValue;
  const char* Annuity;  // TSP accounts only
};

constexpr TActColumns kTSPPreTax{"TSPContribMethod_ID", "FedTSPPercent", "FedTSPDollar", "DCRate",
                                 "DCPayoutMethod_ID", "DCPayoutRate", "DCPayoutPercent", "DCPreTaxPayoutDollar",
                                 "DCPreTaxAnnuityReduceMethod", "DCPreTaxAnnuityReduceValue", "TSPPreTaxAnnity_ID"};
// The Roth TSP's method is written apart (WriteTSPRothMethod).
constexpr TActColumns kTSPRoth{nullptr, "FedTSPRothPercent", "FedTSPRothDollar",
                               "DCRothPreRetireRate", "DCRothPayoutMethod_ID", "DCRothPayoutRate",
                               "DCRothPayoutPercent", "DCRothPayoutDollar", "DCRothAnnuityReduceMethod",
                               "DCRothAnnuityReduceValue", "TSPRothAnnity_ID"};
constexpr TActColumns kDCPreTax{"DCEEContribMethod_ID", "DCEEElective", "DCEEElectiveDollar", "DCRATE",
                                "DCPayoutMethod_ID", "DCPayoutRate", "DCPayoutPercent", "DCPreTaxPayoutDollar",
                                "DCPreTaxAnnuityReduceMethod", "DCPreTaxAnnuityReduceValue", nullptr};
constexpr TActColumns kDCRoth{"DCEERothContribMethod_ID", "DCEERothElective", "DCEERothElectiveDollar",
                              "DCRothPreRetireRate", "DCRothPayoutMethod_ID", "DCRothPayoutRate",
                              "DCRothPayoutPercent", "DCRothPayoutDollar", "DCRothAnnuityReduceMethod",
                              "DCRothAnnuityReduceValue", nullptr};

template <class TAct>
void WriteAccount(TRowWriter& aRow, const TAct& aAct, const TActColumns& aColumns, const TRetireCalcSettings& aSettings,
                  double aDollars) {
  const int method = static_cast<int>(aAct.ContribMethod());
  // The method too: a scenario that switches it keeps its amounts' meaning.
  if (aColumns.Method) aRow.Int(aColumns.Method, method);
  if (method == 0) aRow.Float(aColumns.Percent, aAct.ContribPercent());
  else if (method == 1) aRow.Float(aColumns.Dollar, aDollars);
  if (!aSettings.UseDefaultAccumROR()) aRow.Float(aColumns.AccumRate, aAct.AccumROR());
  if (aSettings.UseDefaultPayoutMethod()) return;
  aRow.Int(aColumns.PayoutMethod, static_cast<int>(aAct.StoredPayoutMethod()));
  if (!aSettings.UseDefaultPayoutROR()) {
    aRow.Float(aColumns.PayoutRate, aAct.PayoutROR());
    aRow.Float(aColumns.PayoutPercent, aAct.PayoutPercent());
  }
  aRow.Float(aColumns.PayoutDollar, aAct.PayoutDollar().ToDouble());
  aRow.Int(aColumns.ReduceMethod, static_cast<int>(aAct.AnnuityReduceMethod()));
  aRow.Float(aColumns.ReduceValue, aAct.AnnuityReduceValue());
  if constexpr (std::is_base_of_v<TTSPBaseAccount, TAct>)
    aRow.Int(aColumns.Annuity, static_cast<int>(aAct.AnnuityOption()));
}

void WritePerson(TRowWriter& aRow, const TGapScenarioConfig& aConfig, TClientSpouse aCS) {
  TRetirePerson* person = aConfig.Person(aCS);
  if (!person) return;
  const TRetireCalcSettings& settings = aConfig.RC().Settings();
  aRow.Int("RetireAge", person->RetireAgeInt());
  aRow.Int("RetireMonth", person->RetireMonth());
  switch (person->RetireLifeExpectMethod()) {
    case lemIRSTablesPlusYears:
      aRow.Float("LIFEEXPECTOFFSET", person->RetireLifeExpectAddYears());
      break;
    case lemAge:
      aRow.Float("LIFEEXPECTAGE", person->StoredRetireLifeExpectAgeData());
      aRow.Int("LIFEEXPECTMETHOD", lemAge);
      break;
    case lemPercentile:
      aRow.Float("LifeExpectPercentile", person->RetireLifeExpectProb());
      break;
    case lemIRSTables:
      break;
  }
  const TSocialSecurityAct& ss = person->SocialSecurity();
  // The start a scenario can change: when to start, and the age of a start at a chosen age.
  if (aConfig.GetShowSSStartMethod(aCS)) {
    aRow.Int("SSStartMethod", static_cast<int>(ss.StartMethod()));
    if (ss.StartMethod() == sssmManualAge) aRow.Float("SSAge", ss.ManualStartAge());
  }
  const bool showsBenefit =
      (ss.StartMethod() == sssmRetireAge || ss.StartMethod() == sssmManualAge) && ss.ValueMethod() != ssvmCalculate;
  if (showsBenefit) {
    const double benefit = ss.ManualValue().ToDouble();
    if (ss.ValueMethod() == ssvmFRAValueFuture) aRow.Float("SSFRAValueFRA", benefit);
    else if (ss.ValueMethod() == ssvmFRAToday) aRow.Float("SSFRAValuePresent", benefit);
    else if (ss.ValueMethod() == ssvmSpecificValue) aRow.Float("SSSpecificValue", benefit);
  }
  if (TFederalAccount* fed = aConfig.GetFedAct(aCS)) {
    WriteAccount(aRow, fed->TSPAct(), kTSPPreTax, settings, fed->TSPAct().ContribDollar().ToDouble());
    if (fed->TSPRothAct().Active()) {
      WriteAccount(aRow, fed->TSPRothAct(), kTSPRoth, settings, fed->TSPRothAct().ContribDollar().ToDouble());
      // The TSP page gives the Roth account the TSP's method unless it has
      // one of its own: it is stored only when the two differ.
      const int rothMethod = static_cast<int>(fed->TSPRothAct().ContribMethod());
      if (rothMethod == static_cast<int>(fed->TSPAct().ContribMethod())) aRow.Null("TSPRothContribMethod_ID");
      else aRow.Int("TSPRothContribMethod_ID", rothMethod);
    }
  } else if (TDCAccount* dc = aConfig.GetDCAct(aCS)) {
    WriteAccount(aRow, *dc, kDCPreTax, settings, dc->ElectiveDollar().ToDouble());
    if (dc->DCPlan() && dc->DCPlan()->HasRothAct())
      WriteAccount(aRow, dc->RothAct(), kDCRoth, settings, dc->RothAct().ElectiveDollar().ToDouble());
  }
}

// The person's plan prompts the scenario editor offers, in the stored form of
// the plan page ("PensionCustomData", one section per plan): only the keys of
// these prompts change, the plan's other values and answers stay.
void WritePlanPrompts(TDBDataSet* aRow, TRetirePerson* aPerson, int& aWritten) {
  TPensionAccount* pension = aPerson ? aPerson->Pension() : nullptr;
  if (!pension || !pension->Plan() || !aRow || !aRow->Active() || aRow->IsEmpty()) return;
  TDataSetField* field = aRow->FindField("PensionCustomData");
  if (!field) return;
  TMemIniFile ini;
  ini.LoadFromText(field->AsString());
  const std::string section = CustomPromptDataSection(pension->PlanID());
  bool changed = false;
  const auto write = [&](const std::string& aKey, const std::string& aText) {
    if (ini.ValueExists(section, aKey) && ini.ReadString(section, aKey, "") == aText) return;
    ini.WriteString(section, aKey, aText);
    changed = true;
  };
  for (const TCustomPromptData* data : pension->Custom().Prompts()) {
    const TCustomPromptDef* def = data->PromptDef();
    if (!def || def->PromptType() == cetPrintNotation || !def->ShowInScenarioEditor()) continue;
    if (def->PromptType() == cetContrib) {
      write(data->Name() + "_Method", std::to_string(static_cast<int>(data->ContribMethod())));
      write(data->Name() + "_Percent", FixedFloatText(data->ContribPercent()));
      write(data->Name() + "_Dollar", FixedFloatText(data->ContribDollar().ToDouble()));
    } else {
      write(data->Name(), PromptValueToText(*def, data->Value()));
    }
  }
  if (!changed) return;
  if (aRow->State() != dsEdit && aRow->State() != dsInsert) aRow->Edit();
  field->SetAsString(ini.SaveToText());
  ++aWritten;
}

// Each expense's row takes the flag of the expense of its ID; rows of
// expenses the projection does not have are left alone.
int WriteSpecialExpenses(TDBDataSet* aRows, const TRetireNeedBase* aNeed) {
  if (!aRows || !aRows->Active() || !aNeed) return 0;
  if (aRows->State() != dsBrowse) aRows->Post();
  int written = 0;
  for (int row = 0; row < aRows->RecordCount(); ++row) {
    aRows->MoveTo(row);
    const TRetireCustomExpense* expense =
        aNeed->CustomExpenses().ByID(static_cast<int>(aRows->FieldByName("RetireDist_Id").AsInteger()));
    if (!expense) continue;
    TDataSetField& active = aRows->FieldByName("IS_ACTIVE");
    if (!active.IsNull() && active.AsBoolean() == expense->Active()) continue;
    aRows->Edit();
    active.SetAsBoolean(expense->Active());
    aRows->Post();
    ++written;
  }
  return written;
}

}  // namespace

int WriteScenarioToRecords(const TGapScenarioConfig& aConfig, const TScenarioRecordRows& aRows) {
  TRetireCalcs& rc = aConfig.RC();
  const TRetireCalcSettings& s = rc.Settings();
  TRowWriter pension(aRows.Pension);
  TRetireNeedBase* model = rc.RetireValues().ActiveIncomeModel();
  if (s.TaxMethod() == rtmTaxWise)
    if (auto* dollar = dynamic_cast<TRetireIncomeDollarModel*>(model)) {
      pension.Int("TaxRateFactor", dollar->TaxFactorRate());
      pension.Int("TaxRateFactorYear", dollar->TaxFactorYear());
      pension.Float("FedTaxDeductions", dollar->FedDeduct().ToDouble());
      if (dollar->StateTaxMethod() != stmNone) pension.Float("StateTaxDeductions", dollar->StateDeduct().ToDouble());
    }
  pension.Float("PreRetireInflation", s.PreRetireCOLA());
  pension.Float("INFLATION", s.RetireCOLA());
  if (aConfig.ShowIncomePercentMethod()) {
    // The income page keeps the need of a single client and the three stages
    // of a couple in their own columns.
    if (auto* percent = dynamic_cast<TRetireIncomePercentModel*>(model)) {
      if (rc.HasSpouse()) {
        pension.Float("FirstRetireNeed", percent->FirstRetired());
        pension.Float("BothRetireNeed", percent->BothRetired());
        pension.Float("LastSurvivorNeed", percent->Survivor());
      } else {
        pension.Float("CLIENT_NEED", percent->FirstRetired());
      }
    }
  }
  if (model) pension.Float("INCOMEADJPERCENT", model->PercentOffset());
  pension.Float("PRERETSIDEFUNDINT", rc.RetireValues().PreRetireROR());
  pension.Float("POSTRETSIDEFUNDINT", rc.RetireValues().RetireROR());
  if (s.UseDefaultPayoutMethod()) {
    pension.Int("DefaultDistMethod_ID", s.DefaultPayoutMethod());
    if (s.UseDefaultPayoutROR()) {
      if (s.DefaultPayoutMethod() != rpmAnnuitize) {
        pension.Float("DefaultPayoutRate", s.DefaultPayoutROR());
        if (s.DefaultPayoutMethod() == rpmPercentOfAct || s.DefaultPayoutMethod() == rpmMarketResponsive)
          pension.Float("DefaultPayoutPercent", s.DefaultPayoutPercent());
      } else {
        pension.Float("DefaultAnnuityRate", s.DefaultAnnuityRate());
        if (rc.HasSpouse()) {
          pension.Int("DefaultAnnuityReduceMethod", s.DefaultAnnuityReduceMethod());
          if (s.DefaultAnnuityReduceMethod() != asrmNone)
            pension.Float("DefaultAnnuityReduceValue", s.DefaultAnnuityReduceValue());
        }
      }
    }
  }
  if (rc.GetTaxWiseDistMode() == 1)
    pension.Float("TaxWiseBracketThresh", rc.RetireValues().DistMgr().TaxWise.ActType.BracketThreshold());
  int written = WriteSpecialExpenses(aRows.SpecialExpenses, model);
  TRowWriter client(aRows.Client);
  if (aConfig.ShowSSScenarios())
    if (TRetirePerson* person = aConfig.Person(csClient))
      if (const TSSScenario* held = person->SocialSecurity().StoredScenario(); held && held->ID() != -1)
        client.Int("SSModelID", held->ID());
  WritePerson(client, aConfig, csClient);
  WritePlanPrompts(aRows.Client, aConfig.Person(csClient), written);
  written += pension.Written() + client.Written();
  if (rc.HasSpouse()) {
    TRowWriter spouse(aRows.Spouse);
    WritePerson(spouse, aConfig, csSpouse);
    WritePlanPrompts(aRows.Spouse, aConfig.Person(csSpouse), written);
    written += spouse.Written();
  }
  return written;
}

}  // namespace kivu
