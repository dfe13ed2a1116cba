#pragma once
// The person tools of the client and of the spouse: the retirement date (as
// a retirement age in years and months) and the life expectancy, by months.
// Ctrl with an arrow key moves the retirement slider by a year.
#include "gap/scenarios/frames/quick_change_base.h"
#include "gap_core/scenarios/quick_person_rules.h"

class QGroupBox;
class QLabel;

namespace kivu {

class TRetirePersonBase;

class TframeGAQuickChangePerson : public TframeGAQuickChangeBase {
  Q_OBJECT
public:
  TframeGAQuickChangePerson(QWidget* aOwner, TdmFedPenData* aData, TRetireCalcs* aRetireCalcs, bool aIsSpouse);

  bool IsSpouse() const { return FIsSpouse; }
  void Init() override;
  void UpdateControls() override;
  void UpdateLabels() override;

  kui::TrackBar* RetireAgeSlider() const { return FtrkbrRetireAge; }
  kui::TrackBar* LifeExpectSlider() const { return FtrkbrLifeExpectValue; }
  QLabel* RetireAgeCaption() const { return FRetireCaption; }
  QLabel* LifeExpectCaption() const { return FLifeCaption; }
  int MinRetireDate() const { return FMinRetireDate; }
  int MinLifeExpectDate() const { return FMinLifeExpectDate; }

private:
  TQuickHint RetireHint(int aPosition) const;
  TQuickHint LifeHint(int aPosition) const;
  bool FIsSpouse;
  TRetirePersonBase* FPerson = nullptr;
  int FMinRetireDate = -1;
  int FMinLifeExpectDate = -1;
  TGQCPersonDataTypeSet FDataTypeChanged;
  QGroupBox* FlgClient;
  kui::TrackBar* FtrkbrRetireAge;
  kui::TrackBar* FtrkbrLifeExpectValue;
  QLabel* FRetireCaption;
  QLabel* FLifeCaption;
};

class TframeGAQuickChangeClient : public TframeGAQuickChangePerson {
  Q_OBJECT
public:
  TframeGAQuickChangeClient(QWidget* aOwner, TdmFedPenData* aData, TRetireCalcs* aRetireCalcs)
      : TframeGAQuickChangePerson(aOwner, aData, aRetireCalcs, false) {}
  static const TframeGAQuickChangeBaseClass& Class();
  const TframeGAQuickChangeBaseClass& ToolClass() const override { return Class(); }
  static std::string ClassHeader(TRetireCalcs* aCalcs) { return PersonName(0, aCalcs); }
  static bool ClassIsVisible(TRetireCalcs*) { return true; }
  static int ClassSortOrder() { return 100; }
};

class TframeGAQuickChangeSpouse : public TframeGAQuickChangePerson {
  Q_OBJECT
public:
  TframeGAQuickChangeSpouse(QWidget* aOwner, TdmFedPenData* aData, TRetireCalcs* aRetireCalcs)
      : TframeGAQuickChangePerson(aOwner, aData, aRetireCalcs, true) {}
  static const TframeGAQuickChangeBaseClass& Class();
  const TframeGAQuickChangeBaseClass& ToolClass() const override { return Class(); }
  static std::string ClassHeader(TRetireCalcs* aCalcs) { return PersonName(1, aCalcs); }
  static bool ClassIsVisible(TRetireCalcs* aCalcs);
  static int ClassSortOrder() { return 200; }
};

}  // namespace kivu
