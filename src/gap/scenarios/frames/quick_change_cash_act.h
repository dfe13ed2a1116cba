#pragma once
// The five-slider account tools: contribution, pre-retirement rate of
// return, and the payout values (annuity rate, payout rate of return, payout
// percent). The template owns the sliders, their scales, captions and hints;
// a tool names the account behind them. The savings tool ("Retirement
// Investments") serves one of the client's savings accounts, the account
// defaults tool ("Act. Default") the default rates of the calculation
// settings.
#include <memory>

#include "gap/scenarios/frames/quick_change_base.h"
#include "gap_core/scenarios/quick_change_accounts.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace kivu {

class TSavingsAct;

// One row of the five sliders in a group of its own.
class TQuickCashActRow : public QObject {
  Q_OBJECT
public:
  TQuickCashActRow(QWidget* aParent, const QString& aName, bool aAccumFirst);
  QGroupBox* Group() const { return FGroup; }
  QGroupBox* PayoutGroup() const { return FPayoutGroup; }
  kui::TrackBar* Slider(TGQSavingsActDataType aType) const { return FSliders[aType]; }
  QWidget* Item(TGQSavingsActDataType aType) const { return FItems[aType]; }
  QLabel* Caption(TGQSavingsActDataType aType) const { return FCaptions[aType]; }
  const TCashActSliders& Shown() const { return FShown; }
  TGQSavingsActDataTypeSet Moved() const { return FMoved; }

  // Reads the account into the sliders (the caller holds the updating counter).
  void Read(ICashActQuickValues& aValues);
  // Applies the sliders that moved since the last apply, then forgets them.
  TGapQuickChangeDataSet Apply(ICashActQuickValues& aValues);
  // Notes a moved slider; false when the sender is none of the row's.
  bool NoteMoved(QObject* aSlider);

private:
  QGroupBox* FGroup;
  QGroupBox* FPayoutGroup;
  std::array<kui::TrackBar*, 5> FSliders{};
  std::array<QWidget*, 5> FItems{};
  std::array<QLabel*, 5> FCaptions{};
  TCashActSliders FShown;
  // Every slider moved within one settle delay is applied, not only the last.
  TGQSavingsActDataTypeSet FMoved;
};

class TframeGAQuickChangeBaseCashAct : public TframeGAQuickChangeBase {
  Q_OBJECT
public:
  TframeGAQuickChangeBaseCashAct(QWidget* aOwner, TdmFedPenData* aData, TRetireCalcs* aRetireCalcs,
                                 bool aAccumFirst = false);

  void UpdateControls() override;
  void UpdateLabels() override;
  virtual bool ShowPositionHints() { return true; }

  TQuickCashActRow& Row() const { return *FRow; }

protected:
  // The account behind the sliders; null when there is none.
  virtual std::unique_ptr<ICashActQuickValues> Values() = 0;
  // Connects a row's sliders to the change and hint handlers.
  void WireRow(TQuickCashActRow& aRow);
  void ReadRow(TQuickCashActRow& aRow, ICashActQuickValues* aValues);

  QWidget* FContent;
  TQuickCashActRow* FRow;
};

class TframeGAQuickChangeSavingsAct : public TframeGAQuickChangeBaseCashAct {
  Q_OBJECT
public:
  TframeGAQuickChangeSavingsAct(QWidget* aOwner, TdmFedPenData* aData, TRetireCalcs* aRetireCalcs);
  static const TframeGAQuickChangeBaseClass& Class();
  const TframeGAQuickChangeBaseClass& ToolClass() const override { return Class(); }
  static std::string ClassHeader(TRetireCalcs*) { return "Retirement Investments"; }
  static bool ClassIsVisible(TRetireCalcs* aCalcs);
  static int ClassSortOrder() { return 300; }

  void Init() override;
  void UpdateControls() override;
  TSavingsAct* Act() const { return FAct; }
  QComboBox* AccountList() const { return FicbSavingsAct; }
  QLabel* SingleAccount() const { return FlliSingleAct; }

protected:
  std::unique_ptr<ICashActQuickValues> Values() override;

private:
  TSavingsAct* FAct = nullptr;
  int FListUpdating = 0;
  QWidget* FliSavingsActs;
  QComboBox* FicbSavingsAct;
  QWidget* FlgSingleAct;
  QLabel* FlliSingleAct;
};

class TframeGAQuickChangeDefaultValues : public TframeGAQuickChangeBaseCashAct {
  Q_OBJECT
public:
  TframeGAQuickChangeDefaultValues(QWidget* aOwner, TdmFedPenData* aData, TRetireCalcs* aRetireCalcs);
  static const TframeGAQuickChangeBaseClass& Class();
  const TframeGAQuickChangeBaseClass& ToolClass() const override { return Class(); }
  static std::string ClassHeader(TRetireCalcs*) { return "Act. Default"; }
  static bool ClassIsVisible(TRetireCalcs* aCalcs);
  static int ClassSortOrder() { return 50; }

protected:
  std::unique_ptr<ICashActQuickValues> Values() override;
};

}  // namespace kivu
