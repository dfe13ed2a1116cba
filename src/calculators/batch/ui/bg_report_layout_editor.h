#pragma once
// The participant gap layout editor: the stored layouts in a picker with
// add, delete and rename, the shown layout's options on its pages, the save
// question before it is left, and export and import of the shown options as
// INI text through a file or the clipboard (the window's right-click menu).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/ui/bp_layout_editor_base.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QTabWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSlider;
class QPushButton;
class QRadioButton;

namespace kivu {
namespace kui {
class ColorBox;
class CurrencyEdit;
class EditorRepository;
class GridModel;
class GridView;
class ImageComboBox;
class SpinEdit;
}  // namespace kui

class TfrmBatchGapReportLayoutEditor : public TBPLayoutEditorBase {
  Q_OBJECT
public:
  static constexpr int kHelpContext = 47900;
  static constexpr int kMinIncomeTiers = 2;
  static constexpr int kMaxIncomeTiers = 15;
  static constexpr int kChartColorCount = 5;
  static constexpr int kAutoIncLimitCount = 8;
  static constexpr int kMaxBenchmarkColors = 20;
  static constexpr int kRangeTabCount = 5;
  explicit TfrmBatchGapReportLayoutEditor(QWidget* aOwner = nullptr);
  ~TfrmBatchGapReportLayoutEditor() override;

  // The benchmark page's "Options" and "Charts" tabs (set before showing).
  bool EnabledSummaryOptions() const { return FEnableSummaryOptions; }
  void SetEnabledSummaryOptions(bool aValue) { FEnableSummaryOptions = aValue; }

  // The controls into a layout, and a layout into the controls.
  void LoadSettings(const TBatchGapReportLayout& aLayout);
  void SaveSettings(TBatchGapReportLayout& aLayout) const;
  // The shown options as INI text, and INI text into the shown layout
  // (which it marks modified; a text that is no layout gives the defaults).
  std::string ExportText() const;
  void ImportText(const std::string& aText);
  void SaveToFile();
  void LoadFromFile();
  void SaveToClipboard();
  void LoadFromClipboard();
  // "Assign Default Tiers" of the retirement income page.
  void AssignDefaultIncomeTiers();
  // The tier editor on the shown basis' tier picker.
  void EditRothTiers();
  // "Assign Default Settings" of the chart colours.
  void AssignDefaultChartSettings();
  // The chart height a track bar position stands for: 1.875" for 3.
  static QString ChartHeightText(int aPosition);
  // Social Security, pre-tax, Roth, defined benefit and shortfall colours.
  static std::array<TColor, kChartColorCount> ThemeColors(TBGColorScheme aTheme);
  // The income tier rows in the grid's row order: income (-1 open) and percent.
  int IncomeTierCount() const;
  double IncomeTierIncome(int aRow) const;
  double IncomeTierPercent(int aRow) const;
  QString IncomeTierText(int aRow) const;

  QMenu* ExchangeMenu() const { return FExchangeMenu; }
  kui::SpinEdit* spnPreRetireReturn() const { return FPreRetireReturn; }
  kui::SpinEdit* spnRetirementReturn() const { return FRetireReturn; }
  kui::SpinEdit* spnRetireInflation() const { return FRetireInflation; }
  kui::ImageComboBox* icbPayoutLifeExpectMethod() const { return FLifeMethod; }
  QWidget* lciLifeExpectYears() const { return FLifeYearsRow; }
  QWidget* lciLifeExpectAge() const { return FLifeAgeRow; }
  QCheckBox* lcbRoundContribUp() const { return FRoundUp; }
  kui::SpinEdit* spnContribPercentDecimalCount() const { return FDecimals; }
  QRadioButton* lrbRetireIncomeMethodFlat() const { return FFlat; }
  QRadioButton* lrbRetireIncomeMethodIncomeBased() const { return FIncomeBased; }
  QCheckBox* lcbUseDefaultRetireIncomeTiers() const { return FDefaultTiers; }
  kui::SpinEdit* spnNumIncomeTiers() const { return FNumTiers; }
  kui::GridView* grdIncomeTiers() const { return FTierGrid; }
  kui::GridModel* IncomeTiersModel() const { return FTierModel.get(); }
  QCheckBox* lcbIncludeSS() const { return FIncludeSS; }
  QCheckBox* lcbSkipRetiredClients() const { return FSkipRetired; }
  QLabel* lblCloseToRetire() const { return FCloseToRetireLabel; }
  QCheckBox* lcbLimitContribChanges() const { return FHasThresholds; }
  kui::SpinEdit* curThresholdMaxIncrease() const { return FMaxRelative; }
  QCheckBox* lcbIncludeRoth() const { return FIncludeRoth; }
  // The adjusting scenario page: a change grid's rows in their order.
  struct TChangeRow {
    int Field;
    double ChangeBy, Limit;
    int Record;
  };
  int ChangeRowCount(TBGOverChangeType aType) const;
  TChangeRow ChangeRow(TBGOverChangeType aType, int aPosition) const;
  // Moves the focused change up (-1) or down (+1).
  void MoveChangeRow(TBGOverChangeType aType, int aDirection);
  kui::GridView* ChangeGrid(TBGOverChangeType aType) const { return FChangeGrids[static_cast<std::size_t>(aType)]; }
  kui::GridModel* ChangeModel(TBGOverChangeType aType) const { return FChangeModels[static_cast<std::size_t>(aType)].get(); }
  QPushButton* ChangeUpButton(TBGOverChangeType aType) const { return FChangeUp[static_cast<std::size_t>(aType)]; }
  QPushButton* ChangeDownButton(TBGOverChangeType aType) const { return FChangeDown[static_cast<std::size_t>(aType)]; }
  // The benchmark page: its charts in list order and its custom colours.
  struct TBenchmarkChart {
    int ID;
    QString Text;
    bool Visible;
  };
  static bool IsOfferedChart(int aID);
  int BenchmarkChartCount() const;
  TBenchmarkChart BenchmarkChart(int aRow) const;
  void MoveBenchmarkChart(int aDirection);
  int BenchmarkColorCount() const;
  TColor BenchmarkColor(int aRow) const;
  // What the colour dialog of "+" and of a double click gives.
  void AddBenchmarkColor(TColor aColor);
  void ReplaceBenchmarkColor(TColor aColor);
  void DeleteBenchmarkColor();
  void MoveBenchmarkColor(int aDirection);
  // The data ranges by tab (in TGapSummaryOptions::kRangeNames order).
  int RangeRowCount(int aTab) const;
  TGapSummaryRangeItem RangeRow(int aTab, int aPosition) const;
  // A click on the minimum (true) or maximum header.
  void SetRangeInclusive(int aTab, bool aMinimum);
  bool RangeMinimumInclusive(int aTab) const;
  // "Assign Defaults for Tab" (the tab) and "... for All Tabs" (-1).
  void AssignRangeDefaults(int aTab);
  kui::GridView* RangeGrid(int aTab) const { return FRangeGrids[static_cast<std::size_t>(aTab)]; }
  kui::GridModel* RangeModel(int aTab) const { return FRangeModels[static_cast<std::size_t>(aTab)].get(); }
  QTabWidget* tabDataRanges() const { return FRangeTabs; }
  QTabWidget* tabBenchmarks() const { return FBenchmarkTabs; }
  QLabel* lblBenchmarkNote() const { return FBenchmarkNote; }
  QComboBox* cbxDateFormat() const { return FDateFormat; }
  QListWidget* lbCharts() const { return FChartList; }
  QListWidget* lbChartColors() const { return FColorList; }
  QPushButton* btnChartColorsAddColor() const { return FColorAdd; }
  QPushButton* btnChartColorsDeleteColor() const { return FColorDelete; }
  QCheckBox* lcbDefaultColors() const { return FDefaultColors; }
  kui::ImageComboBox* cbColorMethod() const { return FColorMethod; }
  QCheckBox* lcbAllowAdjScenario() const { return FAllowAdjScenario; }
  QCheckBox* lcbTresholdAdjLifeExpectancyOnRetireAgeChange() const { return FAdjLifeExpectancy; }
  // The priority steps in their order, and the "Action" text of a row.
  int PriorityStepCount() const;
  TBPAutoIncStepType PriorityStep(int aRow) const;
  QString StepText(int aRow) const;
  // Moves the focused step up (-1) or down (+1).
  void MovePriorityStep(int aDirection);
  kui::SpinEdit* AutoIncLimit(int aIndex) const { return FAutoIncEdits[static_cast<std::size_t>(aIndex)]; }
  kui::GridView* grdAutoIncPriority() const { return FPriorityGrid; }
  QCheckBox* lcbReportDateOnNewLine() const { return FFooterTwoLines; }
  kui::ImageComboBox* icbReportSecondLineData() const { return FSecondLine; }
  QCheckBox* lcbReportShowAdvisorPhoneBelowName() const { return FPhoneBelowName; }
  kui::ImageComboBox* icbRothContribChangeBasis() const { return FRothBasis; }
  kui::ImageComboBox* icbRothContribChangeIncomes() const { return FRothIncomes; }
  QRadioButton* RothRadio(int aIndex) const { return FRothRadios[static_cast<std::size_t>(aIndex)]; }
  QSlider* tbrChartHeight() const { return FChartHeight; }
  QLabel* lblChartHeight() const { return FChartHeightLabel; }
  kui::ImageComboBox* icbChartColorTheme() const { return FColorTheme; }
  kui::ColorBox* ChartColor(int aIndex) const { return FChartColors[static_cast<std::size_t>(aIndex)]; }
  kui::ImageComboBox* icbCustomTextType() const { return FTextType; }
  QCheckBox* lcbCustomTextActive() const { return FTextActive; }
  QPlainTextEdit* memCustomTextEnglish() const { return FMemoEnglish; }

protected:
  std::unique_ptr<TBaseKIVUConfig> NewLayout(int aID, const std::string& aName) const override;
  void ShowLayout(const TBaseKIVUConfig& aLayout) override;
  void StoreLayout(TBaseKIVUConfig& aLayout) const override;
  std::string NewLayoutName() const override { return "New Participant Gap Layout"; }
  // A copy of the dialog's source; with no stored layout, the defaults.
  void InitAddedLayout(TBaseKIVUConfig& aLayout, const TfrmNewBPConfig& aDialog) override;
  void UpdatePageControls() override;
  bool HandleKey(QObject* aWatched, QKeyEvent& aEvent) override;
  // A middle income tier without an income is refused with a message.
  bool CanStore() override;

private:
  void BuildRepositoryItems();
  void BuildExchangeMenu();
  void BuildSetupPage(QGroupBox* aPage);
  void BuildPaycheckPage(QGroupBox* aPage);
  void BuildRetireIncomePage(QGroupBox* aPage);
  void BuildRetireAgePage(QGroupBox* aPage);
  void BuildSocialSecurityPage(QGroupBox* aPage);
  void BuildDBAccountPage(QGroupBox* aPage);
  void BuildContribLimitsPage(QGroupBox* aPage);
  void BuildChangeRepositoryItems();
  void BuildAdjScenarioPage(QGroupBox* aPage);
  kui::GridView* NewChangeGrid(TBGOverChangeType aType);
  static std::optional<QString> ChangeValueText(const kui::GridModel& aModel, int aRecord, int aColumn);
  std::vector<int> ChangeRecords(TBGOverChangeType aType) const;
  int FocusedChangeRecord(TBGOverChangeType aType) const;
  // The picked change type's values into the row.
  void ApplyChangeDefaults(TBGOverChangeType aType, int aRecord);
  // A row the navigator inserted: last in order, Social Security's values.
  void InitNewChangeRow(TBGOverChangeType aType, int aRecord);
  void LoadChangeSettings(const TBGFundingChangeOptions& aOptions);
  void SaveChangeSettings(TBGFundingChangeOptions& aOptions) const;
  void UpdateChangeControls();
  void BuildBenchmarkPage(QGroupBox* aPage);
  void DateFormatChanged();
  void ShowBenchmarkColors(const TColorList& aColors);
  void EditBenchmarkColor();
  bool HandleBenchmarkKey(QObject* aWatched, QKeyEvent& aEvent);
  void LoadBenchmarkSettings(const TGapSummaryOptions& aOptions);
  void SaveBenchmarkSettings(TGapSummaryOptions& aOptions) const;
  void UpdateBenchmarkControls();
  void BuildRangeTab(QTabWidget* aTabs);
  void SetRangeOrder(int aTab, Qt::SortOrder aOrder);
  // Every row's minimum from the other rows' maxima.
  void RecomputeRangeMinima(int aTab);
  void ShowRange(int aTab, const TGapSummaryRange& aRange);
  bool HandleRangeKey(QObject* aWatched, QKeyEvent& aEvent);
  void LoadRangeSettings(const TGapSummaryOptions& aOptions);
  void SaveRangeSettings(TGapSummaryOptions& aOptions) const;
  void BuildRothPage(QGroupBox* aPage);
  // The Roth options of the same-for-all object or the chosen tier (none
  // while a tier basis has no tier).
  TBGRothChangeContribTier* CurrentRothOptions() const;
  void ShowRothOptions();
  void StoreRothOptions();
  void FillRothTierPicker(kui::ImageComboBox* aPicker, const TBGRothChangeContribTiers& aTiers,
                          TBPRothContribChangeBasis aBasis);
  void LoadRothSettings(const TBatchGapRothAct& aRoth);
  void SaveRothSettings(TBatchGapRothAct& aRoth) const;
  void UpdateRothControls();
  void BuildChartPage(QGroupBox* aPage);
  void LoadChartSettings(const TBGChartOptions& aChart);
  void SaveChartSettings(TBGChartOptions& aChart) const;
  void UpdateChartControls();
  void BuildTextPage(QGroupBox* aPage);
  // The working copy's text of the picked type (added when missing).
  TBGCustomText& ShownCustomText() const;
  void ShowCustomText();
  void StoreCustomText();
  void LoadTextSettings(const TBGCustomTexts& aTexts);
  void SaveTextSettings(TBGCustomTexts& aTexts) const;
  void UpdateTextControls();
  void BuildReportsPage(QGroupBox* aPage);
  void LoadReportSettings(const TBatchGapReportLayout& aLayout);
  void SaveReportSettings(TBatchGapReportLayout& aLayout) const;
  void UpdateReportControls();
  void BuildAutoIncPage(QGroupBox* aPage);
  void AutoIncLimitsIntoObject(TBGPaycheckAutoInc& aAutoInc) const;
  void AutoIncObjectIntoLimits(const TBGPaycheckAutoInc& aAutoInc);
  // A limit editor left after an edit: new limits reset the step order
  // (asked about when the order came from the layout or the user).
  void AutoIncLimitsLeft();
  void ShowPrioritySteps(const TBPAutoIncSteps& aSteps);
  bool HandlePriorityKey(QObject* aWatched, QKeyEvent& aEvent);
  // A dragged step put at the drop row's place.
  void PriorityStepsDropped(const std::vector<int>& aRecords);
  void LoadAutoIncSettings(const TBatchGapReportLayout& aLayout);
  void SaveAutoIncSettings(TBatchGapReportLayout& aLayout) const;
  void UpdateAutoIncControls();
  kui::ImageComboBox* NewChoice(const QString& aName, const char* const* aItems, int aCount);
  kui::SpinEdit* NewSpin(const QString& aName, double aMin, double aMax, bool aInteger, const std::string& aFormat = {});
  void ResizeIncomeTiers();

  bool FEnableSummaryOptions = false;
  // The layout last loaded: what the pages do not show is saved as it came.
  std::unique_ptr<TBatchGapReportLayout> FShown;
  kui::EditorRepository* FRepository = nullptr;
  QMenu* FExchangeMenu = nullptr;
  // Setup.
  kui::SpinEdit *FPreRetireReturn = nullptr, *FRetireReturn = nullptr, *FRetireInflation = nullptr,
                *FLifeYears = nullptr, *FLifeAge = nullptr, *FDecimals = nullptr;
  kui::ImageComboBox *FLifeMethod = nullptr, *FWordChoice = nullptr;
  QWidget *FLifeYearsRow = nullptr, *FLifeAgeRow = nullptr;
  QCheckBox *FRoundUp = nullptr, *FERContribPage = nullptr, *FDisclaimerPage = nullptr;
  // Paycheck.
  QCheckBox *FShowERContrib = nullptr, *FShowTotalContrib = nullptr, *FShowChangeInTHP = nullptr,
            *FShowIncreasedER = nullptr, *FShowTaxSavings = nullptr, *FCurrAllowAutoInc = nullptr;
  kui::ImageComboBox* FPreTaxDisplay = nullptr;
  // Retirement income.
  QRadioButton *FFlat = nullptr, *FIncomeBased = nullptr;
  kui::SpinEdit *FPercentOfIncome = nullptr, *FTierCOLA = nullptr, *FTierYear = nullptr, *FNumTiers = nullptr;
  QCheckBox *FDefaultTiers = nullptr, *FSubtractContrib = nullptr;
  QPushButton* FAssignDefaultTiers = nullptr;
  kui::GridView* FTierGrid = nullptr;
  std::unique_ptr<kui::GridModel> FTierModel;
  // Retirement age.
  kui::ImageComboBox* FRetireAgeMethod = nullptr;
  kui::SpinEdit* FCustomRetireAge = nullptr;
  QCheckBox* FSkipRetired = nullptr;
  QLabel* FCloseToRetireLabel = nullptr;
  QRadioButton *FLeaveAlone = nullptr, *FPush6Months = nullptr, *FPush1Year = nullptr;
  // Social Security.
  QCheckBox *FIncludeSS = nullptr, *FSSUseMinRaise = nullptr;
  kui::ImageComboBox* FSSStarts = nullptr;
  kui::SpinEdit *FSSInflation = nullptr, *FSSPercent = nullptr, *FSSMaxInflation = nullptr, *FSSMinRaise = nullptr;
  QWidget* FSSMinRaiseRow = nullptr;
  // Defined benefit account.
  QCheckBox *FIncludeDB = nullptr, *FDBCompound = nullptr;
  QLineEdit* FDBName = nullptr;
  QGroupBox* FDBCOLAGroup = nullptr;
  kui::SpinEdit *FDBPreCOLA = nullptr, *FDBRetireCOLA = nullptr;
  // Roth account.
  std::unique_ptr<TBGRothChangeContribTier> FRothDefaultChangeOptions;
  std::unique_ptr<TBGRothChangeContribTiers> FRothContribChangeIncomes, FRothContribChangeAges;
  QCheckBox *FIncludeRoth = nullptr, *FRothSameDisplay = nullptr;
  kui::ImageComboBox *FRothDisplay = nullptr, *FRothBasis = nullptr, *FRothIncomes = nullptr, *FRothAges = nullptr,
                     *FRothProportional = nullptr;
  QGroupBox* FRothBasisGroup = nullptr;
  QWidget *FRothIncomesRow = nullptr, *FRothAgesRow = nullptr;
  std::array<QRadioButton*, 4> FRothRadios{};
  // Chart options.
  QCheckBox *FShowIncomeAboveNeed = nullptr, *FChartHorzLines = nullptr, *FChartLinesInFront = nullptr;
  kui::ImageComboBox *FChartIncomeType = nullptr, *FChartHorzAxis = nullptr, *FColorTheme = nullptr;
  QSlider* FChartHeight = nullptr;
  QLabel *FChartHeightLabel = nullptr, *FShortfallHeading = nullptr;
  QPushButton* FAssignDefaultColors = nullptr;
  std::array<kui::ColorBox*, kChartColorCount> FChartColors{};
  kui::SpinEdit* FShortfallTrans = nullptr;
  // Custom texts.
  std::unique_ptr<TBGCustomTexts> FCustomTexts;
  kui::ImageComboBox* FTextType = nullptr;
  QCheckBox *FTextActive = nullptr, *FTextAdvisor = nullptr;
  QGroupBox *FTextLines = nullptr, *FTextMemos = nullptr;
  QLineEdit *FTextEnglish = nullptr, *FTextSpanish = nullptr;
  QPlainTextEdit *FMemoEnglish = nullptr, *FMemoSpanish = nullptr;
  // Auto-escalation.
  std::unique_ptr<TBGPaycheckAutoInc> FPropPayStepData;
  bool FAutoIncPrioritySet = false;
  QCheckBox *FIncludeAutoInc = nullptr, *FAutoIncHasMax = nullptr, *FAutoIncOnlyPreTax = nullptr;
  QGroupBox *FAutoIncLimits = nullptr, *FAutoIncPriority = nullptr;
  std::array<kui::SpinEdit*, kAutoIncLimitCount> FAutoIncEdits{};
  kui::SpinEdit* FAutoIncMax = nullptr;
  kui::ImageComboBox* FAutoIncAccount = nullptr;
  kui::GridView* FPriorityGrid = nullptr;
  std::unique_ptr<kui::GridModel> FPriorityModel;
  QPushButton *FPriorityUp = nullptr, *FPriorityDown = nullptr;
  // Reports.
  QCheckBox *FGuideNumbers = nullptr, *FAssumptionGuide = nullptr, *FFooterTwoLines = nullptr,
            *FPhoneBelowName = nullptr;
  kui::ImageComboBox *FSecondLine = nullptr, *FAssumptionLocation = nullptr;
  // Contribution limits.
  QCheckBox* FHasThresholds = nullptr;
  QGroupBox* FLimitsGroup = nullptr;
  kui::SpinEdit *FMinRelative = nullptr, *FMinAbsolute = nullptr, *FMaxRelative = nullptr, *FMaxAbsolute = nullptr;
  // Adjusting scenario, by TBGOverChangeType.
  QCheckBox *FAllowAdjScenario = nullptr, *FNotateChanges = nullptr, *FAdjLifeExpectancy = nullptr;
  QWidget* FAdjScenarioGroup = nullptr;
  std::array<kui::GridView*, 2> FChangeGrids{};
  std::array<std::unique_ptr<kui::GridModel>, 2> FChangeModels;
  std::array<QPushButton*, 2> FChangeUp{}, FChangeDown{};
  // Raised while the editor writes cells itself.
  int FChangeQuiet = 0;
  // Participant benchmarks.
  QTabWidget* FBenchmarkTabs = nullptr;
  QLabel* FBenchmarkNote = nullptr;
  kui::ImageComboBox *FQualifiedWord = nullptr, *FFundingSort = nullptr, *FColorMethod = nullptr,
                     *FBenchmarkTheme = nullptr;
  QComboBox* FDateFormat = nullptr;
  QCheckBox *FUseCustomHCE = nullptr, *FSummaryGrids = nullptr, *F3DCharts = nullptr, *FDefaultColors = nullptr;
  kui::CurrencyEdit* FCustomHCE = nullptr;
  QListWidget *FChartList = nullptr, *FColorList = nullptr;
  QTabWidget* FRangeTabs = nullptr;
  std::array<kui::GridView*, kRangeTabCount> FRangeGrids{};
  std::array<std::unique_ptr<kui::GridModel>, kRangeTabCount> FRangeModels;
  // Per tab: 0 no direction yet, 1 ascending, -1 descending.
  std::array<int, kRangeTabCount> FRangeOrder{};
  int FRangeQuiet = 0;
  QPushButton *FChartAll = nullptr, *FChartNone = nullptr, *FChartInvert = nullptr, *FChartUp = nullptr,
              *FChartDown = nullptr, *FColorAdd = nullptr, *FColorDelete = nullptr, *FColorUp = nullptr,
              *FColorDown = nullptr;
};

// Opens the editor modally on the layout (the first when the id has none),
// with the benchmark options shown and the rename callback; the caller
// reloads its own list afterwards.
void EditParticipantGapLayouts(int aLayoutID, TBPRenameLayoutEvent aOnRename);

}  // namespace kivu
