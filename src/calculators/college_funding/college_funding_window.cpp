#include "calculators/college_funding/college_funding_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/college_funding/college_result_pages.h"
#include "calculators/college_funding/model/college_entry_date.h"
#include "calculators/college_funding/model/college_funding_calc.h"
#include "calculators/college_funding/model/college_funding_dm.h"
#include "calculators/college_funding/model/college_setup.h"
#include "reports/records/report_catalogue.h"
#include "shared/duration_texts.h"
#include "shared/rtl/clock.h"
#include "shared/text_utils.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"
#include "ui/framework/page_control.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {
std::string Std(const QString& aText) { return aText.toStdString(); }

// A scope that marks the window as filling its controls, so that the
// filling records no change.
struct TLoadingScope {
  explicit TLoadingScope(int& aCounter) : FCounter(aCounter) { ++FCounter; }
  ~TLoadingScope() { --FCounter; }
  int& FCounter;
};
}  // namespace

const TCalculateFormClass& TfrmChildCollegeFunding::Class() {
  static const TCalculateFormClassOf<TfrmChildCollegeFunding> c("TfrmChildCollegeFunding");
  return c;
}

TfrmChildCollegeFunding::TfrmChildCollegeFunding(QWidget* aOwner)
    : TCalculateForm(Class(), aOwner), FCollegeFunding(std::make_unique<TCollegeFundingCalc>()) {
  setProperty("helpContext", 61400);
  GetCollegeFundingDM().SetData(FCollegeFunding.get());
  FPages = new kui::PageControl(this, QStringLiteral("pgCtrl"));
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;
  layout->addWidget(FPages, 1);
  BuildDataEntry(FPages->addPage("tsDataEntry", "Data Entry"));
  FCalcSheet = FPages->addPage("tsCalculations", "Calculations");
  connect(FPages, &kui::PageControl::currentChanged, this, [this](int) {
    setProperty("helpContext", CalculationsActive() ? 61600 : 61400);
    if (CalculationsActive()) CalculationsShown();
    DoPrintStatusChanged();
  });
  CreateResultPages();
}

TfrmChildCollegeFunding::~TfrmChildCollegeFunding() {
  if (GetCollegeFundingDM().Data() == FCollegeFunding.get()) GetCollegeFundingDM().SetData(nullptr);
  FCalcFrames.clear();
  FOwnedFrames.clear();
}

void TfrmChildCollegeFunding::BuildDataEntry(QWidget* aSheet) {
  auto* layout = new QHBoxLayout(aSheet);
  auto* general = new QGroupBox("General Assumptions");
  auto* form = new QFormLayout(general);
  FCOLA = new kui::PercentEdit;
  FCOLA->Properties().MaxValue = 20;
  FRate = new kui::PercentEdit;
  FRate->Properties().MinValue = 0;
  FRate->Properties().MaxValue = 12;
  FFrequency = new QComboBox;
  for (int i = 0; i < kCollegeExpenseMethodCount; ++i)
    FFrequency->addItem(Q(CollegeExpenseMethodName(static_cast<TCollegeExpenseMethod>(i))));
  FCostConfig = new QComboBox;
  for (int i = 0; i < kCollegeConfigOptionCount; ++i)
    FCostConfig->addItem(Q(CollegeConfigOptionName(static_cast<TCollegeFudingConfigOption>(i))));
  FBalance = new kui::CurrencyEdit;
  FBalance->Properties().MaxValue = Currency(9999999);
  FMonthlySavings = new kui::CurrencyEdit;
  FMonthlySavings->Properties().MaxValue = Currency(9999999);
  FSavingsIncrease = new kui::PercentEdit;
  FIncreaseMonth = new QComboBox;
  for (int i = 0; i < 12; ++i) FIncreaseMonth->addItem(Q(EnglishMonthName(i)));
  form->addRow("Annual Increase in College Expenses", FCOLA);
  form->addRow("Rate of Return on College Investments", FRate);
  form->addRow("College Payment Frequency", FFrequency);
  form->addRow("College Cost Method", FCostConfig);
  form->addRow("Current College Saving's Balance", FBalance);
  form->addRow("Current Monthly Savings", FMonthlySavings);
  form->addRow("Annual Increase in Savings", FSavingsIncrease);
  form->addRow("Month to Increase Additional Savings", FIncreaseMonth);
  for (kui::ValueEdit* editor : std::initializer_list<kui::ValueEdit*>{FCOLA, FRate, FBalance, FMonthlySavings,
                                                                      FSavingsIncrease})
    connect(editor, &kui::ValueEdit::exited, this, [this] {
      if (FLoading) return;
      Modified();
      ApplyGeneralInputs();
      ShowActiveStudent();
    });
  for (QComboBox* list : {FFrequency, FCostConfig, FIncreaseMonth})
    connect(list, &QComboBox::activated, this, [this] {
      if (FLoading) return;
      Modified();
      ApplyGeneralInputs();
      ShowActiveStudent();
      UpdateControlStates();
    });
  layout->addWidget(general, 0, Qt::AlignTop);

  auto* students = new QGroupBox("College Students");
  auto* studentsBox = new QVBoxLayout(students);
  FStudentGrid = new QTableWidget(0, 2);
  FStudentGrid->setObjectName("grdStudents");
  FStudentGrid->setHorizontalHeaderLabels({"ID", "Name"});
  FStudentGrid->verticalHeader()->hide();
  FStudentGrid->horizontalHeader()->setStretchLastSection(true);
  FStudentGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FStudentGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  FStudentGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(FStudentGrid, &QTableWidget::currentCellChanged, this, [this](int aRow, int, int, int) {
    if (!FLoading) FocusStudent(aRow);
  });
  studentsBox->addWidget(FStudentGrid);
  auto* buttons = new QHBoxLayout;
  FAdd = new QPushButton("Add Student");
  FDelete = new QPushButton("Delete Student");
  connect(FAdd, &QPushButton::clicked, this, [this] { AddStudent(); });
  connect(FDelete, &QPushButton::clicked, this, [this] { DeleteStudent(); });
  buttons->addWidget(FAdd);
  buttons->addWidget(FDelete);
  studentsBox->addLayout(buttons);

  auto* info = new QGroupBox("Student Information");
  auto* infoForm = new QFormLayout(info);
  FName = new QLineEdit;
  FName->setObjectName("edtStudentName");
  FDOB = new kui::DateEdit;
  FCurrentAge = new QLabel;
  FCollegeDate = new kui::DateEdit;
  FEntryAge = new QLabel;
  FYears = new kui::SpinEdit;
  FYears->Properties().MinValue = 1;
  FYears->Properties().MaxValue = 20;
  FYearsUntil = new QLabel;
  FStudentMethod = new QComboBox;
  for (int i = 0; i < kCollegeFundingMethodCount; ++i)
    FStudentMethod->addItem(Q(CollegeFundingMethodName(static_cast<TCollegeFundingMethod>(i))));
  FCollegeType = new QComboBox;
  FAnnualCost = new kui::CurrencyEdit;
  FPercent = new kui::SpinEdit;
  FPercent->Properties().MinValue = 1;
  FPercent->Properties().MaxValue = 100;
  FStudentSavings = new kui::CurrencyEdit;
  infoForm->addRow("Student Name", FName);
  infoForm->addRow("Date of Birth", FDOB);
  infoForm->addRow("Current Age", FCurrentAge);
  infoForm->addRow("Date", FCollegeDate);
  infoForm->addRow("Age at Entry", FEntryAge);
  infoForm->addRow("Number of Years Enrolled", FYears);
  infoForm->addRow("Years Until Start", FYearsUntil);
  infoForm->addRow("Estimated Cost Method", FStudentMethod);
  auto* typeRow = new QWidget;
  auto* typeBox = new QHBoxLayout(typeRow);
  typeBox->setContentsMargins(0, 0, 0, 0);
  typeBox->addWidget(FCollegeType, 1);
  FEditTypes = new QToolButton;
  FEditTypes->setObjectName("btnEditCollegeTypes");
  FEditTypes->setToolTip("College Types");
  FEditTypes->setText("...");
  connect(FEditTypes, &QToolButton::clicked, this, [this] { DoEditSetup(DefaultSetup(), ""); });
  typeBox->addWidget(FEditTypes);
  infoForm->addRow("Type of College", typeRow);
  infoForm->addRow("Current Annual Cost", FAnnualCost);
  infoForm->addRow("Percent of Tuition to Pay", FPercent);
  infoForm->addRow("Current College Savings", FStudentSavings);
  FErrors = new QGroupBox("Errors");
  auto* errorsBox = new QVBoxLayout(FErrors);
  FErrorText = new QLabel;
  FErrorText->setWordWrap(true);
  errorsBox->addWidget(FErrorText);
  FErrors->setVisible(false);
  infoForm->addRow(FErrors);
  studentsBox->addWidget(info);
  layout->addWidget(students, 1);

  connect(FName, &QLineEdit::editingFinished, this, [this] {
    if (!FLoading && FName->isModified()) NameEdited();
  });
  connect(FDOB, &kui::ValueEdit::exited, this, [this] {
    if (!FLoading) DOBEdited();
  });
  auto studentEdited = [this] {
    if (FLoading) return;
    Modified();
    StoreStudentInputs();
    ShowActiveStudent();
  };
  for (kui::ValueEdit* editor : std::initializer_list<kui::ValueEdit*>{FCollegeDate, FYears, FAnnualCost, FPercent,
                                                                      FStudentSavings})
    connect(editor, &kui::ValueEdit::exited, this, studentEdited);
  connect(FStudentMethod, &QComboBox::activated, this, studentEdited);
  FCollegeDate->installEventFilter(this);
  connect(FCollegeType, &QComboBox::activated, this, studentEdited);
}

void TfrmChildCollegeFunding::Modified() { FDataModified = true; }

bool TfrmChildCollegeFunding::eventFilter(QObject* aWatched, QEvent* aEvent) {
  // Up and Down move the entry date a year later or earlier.
  if (aWatched == FCollegeDate && aEvent->type() == QEvent::KeyPress && FActiveStudent) {
    const int key = static_cast<QKeyEvent*>(aEvent)->key();
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && FCollegeDate->Value()) {
      const TDateTime moved = IncYear(*FCollegeDate->Value(), key == Qt::Key_Up ? 1 : -1);
      const auto& range = FCollegeDate->Properties();
      if ((!range.MinDate || moved >= *range.MinDate) && (!range.MaxDate || moved <= *range.MaxDate)) {
        {
          TLoadingScope loading(FLoading);
          FCollegeDate->SetValue(moved);
        }
        Modified();
        StoreStudentInputs();
        UpdateControlStates();
      }
      return true;
    }
  }
  return TCalculateForm::eventFilter(aWatched, aEvent);
}

bool TfrmChildCollegeFunding::CalculationsActive() const { return FPages->currentIndex() == 1; }

void TfrmChildCollegeFunding::LoadClient(bool& aContinue) {
  aContinue = true;
  TLoadingScope loading(FLoading);
  FillCollegeTypes();
  GetCollegeFundingDM().LoadData(*FCollegeFunding);
  FActiveStudent = nullptr;
  ShowGeneralInputs();
  RefillStudentGrid();
  if (FStudentGrid->rowCount() > 0) {
    FStudentGrid->setCurrentCell(0, 1);
    FActiveStudent = &FCollegeFunding->Students().Items(0);
  }
  ShowActiveStudent();
  FDataModified = false;
}

void TfrmChildCollegeFunding::SaveClient() {
  StoreStudentInputs();
  GetCollegeFundingDM().SaveData(*FCollegeFunding);
  FDataModified = false;
}

void TfrmChildCollegeFunding::FillCollegeTypes() {
  TLoadingScope loading(FLoading);
  const TCollegeSetup& setup = FCollegeFunding->Config();
  FCollegeType->clear();
  for (const TCollegeType& type : setup.CollegeTypes())
    if (type.Visible()) FCollegeType->addItem(Q(type.Name()), type.ID());
  FCollegeFunding->SetDefaultCollegeTypeID(setup.DefaultCollegeTypeID());
}

void TfrmChildCollegeFunding::ShowGeneralInputs() {
  TLoadingScope loading(FLoading);
  const TCollegeFundingCalc& calc = *FCollegeFunding;
  FCOLA->SetValue(calc.COLA());
  FRate->SetValue(calc.RateOfReturn());
  FFrequency->setCurrentIndex(calc.ExpenseMethod());
  FCostConfig->setCurrentIndex(calc.CostConfig());
  FBalance->SetValue(calc.Balance());
  FMonthlySavings->SetValue(calc.MonthlySavings());
  FSavingsIncrease->SetValue(calc.AnnIncMonthlySavings());
  FIncreaseMonth->setCurrentIndex(calc.AnnIncMonthID());
}

void TfrmChildCollegeFunding::ApplyGeneralInputs() {
  TCollegeFundingCalc& calc = *FCollegeFunding;
  calc.SetCOLA(FCOLA->Value().value_or(0));
  calc.SetRateOfReturn(FRate->Value().value_or(0));
  const int frequency = FFrequency->currentIndex();
  calc.SetExpenseMethod(
      static_cast<TCollegeExpenseMethod>(frequency >= 0 && frequency < kCollegeExpenseMethodCount ? frequency : 0));
  const int config = FCostConfig->currentIndex();
  calc.SetCostConfig(
      static_cast<TCollegeFudingConfigOption>(config >= 0 && config < kCollegeConfigOptionCount ? config : 0));
  calc.SetBalance(FBalance->Value().value_or(Currency()));
  calc.SetMonthlySavings(FMonthlySavings->Value().value_or(Currency()));
  calc.SetAnnIncMonthlySavings(FSavingsIncrease->Value().value_or(0));
  calc.SetAnnIncMonthID(FIncreaseMonth->currentIndex());
}

void TfrmChildCollegeFunding::RefillStudentGrid() {
  TLoadingScope loading(FLoading);
  const TCollegeStudents& students = FCollegeFunding->Students();
  FStudentGrid->setRowCount(students.Count());
  for (int i = 0; i < students.Count(); ++i) {
    FStudentGrid->setItem(i, 0, new QTableWidgetItem(QString::number(students.Items(i).ID())));
    FStudentGrid->setItem(i, 1, new QTableWidgetItem(Q(students.Items(i).Name())));
  }
}

void TfrmChildCollegeFunding::FocusStudent(int aRow) {
  UpdateControlStates();
  const TCollegeStudents& students = FCollegeFunding->Students();
  TCollegeStudent* next = aRow >= 0 && aRow < students.Count() ? &students.Items(aRow) : nullptr;
  if (FActiveStudent && next != FActiveStudent) StoreStudentInputs();
  FActiveStudent = next;
  if (FStudentGrid->currentRow() != aRow) {
    TLoadingScope loading(FLoading);
    FStudentGrid->setCurrentCell(aRow, 1);
  }
  ShowActiveStudent();
}

void TfrmChildCollegeFunding::SetCollegeDateRange() {
  if (!FActiveStudent) return;
  const TDateTime today = Date();
  FCollegeDate->Properties().MinDate = MinEnrollmentDate(FActiveStudent->DOB(), today);
  FCollegeDate->Properties().MaxDate = MaxEnrollmentDate(FActiveStudent->DOB());
  // Students are children: any birth date up to today is taken.
  FDOB->Properties().MinDate = EncodeDate(1920, 1, 1);
  FDOB->Properties().MaxDate = DateOf(today);
}

void TfrmChildCollegeFunding::ShowActiveStudent() {
  TLoadingScope loading(FLoading);
  if (!FActiveStudent) {
    UpdateControlStates();
    return;
  }
  const TCollegeStudent& student = *FActiveStudent;
  FName->setText(Q(student.Name()));
  FName->setModified(false);
  FHoldName = student.Name();
  SetCollegeDateRange();
  FDOB->SetValue(student.DOB());
  FCollegeDate->SetValue(student.EnrollmentDate());
  FYears->SetValue(student.EnrollmentYears());
  FStudentMethod->setCurrentIndex(student.CostMethod());
  const int typeIndex = FCollegeType->findData(student.CollegeTypeID());
  FCollegeType->setCurrentIndex(typeIndex >= 0 ? typeIndex : (FCollegeType->count() > 0 ? 0 : -1));
  // The cost the expenses are figured from, whichever method gives it.
  FAnnualCost->SetValue(student.CurrentAnnualCost());
  FPercent->SetValue(student.PercentToPay());
  FStudentSavings->SetValue(student.CurrentBalance());
  std::vector<std::string> messages;
  student.CheckData(&messages);
  QStringList lines;
  for (const std::string& message : messages) lines << Q(message);
  FErrorText->setText(lines.join('\n'));
  FErrors->setVisible(!messages.empty());
  UpdateControlStates();
}

void TfrmChildCollegeFunding::StoreStudentInputs() {
  if (!FActiveStudent) return;
  TCollegeStudent& student = *FActiveStudent;
  student.SetName(Std(FName->text()).empty() ? student.Name() : Trim(Std(FName->text())));
  if (FDOB->Value()) student.SetDOB(*FDOB->Value());
  if (FCollegeDate->Value()) student.SetEnrollmentDate(*FCollegeDate->Value());
  if (FYears->Value()) student.SetEnrollmentYears(*FYears->Value());
  const int method = FStudentMethod->currentIndex();
  student.SetCostMethod(static_cast<TCollegeFundingMethod>(method == cfmManualEntry ? cfmManualEntry : cfmAverageValues));
  if (FCollegeType->currentIndex() >= 0) student.SetCollegeTypeID(FCollegeType->currentData().toInt());
  if (FAnnualCost->Value() && !student.UsesTypeCosts()) student.SetAnnualCost(*FAnnualCost->Value());
  if (FPercent->Value()) student.SetPercentToPay(*FPercent->Value());
  if (FStudentSavings->Value()) student.SetCurrentBalance(*FStudentSavings->Value());
}

void TfrmChildCollegeFunding::NameEdited() {
  if (!FActiveStudent) return;
  const std::string name = Trim(Std(FName->text()));
  std::string problem;
  const int existing = FCollegeFunding->Students().IndexByName(name);
  if (name.empty()) problem = "please enter a name for the student.";
  else if (existing >= 0 && &FCollegeFunding->Students().Items(existing) != FActiveStudent)
    problem = "student name already exists.";
  if (!problem.empty()) {
    kui::Dialogs::current().message(Q("Unable to rename student: " + problem), "Unable to rename student",
                                    kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    TLoadingScope loading(FLoading);
    FName->setText(Q(FHoldName));
    FName->setModified(false);
    FName->setFocus();
    return;
  }
  Modified();
  StoreStudentInputs();
  RefillStudentGrid();
  ShowActiveStudent();
}

void TfrmChildCollegeFunding::DOBEdited() {
  if (!FActiveStudent || !FDOB->Value()) return;
  Modified();
  FActiveStudent->SetDOB(*FDOB->Value());
  SetCollegeDateRange();
  {
    TLoadingScope loading(FLoading);
    FCollegeDate->SetValue(DefaultEnrollmentDate(*FDOB->Value(), Date()));
  }
  StoreStudentInputs();
  ShowActiveStudent();
}

void TfrmChildCollegeFunding::AddStudent() {
  StoreStudentInputs();
  FCollegeFunding->Students().CreateNewStudent(-1);
  RefillStudentGrid();
  FActiveStudent = nullptr;
  FocusStudent(FCollegeFunding->Students().Count() - 1);
  Modified();
}

void TfrmChildCollegeFunding::DeleteStudent() {
  TCollegeStudents& students = FCollegeFunding->Students();
  const int row = FStudentGrid->currentRow();
  if (students.Count() < 2 || row < 0 || row >= students.Count()) return;
  if (kui::Dialogs::current().message(Q("Do you wish to delete \"" + students.Items(row).Name() + "\"?"),
                                      "Delete Student", kui::MsgIcon::Question, kui::mbOK | kui::mbCancel,
                                      kui::mbOK) != mrOk)
    return;
  FActiveStudent = nullptr;
  students.Delete(row);
  RefillStudentGrid();
  FocusStudent(std::min(row, students.Count() - 1));
  Modified();
}

void TfrmChildCollegeFunding::UpdateControlStates() {
  const TCollegeFudingConfigOption config = FCollegeFunding->CostConfig();
  const bool each = config == cfcoCustomizeEach;
  const bool studentAverage = FActiveStudent && FActiveStudent->CostMethod() == cfmAverageValues;
  FStudentMethod->setEnabled(each);
  FCollegeType->setEnabled(config != cfcoManualEntry && (!each || studentAverage));
  FAnnualCost->setEnabled(config != cfcoAverageValues && (!each || !studentAverage));
  if (FActiveStudent) {
    FCurrentAge->setText(Q(GetYearsDescription(FActiveStudent->CurrentAgeCalc())));
    FEntryAge->setText(Q(GetYearsDescription(FActiveStudent->EnrollmentAgeCalc())));
    FYearsUntil->setText(Q(GetYearsDescription(FActiveStudent->YearsToEntranceCalc())));
  }
  const TCollegeStudents& students = FCollegeFunding->Students();
  FDelete->setEnabled(students.Count() >= 2 && FStudentGrid->currentRow() >= 0);
  FPages->setPageEnabled(1, students.Count() > 0 && !students.HasErrors());
}

void TfrmChildCollegeFunding::CreateResultPages() {
  if (!FCalcFrames.empty()) return;
  auto* layout = new QVBoxLayout(FCalcSheet);
  const TframeCollegeFundingCalcClassList classes = SortedCollegeFundingCalcClasses();
  if (classes.size() >= 2) {
    FResultTabs = new kui::PageControl(FCalcSheet, QStringLiteral("pgResults"));
    layout->addWidget(FResultTabs);
  }
  for (const TCollegePageClass& pageClass : classes) {
    QWidget* group = FResultTabs ? FResultTabs->addPage(Q("ts" + pageClass.Name), Q(pageClass.Name)) : FCalcSheet;
    auto frame = pageClass.Create(group, *FCollegeFunding);
    frame->InitControls();
    if (group != FCalcSheet) {
      auto* groupLayout = new QVBoxLayout(group);
      groupLayout->addWidget(frame.get());
    } else {
      layout->addWidget(frame.get());
    }
    FCalcGroups.push_back(group);
    FCalcFrames.push_back(frame.get());
    FOwnedFrames.push_back(std::move(frame));
  }
}

void TfrmChildCollegeFunding::CalculationsShown() {
  StoreStudentInputs();
  ApplyGeneralInputs();
  FCollegeFunding->Calculate();
  const bool errors = FCollegeFunding->HasErrors();
  int firstShown = -1;
  for (size_t i = 0; i < FCalcFrames.size(); ++i) {
    const bool show = FCalcFrames[i]->AllowErrors() == errors;
    if (FResultTabs) {
      FResultTabs->setPageVisible(static_cast<int>(i), show);
      if (show && firstShown < 0) firstShown = static_cast<int>(i);
    } else {
      FCalcFrames[i]->setVisible(show);
    }
    if (show) FCalcFrames[i]->UpdateControls();
  }
  if (FResultTabs && firstShown >= 0 && !FResultTabs->isPageVisible(FResultTabs->currentIndex()))
    FResultTabs->setCurrentIndex(firstShown);
}

std::vector<bool> TfrmChildCollegeFunding::VisiblePages() const {
  std::vector<bool> shown;
  for (size_t i = 0; i < FCalcFrames.size(); ++i)
    shown.push_back(FResultTabs ? FResultTabs->isPageVisible(static_cast<int>(i)) : FCalcFrames[i]->isVisible());
  return shown;
}

void TfrmChildCollegeFunding::SetupDataChanged(const TSetupChangedDataSet& aChanged) {
  TCalculateForm::SetupDataChanged(aChanged);
  if (aChanged.Contains(scdCollegeList)) {
    FillCollegeTypes();
    ShowActiveStudent();
  }
}

void TfrmChildCollegeFunding::SkinChanged() {
  TCalculateForm::SkinChanged();
  for (TframeBaseCollegeFundingCalc* frame : FCalcFrames) frame->SkinChanged();
}

bool TfrmChildCollegeFunding::PrintAvailable() const {
  return CalculationsActive() && !FCollegeFunding->HasErrors();
}

void TfrmChildCollegeFunding::GetReportInfo(TKIVUCalculatorReports& aReports) {
  aReports.Add(this, ReportType(), "College Funding Report");
}

TKIVUReportEnabled TfrmChildCollegeFunding::GetEnableReport(const std::string& aReportType, const std::string&,
                                                            std::string&, std::vector<std::string>&) {
  return SameText(aReportType, ReportType()) ? treTrue : treFalse;
}

bool TfrmChildCollegeFunding::PreparePrint() {
  GetCollegeFundingDM().SetData(FCollegeFunding.get());
  for (TframeBaseCollegeFundingCalc* frame : FCalcFrames) frame->PreparePrint();
  GetCollegeFundingDM().PreparePrint();
  return true;
}

void TfrmChildCollegeFunding::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : GetCollegeFundingDM().ReportData().Pipelines()) aPipelines.Add(*pipeline);
}

void TfrmChildCollegeFunding::GetReportGraphics(TKIVUReportGraphics& aRGL) {
  for (TframeBaseCollegeFundingCalc* frame : FCalcFrames) frame->GetReportGraphic(aRGL);
}

}  // namespace kivu
