#pragma once
// The client or the spouse as every calculator sees it: the base person with
// a Social Security account, one default pension account of the class that
// fits the person's plan, and further pension accounts. It implements the
// base person's years-of-service rules, which plan scripts call to test
// eligibility and to count crediting service.
#include <functional>
#include <memory>
#include <string>

#include "pension/pension_account.h"
#include "model/person/retire_person_base.h"
#include "model/plan_enums.h"

namespace kivu {

class TDBAccount;
class TDCAccount;
class TSocialSecurityAct;
class TRetireActMgr;
class TRetirePerson;

// aAssigned set: aPlanType is the plan's type.
using TGetPensionPlanType =
    std::function<void(TRetirePerson& aSender, int aPlanID, bool& aAssigned, TPensionPlanType& aPlanType)>;
// A non-null aPensionPlan is the account to use.
using TGetPensionAct = std::function<void(TRetirePerson& aSender, int aPlanID, TPensionPlanType aPlanType,
                                          std::unique_ptr<TPensionAccount>& aPensionPlan)>;

class TRetirePerson : public TRetirePersonBase {
public:
  TRetirePerson(IRetirePersonManager* aActMgr, TClientSpouse aClientSpouse, const TLifeExpectancyValues* aLifeValues);
  ~TRetirePerson() override;
  std::string ClassName() const override { return "TRetirePerson"; }

  void AssignTo(TRetirePersonBase& aDest) const override;
  void Invalidate() override;

  // ---- Plan and accounts ----
  int PlanID() const override { return FPlanID; }
  // A new ID frees the default account with its entered values and makes a
  // fresh one for the new plan.
  void SetPlanID(int aValue) override;
  TPensionPlanType GetPlanType(int aPlanID);
  std::unique_ptr<TPensionAccount> CreatePensionAct(int aPlanID, TPensionPlanType aPlanType);
  // A further account for the plan, or null for a plan without one.
  TPensionAccount* AddPensionAccount(int aPlanID);
  void PrepareScripts(TPensionAccount* aPensionAct);

  TPensionPlanType PensionActType() const { return FPensionActType; }
  TPensionPlanType PlanType() const override { return FPensionActType; }
  bool HasDefaultPensionAct() const override { return FPensionAct != nullptr; }
  TSocialSecurityAct& SocialSecurity() const { return *FSocialSecurity; }
  // The default account (null without a plan).
  TPensionAccount* DefaultPensionAct() const { return FPensionAct.get(); }
  TPensionAccounts& PensionAccounts() const { return *FPensionAccounts; }
  // As plan scripts see them: an added account whose script is running,
  // else the default account.
  TDBAccount* DBAct() const;
  TDCAccount* DCAct() const;
  TPensionAccount* Pension() const;
  int DBActiveOptionIdx() const override;
  void SetDBActiveOptionIdx(int aIndex) override;

  const TGetPensionPlanType& OnGetPensionPlanType() const { return FOnGetPensionPlanType; }
  void SetOnGetPensionPlanType(TGetPensionPlanType aEvent) { FOnGetPensionPlanType = std::move(aEvent); }
  const TGetPensionAct& OnGetPensionAct() const { return FOnGetPensionAct; }
  void SetOnGetPensionAct(TGetPensionAct aEvent) { FOnGetPensionAct = std::move(aEvent); }

  bool RunningScript() const override;
  bool UsingSSModel() const override;

  // ---- Years of service ----
  double RetireYOS() override;
  double CurrentYOS() override;
  double RetireYOSAdjust() override;
  double CurrYOSAdjust();
  // Recounts both cached years of service.
  void RecountYOS() { UpdateYOS(); }
  // The end of service: the DB account's separation date, else the
  // retirement date.
  TDateTime ServiceEndDate();

  double CalcBaseYOS(TYOSCalcType aYOSTime) override;
  double YOSBetween(TDateTime aStartDate, TDateTime aEndDate) override { return YOSBetween(aStartDate, aEndDate, 100); }
  double YOSBetween(TDateTime aStartDate, TDateTime aEndDate, double aPercent);
  double YOSThrough(TDateTime aEndDate) override { return YOSThrough(aEndDate, 100); }
  double YOSThrough(TDateTime aEndDate, double aPercent);
  double AgeAtYOS(double aYOS, double aMaxValue) override;
  TDateTime DateAtYOS(double aYOS) override;
  double YOSAtAge(double aAge) override;
  double AgeAtQualifyingYOS(double aYOS, double aMaxAge, double aQualifyForYOS) override;
  TDateTime DateForAgePlusQualifyingYOS(double aAgePlusYOS, double aQualifyingPercent) override;
  TDateTime DateForQualifyingYOS(double aYOS, double aQualifyingYOS) override;
  double YearsForQualifyingYOS(double aYOS, double aQualifyingPercent) override;
  double AgeAtCreditingYOS(double aYOS, double aMaxAge, double aQualifyForYOS) override;
  TDateTime DateForAgePlusCreditingYOS(double aAgePlusYOS, double aCreditingPercent) override;
  TDateTime DateForCreditingYOS(double aYOS, double aCreditingYOS) override;
  double YearsForCreditingYOS(double aYOS, double aCreditingPercent) override;

protected:
  void UpdateYOS() override;

private:
  TRetireActMgr* AccountMgr() const;
  TDateTime CountingStart() const;
  // The years from aStart to aEnd, through the history when there is one.
  double YearsTo(TDateTime aStart, TDateTime aEnd) const;
  double QualifyingAdjust();
  double CreditingAdjust();
  TDateTime DateForYOSAfterAdjust(double aYOS, double aAdjust, double aPercent);
  TDateTime DateForAgePlusYOS(double aAgePlusYOS, double aPercent);
  double YearsForYOS(double aYOS, double aPercent);
  void CheckPlanScriptedEnd();

  std::unique_ptr<TSocialSecurityAct> FSocialSecurity;
  std::unique_ptr<TPensionAccount> FPensionAct;
  TDBAccount* FDBAct = nullptr;
  TDCAccount* FDCAct = nullptr;
  int FPlanID = -1;
  std::unique_ptr<TPensionAccounts> FPensionAccounts;
  TPensionPlanType FPensionActType = pptNone;
  TGetPensionPlanType FOnGetPensionPlanType;
  TGetPensionAct FOnGetPensionAct;
  double FCurrentYOS = 0;
  double FRetireYOS = 0;
};

// An owning list of persons.
using TRetirePersons = TOwnedList<TRetirePerson>;

// A new retirement person; the person maker a projection context takes.
std::unique_ptr<TRetirePersonBase> NewRetirePerson(IRetirePersonManager* aActMgr, TClientSpouse aClientSpouse,
                                                   const TLifeExpectancyValues* aLifeValues);

// The one-line description of a pay-raise pattern.
std::string GetRaiseDescrip(TPreRetireRaiseMethod aMethod, double aPercent, TDateTime aStartDate,
                            bool aHadRaiseThisYear);

}  // namespace kivu
