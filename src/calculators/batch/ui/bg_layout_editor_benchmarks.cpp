// The participant gap layout editor's benchmark page: the options of the
// participant benchmark report, which of its charts show and in what order,
// and the colours of those charts.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/batch/model/bp_layout_config.h"
#include "calculators/batch/ui/bg_report_layout_editor.h"
#include "calculators/batch/ui/layout_editor_controls.h"
#include "shared/color_names.h"
#include "shared/color_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

// The benchmark charts the page offers, by catalogue number.
constexpr int kOfferedCharts[] = {1, 4, 6, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
constexpr int kChartRole = Qt::UserRole;
constexpr int kColorRole = Qt::UserRole;
constexpr const char* kDateFormats[] = {"mm/dd/yyyy", "mm/yyyy", "yyyy"};

TColor ItemColor(const QListWidgetItem* aItem) { return static_cast<TColor>(aItem->data(kColorRole).toInt()); }

// A swatch with the colour's name beside it.
class TColorItemDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override {
    QStyleOptionViewItem option(aOption);
    initStyleOption(&option, aIndex);
    const QString name = option.text;
    option.text.clear();
    QStyledItemDelegate::paint(aPainter, option, aIndex);
    const TColor color = static_cast<TColor>(aIndex.data(kColorRole).toInt());
    const QRect swatch(option.rect.left() + 1, option.rect.top() + 1, 30 - 2, option.rect.height() - 2);
    const bool light = GetRValue(color) >= 231 && GetGValue(color) >= 231 && GetBValue(color) >= 231;
    aPainter->save();
    aPainter->fillRect(swatch, kui::QColorOf(color));
    aPainter->setPen(light ? Qt::black : Qt::white);
    aPainter->drawRect(swatch.adjusted(0, 0, -1, -1));
    aPainter->restore();
    QRect text = option.rect;
    text.setLeft(option.rect.left() + 30 + 5);
    aPainter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, name);
  }
};

// Exchanges two list items' texts, ticks and data.
void ExchangeItems(QListWidget& aList, int aRow, int aOther) {
  QListWidgetItem* a = aList.item(aRow);
  QListWidgetItem* b = aList.item(aOther);
  const QString text = a->text();
  const QVariant data = a->data(kChartRole);
  const Qt::CheckState state = a->checkState();
  const bool checkable = a->flags() & Qt::ItemIsUserCheckable;
  a->setText(b->text());
  a->setData(kChartRole, b->data(kChartRole));
  if (checkable) a->setCheckState(b->checkState());
  b->setText(text);
  b->setData(kChartRole, data);
  if (checkable) b->setCheckState(state);
  aList.setCurrentRow(aOther);
}

QPushButton* NewButton(const QString& aName, const QString& aCaption) {
  auto* button = new QPushButton(aCaption);
  button->setObjectName(aName);
  return button;
}

}  // namespace

bool TfrmBatchGapReportLayoutEditor::IsOfferedChart(int aID) {
  return std::find(std::begin(kOfferedCharts), std::end(kOfferedCharts), aID) != std::end(kOfferedCharts);
}

void TfrmBatchGapReportLayoutEditor::BuildBenchmarkPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  QString process = kBatchProcessTypeNames[bptGapSummary];
  process.chop(1);
  FBenchmarkNote = new QLabel(QString("These values only affect %1 Reports.").arg(process));
  FBenchmarkNote->setObjectName("lblBenchmarkNote");
  layout->addLayout(NewNoteRow(FBenchmarkNote));
  FBenchmarkTabs = new QTabWidget;
  FBenchmarkTabs->setObjectName("tabBenchmarks");
  layout->addWidget(FBenchmarkTabs, 1);

  // Options.
  auto* options = new QWidget;
  auto* form = new QFormLayout(options);
  FQualifiedWord = NewChoice("icbBSumQualifiedParticipant", kBatchSumQualifiedFieldTextNames, 2);
  form->addRow("Word choice for \"Qualified\" Participant", FQualifiedWord);
  FDateFormat = new QComboBox;
  FDateFormat->setObjectName("cbxDateFormat");
  FDateFormat->setEditable(true);
  for (const char* format : kDateFormats) FDateFormat->addItem(format);
  connect(FDateFormat, &QComboBox::currentTextChanged, this, [this] { DateFormatChanged(); });
  form->addRow("Date Format", FDateFormat);
  FUseCustomHCE = NewCheck("lcbUseCustomHCELevle", "Use Custom Highly Compensated Employee (HCE) Income Level");
  form->addRow(FUseCustomHCE);
  FCustomHCE = new kui::CurrencyEdit;
  FCustomHCE->setObjectName("edtCustomHCEIncome");
  FCustomHCE->Properties().DisplayFormat = "$,0;($,0)";
  FCustomHCE->Properties().MinValue = Currency(0);
  connect(FCustomHCE, &kui::CurrencyEdit::exited, this, [this] { DoChanged(); });
  form->addRow("Custom HCE Income Level", FCustomHCE);
  FFundingSort = NewChoice("icbParticipantBenchmarkFundingSortField", kBPFundingSortFieldNames, 3);
  form->addRow("Sort Field for \"Participant Age & Funding Levels\" Report", FFundingSort);
  FBenchmarkTabs->addTab(options, "Options");

  // Charts.
  auto* charts = new QWidget;
  auto* chartRow = new QHBoxLayout(charts);
  FChartList = new QListWidget;
  FChartList->setObjectName("lbCharts");
  FChartList->setDragDropMode(QAbstractItemView::InternalMove);
  FChartList->setDefaultDropAction(Qt::MoveAction);
  connect(FChartList, &QListWidget::itemChanged, this, [this] { DoChanged(); });
  connect(FChartList->model(), &QAbstractItemModel::rowsMoved, this, [this] { DoChanged(); });
  connect(FChartList, &QListWidget::currentRowChanged, this, [this] { UpdateControls(); });
  chartRow->addWidget(FChartList, 1);
  auto* chartButtons = new QVBoxLayout;
  auto tickAll = [this](int aHow) {
    {
      const TQuiet quiet(FLoading);
      for (int i = 0; i < FChartList->count(); ++i) {
        QListWidgetItem* item = FChartList->item(i);
        const bool on = aHow == 1 || (aHow == 2 && item->checkState() != Qt::Checked);
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
      }
    }
    DoChanged();
  };
  FChartAll = NewButton("btnChartsAll", "All");
  FChartNone = NewButton("btnChartsNone", "None");
  FChartInvert = NewButton("btnChartsInvert", "Invert");
  connect(FChartAll, &QPushButton::clicked, this, [tickAll] { tickAll(1); });
  connect(FChartNone, &QPushButton::clicked, this, [tickAll] { tickAll(0); });
  connect(FChartInvert, &QPushButton::clicked, this, [tickAll] { tickAll(2); });
  FChartUp = NewButton("btnMoveChartUp", "Up");
  FChartDown = NewButton("btnMoveChartDown", "Down");
  connect(FChartUp, &QPushButton::clicked, this, [this] { MoveBenchmarkChart(-1); });
  connect(FChartDown, &QPushButton::clicked, this, [this] { MoveBenchmarkChart(+1); });
  for (QPushButton* button : {FChartAll, FChartNone, FChartInvert, FChartUp, FChartDown}) {
    button->setFocusPolicy(Qt::NoFocus);
    chartButtons->addWidget(button);
  }
  chartButtons->addStretch(1);
  FSummaryGrids = NewCheck("lcbSummaryGrids", "Summary Grids");
  F3DCharts = NewCheck("lcb3DCharts", "3D Charts");
  chartButtons->addWidget(FSummaryGrids);
  chartButtons->addWidget(F3DCharts);
  chartRow->addLayout(chartButtons);
  FBenchmarkTabs->addTab(charts, "Charts");

  // Chart colours.
  auto* colors = new QWidget;
  auto* colorLayout = new QVBoxLayout(colors);
  auto* colorForm = new QFormLayout;
  FColorMethod = NewChoice("cbColorMethod", kBPColorMethodNames, 2);
  colorForm->addRow("Color Method", FColorMethod);
  FBenchmarkTheme = NewChoice("cbColorTheme", kRetireActArrayColorThemeNames, 10);
  colorForm->addRow("Color Theme", FBenchmarkTheme);
  colorLayout->addLayout(colorForm);
  FDefaultColors = new QCheckBox("Use Default Colors");
  FDefaultColors->setObjectName("lcbDefaultColors");
  connect(FDefaultColors, &QCheckBox::toggled, this, [this](bool aOn) {
    if (FLoading > 0) return;
    if (aOn) ShowBenchmarkColors(TGapSummaryOptions().CustomColors());
    DoChanged();
  });
  colorLayout->addWidget(FDefaultColors);
  auto* colorRow = new QHBoxLayout;
  FColorList = new QListWidget;
  FColorList->setObjectName("lbChartColors");
  FColorList->setItemDelegate(new TColorItemDelegate(FColorList));
  connect(FColorList, &QListWidget::currentRowChanged, this, [this] { UpdateControls(); });
  connect(FColorList, &QListWidget::itemDoubleClicked, this, [this] { EditBenchmarkColor(); });
  colorRow->addWidget(FColorList, 1);
  auto* colorButtons = new QVBoxLayout;
  FColorAdd = NewButton("btnChartColorsAddColor", "+");
  FColorDelete = NewButton("btnChartColorsDeleteColor", "-");
  FColorUp = NewButton("btnChartColorsMoveUp", "Up");
  FColorDown = NewButton("btnChartColorsMoveDown", "Down");
  connect(FColorAdd, &QPushButton::clicked, this, [this] {
    const QColor chosen = QColorDialog::getColor(Qt::white, this);
    if (chosen.isValid()) AddBenchmarkColor(kui::TColorOf(chosen));
  });
  connect(FColorDelete, &QPushButton::clicked, this, [this] { DeleteBenchmarkColor(); });
  connect(FColorUp, &QPushButton::clicked, this, [this] { MoveBenchmarkColor(-1); });
  connect(FColorDown, &QPushButton::clicked, this, [this] { MoveBenchmarkColor(+1); });
  for (QPushButton* button : {FColorAdd, FColorDelete, FColorUp, FColorDown}) {
    button->setFocusPolicy(Qt::NoFocus);
    colorButtons->addWidget(button);
  }
  colorButtons->addStretch(1);
  colorRow->addLayout(colorButtons);
  colorLayout->addLayout(colorRow, 1);
  colorLayout->addLayout(NewNoteRow(new QLabel("If no colors are defined, the default internal colors will be used.")));
  FBenchmarkTabs->addTab(colors, "Chart Colors");
  BuildRangeTab(FBenchmarkTabs);
}

void TfrmBatchGapReportLayoutEditor::DateFormatChanged() {
  if (FLoading > 0) return;
  // A format that gives no text for today never reaches the report.
  bool usable = false;
  try {
    usable = !FormatDateTime(FDateFormat->currentText().toStdString(), Date()).empty();
  } catch (const std::exception&) {
    usable = false;
  }
  if (!usable) {
    const TQuiet quiet(FLoading);
    FDateFormat->setEditText(TGapSummaryOptions::kDefaultDateFormat);
  }
  DoChanged();
}

void TfrmBatchGapReportLayoutEditor::MoveBenchmarkChart(int aDirection) {
  const int row = FChartList->currentRow();
  const int other = row + aDirection;
  if (row < 0 || other < 0 || other >= FChartList->count()) return;
  {
    const TQuiet quiet(FLoading);
    ExchangeItems(*FChartList, row, other);
  }
  DoChanged();
}

void TfrmBatchGapReportLayoutEditor::ShowBenchmarkColors(const TColorList& aColors) {
  const TQuiet quiet(FLoading);
  FColorList->clear();
  for (TColor color : aColors) {
    bool known = false;
    for (int i = 0; i < FColorList->count(); ++i) known = known || ItemColor(FColorList->item(i)) == color;
    if (known) continue;
    auto* item = new QListWidgetItem(QString::fromStdString(ColorDisplayName(color)), FColorList);
    item->setData(kColorRole, static_cast<int>(color));
  }
}

void TfrmBatchGapReportLayoutEditor::AddBenchmarkColor(TColor aColor) {
  if (FColorList->count() >= kMaxBenchmarkColors) return;
  auto* item = new QListWidgetItem(QString::fromStdString(ColorDisplayName(aColor)), FColorList);
  item->setData(kColorRole, static_cast<int>(aColor));
  FColorList->setCurrentItem(item);
  DoChanged();
}

void TfrmBatchGapReportLayoutEditor::ReplaceBenchmarkColor(TColor aColor) {
  QListWidgetItem* item = FColorList->currentItem();
  if (!item) return;
  item->setData(kColorRole, static_cast<int>(aColor));
  item->setText(QString::fromStdString(ColorDisplayName(aColor)));
  DoChanged();
}

void TfrmBatchGapReportLayoutEditor::EditBenchmarkColor() {
  QListWidgetItem* item = FColorList->currentItem();
  if (!item || !FColorList->isEnabled()) return;
  const QColor chosen = QColorDialog::getColor(kui::QColorOf(ItemColor(item)), this);
  if (chosen.isValid()) ReplaceBenchmarkColor(kui::TColorOf(chosen));
}

void TfrmBatchGapReportLayoutEditor::DeleteBenchmarkColor() {
  const int row = FColorList->currentRow();
  if (row < 0) return;
  delete FColorList->takeItem(row);
  DoChanged();
}

void TfrmBatchGapReportLayoutEditor::MoveBenchmarkColor(int aDirection) {
  const int row = FColorList->currentRow();
  const int other = row + aDirection;
  if (row < 0 || other < 0 || other >= FColorList->count()) return;
  ExchangeItems(*FColorList, row, other);
  DoChanged();
}

bool TfrmBatchGapReportLayoutEditor::HandleBenchmarkKey(QObject* aWatched, QKeyEvent& aEvent) {
  const bool shift = (aEvent.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
  const bool plain = (aEvent.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const bool upDown = aEvent.key() == Qt::Key_Up || aEvent.key() == Qt::Key_Down;
  const int direction = aEvent.key() == Qt::Key_Up ? -1 : +1;
  if (aWatched == FChartList || aWatched == FChartList->viewport()) {
    if (!shift || !upDown) return false;
    MoveBenchmarkChart(direction);
    return true;
  }
  if (aWatched != FColorList && aWatched != FColorList->viewport()) return false;
  if (shift && upDown) {
    MoveBenchmarkColor(direction);
    return true;
  }
  if (plain && aEvent.key() == Qt::Key_Insert && FColorAdd->isEnabled()) {
    FColorAdd->click();
    return true;
  }
  if (plain && aEvent.key() == Qt::Key_Delete && FColorDelete->isEnabled()) {
    DeleteBenchmarkColor();
    return true;
  }
  if (plain && (aEvent.key() == Qt::Key_Return || aEvent.key() == Qt::Key_Enter)) {
    EditBenchmarkColor();
    return true;
  }
  return false;
}

int TfrmBatchGapReportLayoutEditor::BenchmarkChartCount() const { return FChartList->count(); }

TfrmBatchGapReportLayoutEditor::TBenchmarkChart TfrmBatchGapReportLayoutEditor::BenchmarkChart(int aRow) const {
  const QListWidgetItem* item = FChartList->item(aRow);
  return {item->data(kChartRole).toInt(), item->text(), item->checkState() == Qt::Checked};
}

int TfrmBatchGapReportLayoutEditor::BenchmarkColorCount() const { return FColorList->count(); }

TColor TfrmBatchGapReportLayoutEditor::BenchmarkColor(int aRow) const { return ItemColor(FColorList->item(aRow)); }

void TfrmBatchGapReportLayoutEditor::LoadBenchmarkSettings(const TGapSummaryOptions& aOptions) {
  FQualifiedWord->SetValue(static_cast<int>(aOptions.QualifiedField));
  FDateFormat->setEditText(QString::fromStdString(aOptions.AnnualDateFormat));
  FUseCustomHCE->setChecked(aOptions.UseCustomHCELevel);
  FCustomHCE->SetValue(Currency(aOptions.CustomHCEIncome));
  FFundingSort->SetValue(static_cast<int>(aOptions.ClientSortField));

  FChartList->clear();
  std::vector<int> listed;
  auto add = [this, &listed](int aID, const std::string& aName, bool aVisible) {
    auto* item = new QListWidgetItem(QString::fromStdString(aName), FChartList);
    item->setFlags((item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled) & ~Qt::ItemIsDropEnabled);
    item->setCheckState(aVisible ? Qt::Checked : Qt::Unchecked);
    item->setData(kChartRole, aID);
    listed.push_back(aID);
  };
  auto isListed = [&listed](int aID) { return std::find(listed.begin(), listed.end(), aID) != listed.end(); };
  for (int i = 0; i < aOptions.ChartCount(); ++i) {
    const TGapSummaryChartItem& chart = *aOptions.Chart(i);
    if (IsOfferedChart(chart.ID) && !isListed(chart.ID)) add(chart.ID, chart.Name, chart.Visible);
  }
  for (int id : kOfferedCharts)
    if (!isListed(id)) add(id, aOptions.GetQualifiedPlanText(GapSummaryChartInfo(id).Caption), false);
  FSummaryGrids->setChecked(aOptions.GridsVisible);
  F3DCharts->setChecked(aOptions.Charts3D);

  FColorMethod->SetValue(static_cast<int>(aOptions.ColorMethod));
  FBenchmarkTheme->SetValue(static_cast<int>(aOptions.ColorTheme));
  FDefaultColors->setChecked(aOptions.DefaultColors);
  ShowBenchmarkColors(aOptions.CustomColors());
  LoadRangeSettings(aOptions);
}

void TfrmBatchGapReportLayoutEditor::SaveBenchmarkSettings(TGapSummaryOptions& aOptions) const {
  aOptions.QualifiedField = static_cast<TBatchSumQualifiedFieldText>(Ordinal(FQualifiedWord));
  aOptions.AnnualDateFormat = FDateFormat->currentText().toStdString();
  aOptions.UseCustomHCELevel = FUseCustomHCE->isChecked();
  aOptions.CustomHCEIncome = FCustomHCE->Value().value_or(Currency(0)).ToDouble();
  aOptions.ClientSortField = static_cast<TBPFundingSortField>(Ordinal(FFundingSort));
  aOptions.GridsVisible = FSummaryGrids->isChecked();
  aOptions.Charts3D = F3DCharts->isChecked();

  // All the catalogue's charts are kept: the offered ones take their places
  // in the list's order, the others keep theirs and stay hidden.
  std::vector<TGapSummaryChartItem> stored;
  auto isStored = [&stored](int aID) {
    return std::any_of(stored.begin(), stored.end(), [aID](const TGapSummaryChartItem& c) { return c.ID == aID; });
  };
  for (int i = 0; i < aOptions.ChartCount(); ++i) {
    const TGapSummaryChartItem& chart = *aOptions.Chart(i);
    if (chart.ID >= 0 && chart.ID < kGapSummaryChartCount && !isStored(chart.ID)) stored.push_back(chart);
  }
  for (int id = 0; id < kGapSummaryChartCount; ++id)
    if (!isStored(id)) {
      TGapSummaryChartItem chart;
      chart.ID = id;
      chart.Name = aOptions.GetQualifiedPlanText(GapSummaryChartInfo(id).Caption);
      stored.push_back(chart);
    }
  int next = 0;
  for (TGapSummaryChartItem& chart : stored) {
    if (!IsOfferedChart(chart.ID)) {
      chart.Visible = false;
      continue;
    }
    const TBenchmarkChart shown = BenchmarkChart(next++);
    chart.ID = shown.ID;
    chart.Name = shown.Text.toStdString();
    chart.Visible = shown.Visible;
  }
  aOptions.ClearCharts();
  for (std::size_t i = 0; i < stored.size(); ++i) aOptions.GetChart(static_cast<int>(i))->Assign(stored[i]);

  aOptions.ColorMethod = static_cast<TBPColorMethod>(Ordinal(FColorMethod));
  aOptions.ColorTheme = static_cast<TRetireActArrayColorTheme>(Ordinal(FBenchmarkTheme));
  aOptions.DefaultColors = FDefaultColors->isChecked();
  TColorList& colors = aOptions.CustomColors();
  colors.clear();
  for (int i = 0; i < FColorList->count(); ++i) colors.push_back(ItemColor(FColorList->item(i)));
  SaveRangeSettings(aOptions);
}

void TfrmBatchGapReportLayoutEditor::UpdateBenchmarkControls() {
  FBenchmarkTabs->setTabVisible(0, FEnableSummaryOptions);
  FBenchmarkTabs->setTabVisible(1, FEnableSummaryOptions);
  FCustomHCE->setEnabled(FUseCustomHCE->isChecked());
  const int chart = FChartList->currentRow();
  FChartUp->setEnabled(chart > 0);
  FChartDown->setEnabled(chart >= 0 && chart + 1 < FChartList->count());
  const bool custom = Ordinal(FColorMethod) == bpcmCustom;
  FBenchmarkTheme->setEnabled(!custom);
  FDefaultColors->setEnabled(custom);
  const bool ownColors = custom && !FDefaultColors->isChecked();
  FColorList->setEnabled(ownColors);
  const int color = FColorList->currentRow();
  FColorAdd->setEnabled(ownColors && FColorList->count() < kMaxBenchmarkColors);
  FColorDelete->setEnabled(ownColors && color >= 0);
  FColorUp->setEnabled(ownColors && color > 0);
  FColorDown->setEnabled(ownColors && color >= 0 && color + 1 < FColorList->count());
}

}  // namespace kivu
