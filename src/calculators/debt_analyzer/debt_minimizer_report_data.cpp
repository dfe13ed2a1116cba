#include "calculators/debt_analyzer/debt_minimizer_report_data.h"

#include "calculators/debt_analyzer/debt_minimizer_dm.h"
#include "calculators/debt_analyzer/model/debt_minimizer.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {
using report::FieldDef;
using report::FieldType;

constexpr int kHeader = 0, kSubHeader = 1, kLine = 4;

std::vector<FieldDef> Fields(FieldType aType, std::initializer_list<const char*> aNames) {
  std::vector<FieldDef> fields;
  for (const char* name : aNames) fields.push_back({name, aType, 0});
  return fields;
}

bool Same(std::string_view aLeft, std::string_view aRight) {
  if (aLeft.size() != aRight.size()) return false;
  for (size_t i = 0; i < aLeft.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(aLeft[i])) != std::tolower(static_cast<unsigned char>(aRight[i])))
      return false;
  return true;
}
}  // namespace

const std::vector<std::pair<std::string, std::string>>& DebtMinimizerDisclaimers() {
  static const std::vector<std::pair<std::string, std::string>> k = {
      {"Circular 230 Disclosure",
       "To ensure compliance with requirements imposed by the IRS, we inform you that any Federal income tax "
       "information contained in this communication (including any attachments) is not intended to (and cannot) be "
       "used by anyone to avoid IRS penalties."},
      {"Hypothetical Illustrative for Illustrative Purposes Only.",
       "This hypothetical illustration shows how high-interest consumer debt, such as credit card balances, might be "
       "consolidated and paid off with one loan or a series of loans from a qualified retirement account. Illustrated "
       "rates of return compound annually. The illustration assumes that the loans, their repayments and the "
       "contributions shown are permitted by current tax law and by the plan, and that no new consumer debt is taken "
       "on. A plan loan may not exceed the lesser of $50,000 or 50% of the vested account balance, a debt "
       "consolidation loan is repaid within 5 years, and repayments are due at least quarterly.\n\nTax-deferred "
       "accounts are meant for retirement: amounts taken out are generally taxed as ordinary income and, before age "
       "59 1/2, may also owe an additional tax. Fees, expenses and market losses reduce account values, and the "
       "money lent from the account does not earn the account's rate of return while it is lent."},
      {"Taxation Discussion",
       "Any discussion of taxes included in or related to this module is for general informational purposes only. "
       "Such discussion does not purport to be complete or to cover every situation. Tax results and the "
       "appropriateness of any product for any specific taxpayer may vary depending on the particular set of facts "
       "and circumstances. You should consult withand rely on your own legal and tax advisors."},
      {"IRS Loan Requirements - IRS section 72(p)",
       "A plan loan that is not repaid on schedule is in default. The unpaid balance is then treated as a deemed "
       "distribution: it is taxable income for the year, reported on Form 1099-R, and before age 59 1/2 it generally "
       "also owes the 10% additional tax on early distributions.\n\nNo tax is withheld from a deemed distribution, so "
       "the borrower may need to make an estimated tax payment to cover it. Loan repayments made after a default "
       "are treated as after-tax contributions to the plan.\n\nA deemed distribution is not undone by resuming "
       "payments or by repaying the loan later in the year, and it cannot be rolled over to another plan or IRA."}};
  return k;
}

report::PipelineDecls TDebtMinimizerReportData::Declarations() {
  report::PipelineDecls decls;
  std::vector<FieldDef> calcs = Fields(FieldType::Integer, {"RecId"});
  for (const FieldDef& f : Fields(FieldType::Double, {"TotalDebt", "CurrTtlPayment", "CurrTimeFrame", "CurrTtlInterest",
                                                      "CurrFutureTSABalance", "PropTimeFrame", "PropTtlInterest",
                                                      "PropFutureTSABalance", "CurrEndingLoanBalance",
                                                      "PropEndingLoanBalance", "InterestSaved"}))
    calcs.push_back(f);
  for (const FieldDef& f : Fields(FieldType::String, {"ActBalanceLbl", "CurrTimeFrameText", "PropTimeFrameText"}))
    calcs.push_back(f);
  decls.push_back({"plDebtMinCalcs", calcs});
  std::vector<FieldDef> actions = Fields(FieldType::String, {"TimePeriod"});
  actions.push_back({"Descrip", FieldType::Memo, 0});
  decls.push_back({"plDebtMinActions", actions});
  std::vector<FieldDef> config = Fields(FieldType::String, {"PlanType"});
  config.push_back({"PercentPrompt", FieldType::Memo, 0});
  decls.push_back({"plLoanConfig", config});
  std::vector<FieldDef> disclaimers = Fields(FieldType::String, {"Header"});
  disclaimers.push_back({"Disclaimer", FieldType::Memo, 0});
  decls.push_back({"plDebtMinDisclaimers", disclaimers});
  std::vector<FieldDef> prompts = Fields(FieldType::Integer, {"RecType"});
  for (const FieldDef& f : Fields(FieldType::String, {"Prompt", "Value"})) prompts.push_back(f);
  decls.push_back({"plDebtAnalysisPrompts", prompts});
  return decls;
}

TDebtMinimizerReportData::TDebtMinimizerReportData() {
  for (report::JitPipeline* pipe :
       {&plDebtMinCalcs, &plDebtMinActions, &plLoanConfig, &plDebtMinDisclaimers, &plDebtAnalysisPrompts})
    for (const report::PipelineDecl& decl : Declarations())
      if (decl.Name == pipe->Name())
        for (const FieldDef& field : decl.Fields) pipe->AddField(field);
  plDebtMinCalcs.OnGetFieldValue = [this](report::JitPipeline&, std::string_view aField) -> Variant {
    if (Same(aField, "RecId")) return 1;
    for (const auto& [name, value] : FCalcValues)
      if (Same(aField, name)) return value;
    return {};
  };
  plDebtMinActions.OnGetFieldValue = [this](report::JitPipeline& aPipe, std::string_view aField) -> Variant {
    const int i = aPipe.RecordIndex();
    if (i < 0 || i >= static_cast<int>(FActions.size())) return {};
    return Same(aField, "TimePeriod") ? FActions[static_cast<size_t>(i)].first : FActions[static_cast<size_t>(i)].second;
  };
  plLoanConfig.OnGetFieldValue = [this](report::JitPipeline&, std::string_view aField) -> Variant {
    return Same(aField, "PlanType") ? FPlanName : FPercentPrompt;
  };
  plDebtMinDisclaimers.OnGetFieldValue = [](report::JitPipeline& aPipe, std::string_view aField) -> Variant {
    const auto& list = DebtMinimizerDisclaimers();
    const int i = aPipe.RecordIndex();
    if (i < 0 || i >= static_cast<int>(list.size())) return {};
    return Same(aField, "Header") ? list[static_cast<size_t>(i)].first : list[static_cast<size_t>(i)].second;
  };
  plDebtMinDisclaimers.SetRecordCount(static_cast<int>(DebtMinimizerDisclaimers().size()));
  plLoanConfig.SetRecordCount(1);
  plDebtAnalysisPrompts.OnGetFieldValue = [this](report::JitPipeline& aPipe, std::string_view aField) -> Variant {
    const int i = aPipe.RecordIndex();
    if (i < 0 || i >= static_cast<int>(FPrompts.size())) return {};
    const TPrompt& p = FPrompts[static_cast<size_t>(i)];
    if (Same(aField, "RecType")) return p.RecType;
    return Same(aField, "Prompt") ? p.Prompt : p.Value;
  };
}

void TDebtMinimizerReportData::Fill(const TDebtMinimizer& aModel, const TDebtMinimizerCalcs& aCalcs,
                                    const std::string& aPercentPrompt) {
  FPlanName = aModel.AccountType();
  FPercentPrompt = aPercentPrompt;
  FCalcValues = {{"TotalDebt", aCalcs.TotalDebt},
                 {"CurrTtlPayment", aCalcs.CurrTtlPayment},
                 {"CurrTimeFrame", aCalcs.CurrTimeFrame},
                 {"CurrTtlInterest", aCalcs.CurrTtlInterest},
                 {"CurrFutureTSABalance", aCalcs.CurrFutureTSABalance},
                 {"PropTimeFrame", aCalcs.PropTimeFrame},
                 {"PropTtlInterest", aCalcs.PropTtlInterest},
                 {"PropFutureTSABalance", aCalcs.PropFutureTSABalance},
                 {"CurrEndingLoanBalance", aCalcs.CurrEndingLoanBalance},
                 {"PropEndingLoanBalance", aCalcs.PropEndingLoanBalance},
                 {"InterestSaved", aCalcs.CurrTtlInterest - aCalcs.PropTtlInterest},
                 {"ActBalanceLbl", aCalcs.ActBalanceLbl},
                 {"CurrTimeFrameText", FormatDateTime("mmmm, yyyy", aCalcs.CurrTimeFrame)},
                 {"PropTimeFrameText", FormatDateTime("mmmm, yyyy", aCalcs.PropTimeFrame)}};
  plDebtMinCalcs.SetRecordCount(1);
  FActions.clear();
  for (int i = 0; i < aModel.Proposed().Actions().Count(); ++i) {
    std::string text = aModel.Proposed().Actions().Items(i).Description();
    for (char& c : text)
      if (c == '\r') c = '\n';
    FActions.emplace_back(aModel.Proposed().Actions().Items(i).TimePeriod(), text);
  }
  plDebtMinActions.SetRecordCount(static_cast<int>(FActions.size()));
  const std::string plan = FPlanName;
  const auto percent = [](double aValue) { return TrimmedPercent(aValue, 4); };
  FPrompts = {{kHeader, "Data", ""},
              {kLine, "Tax Bracket", percent(aModel.TaxBracket())},
              {kSubHeader, plan + " Account Information", ""},
              {kLine, "Current Balance", TrimmedDollar(aModel.TSABalance())},
              {kLine, "Number of Paychecks per Year", std::to_string(aModel.PayPerYear())},
              {kLine, "Number of " + plan + " Deposits per Year", std::to_string(aModel.DepPerYear())},
              {kLine, plan + " Depoisit Value", TrimmedDollar(aModel.TSAMonthlyDeposit())},
              {kLine, "Annual Growth in Deposit", percent(aModel.DepGrowth())},
              {kLine, "Rate of Return", percent(aModel.TSARate())},
              {kSubHeader, plan + " Loan Information", ""},
              {kLine, "Annual Percentage Rate", percent(aModel.LoanRate())},
              {kLine, "Percent of Account Balance that is Loanable", percent(aModel.LoanablePercent())},
              {kLine, "Account Currently Has an Open Loan", aModel.CurrentLoan() ? "Yes" : "No"}};
  if (aModel.CurrentLoan()) {
    FPrompts.push_back({kLine, "Current Loan Balance", TrimmedDollar(aModel.LoanBalance())});
    FPrompts.push_back({kLine, "Payments to Service Loan", TrimmedDollar(aModel.LoanPayment())});
  }
  FPrompts.push_back({kLine, aPercentPrompt, percent(aModel.PercentIncreaseToTSA())});
  plDebtAnalysisPrompts.SetRecordCount(static_cast<int>(FPrompts.size()));
}

void TDebtMinimizerReportData::AddPipelines(report::PipelineSet& aPipelines) {
  for (report::JitPipeline* pipe :
       {&plDebtMinCalcs, &plDebtMinActions, &plLoanConfig, &plDebtMinDisclaimers, &plDebtAnalysisPrompts})
    aPipelines.Add(*pipe);
}

}  // namespace kivu
