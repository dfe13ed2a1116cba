// The participant gap layout editor's chart options (display and colours)
// and its custom report texts.
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calculators/batch/ui/bg_report_layout_editor.h"
#include "calculators/batch/ui/layout_editor_controls.h"
#include "shared/amount_texts.h"
#include "shared/rtl/comma_text.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/color_box.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

constexpr double kFirstChartHeight = 1.5;
constexpr double kChartHeightStep = 0.125;

QString JoinLines(const QString& aText) {
  std::vector<std::string> lines;
  for (const QString& line : aText.split('\n')) lines.push_back(line.toStdString());
  return QString::fromStdString(JoinCommaText(lines));
}

QString CommaTextAsLines(const std::string& aCommaText) {
  QStringList lines;
  for (const std::string& line : SplitCommaText(aCommaText)) lines << QString::fromStdString(line);
  return lines.join('\n');
}

}  // namespace

QString TfrmBatchGapReportLayoutEditor::ChartHeightText(int aPosition) {
  return QString::fromStdString(TrimmedValue(kFirstChartHeight + aPosition * kChartHeightStep, 3)) + "\"";
}

void TfrmBatchGapReportLayoutEditor::BuildChartPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  auto* tabs = new QTabWidget;
  tabs->setObjectName("tabChartOptions");
  auto* display = new QWidget;
  auto* displayForm = new QFormLayout(display);
  FShowIncomeAboveNeed = NewCheck("lcbShowIncomeAboveNeed", "Show Client Income Above Need (e.g. if RMD Exceed Need)");
  displayForm->addRow(FShowIncomeAboveNeed);
  FChartIncomeType = NewChoice("icbChartIncomeType", kBatchGapRetireIncomeTypeNames, 2);
  displayForm->addRow("Income to Display in Chart", FChartIncomeType);
  FChartHorzAxis = NewChoice("icbChartHorzAxis", kBGHorzAxisNames, 2);
  displayForm->addRow("Horizontal Axis", FChartHorzAxis);
  auto* heightRow = new QHBoxLayout;
  FChartHeight = new QSlider(Qt::Horizontal);
  FChartHeight->setObjectName("tbrChartHeight");
  FChartHeight->setRange(0, TBGChartOptions::kChartHeightCount - 1);
  FChartHeight->setPageStep(1);
  FChartHeightLabel = new QLabel;
  FChartHeightLabel->setObjectName("lblChartHeight");
  heightRow->addWidget(FChartHeight, 1);
  heightRow->addWidget(FChartHeightLabel);
  heightRow->addWidget(new QLabel("Only Affects the \"Clean Lines\" and \"Minimalist\" Reports"));
  displayForm->addRow("Chart Height", heightRow);
  connect(FChartHeight, &QSlider::valueChanged, this, [this](int aPosition) {
    FChartHeightLabel->setText(ChartHeightText(aPosition));
    DoChanged();
  });
  FChartHorzLines = NewCheck("lcbChartShowHorzLines", "Show Hortizontal Lines in Chart");
  FChartLinesInFront = NewCheck("lcbChartShowLinesInFront", "Show Lines in Front");
  displayForm->addRow(FChartHorzLines);
  displayForm->addRow(FChartLinesInFront);
  tabs->addTab(display, "Display Options");

  auto* colors = new QWidget;
  auto* colorsForm = new QFormLayout(colors);
  FColorTheme = NewChoice("icbChartColorTheme", kBGColorSchemeNames, 3);
  colorsForm->addRow("Color Theme", FColorTheme);
  FAssignDefaultColors = new QPushButton("Assign Default Settings");
  FAssignDefaultColors->setObjectName("btnAssignDefaultColors");
  colorsForm->addRow(FAssignDefaultColors);
  connect(FAssignDefaultColors, &QPushButton::clicked, this, [this] { AssignDefaultChartSettings(); });
  static constexpr const char* kNames[] = {"clrcomSS", "clrcomPreTaxAct", "clrcomRothAct", "clrcomDBPlan",
                                           "clrcomShortfall"};
  static constexpr const char* kCaptions[] = {"Social Security", "Pre-Tax Account", "Roth Account", "DB Account",
                                              "Color"};
  for (int i = 0; i < kChartColorCount; ++i) {
    auto* box = new kui::ColorBox;
    box->setObjectName(kNames[i]);
    FChartColors[static_cast<std::size_t>(i)] = box;
    connect(box, &kui::ColorBox::colorChanged, this, [this] { DoChanged(); });
    if (i == kChartColorCount - 1) {
      FShortfallHeading = NewBoldLabel("Shortfall");
      colorsForm->addRow(FShortfallHeading);
    }
    colorsForm->addRow(kCaptions[i], box);
  }
  FShortfallTrans = NewSpin("spnShortfallTrans", 0, 100, true);
  colorsForm->addRow("Transparency (0%..100%)", FShortfallTrans);
  tabs->addTab(colors, "Colors");
  layout->addWidget(tabs, 1);
}

// The theme's own colours, "Custom" taking the dark ones.
std::array<TColor, TfrmBatchGapReportLayoutEditor::kChartColorCount> TfrmBatchGapReportLayoutEditor::ThemeColors(
    TBGColorScheme aTheme) {
  TBGChartOptions theme;
  theme.ColorScheme = aTheme == bgcsLight ? bgcsLight : bgcsDark;
  return {theme.SSActColor(), theme.PreTaxActColor(), theme.RothActColor(), theme.DBActColor(),
          theme.ShortfallColor()};
}

void TfrmBatchGapReportLayoutEditor::AssignDefaultChartSettings() {
  {
    const TQuiet quiet(FLoading);
    FShowIncomeAboveNeed->setChecked(false);
    FChartIncomeType->SetValue(static_cast<int>(bgritMonthly));
    FChartHorzAxis->SetValue(static_cast<int>(bgchaRetireAge));
    FChartHeight->setValue(TBGChartOptions::kDefaultHeightIdx);
    const auto colors = ThemeColors(static_cast<TBGColorScheme>(Ordinal(FColorTheme)));
    for (int i = 0; i < kChartColorCount; ++i) FChartColors[static_cast<std::size_t>(i)]->SetColor(colors[static_cast<std::size_t>(i)]);
    FShortfallTrans->SetValue(60);
  }
  DoChanged();
}

void TfrmBatchGapReportLayoutEditor::LoadChartSettings(const TBGChartOptions& aChart) {
  FShowIncomeAboveNeed->setChecked(aChart.ShowIncomeAboveNeed);
  FChartIncomeType->SetValue(static_cast<int>(aChart.RetireIncomeType));
  FChartHorzAxis->SetValue(static_cast<int>(aChart.HorzAxis));
  FChartHeight->setValue(aChart.HeightIdx);
  FChartHeightLabel->setText(ChartHeightText(aChart.HeightIdx));
  FChartHorzLines->setChecked(aChart.ShowHorzLines);
  FChartLinesInFront->setChecked(aChart.ShowLinesInFront);
  FColorTheme->SetValue(static_cast<int>(aChart.ColorScheme));
  const std::array<TColor, kChartColorCount> shown{aChart.SSActColor(), aChart.PreTaxActColor(), aChart.RothActColor(),
                                                  aChart.DBActColor(), aChart.ShortfallColor()};
  for (int i = 0; i < kChartColorCount; ++i) FChartColors[static_cast<std::size_t>(i)]->SetColor(shown[static_cast<std::size_t>(i)]);
  FShortfallTrans->SetValue(aChart.ShortfallTransparency);
}

void TfrmBatchGapReportLayoutEditor::SaveChartSettings(TBGChartOptions& aChart) const {
  aChart.ShowIncomeAboveNeed = FShowIncomeAboveNeed->isChecked();
  aChart.RetireIncomeType = static_cast<TBatchGapRetireIncomeType>(Ordinal(FChartIncomeType));
  aChart.HorzAxis = static_cast<TBGHorzAxis>(Ordinal(FChartHorzAxis));
  aChart.HeightIdx = FChartHeight->value();
  aChart.ShowHorzLines = FChartHorzLines->isChecked();
  aChart.ShowLinesInFront = FChartLinesInFront->isChecked();
  aChart.ColorScheme = static_cast<TBGColorScheme>(Ordinal(FColorTheme));
  aChart.CustomSSActColor = FChartColors[0]->Color();
  aChart.CustomPreTaxActColor = FChartColors[1]->Color();
  aChart.CustomRothActColor = FChartColors[2]->Color();
  aChart.CustomDBActColor = FChartColors[3]->Color();
  aChart.CustomShortfallColor = FChartColors[4]->Color();
  aChart.ShortfallTransparency = static_cast<int>(FShortfallTrans->Value().value_or(60));
}

void TfrmBatchGapReportLayoutEditor::UpdateChartControls() {
  FChartLinesInFront->setEnabled(FChartHorzLines->isChecked());
  const bool custom = Ordinal(FColorTheme) == bgcsCustom;
  for (kui::ColorBox* box : FChartColors) box->setEnabled(custom);
  FShortfallHeading->setEnabled(custom);
}

// ---- custom texts ----

void TfrmBatchGapReportLayoutEditor::BuildTextPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  FTextType = new kui::ImageComboBox;
  FTextType->setObjectName("icbCustomTextType");
  for (int i = 0; i < kBGCustomTextTypeCount; ++i) FTextType->AddImageItem(i, kBGCustomTextTypeNames[i]);
  FTextType->setCurrentIndex(0);
  auto* typeRow = new QFormLayout;
  typeRow->addRow("Custom Text Type", FTextType);
  layout->addLayout(typeRow);
  connect(FTextType, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading == 0) ShowCustomText();
  });
  FTextActive = new QCheckBox("Override Default Text");
  FTextActive->setObjectName("lcbCustomTextActive");
  FTextAdvisor = new QCheckBox("Include \"Please work closely with your financial advisor....\" message");
  FTextAdvisor->setObjectName("lcbCustomTextIncludeAdvisorMsg");
  for (QCheckBox* box : {FTextActive, FTextAdvisor}) {
    layout->addWidget(box);
    connect(box, &QCheckBox::clicked, this, [this] {
      StoreCustomText();
      DoChanged();
    });
  }
  FTextLines = new QGroupBox("Lines");
  auto* lines = new QFormLayout(FTextLines);
  FTextEnglish = new QLineEdit;
  FTextEnglish->setObjectName("edtCustomTextEnglish");
  FTextSpanish = new QLineEdit;
  FTextSpanish->setObjectName("edtCustomTextSpanish");
  lines->addRow("English", FTextEnglish);
  lines->addRow("Spanish", FTextSpanish);
  layout->addWidget(FTextLines);
  FTextMemos = new QGroupBox("Memos");
  auto* memos = new QFormLayout(FTextMemos);
  FMemoEnglish = new QPlainTextEdit;
  FMemoEnglish->setObjectName("memCustomTextEnglish");
  FMemoSpanish = new QPlainTextEdit;
  FMemoSpanish->setObjectName("memCustomTextSpanish");
  memos->addRow("English", FMemoEnglish);
  memos->addRow("Spanish", FMemoSpanish);
  layout->addWidget(FTextMemos, 1);
  for (QLineEdit* edit : {FTextEnglish, FTextSpanish})
    connect(edit, &QLineEdit::textEdited, this, [this] {
      StoreCustomText();
      DoChanged();
    });
  for (QPlainTextEdit* memo : {FMemoEnglish, FMemoSpanish})
    connect(memo, &QPlainTextEdit::textChanged, this, [this] {
      if (FLoading > 0) return;
      StoreCustomText();
      DoChanged();
    });
  layout->addStretch(0);
}

TBGCustomText& TfrmBatchGapReportLayoutEditor::ShownCustomText() const {
  return *FCustomTexts->Add(static_cast<TBGCustomTextType>(Ordinal(FTextType)));
}

void TfrmBatchGapReportLayoutEditor::ShowCustomText() {
  {
    const TQuiet quiet(FLoading);
    const TBGCustomText& text = ShownCustomText();
    FTextActive->setChecked(text.Active);
    if (text.TextType == bgcttUnableToCalcMsg) {
      FMemoEnglish->setPlainText(CommaTextAsLines(text.English));
      FMemoSpanish->setPlainText(CommaTextAsLines(text.Spanish));
    } else {
      FTextEnglish->setText(QString::fromStdString(text.English));
      FTextSpanish->setText(QString::fromStdString(text.Spanish));
    }
  }
  UpdateControls();
}

void TfrmBatchGapReportLayoutEditor::StoreCustomText() {
  TBGCustomText& text = ShownCustomText();
  text.Active = FTextActive->isChecked();
  if (text.TextType == bgcttUnableToCalcMsg) {
    text.English = JoinLines(FMemoEnglish->toPlainText()).toStdString();
    text.Spanish = JoinLines(FMemoSpanish->toPlainText()).toStdString();
  } else {
    text.English = FTextEnglish->text().toStdString();
    text.Spanish = FTextSpanish->text().toStdString();
  }
}

void TfrmBatchGapReportLayoutEditor::LoadTextSettings(const TBGCustomTexts& aTexts) {
  FTextType->setCurrentIndex(0);
  FTextAdvisor->setChecked(aTexts.IncludeAdvisorMsg);
  FCustomTexts->Assign(aTexts);
  ShowCustomText();
}

void TfrmBatchGapReportLayoutEditor::SaveTextSettings(TBGCustomTexts& aTexts) const {
  aTexts.Assign(*FCustomTexts);
  aTexts.IncludeAdvisorMsg = FTextAdvisor->isChecked();
}

void TfrmBatchGapReportLayoutEditor::UpdateTextControls() {
  const bool message = Ordinal(FTextType) == bgcttUnableToCalcMsg;
  const bool active = FTextActive->isChecked();
  FTextAdvisor->setVisible(message);
  FTextAdvisor->setEnabled(!active);
  FTextLines->setVisible(!message);
  FTextMemos->setVisible(message);
  FTextLines->setEnabled(active);
  FTextMemos->setEnabled(active);
}

}  // namespace kivu
