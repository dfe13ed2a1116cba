#pragma once
// The projection context of one client file: the client and the spouse,
// the account manager with its settings and risk-profile configuration, the
// life-expectancy tables, the lists of savings, known-income, lump-sum and
// annuity-income accounts, the chosen risk profile and one projection.
// It answers the household's dates and, for the manager and the risk-profile
// configuration, the household's income of a year and the growth factor
// along the risk profile's glide path.
#include <array>
#include <memory>
#include <string>

#include "engine/projection_seams.h"
#include "engine/retire_saving_values.h"
#include "model/model_enums.h"
#include "model/plan_enums.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TKnownIncomeActs;
class TLifeExpectancyValues;
class TMemIniFile;
class TLumpSumActs;
class TRetireActMgr;
class TRetireActMsgs;
class TRetireAnnuityIncomeActs;
class TRetireBaseAct;
class TRetireCalcSettings;
class TRetirePersonBase;
class TROREquivalents;
class TSavingsActs;

inline constexpr char STR_NO_RISK_PROFILE[] = "Risk Profile not accessible. Quick Mode is not allowed.";

class TRetireCalcs : public TKIVUObject {
public:
  TRetireCalcs(bool aAdvanced, const TRetirePersonFactory& aPersonFactory);
  ~TRetireCalcs() override;
  TRetireCalcs(const TRetireCalcs&) = delete;
  TRetireCalcs& operator=(const TRetireCalcs&) = delete;
  std::string ClassName() const override { return "TRetireCalcs"; }

  bool Advanced() const { return FAdvanced; }
  bool Dirty() const { return FDirty; }
  bool HasSpouse() const { return FHasSpouse; }
  void SetHasSpouse(bool aValue);
  int HighCS() const { return FHasSpouse ? 1 : 0; }

  TRetirePersonBase& Client() const { return *FPersons[csClient]; }
  TRetirePersonBase& Spouse() const { return *FPersons[csSpouse]; }
  TRetirePersonBase& Persons(int aIndex) const;
  TRetireActMgr& ActMgr() const { return *FActMgr; }
  TRetireCalcSettings& Settings() const;
  TLifeExpectancyValues& LifeValues() const { return *FLifeValues; }
  TROREquivalents& ROREquivalents() const { return *FROREquivalents; }
  TSavingsActs& SavingsActs() const { return *FSavingsActs; }
  TKnownIncomeActs& KnownIncomeActs() const { return *FKnownIncomeActs; }
  TLumpSumActs& LumpSumActs() const { return *FLumpSumActs; }
  TRetireAnnuityIncomeActs& AnnuityIncomeActs() const { return *FAnnuityIncomeActs; }
  TRetireSavingValues& RetireValues() const { return *FRetireValues; }

  // ---- Change tracking ----
  virtual void Changed() { FDirty = true; }
  virtual void Calculate();
  void Invalidate();

  // ---- Risk profile ----
  // Not owned; null for none.
  const IRiskProfileSource* RiskProfile() const { return FRiskProfile; }
  void SetRiskProfile(const IRiskProfileSource* aProfile);
  // Not owned; null for none. Only reports read it: setting it changes no value.
  const TRiskQuestionnaire* Questionnaire() const { return FQuestionnaire; }
  void SetQuestionnaire(const TRiskQuestionnaire* aValue) { FQuestionnaire = aValue; }
  // The chosen profile by its ID in the questionnaire (none without one or
  // for an ID it does not offer); the rates are recomputed.
  int RiskProfileID() const { return FRiskProfileID; }
  void SetRiskProfileID(int aID);
  // Today's portfolio texts, "N/A" without a profile or portfolio.
  std::string GetPortfolioName() const;
  std::string GetPortfolioDescription() const;
  std::string GetPortfolioModelName() const;
  std::string GetRiskProfileName() const;
  const TRiskPortfolio* PortfolioForDate(TDateTime aDate) const;
  // The growth factor from aStartDate to aEndDate along the glide path.
  double GetRiskProfileROR(const TRetireBaseAct* aAct, double aOffset, TDateTime aRetireDate, TDateTime aEndDate,
                           TDateTime aStartDate);

  // ---- Dates and persons ----
  TDateTime RetireStartDate() const;
  TDateTime FirstRetiredDate() const { return RetireStartDate(); }
  TDateTime BothRetiredDate() const;
  TDateTime RetireEndDate() const;
  int RetireMonthCount() const;
  int FirstRetireYear() const;
  int LastProjectionYear() const;
  double YearsUntilRetire() const;
  bool HasPreRetireInflation() const;
  // 0 outside an advanced tax-wise projection, 2 by account lists per
  // bracket, 1 by tax category.
  int GetTaxWiseDistMode() const;
  // The client's withdrawal orders, kept with the client's pension record.
  void LoadDistPriorityFromINIFile(const TMemIniFile& aIni);
  void SaveDistPriorityToINIFile(TMemIniFile& aIni) const;

  // ---- Accounts ----
  static bool IsOtherAccount(const TRetireAccount* aAccount);
  bool IsActNameUnique(const std::string& aName) const;
  // Appends the messages of every account of the projection.
  void GetAccountMessages(TRetireActMsgs& aMsgs) const;
  void SetAccountIndexes();
  void ResetRequests();
  Currency HouseholdIncomeForYear(int aYear) const;
  // A spouse with a default pension account of a real plan (212 is the
  // plan that stands for none).
  bool SpouseHasPlan() const;
  // Some person of the household has a pension plan of that type.
  bool HasPensionActType(TPensionPlanType aType) const;

  // Copies the whole context: persons, settings, account lists, the
  // projection, the questionnaire and the chosen profile.
  void Assign(const TRetireCalcs& aSource);

private:
  void DataChanged(TKIVUObject* aSender);
  void AccountChanged(TKIVUObject* aSender);
  void ManagerChanged(TKIVUObject* aSender);
  double RetireRORForProfile() const;

  bool FAdvanced;
  bool FDirty = false;
  bool FHasSpouse = false;
  const IRiskProfileSource* FRiskProfile = nullptr;
  const TRiskQuestionnaire* FQuestionnaire = nullptr;
  int FRiskProfileID = 0;
  // Made in this order and freed in the reverse one.
  std::unique_ptr<TROREquivalents> FROREquivalents;
  std::unique_ptr<TRetireActMgr> FActMgr;
  std::unique_ptr<TLifeExpectancyValues> FLifeValues;
  std::array<std::unique_ptr<TRetirePersonBase>, 2> FPersons;
  std::unique_ptr<TRetireSavingValues> FRetireValues;
  std::unique_ptr<TSavingsActs> FSavingsActs;
  std::unique_ptr<TKnownIncomeActs> FKnownIncomeActs;
  std::unique_ptr<TLumpSumActs> FLumpSumActs;
  std::unique_ptr<TRetireAnnuityIncomeActs> FAnnuityIncomeActs;
};

}  // namespace kivu
