// The writers of an imported row's primary person, its "DB Income" known
// income, the client's income need and the additional savings accounts.
// Values out of range are replaced by defaults and noted on the row's log
// entry; the row is still written.
#include <algorithm>
#include <cmath>

#include "data/import/import_data_module.h"
#include "data/import/import_statement.h"
#include "db/access/db_access.h"
#include "datamodules/init/gap_info_init.h"
#include "datamodules/init/income_info_init.h"
#include "datamodules/init/person_info_init.h"
#include "datamodules/other_acts_dm.h"
#include "gap_core/settings/default_setup.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/model_helpers.h"
#include "plans/employer/employer.h"
#include "shared/amount_texts.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr int kMinRetireAge = 40;
constexpr int kMaxRetireAge = 85;
// The ages a date of employment may fall between.
constexpr int kMinEmploymentAge = 15;
constexpr int kMaxEmploymentAge = 90;
constexpr double kMaxContribPercent = 90;
// The plan of a person whose employer hides the pension.
constexpr int kNoPensionPlanID = 426;
constexpr const char* kDBIncomeName = "DB Income";

// The program's range of birth dates, relative to today.
TDateTime EarliestDOB() { return EncodeDate(YearOf(Date()) - 106, 1, 1); }
TDateTime LatestDOB() { return EncodeDate(YearOf(Date()) - 17, 1, 1); }

}  // namespace

void TdmImportKIVUData::GetRetireAgeAndMonth(TDateTime aDOB, int& aRetireAge, int& aRetireMonth) {
  const TDefaultSetup& defaults = DefaultSetupForNewRows();
  const int birthMonth = MonthOf(aDOB);
  if (HasValue("RetireAge")) {
    const double value = Number("RetireAge");
    const int age = static_cast<int>(std::trunc(value));
    if (age == 1) {
      int years = 0, months = 0;
      // Born on 1 January, the full retirement age is that of the year before.
      const int birthYear = YearOf(aDOB) - (MonthOf(aDOB) == 1 && DayOf(aDOB) == 1 ? 1 : 0);
      GetSSFullRetireAge(birthYear, years, months);
      aRetireAge = years;
      aRetireMonth = birthMonth + months;
      while (aRetireMonth > 12) aRetireMonth -= 12;
      return;
    }
    if (age >= kMinRetireAge && age <= kMaxRetireAge) {
      aRetireAge = age;
      aRetireMonth = birthMonth + static_cast<int>(RoundToDecimals((value - age) * 12, 0));
      while (aRetireMonth > 12) aRetireMonth -= 12;
      return;
    }
    Note(Format("The retirement age (\"%s\") is out of range (%d to %d).  The default retirement age (%d) was assigned.",
                {Text("RetireAge"), kMinRetireAge, kMaxRetireAge, defaults.RetireAge()}));
    aRetireAge = defaults.RetireAge();
    aRetireMonth = birthMonth;
    return;
  }
  const TDateTime date = DateOf(DateValue("RetireDate"));
  bool valid = date != 0 && date >= aDOB;
  if (valid) {
    const double years = CalculateAge(aDOB, date);
    valid = years >= kMinRetireAge && years <= kMaxRetireAge;
  }
  if (valid) {
    int age = WholeYearsBetween(aDOB, date);
    const int month = MonthOf(date);
    if (month == birthMonth && DayOf(date) < DayOf(aDOB) &&
        DayOf(date) > DaysInAMonth(YearOf(date), month) / 2)
      ++age;
    valid = age >= kMinRetireAge && age <= kMaxRetireAge;
    if (valid) {
      aRetireAge = age;
      aRetireMonth = month;
      return;
    }
  }
  aRetireAge = defaults.RetireAge();
  aRetireMonth = birthMonth;
  if (HasValue("RetireDate"))
    Note(Format("Invalid retirement date (\"%s\").  Event must occur between the ages of %d and %d (for the imported "
                "DOB of %s, the value would be between %s and %s).  The default retirement age (%d) assigned.",
                {Text("RetireDate"), kMinRetireAge, kMaxRetireAge, DateToStr(aDOB),
                 DateToStr(IncMonth(aDOB, kMinRetireAge * 12)), DateToStr(IncMonth(aDOB, kMaxRetireAge * 12)),
                 defaults.RetireAge()}));
}

void TdmImportKIVUData::AddUpdatePersonInfo(bool aClientFound, std::int64_t aClientID) {
  TDefaultSetup& defaults = DefaultSetupForNewRows();
  const bool preTaxGiven = IsFieldWritten("QualifiedPlan_1_Percent") || IsFieldWritten("QualifiedPlan_1_Dollar");
  const bool rothGiven = IsFieldWritten("QualifiedPlan_1_RothPercent") || IsFieldWritten("QualifiedPlan_1_RothDollar");

  std::int64_t personID = 0;
  TDateTime storedDOB = 0;
  if (aClientFound) {
    auto c = FDB.CreateCursor(FTx.get(),
                              "select Person_Id,DOB from PersonInfo where Client_Id=:Client_Id and "
                              "Person_Type_Id=:Person_Type_Id");
    c->ParamByName("Client_Id").SetAsInteger(aClientID);
    c->ParamByName("Person_Type_Id").SetAsInteger(0);
    c->Open();
    if (!c->Eof()) {
      personID = c->Fields(0).AsInteger();
      if (!c->Fields(1).IsNull()) storedDOB = DateOf(c->Fields(1).AsDateTime());
    }
  }
  const bool exists = personID != 0;
  const bool insert = !exists;
  FEntry->PersonRecordAction = insert ? iraAdded : iraUpdated;
  TImportStatement s;

  const int payPerYear = IsFieldWritten("Pay Per Year") && Number("Pay Per Year") >= 1
                             ? static_cast<int>(Number("Pay Per Year"))
                             : FEmployer->PayPerYear();
  s.SetInt("PayPerYear", payPerYear);

  if (IsFieldWritten("Gender")) {
    const std::string text = Text("Gender");
    const char first = text.empty() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(Trim(text)[0])));
    if (first == 'M') s.SetInt("Gender_Id", 1);
    else {
      if (first != 'F') Note(Format("Unexpected value for gender (%s).  \"Female\" assigned.", {text}));
      s.SetInt("Gender_Id", 0);
    }
  } else if (insert) {
    s.SetInt("Gender_Id", static_cast<int>(defaults.Gender()));
  }

  if (insert || IsFieldWritten("Income")) s.SetFloat("PaycheckValue", MoneyRound(Number("Income")));

  if (insert || IsFieldWritten("UseSS"))
    s.SetInt("SSStartMethod",
             IsFieldWritten("UseSS") && !Flag("UseSS") ? 0 : static_cast<int>(defaults.SSStartMethod()));
  if (insert) {
    s.SetInt("SSValueMethod", static_cast<int>(defaults.SSValueMethod()));
    s.SetFloat("SSAge", defaults.SSStartAge());
    s.SetFloat("SSPercent", defaults.SSPercentOfCalc());
  }

  // The birth date the checks below use: the row's when it writes one, else
  // the stored person's, else the default.
  TDateTime dob = DateOf(defaults.DOB());
  if (insert || IsFieldWritten("DOB")) {
    const TDateTime rowDOB = DateOf(DateValue("DOB"));
    if (rowDOB == 0 || !IsValidDOB(rowDOB)) {
      if (HasValue("DOB"))
        Note(Format("Date of birth (\"%s\") is out of range (\"%s\" to \"%s\").  Default value (\"%s\") assigned.",
                    {Text("DOB"), DateToStr(EarliestDOB()), DateToStr(LatestDOB()), DateToStr(dob)}));
    } else {
      dob = rowDOB;
    }
    s.SetDate("DOB", dob);
  } else if (storedDOB != 0) {
    dob = storedDOB;
  }

  if (insert || IsFieldWritten("DOE")) {
    TDateTime doe = DateOf(DateValue("DOE"));
    const TDateTime first = IncYear(dob, kMinEmploymentAge);
    const TDateTime last = std::min(IncYear(dob, kMaxEmploymentAge), IncYear(Date(), 1));
    if (doe == 0 || doe < first || doe > last) {
      const TDateTime assigned = IncMonth(dob, 300);
      if (HasValue("DOE"))
        Note(Format("The Date of Employment (\"%s\") is out of range (must occur between age %d and %d; i.e. with a DOB "
                    "of %s, between %s and %s).  Default value (\"%s\", i.e. age 25) assigned.",
                    {Text("DOE"), kMinEmploymentAge, kMaxEmploymentAge, DateToStr(dob), DateToStr(first),
                     DateToStr(last), DateToStr(assigned)}));
      doe = assigned;
    }
    s.SetDate("DOE", doe);
    s.SetDate("EnteredPlanDate", doe);
  }

  if (insert || IsFieldWritten("RetireAge") || IsFieldWritten("RetireDate")) {
    int age = 0, month = 0;
    GetRetireAgeAndMonth(dob, age, month);
    s.SetInt("RetireAge", age);
    s.SetInt("RetireMonth", month);
  }

  if (insert || IsFieldWritten("EMail")) s.SetText("Email", Text("EMail"));
  s.SetText("Encrypted", "F");

  const double dbValue = Number("DBValue");
  const bool writeDB = insert || (IsFieldWritten("DBValue") && dbValue > 0);
  if (writeDB) s.SetFloat("DBKnownValue", dbValue);

  if (insert || IsFieldWritten("Current Balance")) s.SetFloat("DCBalance", Number("Current Balance"));
  if (insert || IsFieldWritten("RothActBalance")) s.SetFloat("DCRothBalance", Number("RothActBalance"));
  if (IsFieldWritten("EmployeeClass")) s.SetText("ProfitSharingClassTSA", Text("EmployeeClass"));

  AddContribution(s, insert, preTaxGiven, rothGiven);

  if (insert) {
    const TERRetSysContrib& tsa = FEmployer->TSA();
    int plan = FEmployer->PensionPlan_ID();
    if (tsa.IsCustomPlan()) plan = tsa.CustomPlanID();
    else if (FEmployer->HiddenFields().HidePension()) plan = kNoPensionPlanID;
    s.SetInt("PensionPlan_Id", plan);
    const int payout = static_cast<int>(defaults.GetGapPayoutMethod());
    s.SetInt("DCPayoutMethod_Id", payout);
    s.SetInt("DCRothPayoutMethod_Id", payout);
    s.SetFloat("DCRate", defaults.PreRetireRate());
    s.SetFloat("DCRothPreRetireRate", defaults.PreRetireRate());
    s.SetFloat("DCPayoutRate", defaults.RetireRate());
    s.SetFloat("DCRothPayoutRate", defaults.RetireRate());
    s.SetFloat("DCERPercent", tsa.Percent());
    s.SetFloat("DCERMatchPercent", tsa.MatchingPercent());
    s.SetFloat("DCERPercentMatchMax", tsa.MaxMatchPercent());
    s.SetFloat("DCERDollarMatchMax", tsa.MaxMatchDollar());
    s.SetFloat("Raises", FEmployer->RaisePercent());
    s.SetInt("RaiseCheckNo", FEmployer->RaiseCheckNo());
    s.SetInt("SSMethod_Id", 0);
    for (const char* flag : {"MilitarySvcDepMade", "Fed40SSQuaters", "DB_Drop_Balance_Known", "CalcYearsInPlan",
                             "DBCashActAsIncome", "DCHasTransfer", "FedIsVAOrPostalWorker", "FedFERSVATitle38Worker",
                             "CSRSOffsetCustomSSInflation", "SSWEP", "FedCBPOOptOut", "DBOverrideCOLA"})
      s.SetText(flag, "F");
    personID = FDB.GeneratorValue("GEN_PERSON_ID", 1);
    s.SetInt("Person_Type_Id", 0);
    s.SetInt("Client_Id", aClientID);
    s.ExecuteInsert(FDB, *FTx, "PersonInfo", TPersonInfoInit::Fields(),
                    [](TDBStatement& aS) { TPersonInfoInit::Initialize(aS); }, "Person_Id", personID);
  } else {
    s.ExecuteUpdate(FDB, *FTx, "PersonInfo", "Person_Id", personID);
  }

  // A stored client keeps one "DB Income" account, whose value an update
  // sets; only a client without one gets a new account.
  if (writeDB) {
    if (aClientFound) SetKnownIncomeAct(aClientID, RoundToDecimals(dbValue, 4));
    else AddKnownIncomeAct(aClientID, RoundToDecimals(dbValue, 4));
  }
  AddUpdatePaycheckInfo(exists, personID);
}

void TdmImportKIVUData::AddContribution(TImportStatement& s, bool aInsert, bool aPreTaxGiven, bool aRothGiven) {
  const TSMIAutoIncConfig& inc = FSettings->AutoIncConfig();
  const double income = Number("Income");
  // Steps shared by both accounts: the percent, derived from the dollar
  // amount when only that is given, within 0 to 90.
  auto percentOf = [&](const char* aDollarField, const char* aPercentField, double& aDollar, double& aPercent,
                       bool& aPercentGiven) {
    aDollar = RoundToDecimals(Number(aDollarField), 4);
    aPercent = Number(aPercentField);
    aPercentGiven = aPercent > 0;
    if (IsFieldWritten(aDollarField) && IsFieldWritten("Income") && aPercent == 0 && aDollar > 0)
      aPercent = income > 0 ? aDollar / income * 100 : 0;
    if (aPercent < 0 || aPercent > kMaxContribPercent) {
      Note(Format("Calculated percent (%s) for contribution is out of range for allowed values (0 to %d; "
                  "Contribution: %m; Income: %m).",
                  {TrimmedPercent(aPercent, 4), static_cast<int>(kMaxContribPercent),
                   static_cast<long double>(Number(aDollarField)), static_cast<long double>(income)}));
      aPercent = 0;
    }
  };

  bool preHas = false, rothHas = false;
  double prePercent = 0, rothPercent = 0;
  const bool writePre = aInsert || aPreTaxGiven;
  if (writePre) {
    double dollar = 0;
    bool percentGiven = false;
    percentOf("QualifiedPlan_1_Dollar", "QualifiedPlan_1_Percent", dollar, prePercent, percentGiven);
    prePercent = RoundToDecimals(prePercent, 4);
    dollar = RoundToDecimals(dollar, 0);
    s.SetFloat("DCEEElective", prePercent);
    s.SetFloat("DCEEElectiveDollar", dollar);
    const bool byDollar = dollar > 0 && !percentGiven;
    s.SetInt("DCEEContribMethod_ID", byDollar ? 1 : 0);
    preHas = (byDollar ? dollar : prePercent) > 0;
  }
  const bool writeRoth = aInsert || aRothGiven;
  if (writeRoth) {
    double dollar = 0;
    bool percentGiven = false;
    percentOf("QualifiedPlan_1_RothDollar", "QualifiedPlan_1_RothPercent", dollar, rothPercent, percentGiven);
    if (IsFieldWritten("QualifiedPlan_1_RothPercent")) s.SetFloat("DCRothEEElectivePercent", rothPercent);
    if (IsFieldWritten("QualifiedPlan_1_RothDollar")) s.SetFloat("DCRothEEElectiveDollar", dollar);
    const bool byDollar = dollar > 0 && !percentGiven;
    if (aRothGiven) s.SetInt("DCEERothContribMethod_ID", byDollar ? 1 : 0);
    rothHas = (byDollar ? dollar : rothPercent) > 0;
  }

  if (!IsFieldWritten("AutoInc") || !Flag("AutoInc")) return;
  const bool applies = inc.Allowed() && inc.Percent > 0;
  const bool toPre = applies && (inc.Act == smaiaPreTax || inc.Act == smaiaBoth);
  const bool toRoth = applies && (inc.Act == smaiaRoth || inc.Act == smaiaBoth);
  // The increase of one account given which accounts contribute.
  auto incPercent = [&](bool aApplies, bool aMine, bool aOther) {
    if (!aApplies) return 0.0;
    if (inc.Act != smaiaBoth || aMine == aOther || !inc.OnlyIncActWithContribs) return inc.Percent;
    if (!aMine) return 0.0;
    return inc.DoubleIncWhenOnlyOneAct ? inc.Percent * 2 : inc.Percent;
  };
  auto write = [&](const std::string& aPrefix, double aInc) {
    s.SetInt(aPrefix + "IncMethod_ID", aInc > 0 ? 1 : 0);
    s.SetFloat(aPrefix + "IncPercent", aInc);
    if (inc.HasMaxInc) {
      s.SetInt(aPrefix + "IncTermMethod_ID", 1);
      s.SetFloat(aPrefix + "IncMaxIncPercent", inc.MaxInc);
    } else {
      s.SetInt(aPrefix + "IncTermMethod_ID", 0);
      s.SetFloat(aPrefix + "IncTerm", 99);
    }
    s.SetText(aPrefix + "IncHasMaxContrib", "T");
    s.SetFloat(aPrefix + "IncMaxPercent", inc.MaxActContrib);
  };
  if (writePre && toPre && prePercent < inc.MaxActContrib) write("DCEEContrib", incPercent(toPre, preHas, rothHas));
  if (writeRoth && toRoth && rothPercent < inc.MaxActContrib)
    write("DCEERothContrib", incPercent(toRoth, rothHas, preHas));
}

void TdmImportKIVUData::AddKnownIncomeAct(std::int64_t aClientID, double aAmount) {
  TImportStatement s;
  s.SetInt("Client_Id", aClientID);
  s.SetText("KnownSavigns_Name", kDBIncomeName);
  s.SetFloat("PayValue", aAmount);
  s.SetInt("PayPerYear", 12);
  s.ExecuteInsert(FDB, *FTx, "KnownIncomeInfo", TKnownIncomeInfoInit::Fields(),
                  [](TDBStatement& aS) { TKnownIncomeInfoInit::Initialize(aS); }, "KnownIncome_Id",
                  FDB.GeneratorValue("GEN_KNOWNINCOME_ID", 1));
}

void TdmImportKIVUData::SetKnownIncomeAct(std::int64_t aClientID, double aAmount) {
  auto c = FDB.CreateCursor(FTx.get(),
                            "select KnownIncome_Id from KnownIncomeInfo where Client_Id=:Client_Id and "
                            "KnownSavigns_Name=:Name order by KnownIncome_Id");
  c->ParamByName("Client_Id").SetAsInteger(aClientID);
  c->ParamByName("Name").SetAsString(kDBIncomeName);
  c->Open();
  if (c->Eof()) {
    c.reset();
    AddKnownIncomeAct(aClientID, aAmount);
    return;
  }
  const std::int64_t id = c->Fields(0).AsInteger();
  c.reset();
  TImportStatement s;
  s.SetFloat("PayValue", aAmount);
  s.ExecuteUpdate(FDB, *FTx, "KnownIncomeInfo", "KnownIncome_Id", id);
}

void TdmImportKIVUData::AddUpdatePensionInfo(bool aClientFound, std::int64_t aClientID) {
  const std::int64_t pensionID =
      aClientFound ? FirstKey("select Pension_Id from PensionInfo where Client_Id=:Client_Id", "Client_Id", aClientID)
                   : 0;
  const double need = Number("Percent of Income");
  TImportStatement s;
  if (pensionID != 0) {
    s.SetInt("IncomeNeedsMethod_Id", 0);
    s.SetFloat("Client_Need", need);
    s.ExecuteUpdate(FDB, *FTx, "PensionInfo", "Pension_Id", pensionID);
    FEntry->PensionRecordAction = iraUpdated;
    return;
  }
  const TDefaultSetup& d = DefaultSetupForNewRows();
  for (const char* zero :
       {"IncomeNeedsMethod_Id", "InputMode", "SpouseSetup_Id", "LifeExpectBalance", "SpouseMethod_Id",
        "IncomeModel_Id", "IncomeAdjPercent", "RetireIncomeMethod_Id", "FedTaxMethod_Id", "FedTaxModel_Id",
        "FedTaxCustomTable_Id", "StateTaxMethod_Id", "StateTaxCustomTable_Id", "NeedAfterTaxClient",
        "NeedAfterTaxFirst", "NeedAfterTaxBoth", "NeedAfterTaxSurvivor", "FedStCapitalGainsBracket", "StateTaxRate",
        "RestrictedFundsDistMethod_Id", "RestrictedFundsTaxMethod_Id", "StateTaxDeductions",
        "TaxNeutralIncomeNeedsMethod_Id", "SideFundTaxDistModel_Id", "SideFundTaxDistTierCount"})
    s.SetInt(zero, 0);
  s.SetFloat("Client_Need", need);
  for (const char* c : {"OneInflation", "PreRetireInflation", "Inflation"}) s.SetFloat(c, d.Inflation());
  s.SetFloat("PreRetSideFundInt", d.PreRetireRate());
  s.SetFloat("PostRetSideFundInt", d.RetireRate());
  s.SetInt("MonthsToWait", 12);
  for (const char* c : {"FirstRetireNeed", "BothRetireNeed", "LastSurvivorNeed"}) s.SetFloat(c, d.PercentOfIncome());
  for (const char* c : {"SavingsActive", "KnownIncomeActive", "CashInfusionActive"}) s.SetText(c, "T");
  s.SetFlag("IncMonthlySavings", d.AnnuallyIncAddSavings());
  s.SetFloat("FedTaxDeductions", d.Fed1040Deduct().ToDouble());
  for (const char* c : {"NeedDollarClient", "NeedDollarFirst", "NeedDollarBoth", "NeedDollarSurvivor"})
    s.SetFloat(c, 5000.0);
  s.SetFloat("SideFundTaxDistTierValue", 25.0);
  s.SetFloat("MarginalTaxBracket", 25.0);
  s.SetInt("Client_Id", aClientID);
  s.ExecuteInsert(FDB, *FTx, "PensionInfo", "", {}, "Pension_Id", FDB.GeneratorValue("GEN_PENSION_ID", 1));
  FEntry->PensionRecordAction = iraAdded;
}

void TdmImportKIVUData::AddSavingsActs(std::int64_t aClientID) {
  if (!FOtherActs || FOtherActsTx != FTx.get()) {
    FOtherActs = std::make_unique<TdmOtherActs>(FTx.get(), false, &FDB);
    FOtherActsTx = FTx.get();
  }
  TSavingsActs accounts;
  std::vector<std::string> names;
  const int count = std::clamp(AccountCount, 0, 4);
  for (int i = 1; i <= count; ++i) {
    const std::string n = "Act #" + std::to_string(i);
    const bool balanceWritten = IsFieldWritten(n + " Balance");
    const bool contribWritten = IsFieldWritten(n + " Contribution");
    const bool perYearWritten = IsFieldWritten(n + " Contribs. Per Year");
    const double balance = Number(n + " Balance");
    const double contrib = Number(n + " Contribution");
    const double perYear = Number(n + " Contribs. Per Year");
    if (!((balanceWritten && balance > 0) || (contribWritten && perYearWritten && contrib > 0 && perYear > 0)))
      continue;
    ++FEntry->OtherActsImported;
    const std::string base = IsFieldWritten(n + " Name") ? Trim(Text(n + " Name")) : std::string();
    auto used = [&](const std::string& aName) {
      return std::any_of(names.begin(), names.end(), [&](const std::string& x) { return SameText(x, aName); });
    };
    std::string name = base;
    for (int k = 1; name.empty() || used(name); ++k)
      name = base.empty() ? Format("Savings Account #%d", {k}) : base + "_" + std::to_string(k);
    names.push_back(name);
    int actID = 0;
    FOtherActs->AddSavingsAct(static_cast<int>(aClientID), accounts, name, actID);
    TSavingsAct* act = nullptr;
    for (TSavingsAct* a : accounts)
      if (a->ActID() == actID) act = a;
    if (!act) continue;
    if (balanceWritten) act->SetBalance(Currency(balance));
    if (contribWritten) act->SetDepDollar(Currency(RoundToDecimals(contrib, 4)));
    act->SetDepPerYear(perYearWritten ? static_cast<int>(perYear) : 0);
    FOtherActs->UpdateFullSavingsAct(*act);
  }
}

}  // namespace kivu
