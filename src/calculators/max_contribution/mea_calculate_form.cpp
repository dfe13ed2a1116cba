#include "calculators/max_contribution/mea_calculate_form.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "calculators/max_contribution/model/mea_dm.h"
#include "calculators/max_contribution/model/mea_input.h"
#include "calculators/max_contribution/model/mea_texts.h"
#include "calculators/max_contribution/model/mea_types.h"
#include "shared/rtl/format.h"
#include "ui/framework/qt_text.h"

namespace kivu {

TfrmMEACalculate::TfrmMEACalculate(TdmMEA& aData, QWidget* aOwner)
    : QDialog(aOwner),
      FData(&aData),
      FDisclaimer(new QTextEdit(this)),
      FPrintBtn(new QPushButton(QStringLiteral("&Print"), this)),
      FCloseBtn(new QPushButton(QStringLiteral("&Close"), this)) {
  setWindowTitle(QStringLiteral("MAC Calculations"));
  setProperty("helpContext", kHelpContext);
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("MAC Annual Calculations"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  heading->setFont(bold);
  layout->addWidget(heading);
  FLimitsNote = new QLabel(this);
  FLimitsNote->setWordWrap(true);
  layout->addWidget(FLimitsNote);
  const char* const captions403b[5] = {"Basic Limit", "15 Year Catchup (402(g)(7) Limitation)",
                                       "Section 415(c) Limitation", "Age 50+ Catchup",
                                       "Maximum Allowable Contribution"};
  const char* const captions457[3] = {"Basic Limit", "Age 50+ Catchup", "Maximum Allowable Contribution"};
  for (int account = 0; account < 2; ++account) {
    FGroups[account] = new QGroupBox(account == 0 ? QStringLiteral("403(b) Maximum Allowable Contribution")
                                                  : QStringLiteral("457 Maximum Allowable Contribution"),
                                     this);
    auto* form = new QFormLayout(FGroups[account]);
    const int lines = account == 0 ? 5 : 3;
    for (int line = 0; line < lines; ++line) {
      FValues[account][line] = new QLabel(FGroups[account]);
      FValues[account][line]->setAlignment(Qt::AlignRight);
      auto* caption = new QLabel(QString::fromUtf8(account == 0 ? captions403b[line] : captions457[line]),
                                 FGroups[account]);
      if (account == 1 && line == 1) FCatchUp457Caption = caption;
      form->addRow(caption, FValues[account][line]);
    }
    layout->addWidget(FGroups[account]);
  }
  layout->addWidget(new QLabel(QStringLiteral("Disclaimer"), this));
  FDisclaimer->setReadOnly(true);
  FDisclaimer->setPlainText(QString::fromStdString(MEADisclaimerText()));
  layout->addWidget(FDisclaimer, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(FPrintBtn);
  buttons->addWidget(FCloseBtn);
  layout->addLayout(buttons);
  connect(FPrintBtn, &QPushButton::clicked, this, [this] {
    FPrint = true;
    accept();
  });
  connect(FCloseBtn, &QPushButton::clicked, this, &QDialog::reject);
  resize(480, 560);
}

int TfrmMEACalculate::exec() {
  FPrint = false;
  return QDialog::exec();
}

void TfrmMEACalculate::Refresh() {
  const TMEAWorksheet& w = FData->Worksheet();
  const TMEAInputClass* input = FData->MEAInput();
  const TMEACalcType type = input ? input->CalcType() : mct403b;
  FGroups[0]->setVisible(Includes403b(type));
  FGroups[1]->setVisible(Includes457(type));
  FValues[0][0]->setText(Q(MEAMoneyText(w.BasicLimit())));
  FValues[0][1]->setText(Q(MEAMoneyText(w.Four03b_402gLimit())));
  FValues[0][2]->setText(Q(MEAMoneyText(w.Four03b_415cLimit())));
  FValues[0][3]->setText(w.CatchupAmount() > 0 ? Q(MEAMoneyText(w.CatchupAmount())) : QStringLiteral("N/A"));
  FValues[0][4]->setText(Q(MEAMoneyText(w.Four03b_MAC())));
  FValues[1][0]->setText(Q(MEAMoneyText(w.BasicLimit())));
  FValues[1][1]->setText(w.CatchupAmount() > 0 ? Q(MEAMoneyText(w.CatchupAmount())) : QStringLiteral("N/A"));
  const bool catchUp = input && input->Four57HasCatchUp();
  FValues[1][1]->setVisible(catchUp);
  FCatchUp457Caption->setVisible(catchUp);
  FValues[1][2]->setText(Q(MEAMoneyText(w.Four57_MAC())));
  FLimitsNote->setText(QString::fromStdString(w.LimitsNote()));
  FLimitsNote->setVisible(!w.LimitsNote().empty());
}

}  // namespace kivu
