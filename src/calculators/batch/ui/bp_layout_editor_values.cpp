// The contribution-analysis layout editor's controls and the layout: loading,
// saving, the enabling rules and the Roth tiers.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "calculators/batch/model/bp_tier_bounds.h"
#include "calculators/batch/ui/bp_report_layout_editor.h"
#include "calculators/batch/ui/bp_value_grid.h"
#include "calculators/batch/ui/layout_editor_controls.h"
#include "calculators/batch/ui/roth_inc_tiers_dialog.h"
#include "shared/rtl/exceptions.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/editors.h"
#include "ui/framework/modal_display.h"

namespace kivu {

namespace {

void SetChoice(kui::ImageComboBox* aChoice, int aOrdinal) { aChoice->SetValue(aOrdinal); }

}  // namespace

// ---- layout into the controls ----

void TfrmBPReportLayoutEditor::LoadSettings(const TBPReportLayout& aLayout) {
  const TLoadScope loading(*this);
  if (!loading.Active()) return;
  {
    const TBPPaycheckOptions& pay = aLayout.Paycheck();
    FShowSubMatching->setChecked(pay.ShowSubMatchingWarning);
    FHideZero->setChecked(pay.HideZeroValueFields);
    SetChoice(FTaxDisplay, pay.TaxDisplayMethod);
    FFICAOneLine->setChecked(pay.ShowFICAMedicareOnOneLine);
    FTaxBracket->setChecked(pay.PrintTaxBracket);
    FTaxSavings->setChecked(pay.PrintTaxSavings);
    FIncludeTHP->setChecked(pay.IncludeTHPFields);

    FShowElection->setChecked(pay.ShowElectionDeferal);
    (pay.DeferralCaptionType == bpdctManual ? FManualCaptions : FAutoCaptions)->setChecked(true);
    FCatchupSeparate->setChecked(pay.ShowDeferralCatchupSeparate);
    FCatchupEligible->setChecked(pay.ShowCatchupOnlyForEligibleClients);
    FRothElection->setChecked(pay.DeferralShowSeparateRothElection);
    FPercentAndDollar->setChecked(pay.DeferralIncludePercentAndDollar);
    FCaptionYes->setPlainText(QString::fromStdString(pay.DeferralCaptionManualYes));
    FCaptionNo->setPlainText(QString::fromStdString(pay.DeferralCaptionManualNo));

    const TBPRothActOptions& roth = pay.RothAct;
    FIncludeRoth->setChecked(roth.Include);
    SetChoice(FRothValues, roth.DisplayValues);
    SetChoice(FChangeBasis, roth.ContribChangeBasis);
    FRothDefaultChangeOptions->SetIncFundOption(roth.IncFundOption);
    FRothDefaultChangeOptions->SetProportionalIncOption(roth.ProportionalIncOption);
    FRothContribChangeIncomes->Assign(roth.ContribChangeIncomes);
    FRothContribChangeAges->Assign(roth.ContribChangeAges);
    FillTierPicker(FIncomeTiers, *FRothContribChangeIncomes, bgrciIncome);
    FillTierPicker(FAgeTiers, *FRothContribChangeAges, bgrciAge);
    SetChoice(FRothBalance, aLayout.Projections().RothAccumValueOption);

    FShowMaxContrib->setChecked(pay.ShowMaxContrib);
    FHideAboveQuickMax->setChecked(pay.HideContribsAboveQuickMax);
    SetChoice(FContribValueType, pay.ContribValueType());
    SetChoice(FPreTaxValues, pay.PreTaxValuesToDisplay);
    SetChoice(FContribMethod, pay.ContribMethod);
    FShowCurrentContrib->setChecked(pay.ShowCurrentContrib);
    FShowNegativeTHPinRed->setChecked(pay.ShowNativeTHPinRed);
    FCurrentAboveQuickMax->setChecked(pay.ShowCurrentContribEvenIfAboveQuickMax);
    FAllowAutoIncOnCurr->setChecked(pay.AllowAutoIncOnCurrContrib);
    FShowAnnualIncrease->setChecked(pay.ShowAnnualIncrease);
    SetChoice(FAutoIncAct, pay.AutoIncAct);
    FPreTaxIfNoRoth->setChecked(pay.AutoIncPreTaxActIfNoRoth);
    FImmediateInc->SetValue(pay.ImmediateInc);
    FAnnualIncPercent->SetValue(pay.AnnualIncPercent);
    FIncForYears->setChecked(pay.IncContribForYears);
    FNumYearsInc->SetValue(pay.NumYearsIncContrib);
    FHasMaxContrib->setChecked(pay.AutoIncHasMaxContrib);
    FAutoIncMax->SetValue(pay.AutoIncMaxContrib);
    SetChoice(FContribValueAction, pay.ContribValueAction);
    FHideLowerValues->setChecked(pay.HideLowerValuePaychecks);
    FNumContribs->SetValue(static_cast<double>(pay.ContribValues.size()));
    FContribGrid->Clear();
    for (double value : pay.ContribValues) FContribGrid->AddRow(value);

    const TBPRetireAgeConfig& age = aLayout.RetireAge();
    SetChoice(FRetireAgeMethod, age.RetireAgeMethod);
    FCustomRetireAge->SetValue(age.CustomRetireAge);
    FSkipRetired->setChecked(age.SkipRetiredClients);
    FCloseToRetire[static_cast<std::size_t>(age.CloseToRetireAction)]->setChecked(true);

    const TBPProjectionOptions& proj = aLayout.Projections();
    SetChoice(FAccumType, proj.AccumType);
    SetChoice(FAbridgeType, proj.AbridgeAccumType);
    FAccumNewPage->setChecked(proj.StartOnNewPage);
    FShowRetireYear->setChecked(proj.ShowRetireYear);
    FEmployerRaises->setChecked(proj.UseEmployerRaises);
    FAnnualRaise->SetValue(proj.AnnualRaise);
    FAbrROR->SetValue(proj.AbrAccumROR);
    SetChoice(FAccumDisplay, proj.DisplayMethod);
    FBothAtRetire->setChecked(proj.DisplayBothAtRetire);
    FHideYearsWithin->SetValue(proj.RemoveYearsCloseToRetire);
    FShowNonRetireYears->setChecked(proj.ShowNonRetireYears);
    FNumRates->SetValue(proj.Rates.Count());
    FRatesGrid->Clear();
    for (int i = 0; i < proj.Rates.Count(); ++i) {
      const TPayoutRate& rate = proj.Rates.Items(i);
      FRatesGrid->AddRow(rate.Rate, {rate.IncludeInCTW, rate.IncludeInPayout});
    }
    FNumYears->SetValue(static_cast<double>(proj.Years.size()));
    FYearsGrid->Clear();
    for (int year : proj.Years) FYearsGrid->AddRow(year);

    const TBPCostToWaitOptions& wait = aLayout.CostToWait();
    FShowCTW->setChecked(wait.ShowCostToWait);
    SetChoice(FCTWDisplay, wait.DisplayMethod);
    FNumCTWYears->SetValue(static_cast<double>(wait.Years.size()));
    FCTWGrid->Clear();
    for (double year : wait.Years) FCTWGrid->AddRow(year);

    const TBPPayoutOptions& payout = aLayout.Payout();
    FShowPayout->setChecked(proj.ShowRetireYearDetails);
    FPayoutNewPage->setChecked(payout.StartOnNewPage);
    SetChoice(FLifeMethod, payout.LifeExpectMethod);
    FLifeYears->SetValue(payout.LifeExpectYears);
    FLifeAge->SetValue(payout.LifeExpectAge);
    for (int m = 0; m < kBPPayoutMethodCount; ++m)
      FPayoutMethods[static_cast<std::size_t>(m)]->setChecked(payout.PayoutVisible(static_cast<TBPPayoutMethod>(m)));
    FCOLA->SetValue(payout.COLARate);
    SetChoice(FPayoutDisplay, payout.DisplayMethod);
    FNumPayoutRates->SetValue(static_cast<double>(payout.Rates.size()));
    FPayoutGrid->Clear();
    for (double rate : payout.Rates) FPayoutGrid->AddRow(rate);

    FHorzLines->setChecked(aLayout.ChartSettings().ShowHorzLines);
    FLinesInFront->setChecked(aLayout.ChartSettings().ShowLinesInFront);
    FCaptionYes->document()->setModified(false);
    FCaptionNo->document()->setModified(false);
    ShowRothOptionsOf(CurrentRothOptions());
  }
}

// ---- the controls into a layout ----

TBPContribValueType TfrmBPReportLayoutEditor::StoredContribValueType() const {
  if (FIncludeRoth->isChecked()) return bpcvtOffset;
  const bool absolute = FShowCurrentContrib->isChecked() && FContribValueType->currentIndex() >= 0 &&
                        Chosen<TBPContribValueType>(FContribValueType) == bpcvtAbsolute;
  return absolute ? bpcvtAbsolute : bpcvtOffset;
}

void TfrmBPReportLayoutEditor::SaveSettings(TBPReportLayout& aLayout) const {
  TBPPaycheckOptions& pay = aLayout.Paycheck();
  pay.ShowSubMatchingWarning = FShowSubMatching->isChecked();
  pay.HideZeroValueFields = FHideZero->isChecked();
  pay.TaxDisplayMethod = Chosen<TBPTaxDisplayMethod>(FTaxDisplay);
  pay.ShowFICAMedicareOnOneLine = FFICAOneLine->isChecked();
  pay.PrintTaxBracket = FTaxBracket->isChecked();
  pay.PrintTaxSavings = FTaxSavings->isChecked();
  pay.IncludeTHPFields = FIncludeTHP->isChecked();

  pay.ShowElectionDeferal = FShowElection->isChecked();
  pay.DeferralCaptionType = FManualCaptions->isChecked() ? bpdctManual : bpdctAuto;
  pay.ShowDeferralCatchupSeparate = FCatchupSeparate->isChecked();
  pay.ShowCatchupOnlyForEligibleClients = FCatchupEligible->isChecked();
  pay.DeferralShowSeparateRothElection = FRothElection->isChecked();
  pay.DeferralIncludePercentAndDollar = FPercentAndDollar->isChecked();
  pay.DeferralCaptionManualYes = FCaptionYes->toPlainText().toStdString();
  pay.DeferralCaptionManualNo = FCaptionNo->toPlainText().toStdString();

  TBPRothActOptions& roth = pay.RothAct;
  roth.Include = FIncludeRoth->isChecked();
  roth.DisplayValues = Chosen<TBPValuesToDisplay>(FRothValues);
  roth.ContribChangeBasis = Chosen<TBPRothContribChangeBasis>(FChangeBasis);
  roth.IncFundOption = FRothDefaultChangeOptions->IncFundOption();
  roth.ProportionalIncOption = FRothDefaultChangeOptions->ProportionalIncOption();
  roth.ContribChangeIncomes.Assign(*FRothContribChangeIncomes);
  roth.ContribChangeAges.Assign(*FRothContribChangeAges);
  aLayout.Projections().RothAccumValueOption = Chosen<TBPRothAccumBalance>(FRothBalance);

  pay.ShowMaxContrib = FShowMaxContrib->isChecked();
  pay.HideContribsAboveQuickMax = FHideAboveQuickMax->isChecked();
  pay.SetContribValueType(StoredContribValueType());
  pay.PreTaxValuesToDisplay = Chosen<TBPValuesToDisplay>(FPreTaxValues);
  pay.ContribMethod = Chosen<TEEContribMethod>(FContribMethod);
  pay.ShowCurrentContrib = FShowCurrentContrib->isChecked();
  pay.ShowNativeTHPinRed = FShowNegativeTHPinRed->isChecked();
  pay.ShowCurrentContribEvenIfAboveQuickMax = FCurrentAboveQuickMax->isChecked();
  pay.AllowAutoIncOnCurrContrib = FAllowAutoIncOnCurr->isChecked();
  pay.ShowAnnualIncrease = FShowAnnualIncrease->isChecked();
  pay.AutoIncAct = Chosen<TBPAutoIncAct>(FAutoIncAct);
  pay.AutoIncPreTaxActIfNoRoth = FPreTaxIfNoRoth->isChecked();
  pay.ImmediateInc = SpinValue(FImmediateInc);
  pay.AnnualIncPercent = SpinValue(FAnnualIncPercent);
  pay.IncContribForYears = FIncForYears->isChecked();
  pay.NumYearsIncContrib = SpinCount(FNumYearsInc);
  pay.AutoIncHasMaxContrib = FHasMaxContrib->isChecked();
  pay.AutoIncMaxContrib = SpinValue(FAutoIncMax);
  pay.ContribValueAction = Chosen<TBPContribValueAction>(FContribValueAction);
  pay.HideLowerValuePaychecks = FHideLowerValues->isChecked();
  pay.ContribValues.clear();
  for (int r = 0; r < FContribGrid->RowCount(); ++r) AddSortedValue(pay.ContribValues, FContribGrid->Value(r));

  TBPRetireAgeConfig& age = aLayout.RetireAge();
  age.RetireAgeMethod = Chosen<TBGRetireAgeMethod>(FRetireAgeMethod);
  age.CustomRetireAge = SpinCount(FCustomRetireAge);
  age.SkipRetiredClients = FSkipRetired->isChecked();
  for (int i = 0; i < 3; ++i)
    if (FCloseToRetire[static_cast<std::size_t>(i)]->isChecked()) age.CloseToRetireAction = static_cast<TBGCloseToRetireAction>(i);

  TBPProjectionOptions& proj = aLayout.Projections();
  proj.AccumType = Chosen<TBPAccumReportType>(FAccumType);
  proj.AbridgeAccumType = Chosen<TBPAbridgeAccumType>(FAbridgeType);
  proj.StartOnNewPage = FAccumNewPage->isChecked();
  proj.ShowRetireYear = FShowRetireYear->isChecked();
  proj.UseEmployerRaises = FEmployerRaises->isChecked();
  proj.AnnualRaise = SpinValue(FAnnualRaise);
  proj.AbrAccumROR = SpinValue(FAbrROR);
  proj.DisplayMethod = Chosen<TBPReportDisplayMethod>(FAccumDisplay);
  proj.DisplayBothAtRetire = FBothAtRetire->isChecked();
  proj.RemoveYearsCloseToRetire = SpinValue(FHideYearsWithin);
  proj.ShowNonRetireYears = FShowNonRetireYears->isChecked();
  proj.ShowRetireYearDetails = FShowPayout->isChecked();
  proj.Rates.Clear();
  for (int r = 0; r < FRatesGrid->RowCount(); ++r)
    proj.Rates.Add(FRatesGrid->Value(r), FRatesGrid->Flag(r, 0), FRatesGrid->Flag(r, 1));
  proj.Years.clear();
  for (int r = 0; r < FYearsGrid->RowCount(); ++r) {
    const int year = static_cast<int>(std::lround(FYearsGrid->Value(r)));
    if (std::find(proj.Years.begin(), proj.Years.end(), year) == proj.Years.end()) proj.Years.push_back(year);
  }
  std::sort(proj.Years.begin(), proj.Years.end());

  TBPCostToWaitOptions& wait = aLayout.CostToWait();
  wait.ShowCostToWait = FShowCTW->isChecked();
  wait.DisplayMethod = Chosen<TCostToWaitDisplayMethod>(FCTWDisplay);
  wait.Years.clear();
  for (int r = 0; r < FCTWGrid->RowCount(); ++r) wait.Years.push_back(FCTWGrid->Value(r));

  TBPPayoutOptions& payout = aLayout.Payout();
  payout.StartOnNewPage = FPayoutNewPage->isChecked();
  payout.LifeExpectMethod = Chosen<TBPLifeExpectMethod>(FLifeMethod);
  payout.LifeExpectYears = SpinValue(FLifeYears);
  payout.LifeExpectAge = SpinValue(FLifeAge);
  for (int m = 0; m < kBPPayoutMethodCount; ++m)
    payout.SetPayoutVisible(static_cast<TBPPayoutMethod>(m), FPayoutMethods[static_cast<std::size_t>(m)]->isChecked());
  payout.COLARate = SpinValue(FCOLA);
  payout.DisplayMethod = Chosen<TBPReportDisplayMethod>(FPayoutDisplay);
  payout.Rates.clear();
  for (int r = 0; r < FPayoutGrid->RowCount(); ++r) AddSortedValue(payout.Rates, FPayoutGrid->Value(r));

  aLayout.ChartSettings().ShowHorzLines = FHorzLines->isChecked();
  aLayout.ChartSettings().ShowLinesInFront = FLinesInFront->isChecked();
}

// ---- enabling and visibility ----

int TfrmBPReportLayoutEditor::ContribColumnLimit() const {
  return 8 - (FShowCurrentContrib->isChecked() ? 1 : 0) - (FShowAnnualIncrease->isChecked() ? 1 : 0) -
         (FShowMaxContrib->isChecked() ? 1 : 0);
}

void TfrmBPReportLayoutEditor::UpdatePageControls() {
  setUpdatesEnabled(false);

  // Contributions.
  const bool current = FShowCurrentContrib->isChecked();
  const bool percent = Chosen<TEEContribMethod>(FContribMethod) == ecmPercent;
  const bool roth = FIncludeRoth->isChecked();
  FAllowAutoIncOnCurr->setEnabled(current);
  FShowNegativeTHPinRed->setEnabled(current);
  FCurrentNote->setEnabled(current && FShowNegativeTHPinRed->isChecked());
  FCurrentAboveQuickMax->setEnabled(current && FHideAboveQuickMax->isChecked());
  const int limit = ContribColumnLimit();
  FNumContribs->Properties().MaxValue = limit;
  if (SpinCount(FNumContribs) > limit) FNumContribs->SetValue(limit);
  FFICAOneLine->setEnabled(Chosen<TBPTaxDisplayMethod>(FTaxDisplay) == bgtdmDetails);
  FContribTabs->setTabEnabled(1, percent);
  FAutoIncOptions->setEnabled(FShowAnnualIncrease->isChecked());
  const TBPAutoIncAct account = Chosen<TBPAutoIncAct>(FAutoIncAct);
  FPerAccountNote->setVisible(account == bpaiaBoth);
  FPreTaxIfNoRoth->setEnabled(account == bpaiaRoth);
  FNumYearsInc->setEnabled(FIncForYears->isChecked());
  FAutoIncMax->setEnabled(FHasMaxContrib->isChecked());
  FContribValueType->setEnabled(!roth);
  if (roth && Ordinal(FContribValueType) != bpcvtOffset) SetChoice(FContribValueType, bpcvtOffset);
  const TBPContribValueType type = StoredContribValueType();
  FContribGrid->SetValueItem(percent ? "repContribPercent" : "repContribDollar");
  FContribGrid->SetValueCaption(type == bpcvtAbsolute ? "Contribution Levels" : "Contribution Offsets");
  FContribValueAction->setEnabled(current && type == bpcvtOffset);
  FHideLowerValues->setEnabled(type == bpcvtAbsolute);
  FContribGrid->Resize(SpinCount(FNumContribs));

  // Deferral election.
  const bool election = FShowElection->isChecked();
  const bool automatic = FAutoCaptions->isChecked();
  FAutoCaptions->setEnabled(election);
  FManualCaptions->setEnabled(election);
  FCatchupSeparate->setEnabled(election && automatic);
  FRothElection->setEnabled(election && automatic);
  FPercentAndDollar->setEnabled(election && automatic);
  FCatchupEligible->setEnabled(election && automatic && FCatchupSeparate->isChecked());
  FCaptionYes->setEnabled(election && !automatic);
  FCaptionNo->setEnabled(election && !automatic);

  // Roth account.
  const TBPRothContribChangeBasis basis = Chosen<TBPRothContribChangeBasis>(FChangeBasis);
  FIncomeTiersRow->setVisible(basis == bgrciIncome);
  FAgeTiersRow->setVisible(basis == bgrciAge);
  FRothPaycheckGroup->setEnabled(roth);
  FProportional->setEnabled(roth && FRothOptions[bpraicoProportional]->isChecked());
  FRothAccumGroup->setEnabled(roth);

  FLinesInFront->setEnabled(FHorzLines->isChecked());

  // Accumulation.
  const TBPAccumReportType accum = Chosen<TBPAccumReportType>(FAccumType);
  const TBPAbridgeAccumType block = Chosen<TBPAbridgeAccumType>(FAbridgeType);
  const bool expanded = accum == artExpanded;
  const bool abridged = accum == artAbridged;
  const bool oneRate = abridged && block == aatOneRORDiffYears;
  FAbridgeRow->setVisible(abridged);
  FAccumNewPage->setVisible(expanded);
  FBothAtRetire->setVisible(expanded);
  FBothAtRetire->setEnabled(Chosen<TBPReportDisplayMethod>(FAccumDisplay) != bprdmBoth);
  FShowRetireYear->setVisible(expanded || oneRate);
  for (QWidget* w : {static_cast<QWidget*>(FEmployerRaises), FAnnualRaiseRow, FAccumDisplayRow, FHideYearsRow, FRatesYears})
    w->setVisible(accum != artNone);
  FAnnualRaise->setEnabled(FEmployerRaises->isEnabled() && !FEmployerRaises->isChecked());
  FAbrRORRow->setVisible(oneRate);
  FHideYearsRow->setEnabled(expanded || oneRate);
  if (!FShowRetireYear->isChecked()) FShowNonRetireYears->setChecked(true);
  FShowNonRetireYears->setVisible(expanded);
  FShowNonRetireYears->setEnabled(FShowRetireYear->isChecked());
  const bool rates = expanded || (abridged && block == aatOneYearDiffRORs);
  FNumRatesRow->setVisible(rates);
  FRatesYearsTabs->setTabVisible(0, rates);
  FRatesGrid->setColumnVisible(FRatesGrid->columns()[2], expanded);
  const bool years = (expanded && FShowNonRetireYears->isChecked()) || oneRate;
  FNumYearsRow->setVisible(years);
  FRatesYearsTabs->setTabVisible(1, years);
  FRatesGrid->Resize(SpinCount(FNumRates));
  FYearsGrid->Resize(SpinCount(FNumYears));

  // Cost to wait.
  bool anyWait = false, anyPayout = false;
  for (int r = 0; r < FRatesGrid->RowCount(); ++r) {
    anyWait = anyWait || FRatesGrid->Flag(r, 0);
    anyPayout = anyPayout || FRatesGrid->Flag(r, 1);
  }
  const bool retireYear = FShowRetireYear->isChecked();
  const bool waitAvailable = (expanded || abridged) && retireYear && (!expanded || anyWait);
  FCTWExplanation->setVisible(waitAvailable);
  FCTWConditions->setVisible(!waitAvailable);
  FShowCTW->setEnabled(waitAvailable);
  const bool waitOn = waitAvailable && FShowCTW->isChecked();
  FCTWDisplay->setEnabled(waitOn);
  FNumCTWYears->setEnabled(waitOn);
  FCTWGrid->setEnabled(waitOn);
  FCTWGrid->Resize(std::min(SpinCount(FNumCTWYears), 99));

  // Distributions.
  const bool payoutAvailable = expanded && retireYear && anyPayout;
  FPayoutConditions->setVisible(!payoutAvailable);
  FShowPayout->setEnabled(payoutAvailable);
  const bool payoutOn = payoutAvailable && FShowPayout->isChecked();
  FPayoutNewPage->setEnabled(payoutOn);
  FLifeGroup->setEnabled(payoutOn);
  FMethodsGroup->setEnabled(payoutOn);
  const TBPLifeExpectMethod life = Chosen<TBPLifeExpectMethod>(FLifeMethod);
  FLifeYearsRow->setVisible(life == bplemSpecifyYears);
  FLifeAgeRow->setVisible(life == bplemSpecifyAge);
  bool anyMethod = false;
  for (QCheckBox* box : FPayoutMethods) anyMethod = anyMethod || box->isChecked();
  const bool inflation =
      FPayoutMethods[bppmDepleteInflation]->isChecked() || FPayoutMethods[bppmRetainInflation]->isChecked();
  FCOLA->setEnabled(payoutOn && anyMethod && inflation);
  FPayoutDisplay->setEnabled(payoutOn && anyMethod);
  FNumPayoutRates->setEnabled(payoutOn && anyMethod);
  FPayoutGrid->setEnabled(payoutOn && anyMethod);
  FPayoutGrid->Resize(std::min(SpinCount(FNumPayoutRates), 99));

  FCustomRetireAge->setEnabled(Chosen<TBGRetireAgeMethod>(FRetireAgeMethod) == bgramCustomAge);
  setUpdatesEnabled(true);
}

// ---- Roth increase options and tiers ----

TBPRothChangeContribTier* TfrmBPReportLayoutEditor::CurrentRothOptions() const {
  const int basis = Ordinal(FChangeBasis);
  auto tierOf = [](const kui::ImageComboBox* aPicker, const TBPRothChangeContribTiers& aTiers) {
    const int index = aPicker->currentIndex();
    return index >= 0 && index < aTiers.Count() ? aTiers.Items(index) : nullptr;
  };
  switch (basis) {
    case bgrcibAllSame: return FRothDefaultChangeOptions.get();
    case bgrciIncome: return tierOf(FIncomeTiers, *FRothContribChangeIncomes);
    case bgrciAge: return tierOf(FAgeTiers, *FRothContribChangeAges);
    default: return nullptr;
  }
}

void TfrmBPReportLayoutEditor::ShowRothOptionsOf(const TBPRothChangeContribTier* aOptions) {
  if (!aOptions) return;
  const TQuiet quiet(FLoading);
  FRothOptions[static_cast<std::size_t>(aOptions->IncFundOption())]->setChecked(true);
  SetChoice(FProportional, aOptions->ProportionalIncOption());
}

void TfrmBPReportLayoutEditor::ShowRothOptions() {
  if (Ordinal(FChangeBasis) > bgrciAge) throw EKIVUException("Unable to access unavailable Roth contribution change option [0].");
  ShowRothOptionsOf(CurrentRothOptions());
  UpdateControls();
}

void TfrmBPReportLayoutEditor::StoreRothOptions() {
  if (Ordinal(FChangeBasis) > bgrciAge) throw EKIVUException("Unable to access unavailable Roth contribution change option [1].");
  TBPRothChangeContribTier* options = CurrentRothOptions();
  if (!options) return;
  for (int i = 0; i < 5; ++i)
    if (FRothOptions[static_cast<std::size_t>(i)]->isChecked())
      options->SetIncFundOption(static_cast<TBPRothActIncContribOption>(i));
  options->SetProportionalIncOption(Chosen<TBPProportionalIncOption>(FProportional));
}

void TfrmBPReportLayoutEditor::FillTierPicker(kui::ImageComboBox* aPicker, const TBPRothChangeContribTiers& aTiers,
                                              TBPRothContribChangeBasis aBasis) {
  const TQuiet quiet(FLoading);
  aPicker->clear();
  for (int i = 0; i < aTiers.Count(); ++i)
    aPicker->AddImageItem(static_cast<int>(std::lround(aTiers.Items(i)->HighValue().ToDouble())),
                          QString::fromStdString(aTiers.GetItemDescrip(aBasis, i)));
  aPicker->setCurrentIndex(aPicker->count() > 0 ? 0 : -1);
}

void TfrmBPReportLayoutEditor::EditRothTiers() {
  const int basis = Ordinal(FChangeBasis);
  if (basis != bgrciIncome && basis != bgrciAge)
    throw EKIVUException("Unknown tier type for Roth contribution changes: " + std::to_string(basis));
  const auto tierBasis = static_cast<TBPRothContribChangeBasis>(basis);
  kui::ImageComboBox* picker = basis == bgrciIncome ? FIncomeTiers : FAgeTiers;
  TBPRothChangeContribTiers& working = basis == bgrciIncome ? *FRothContribChangeIncomes : *FRothContribChangeAges;
  TfrmBPRothIncTiers dialog(this);
  dialog.SetTierType(tierBasis);
  for (int i = 0; i < picker->count(); ++i) dialog.Tiers().Add(Currency(picker->itemData(i).toDouble()));
  dialog.InitDisplay();
  if (kui::ShowModalForm(&dialog) != mrOk) return;
  const bool changed = ApplyContribTierBounds(working, dialog.Tiers(), *FRothDefaultChangeOptions);
  FillTierPicker(picker, working, tierBasis);
  ShowRothOptionsOf(CurrentRothOptions());
  if (changed) DoChanged();
  else UpdateControls();
}

}  // namespace kivu
