#include "calculators/max_contribution/mea_unused457_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/max_contribution/model/mea_457_history.h"
#include "calculators/max_contribution/model/mea_texts.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {

constexpr int kUnifiedYear = 2002;

}  // namespace

TfrmMEAUnused457Contrib::TfrmMEAUnused457Contrib(int aMEAYear, int aFirstYear, QWidget* aOwner)
    : QDialog(aOwner),
      FMEAYear(aMEAYear),
      FStartYear(std::max(aFirstYear, kFirst457Year)),
      FFirstYear(new kui::SpinEdit(this)),
      FGrid(new QTableWidget(0, 5, this)),
      FOK(new QPushButton(QStringLiteral("&OK"), this)),
      FCancel(new QPushButton(QStringLiteral("&Cancel"), this)) {
  setWindowTitle(QStringLiteral("Unused 457 Contributions"));
  const int last = std::max(aMEAYear - 1, kFirst457Year);
  FStartYear = std::min(FStartYear, last);
  FFirstYear->Properties().MinValue = kFirst457Year;
  FFirstYear->Properties().MaxValue = last;
  FFirstYear->Properties().IsInteger = true;
  FFirstYear->Properties().DisplayFormat = "0";
  FFirstYear->SetValue(FStartYear);
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(QStringLiteral("First year client qualified for a 457 (do not include years prior to "
                                           "establishment of or eligibility to participate in the 457 plan):"),
                            this);
  prompt->setWordWrap(true);
  layout->addWidget(prompt);
  layout->addWidget(FFirstYear);
  layout->addWidget(new QLabel(QStringLiteral("Annual Values"), this));
  FGrid->setHorizontalHeaderLabels({QStringLiteral("Year"), QStringLiteral("Limit"), QStringLiteral("Compensation"),
                                    QStringLiteral("Contribution"), QStringLiteral("Unused")});
  FGrid->verticalHeader()->hide();
  layout->addWidget(FGrid, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(FOK);
  buttons->addWidget(FCancel);
  layout->addLayout(buttons);
  connect(FFirstYear, &kui::ValueEdit::valueChanged, this, [this] {
    if (FFirstYear->hasFocus()) ApplyFirstYear();
  });
  connect(FFirstYear, &kui::ValueEdit::exited, this, [this] { ApplyFirstYear(); });
  connect(FGrid, &QTableWidget::cellChanged, this, [this](int aRow, int aColumn) { CellEdited(aRow, aColumn); });
  connect(FOK, &QPushButton::clicked, this, [this] {
    if (QWidget* editor = FGrid->focusWidget()) editor->clearFocus();  // commits a pending cell edit
    FGrid->setCurrentCell(-1, -1);
    accept();
  });
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(420, 420);
}

void TfrmMEAUnused457Contrib::LoadFromText(const std::string& aText) {
  const int last = std::max(FMEAYear - 1, kFirst457Year);
  try {
    FList.LoadFromText(FStartYear, last, aText);
  } catch (const EKIVUException& e) {
    // A stored text past the reader's bounds starts an empty history and says so.
    FList.LoadFromText(FStartYear, last, "");
    kui::Dialogs::current().message(QString::fromUtf8(e.what()), windowTitle(), kui::MsgIcon::Warning, kui::mbOK,
                                    kui::mbOK);
  }
  ApplyFirstYear();
}

void TfrmMEAUnused457Contrib::ApplyFirstYear() {
  FList.SetMEACalcyear(std::max(FMEAYear - 1, kFirst457Year));
  FList.SetFirstyear(static_cast<int>(FFirstYear->Value().value_or(FStartYear)));
  FillGrid();
}

void TfrmMEAUnused457Contrib::FillGrid() {
  FFilling = true;
  FGrid->setRowCount(FList.Count());
  for (int r = 0; r < FList.Count(); ++r) {
    const TMEA457HistoricComp& item = *FList.Items(r);
    auto cell = [&](int aColumn, const QString& aText, bool aEditable) {
      auto* c = new QTableWidgetItem(aText);
      c->setFlags(aEditable ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable) : Qt::ItemIsEnabled);
      c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      FGrid->setItem(r, aColumn, c);
    };
    cell(colYear, QString::number(item.FYear), false);
    cell(colLimit, Q(MEAMoneyText(item.FLimit)), false);
    const bool early = item.FYear < kUnifiedYear;
    cell(colComp, early ? QString::number(item.FComp, 'f', 0) : QStringLiteral("N/A"), early);
    cell(colContrib, QString::number(item.FContrib, 'f', 0), true);
    cell(colUnused, Q(MEAMoneyText(item.Unused())), false);
  }
  const bool showComp = FList.Firstyear() < kUnifiedYear;
  FGrid->setColumnHidden(colComp, !showComp);
  FGrid->setMinimumWidth(showComp ? 340 : 250);
  FFilling = false;
}

void TfrmMEAUnused457Contrib::CellEdited(int aRow, int aColumn) {
  if (FFilling || aRow < 0 || aRow >= FList.Count()) return;
  TMEA457HistoricComp& item = *FList.Items(aRow);
  bool ok = false;
  QString text = FGrid->item(aRow, aColumn)->text();
  text.remove(QLatin1Char('$')).remove(QLatin1Char(','));
  const double value = std::clamp(text.toDouble(&ok), 0.0, 999999999.0);
  if (aColumn == colContrib) item.FContrib = ok ? value : 0;
  else if (aColumn == colComp && item.FYear < kUnifiedYear) item.FComp = ok ? value : 0;
  else return;
  FillGrid();
}

}  // namespace kivu
