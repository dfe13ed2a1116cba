// The participant gap layout editor's report page: the footer and guide
// numbers of the "Picturesque" report, where "Clean Lines" puts its
// assumptions.
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "calculators/batch/model/bp_printing_config.h"
#include "calculators/batch/ui/bg_report_layout_editor.h"
#include "calculators/batch/ui/layout_editor_controls.h"
#include "ui/framework/choice_controls.h"

namespace kivu {

namespace {

constexpr const char* kSecondLineNames[] = {"Date", "Advisor"};

}  // namespace

void TfrmBatchGapReportLayoutEditor::BuildReportsPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  auto* picturesque = new QGroupBox("Picturesque Report");
  auto* form = new QFormLayout(picturesque);
  FGuideNumbers = NewCheck("lcbShowGuideNumbers", "Show Guide Numbers on Page");
  FAssumptionGuide = NewCheck("lcbIncludeAssumptionGuideNumber", "Include Guide Number on Assumptions");
  FFooterTwoLines = NewCheck("lcbReportDateOnNewLine", "Use Two Lines for Footer");
  FSecondLine = NewChoice("icbReportSecondLineData", kSecondLineNames, 2);
  FPhoneBelowName = NewCheck("lcbReportShowAdvisorPhoneBelowName", "Show Advisor's Phone Number Below Name");
  form->addRow(FGuideNumbers);
  form->addRow(FAssumptionGuide);
  form->addRow(FFooterTwoLines);
  form->addRow("Data on Second Line", FSecondLine);
  form->addRow(FPhoneBelowName);
  layout->addWidget(picturesque);
  auto* cleanLines = new QGroupBox("Clean Lines Report");
  auto* cleanForm = new QFormLayout(cleanLines);
  FAssumptionLocation = NewChoice("icbAssmptionLocation", kBGReportAssumptionLocationNames, 2);
  cleanForm->addRow("Assumption Location", FAssumptionLocation);
  layout->addWidget(cleanLines);
  layout->addStretch(1);
}

void TfrmBatchGapReportLayoutEditor::LoadReportSettings(const TBatchGapReportLayout& aLayout) {
  FGuideNumbers->setChecked(aLayout.ShowGuideNumbers);
  FAssumptionGuide->setChecked(aLayout.IncludeAssumptionGuideNumber);
  FFooterTwoLines->setChecked(aLayout.PicturesqueDateOnNewLine);
  FSecondLine->SetValue(static_cast<int>(aLayout.PicturesqueSecondLineData));
  FPhoneBelowName->setChecked(aLayout.PicturesqueShowAdvisorPhoneBelowName);
  FAssumptionLocation->SetValue(static_cast<int>(aLayout.AssumptionLocation));
}

void TfrmBatchGapReportLayoutEditor::SaveReportSettings(TBatchGapReportLayout& aLayout) const {
  aLayout.ShowGuideNumbers = FGuideNumbers->isChecked();
  aLayout.IncludeAssumptionGuideNumber = FAssumptionGuide->isChecked();
  aLayout.PicturesqueDateOnNewLine = FFooterTwoLines->isChecked();
  aLayout.PicturesqueSecondLineData = static_cast<TBGFooterSecondLineData>(Ordinal(FSecondLine));
  aLayout.PicturesqueShowAdvisorPhoneBelowName = FPhoneBelowName->isChecked();
  aLayout.AssumptionLocation = static_cast<TBGReportAssumptionLocation>(Ordinal(FAssumptionLocation));
}

void TfrmBatchGapReportLayoutEditor::UpdateReportControls() {
  FAssumptionGuide->setEnabled(FGuideNumbers->isChecked());
  const bool twoLines = FFooterTwoLines->isChecked();
  FSecondLine->setEnabled(twoLines);
  FPhoneBelowName->setEnabled(twoLines && Ordinal(FSecondLine) == bgfsldDate);
}

}  // namespace kivu
