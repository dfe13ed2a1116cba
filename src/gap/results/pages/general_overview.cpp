#include "gap/results/pages/general_overview.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "datamodules/fed_pen_data_dm.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_period.h"
#include "gap_core/results/general_overview_funding.h"
#include "gap/results/pages/chart_percent_of_income.h"
#include "gap_core/settings/gap_chart_config.h"
#include "gap_core/settings/pension_config.h"
#include "reports/engine/report_graphics.h"
#include "gap_core/print_data/general_overview_dm.h"
#include "shared/color_routines.h"
#include "shared/text_utils.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/font_substitutions.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {

QLabel* Bold(const QString& aText, QWidget* aParent) {
  auto* label = new QLabel(aText, aParent);
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  return label;
}

QGridLayout* NewGrid(QWidget* aBox) {
  auto* grid = new QGridLayout(aBox);
  grid->setContentsMargins(15, 0, 0, 0);
  grid->setColumnMinimumWidth(0, 175);
  grid->setColumnMinimumWidth(2, 100);
  grid->setColumnMinimumWidth(4, 100);
  return grid;
}

}  // namespace

const TDBCalcFrameClass& TfrmDBCalcGeneralOverview::Class() {
  static const TDBCalcFrameClassOf<TfrmDBCalcGeneralOverview> c("TfrmDBCalcGeneralOverview");
  return c;
}

void RegisterGeneralOverviewPage() { RegisterDBCalcForm(TfrmDBCalcGeneralOverview::Class()); }

TfrmDBCalcGeneralOverview::TfrmDBCalcGeneralOverview(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                                     TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs),
      FdmGeneralOverview(std::make_unique<TdmRetireGeneralOverview>()) {
  setObjectName("frmDBCalcGeneralOverview");
  QWidget& main = *dpnlMain();
  auto* mainLayout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  auto* row = new QWidget(&main);
  auto* rowLayout = new QHBoxLayout(row);
  auto* scroll = new QScrollArea(row);
  scroll->setWidgetResizable(true);
  FValues = new QWidget(scroll);
  FValues->setObjectName("lcRetireIncomes");
  scroll->setWidget(FValues);
  rowLayout->addWidget(scroll, 3);
  if (mainLayout) mainLayout->addWidget(row);

  auto* values = new QVBoxLayout(FValues);
  auto* header = new QGridLayout;
  header->setColumnMinimumWidth(0, 190);
  auto* column1 = Bold("First Calendar Year of Retirement", FValues);
  auto* column2 = Bold("Average for All of Retirement", FValues);
  for (QLabel* c : {column1, column2}) {
    c->setWordWrap(true);
    c->setFixedWidth(100);
    c->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  }
  header->addWidget(column1, 0, 1);
  header->addWidget(column2, 0, 2);
  values->addLayout(header);
  values->addWidget(Bold("Estimated Monthly Income Needs", FValues));
  FNeeds = new QWidget(FValues);
  FNeeds->setObjectName("lgIncomeNeeds");
  FNeedsGrid = NewGrid(FNeeds);
  values->addWidget(FNeeds);
  values->addSpacing(20);
  values->addWidget(Bold("Sources of Income", FValues));
  FSources = new QWidget(FValues);
  FSources->setObjectName("lgIncomeSources");
  FSourcesGrid = NewGrid(FSources);
  values->addWidget(FSources);
  values->addSpacing(20);
  values->addWidget(Bold("Shortfall Solutions", FValues));
  FSolutions = new QWidget(FValues);
  FSolutions->setObjectName("lgShortfallSolutions");
  FSolutionsGrid = NewGrid(FSolutions);
  values->addWidget(FSolutions);
  FFootNotesCaption = new QLabel("Note:", FValues);
  FExcessNote = new QLabel(kExcessIncomeNote, FValues);
  FAddIncomeNote = new QLabel(FValues);
  for (QLabel* note : {FExcessNote, FAddIncomeNote}) {
    note->setWordWrap(true);
    note->setFixedWidth(310);
  }
  for (QLabel* l : {FFootNotesCaption, FExcessNote, FAddIncomeNote}) {
    values->addWidget(l);
    l->hide();
  }
  values->addStretch(1);

  auto* chartBox = new QWidget(row);
  chartBox->setObjectName("lgChart");
  auto* chartLayout = new QVBoxLayout(chartBox);
  FChartError = new QLabel(chartBox);
  FChartError->setObjectName("lliChartError");
  FChartError->setWordWrap(true);
  FChartError->setAlignment(Qt::AlignCenter);
  FChartError->hide();
  chartLayout->addWidget(FChartError);
  FIncomeShortfall = new TChartPercentOfIncome(chartBox);
  FIncomeShortfall->setObjectName("ChartPercentOfIncome");
  FIncomeShortfall->setMinimumSize(260, 300);
  FIncomeShortfall->SetFooterPosition(cfpBottomRight);
  FIncomeShortfall->Font(TPoiFont::TargetSubCaption).setBold(true);
  FIncomeShortfall->Font(TPoiFont::SubFooter).setBold(true);
  chartLayout->addWidget(FIncomeShortfall, 1);
  rowLayout->addWidget(chartBox, 2);

  // The side panel: which funding value the gauge shows.
  kui::DockPanel* panel = CreateDockPanel("dpnlDisplayOptions", "Shortfall Config");
  auto* config = new QVBoxLayout(panel->content());
  config->addWidget(new QLabel("Shortfall Value in Chart", panel->content()));
  FShortfallMethod = new QComboBox(panel->content());
  FShortfallMethod->setObjectName("icbShortfallCalcMethod");
  ++FLoading;
  FShortfallMethod->addItem("Percent Funded", gscmPercentFunded);
  FShortfallMethod->addItem("Funding Available", gscmFundingAvailable);
  if (FPensionConfig) FShortfallMethod->setCurrentIndex(FPensionConfig->ShortfallCalcMethod());
  --FLoading;
  config->addWidget(FShortfallMethod);
  auto* help = new QLabel(
      "<b>Percent Funded</b> is the total income provided in retirement divided by the total income needed.<br><br>"
      "<b>Funding Available</b> is the percent of the income needed that the current scenario would provide.",
      panel->content());
  help->setWordWrap(true);
  config->addWidget(help);
  config->addStretch(1);
  connect(FShortfallMethod, &QComboBox::currentIndexChanged, this, [this](int aIndex) {
    if (FLoading > 0) return;
    if (FPensionConfig) FPensionConfig->SetShortfallCalcMethod(static_cast<TGapShortfallCalcMethod>(aIndex));
    UpdateFundingChart();
  });
  setProperty("helpContext", aAdvanced ? 53300 : 1110);
}

TfrmDBCalcGeneralOverview::~TfrmDBCalcGeneralOverview() = default;

void TfrmDBCalcGeneralOverview::AfterCreate() {
  TfrmDBCalcBaseFrame::AfterCreate();
  FIncomeShortfall->InitScaling();
  SkinChanged();
}

void TfrmDBCalcGeneralOverview::SkinChanged() {
  TfrmDBCalcBaseFrame::SkinChanged();
  ApplyDisplayColours();
}

void TfrmDBCalcGeneralOverview::ApplyDisplayColours() {
  const QColor text = palette().color(QPalette::WindowText);
  FIncomeShortfall->FontColor(TPoiFont::Header) = text;
  FIncomeShortfall->FontColor(TPoiFont::Footer) = text;
  FIncomeShortfall->FontColor(TPoiFont::SubFooter) = text;
  for (TPoiFont f : {TPoiFont::TargetCaption, TPoiFont::TargetSubCaption, TPoiFont::BarValues})
    FIncomeShortfall->FontColor(f) = Qt::black;
  FIncomeShortfall->FontColor(TPoiFont::Percent) = Qt::white;
  FIncomeShortfall->update();
}

TRetireSavingsSolutionSet TfrmDBCalcGeneralOverview::GetConfigurableControls(TValueSetFor) const {
  TRetireSavingsSolutionSet set;
  for (int s = cvDBOption; s <= cvAddSavingsRetireROR; ++s) set.Include(static_cast<TRetireSavingsSolution>(s));
  return set;
}

void TfrmDBCalcGeneralOverview::GetCapture(TCaptureList& aCap) {
  aCap.Add(reinterpret_cast<std::uintptr_t>(this), "General Overview");
}

void TfrmDBCalcGeneralOverview::ClearGrid(QGridLayout& aGrid) {
  while (QLayoutItem* item = aGrid.takeAt(0)) {
    if (QWidget* w = item->widget()) delete w;
    delete item;
  }
}

void TfrmDBCalcGeneralOverview::ShowRows(QGridLayout& aGrid, const std::vector<TGeneralOverviewRow>& aRows,
                                         bool aTwoColumns) {
  QWidget* box = aGrid.parentWidget();
  int r = 0;
  for (const TGeneralOverviewRow& row : aRows) {
    if (row.Rule) {
      for (int c : {2, 4}) {
        auto* rule = new QFrame(box);
        rule->setFrameShape(QFrame::HLine);
        rule->setFixedWidth(60);
        aGrid.addWidget(rule, r, c, Qt::AlignRight);
      }
      ++r;
    }
    QLabel* caption = row.Heading || row.Bold ? Bold(Q(row.Caption), box) : new QLabel(Q(row.Caption), box);
    caption->setContentsMargins(row.Indent ? 15 : 0, row.Heading ? 10 : 0, 0, 0);
    caption->setWordWrap(true);
    aGrid.addWidget(caption, r, 0);
    if (!row.Heading) {
      const std::vector<std::pair<int, const std::string*>> cells =
          aTwoColumns ? std::vector<std::pair<int, const std::string*>>{{2, &row.Value1}, {4, &row.Value2}}
                      : std::vector<std::pair<int, const std::string*>>{{2, &row.Value1}};
      for (const auto& [column, value] : cells) {
        if (row.PlusSign) aGrid.addWidget(new QLabel("+", box), r, column - 1, Qt::AlignLeft | Qt::AlignBottom);
        QLabel* cell = row.Bold ? Bold(Q(*value), box) : new QLabel(Q(*value), box);
        cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        aGrid.addWidget(cell, r, column, Qt::AlignRight);
      }
    }
    ++r;
  }
}

void TfrmDBCalcGeneralOverview::ShowSolutions() {
  ClearGrid(*FSolutionsGrid);
  std::vector<TGeneralOverviewRow> rows = FView.Solutions;
  TGeneralOverviewRow caption{FView.FullyFundedCaption, "", ""};
  if (FView.HasSpouse) {
    caption.Heading = true;
    rows.push_back(caption);
    TGeneralOverviewRow client{"Client", FView.ClientDate, ""}, spouse{"Spouse", FView.SpouseDate, ""};
    client.Indent = spouse.Indent = true;
    rows.push_back(client);
    rows.push_back(spouse);
  } else {
    caption.Value1 = FView.ClientDate;
    rows.push_back(caption);
  }
  ShowRows(*FSolutionsGrid, rows, false);
}

void TfrmDBCalcGeneralOverview::UpdateDisplay(TPensionActionState aState) {
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  // Both updates empty the sources block; only a display update fills it.
  ClearGrid(*FSourcesGrid);
  if (!FRetireCalcs) {
    SetDirty(false);
    return;
  }
  TGeneralOverviewInput input;
  input.Person = aState == pasPrinting ? csClient : WorkingWith();
  input.SavingsTitle = GetAddSavingsTitle(input.Person);
  const int months = FdmPenData ? FdmPenData->MonthsToWait() : 0;
  input.SavingsWaitCaption = GetAddSavingsCaption(input.Person, true, months);
  input.WaitYears = std::min(months / 12.0, FRetireCalcs->RetireValues().YearsUntilRetire());
  input.FirstName = [this](TClientSpouse aCS) { return GetPersonsFirstName(aCS); };
  input.RetireDatesDiffer = RetireDatesDiffer();
  if (input.RetireDatesDiffer) input.AddSavingsMsg = GetAddSavingsMsg(input.Person);
  FView = BuildGeneralOverview(*FRetireCalcs, input, *FdmGeneralOverview);
  FdmGeneralOverview->ShowShortfallPercent =
      !FPensionConfig || FPensionConfig->ShortfallCalcMethod() == gscmPercentFunded;
  if (aState == pasDisplay) {
    ClearGrid(*FNeedsGrid);
    ShowRows(*FNeedsGrid, FView.Needs, true);
    ShowRows(*FSourcesGrid, FView.Sources, true);
    ShowSolutions();
    FExcessNote->setVisible(FView.ShowExcessIncomeNote);
    FAddIncomeNote->setText(Q(FView.AddIncomeNote));
    FAddIncomeNote->setVisible(FView.ShowAddIncomeNote);
    FFootNotesCaption->setText(Q(FView.FootNotesCaption()));
    FFootNotesCaption->setVisible(FView.ShowExcessIncomeNote || FView.ShowAddIncomeNote);
    UpdateFundingChart();
    SetDirty(false);
  } else {
    // The screen's sources went with the print update: the next showing
    // of the page rebuilds them.
    SetDirty(true);
  }
}

void TfrmDBCalcGeneralOverview::UpdateFundingChart() {
  if (!FRetireCalcs) return;
  TRetireSavingValues& values = FRetireCalcs->RetireValues();
  const TRetireValuesTimePeriod& all = values.Averages();
  TFundingFigures figures;
  figures.Method = FPensionConfig ? FPensionConfig->ShortfallCalcMethod() : gscmPercentFunded;
  figures.FundingValue =
      figures.Method == gscmFundingAvailable ? values.GetPercentOfIncomeFunded(1) : all.PercentFunded();
  figures.Shortfall = all.Shortfall();
  figures.TotalNeed = all.TotalNeed();
  figures.TotalIncome = all.GetTotalIncome({}, {rartTransfer}, rittAfterTax, {});
  const TFundingView view = BuildFundingView(figures);
  FChartError->setText(Q(view.ErrorText));
  FChartError->setVisible(view.Error);
  FIncomeShortfall->setVisible(!view.Error);
  if (view.Error) return;
  if (FGapChartConfig) {
    FIncomeShortfall->SetIncomeColor(kui::QColorOf(FGapChartConfig->GroupedIncome()));
    FIncomeShortfall->SetShortfallColor(kui::QColorOf(FGapChartConfig->Shortfall()));
  }
  FIncomeShortfall->SetHeader(view.Header);
  FIncomeShortfall->SetFooter(view.Footer);
  FIncomeShortfall->SetPercent(view.Percent);
  FIncomeShortfall->SetTargetCaption(view.TargetCaption);
  FIncomeShortfall->update();
}

void TfrmDBCalcGeneralOverview::BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) {
  TfrmDBCalcBaseFrame::BeforePrint(aSender, aGetReportInfo);
  UpdateDisplay(pasPrinting);
  FdmGeneralOverview->BeforePrint();
}

void TfrmDBCalcGeneralOverview::AfterPrint(QObject* aSender) {
  TfrmDBCalcBaseFrame::AfterPrint(aSender);
  // The print update left the sources block empty; the page on display
  // would otherwise keep it so until an input changes.
  if (Dirty()) UpdateDisplay(pasDisplay);
}

void TfrmDBCalcGeneralOverview::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::JitPipeline* pipeline : FdmGeneralOverview->Pipelines()) aPipelines.Add(*pipeline);
}

bool TfrmDBCalcGeneralOverview::GetReportGraphic(TKIVUReportGraphic& aRG) {
  if (!SameText(aRG.Name(), CalcReportPageName())) return false;
  const auto restore = [this] {
    FIncomeShortfall->AssignDefaultFonts();
    FIncomeShortfall->Font(TPoiFont::TargetSubCaption).setBold(true);
    FIncomeShortfall->Font(TPoiFont::SubFooter).setBold(true);
    FIncomeShortfall->SetAllowScaling(true);
    FIncomeShortfall->InitScaling();
    UpdateFundingChart();
    ApplyDisplayColours();
    FIncomeShortfall->SetShowTopLine(false);
    FIncomeShortfall->SetShowBottomLine(false);
  };
  try {
    FIncomeShortfall->SetAllowScaling(false);
    FIncomeShortfall->InitScaling();
    UpdateFundingChart();
    // Print colours: dark text on the white page whatever the skin.
    for (TPoiFont f : {TPoiFont::Header, TPoiFont::Footer, TPoiFont::SubFooter, TPoiFont::TargetCaption,
                       TPoiFont::TargetSubCaption, TPoiFont::BarValues})
      FIncomeShortfall->FontColor(f) = Qt::black;
    if (FdmPenData && FdmPenData->InputMode() == gimPlanAndSavingsAnalysis) {
      // The plan-and-savings report has its own look: no header, both rules.
      const auto arial = [](int aPoints, bool aBold) {
        QFont f = kui::ResolveFont("Arial", aPoints, aBold);
        f.setPixelSize(aPoints * 96 / 72);
        return f;
      };
      FIncomeShortfall->Font(TPoiFont::Header) = arial(14, true);
      FIncomeShortfall->FontColor(TPoiFont::Header) = QColor(0x00, 0x51, 0x89);
      FIncomeShortfall->Font(TPoiFont::BarValues) = arial(9, false);
      FIncomeShortfall->Font(TPoiFont::Footer) = arial(13, false);
      FIncomeShortfall->SetHeader("");
      FIncomeShortfall->SetShowTopLine(true);
      FIncomeShortfall->SetShowBottomLine(true);
    } else if (const std::optional<TReportDef> def = GetActiveReportDef()) {
      FIncomeShortfall->FontColor(TPoiFont::Header) = kui::QColorOf(def->TeriaryFontColor);
      FIncomeShortfall->FontColor(TPoiFont::Footer) = kui::QColorOf(def->TeriaryFontColor);
    }
    // A picture keeps the texts as texts; a bitmap only when the report asks for one.
    if (aRG.UseBitmap()) aRG.Bitmap() = FIncomeShortfall->CreateBitmap(aRG.Rect());
    else aRG.Metafile() = FIncomeShortfall->CreateMetafile(aRG.Rect());
  } catch (...) {
    restore();
    throw;
  }
  restore();
  return true;
}

}  // namespace kivu
