#pragma once
// The percent-of-pay income need: each person needs a percent of his or her
// monthly pay, the percent set by the household's stage (first retired, both
// retired, survivor) or by a list of dated events taken from a saved model or
// the client's own.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/income_need/retire_need_base.h"
#include "model/model_enums.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TMemIniFile;

class TPercentIncomeLevelEvent {
public:
  TPercentIncomeLevelEvent() = default;
  TPercentIncomeLevelEvent(TRetireIncomeEvent aEvent, double aAge, double aYears, double aPercent)
      : EventType(aEvent), Age(aAge), Years(aYears), Percent(aPercent) {}

  // Years for the two years-after events, the age for a client-age event.
  double Value() const;

  TRetireIncomeEvent EventType = rieFirstRetire;
  double Age = 0;
  double Years = 0;
  double Percent = 0;
};

class TPercentIncomeLevelEvents : public TOwnedList<TPercentIncomeLevelEvent> {
public:
  using TOwnedList<TPercentIncomeLevelEvent>::Add;
  TPercentIncomeLevelEvent* Add(TRetireIncomeEvent aEvent, double aAge, double aYears, double aPercent);
  // The usual first event: 80 percent five years after the first retirement.
  TPercentIncomeLevelEvent* Add();
};

class TPercentIncomeModel {
public:
  int ID() const { return FID; }
  void SetID(int aValue) { FID = aValue; }
  const std::string& Name() const { return FName; }
  void SetName(const std::string& aValue) { FName = aValue; }
  TPercentIncomeLevelEvents& Events() { return FEvents; }
  const TPercentIncomeLevelEvents& Events() const { return FEvents; }

  void Clear() { FEvents.Clear(); }
  void Assign(const TPercentIncomeModel& aModel);
  // One section: ID, Name, Count, then Event/Age/Years/Percent numbered from 1.
  // Reading skips events of an unknown type and keeps the numbering.
  void LoadFromINIFile(const TMemIniFile& aIF, const std::string& aSection);
  void SaveToINIfile(TMemIniFile& aIF, const std::string& aSection) const;

private:
  int FID = -1;
  std::string FName = "Untitled";
  TPercentIncomeLevelEvents FEvents;
};

class TPercentIncomeModels : public TOwnedList<TPercentIncomeModel> {
public:
  using TOwnedList<TPercentIncomeModel>::Add;
  TPercentIncomeModel* Add();
  // A new model with the next free ID (1 for an empty list, else the highest + 1).
  TPercentIncomeModel* Add(const std::string& aName);
  bool ModelExists(std::string_view aName) const;
  TPercentIncomeModel* ModelByID(int aID) const;
  int IndexByID(int aID) const;
  void Assign(const TPercentIncomeModels& aSource);
  // The saved models of the settings file: a section "PercentIncomeModels"
  // with "Count", one section "PercentIncomeModel_<ID>" per model.
  void LoadFromINIFile(const TMemIniFile& aIF);
  void SaveToINIFile(TMemIniFile& aIF) const;
};

struct TPercentRetireEventDate {
  TDateTime Date = 0;
  double Percent = 0;
};

class TPercentRetireEventDates {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  const TPercentRetireEventDate& operator[](int aIndex) const { return FItems.at(aIndex); }
  void Clear() { FItems.clear(); }
  void Add(TDateTime aDate, double aPercent) { FItems.push_back({aDate, aPercent}); }
  // By whole-day date, then by percent; stable.
  void Sort();
  // The percent of the entry in force at aDate; the first entry's before it.
  // Raises "The income need model has no events." on an empty list.
  double PercentForDate(TDateTime aDate) const;
  void AssignTo(TPercentRetireEventDates& aItems) const { aItems.FItems = FItems; }

private:
  std::vector<TPercentRetireEventDate> FItems;
};

class TRetireIncomePercentModel : public TRetireNeedBase {
public:
  static constexpr std::string_view kClassName = "TRetireIncomePercentModel";
  static bool UseIncomeNeedMethod(TRetireTaxMethod aTaxMethod, TRetireIncomeTaxNeutralMethod aModel) {
    return aTaxMethod != rtmTaxWise && aModel == ritnmPercent;
  }

  TRetireIncomePercentModel(TRetireActMgr* aActMgr, TNotifyEvent aOnChanged);
  std::string ClassName() const override { return std::string(kClassName); }
  TRetireNeedsModelClass ModelClass() const override { return RetireNeedsModelClassOf<TRetireIncomePercentModel>(); }

  void AssignTo(TRetireNeedBase& aDest) const override;
  void UpdateDataAndIncomes(TRetireIncomeNeedList& aMonths) override;
  void ChangeIncomeLevel(double aPercentChange) override;

  double GetPercentForDate(TDateTime aDate);

  TPercentIncomeModel& Model() { return FModel; }
  const TPercentIncomeModel& Model() const { return FModel; }
  const TPercentRetireEventDates& EventDates() const { return FEventDates; }
  TRetirePercentIncomeMethod PercentMethod() const { return FPercentMethod; }
  void SetPercentMethod(TRetirePercentIncomeMethod aValue);
  double FirstRetired() const { return FFirstRetired; }
  void SetFirstRetired(double aValue);
  double BothRetired() const { return FBothRetired; }
  void SetBothRetired(double aValue);
  double Survivor() const { return FSurvivor; }
  void SetSurvivor(double aValue);
  bool PercentValuesSame() const;

private:
  void BuildEventDates();
  TDateTime EventReferenceDate(const TPercentIncomeLevelEvent& aEvent) const;
  void SetPercent(double& aField, double aValue);

  // Each person's monthly pay in retirement, by month, from the last
  // update: the pay follows from the person's prorated retirement pay, date
  // and COLA alone, which a change of the percents leaves as they were, so
  // an update with the same three takes it from here instead of working
  // out every anniversary again.
  struct TPayByMonth {
    Currency Base;
    TDateTime RetireDate = 0;
    double Factor = 1;
    std::vector<std::pair<TDateTime, Currency>> Months;
  };

  // The months' needs of the last update of a model by stages, as runs of
  // months alike (the same stage, and each person inside or outside the
  // need's dates at the same pay), with what the runs follow from: the
  // months' dates, the persons' need dates, the stage dates and each
  // person's pay (prorated pay, retirement date and COLA). An update from
  // the same works each run's needs out once, from this update's percents,
  // and writes them, in place of asking every month its stage, dates and
  // pay; the needs are those the month walk gives, as each is the percent
  // of the same pay rounded the same way.
  struct TNeedRunsKey {
    bool ByLevels = false;
    bool HasClient = false;
    bool HasSpouse = false;
    TDateTime NeedFrom[2] = {0, 0};
    TDateTime NeedTo[2] = {0, 0};
    TDateTime ClientRetire = 0;
    TDateTime SpouseRetire = 0;
    TDateTime ClientEnd = 0;
    TDateTime SpouseEnd = 0;
    bool operator==(const TNeedRunsKey&) const = default;
  };
  struct TNeedRun {
    // One past the run's last month.
    int End = 0;
    // 0 first retired, 1 both retired, 2 survivor.
    int Stage = 0;
    bool ClientIn = false;
    bool SpouseIn = false;
    Currency ClientPay;
    Currency SpousePay;
  };
  struct TNeedRuns {
    bool Valid = false;
    TNeedRunsKey Key;
    // The pay each person's runs took, for a person with months inside the
    // need's dates (a person without any is never asked for pay).
    bool PayRead[2] = {false, false};
    Currency PayBase[2];
    TDateTime PayRetireDate[2] = {0, 0};
    double PayFactor[2] = {1, 1};
    std::vector<TDateTime> Dates;
    std::vector<TNeedRun> Runs;
  };
  // The needs written from FNeedRuns for aKey; false when they are not for
  // aKey, a person's pay or a month's date changed since (the months then
  // to be walked, which writes every need again).
  bool WriteNeedsByRuns(TRetireIncomeNeedList& aMonths, const TNeedRunsKey& aKey, TRetirePersonBase* const aPersons[2],
                        const double aStages[3], double aOffset);

  TPercentRetireEventDates FEventDates;
  TPayByMonth FPayByMonth[2];
  TNeedRuns FNeedRuns;
  TPercentIncomeModel FModel;
  TRetirePercentIncomeMethod FPercentMethod = rpimPercent;
  double FFirstRetired = 0;
  double FBothRetired = 0;
  double FSurvivor = 0;
};

}  // namespace kivu
