#include "ui/report_centre/kivu_print_sort.h"

#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "shared/cmdline.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/messages.h"

namespace kivu {

namespace {

QIcon Glyph(const QString& aName) {
  QPixmap glyph;
  kui::LoadPNGResource(glyph, aName);
  return glyph.isNull() ? QIcon() : QIcon(glyph);
}

}  // namespace

bool TReportSortGrid::AcceptsDrag(const QObject* aSource, int aTargetRow) const {
  return aSource == this && aTargetRow >= 0 && aTargetRow < rowCount() && aTargetRow != currentRow();
}

void TReportSortGrid::dragEnterEvent(QDragEnterEvent* aEvent) {
  if (aEvent->source() == this) aEvent->acceptProposedAction();
  else aEvent->ignore();
}

void TReportSortGrid::dragMoveEvent(QDragMoveEvent* aEvent) {
  if (AcceptsDrag(aEvent->source(), rowAt(aEvent->position().toPoint().y()))) aEvent->acceptProposedAction();
  else aEvent->ignore();
}

void TReportSortGrid::dropEvent(QDropEvent* aEvent) {
  const int row = rowAt(aEvent->position().toPoint().y());
  if (!AcceptsDrag(aEvent->source(), row)) {
    aEvent->ignore();
    return;
  }
  aEvent->setDropAction(Qt::IgnoreAction);  // the rows are rebuilt, nothing for Qt to move
  aEvent->accept();
  if (OnDropRow) OnDropRow(row);
}

TfrmKIVUPrintSort::TfrmKIVUPrintSort(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Dialog) {
  setObjectName("frmKIVUPrintSort");
  setWindowTitle("Edit Report Sort Order");
  auto* outer = new QVBoxLayout(this);
  auto* calculatorRow = new QHBoxLayout;
  calculatorRow->addWidget(new QLabel("Calculator", this));
  comCalculators = new QComboBox(this);
  comCalculators->setObjectName("comCalculators");
  lliCalculator = new QLabel("N/A", this);
  lliCalculator->setObjectName("lliCalculator");
  QFont bold = lliCalculator->font();
  bold.setBold(true);
  lliCalculator->setFont(bold);
  calculatorRow->addWidget(comCalculators, 1);
  calculatorRow->addWidget(lliCalculator, 1);
  outer->addLayout(calculatorRow);
  lygCategory = new QWidget(this);
  lygCategory->setObjectName("lygCategory");
  auto* categoryRow = new QHBoxLayout(lygCategory);
  categoryRow->setContentsMargins(0, 0, 0, 0);
  categoryRow->addWidget(new QLabel("Category", lygCategory));
  comCategories = new QComboBox(lygCategory);
  comCategories->setObjectName("comCategories");
  categoryRow->addWidget(comCategories, 1);
  outer->addWidget(lygCategory);

  auto* gridRow = new QHBoxLayout;
  auto* arrows = new QVBoxLayout;
  sbtnUp = new QToolButton(this);
  sbtnUp->setObjectName("sbtnUp");
  sbtnUp->setText("Move Up");
  sbtnUp->setToolTip("Move Up");
  sbtnDown = new QToolButton(this);
  sbtnDown->setObjectName("sbtnDown");
  sbtnDown->setText("Move Down");
  sbtnDown->setToolTip("Move Down");
  arrows->addWidget(sbtnUp);
  arrows->addWidget(sbtnDown);
  arrows->addStretch();
  gridRow->addLayout(arrows);
  grdReports = new TReportSortGrid(0, 2, this);
  grdReports->setObjectName("grdReports");
  grdReports->setHorizontalHeaderLabels({"ID", "Name"});
  grdReports->horizontalHeader()->setStretchLastSection(true);
  grdReports->verticalHeader()->hide();
  grdReports->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdReports->setSelectionMode(QAbstractItemView::SingleSelection);
  grdReports->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdReports->setDragEnabled(true);
  grdReports->setAcceptDrops(true);
  grdReports->setDragDropMode(QAbstractItemView::DragDrop);
  grdReports->setColumnHidden(0, !IsDebugMode());
  grdReports->OnDropRow = [this](int aRow) { MoveFocusedTo(aRow); };
  gridRow->addWidget(grdReports, 1);
  outer->addLayout(gridRow, 1);

  auto* notes = new QGroupBox("Notes", this);
  auto* notesLayout = new QVBoxLayout(notes);
  auto* note1 = new QLabel(
      "To change the order of reports, use the arrow keys on the left or drag and drop the reports into the preferred "
      "order.",
      notes);
  note1->setWordWrap(true);
  notesLayout->addWidget(note1);
  notesLayout->addWidget(new QLabel("Some reports listed may not be available in the print dialog. ", notes));
  outer->addWidget(notes);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(Glyph("CHECK_24"), "&OK", this);
  ok->setObjectName("btnOK");
  auto* cancel = new QPushButton(Glyph("CANCEL_24"), "&Cancel", this);
  cancel->setObjectName("btnCancel");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(cancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(sbtnUp, &QToolButton::clicked, this, [this] { MoveUp(); });
  connect(sbtnDown, &QToolButton::clicked, this, [this] { MoveDown(); });
  connect(comCalculators, &QComboBox::currentIndexChanged, this, [this](int aIndex) { SelectCalculator(aIndex); });
  connect(comCategories, &QComboBox::currentIndexChanged, this, [this](int aIndex) { SelectCategory(aIndex); });
  connect(grdReports, &QTableWidget::currentCellChanged, this, [this] { UpdateControls(); });
  resize(PPIScaled(460), PPIScaled(480));
}

void TfrmKIVUPrintSort::AfterShow() {
  TKIVUBaseForm::AfterShow();
  {
    const QSignalBlocker quiet(comCalculators);
    comCalculators->clear();
    for (TKIVUCalculatorReport* entry : FReports)
      comCalculators->addItem(QString::fromStdString(entry->Description()));
  }
  const bool several = comCalculators->count() > 1;
  comCalculators->setVisible(several);
  lliCalculator->setVisible(!several);
  if (!several && comCalculators->count() == 1) lliCalculator->setText(comCalculators->itemText(0));
  if (comCalculators->count() == 0) {
    kui::PostClose(this);
    return;
  }
  {
    const QSignalBlocker quiet(comCalculators);
    comCalculators->setCurrentIndex(0);
  }
  SelectCalculator(0);
}

TKIVUCalculatorReport* TfrmKIVUPrintSort::CurrentCalculator() const {
  const int i = comCalculators->currentIndex();
  return i >= 0 && i < FReports.Count() ? FReports.Items(i) : nullptr;
}

std::string TfrmKIVUPrintSort::CurrentCategoryKey() const {
  const std::string name = comCategories->currentText().toStdString();
  return name == kGeneralReportsCaption ? std::string() : name;
}

TKIVUReportCategory* TfrmKIVUPrintSort::CurrentCategory() const {
  TKIVUCalculatorReport* entry = CurrentCalculator();
  if (!entry || comCategories->currentIndex() < 0) return nullptr;
  return entry->Categories().ByName(CurrentCategoryKey());
}

void TfrmKIVUPrintSort::SelectCalculator(int aIndex) {
  (void)aIndex;
  TKIVUCalculatorReport* entry = CurrentCalculator();
  {
    const QSignalBlocker quiet(comCategories);
    comCategories->clear();
    if (entry)
      for (TKIVUReportCategory* category : entry->Categories()) {
        const QString name =
            QString::fromStdString(category->Name().empty() ? std::string(kGeneralReportsCaption) : category->Name());
        if (comCategories->findText(name, Qt::MatchFixedString) < 0) comCategories->addItem(name);
      }
  }
  lygCategory->setVisible(comCategories->count() > 1);
  {
    const QSignalBlocker quiet(comCategories);
    comCategories->setCurrentIndex(comCategories->count() > 0 ? 0 : -1);
  }
  SelectCategory(comCategories->currentIndex());
}

void TfrmKIVUPrintSort::SelectCategory(int aIndex) {
  (void)aIndex;
  TKIVUReportCategory* category = CurrentCategory();
  FDataSource.SetReports(category ? &category->Reports() : nullptr);
  TKIVUCalculatorReport* entry = CurrentCalculator();
  if (entry && category)
    if (const TCalculatorReportConfig* stored = FConfigs.GetByTypeAndCat(entry->ReportType(), CurrentCategoryKey());
        stored && stored->OrderSet())
      FDataSource.LoadConfig(stored->ReportIdOrder);
  RefreshGrid(FDataSource.RecordCount() > 0 ? 0 : -1);
}

void TfrmKIVUPrintSort::RefreshGrid(int aFocus) {
  const QSignalBlocker quiet(grdReports);
  grdReports->setRowCount(FDataSource.RecordCount());
  for (int r = 0; r < FDataSource.RecordCount(); ++r)
    for (int c = 0; c < 2; ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(FDataSource.Value(r, c)));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
      grdReports->setItem(r, c, item);
    }
  if (aFocus >= 0) grdReports->setCurrentCell(aFocus, 1);
  UpdateControls();
}

void TfrmKIVUPrintSort::UpdateControls() {
  const int row = grdReports->currentRow();
  sbtnUp->setEnabled(row > 0);
  sbtnDown->setEnabled(row >= 0 && row < grdReports->rowCount() - 1);
}

void TfrmKIVUPrintSort::MoveUp() {
  const int row = grdReports->currentRow();
  if (row <= 0 || !FDataSource.Move(row, row - 1)) return;
  RefreshGrid(row - 1);
  StoreOrder();
}

void TfrmKIVUPrintSort::MoveDown() {
  const int row = grdReports->currentRow();
  if (row < 0 || !FDataSource.Move(row, row + 1)) return;
  RefreshGrid(row + 1);
  StoreOrder();
}

void TfrmKIVUPrintSort::MoveFocusedTo(int aRow) {
  const int row = grdReports->currentRow();
  if (row < 0 || row == aRow || !FDataSource.Move(row, aRow)) return;
  RefreshGrid(aRow);
  StoreOrder();
}

void TfrmKIVUPrintSort::StoreOrder() {
  TKIVUCalculatorReport* entry = CurrentCalculator();
  if (!entry) return;
  FConfigs.Add(entry->ReportType(), CurrentCategoryKey()).ReportIdOrder = FDataSource.ReportOrder();
}

}  // namespace kivu
