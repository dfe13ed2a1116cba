#include "calculators/paycheck/window/fed_w4_convert_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gap_core/settings/default_setup.h"
#include "settings/config.h"

namespace kivu {

TfrmPayFedW4Convert::TfrmPayFedW4Convert(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Tool) {
  setObjectName("frmPayFedW4Convert");
  setWindowTitle("Paycehck W-4 Conversion");
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel("Select the Federal W-4 option for multiple jobs or the spouse works", this);
  text->setWordWrap(true);
  text->setFixedWidth(275);
  layout->addWidget(text);
  FMultiJob = new QCheckBox("&Multiple Jobs or Spouse Works", this);
  FMultiJob->setObjectName("lcbFedMultiJob");
  bool multipleJobs = true;
  if (TConfig* config = GetConfig())
    if (const auto* defaults = config->Get<TDefaultSetup>(TDefaultSetup::SectionName))
      multipleJobs = defaults->FedMultipleJobs();
  FMultiJob->setChecked(multipleJobs);
  layout->addWidget(FMultiJob);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("btnOK");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("btnCancel");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(cancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

bool TfrmPayFedW4Convert::FedW4MultiJobs() const { return FMultiJob->isChecked(); }

}  // namespace kivu
