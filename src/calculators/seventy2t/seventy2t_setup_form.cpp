#include "calculators/seventy2t/seventy2t_setup_form.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "calculators/seventy2t/model/seventy2t_setup.h"
#include "settings/config.h"

namespace kivu {

Tfrm72tSetup::Tfrm72tSetup(QWidget* aOwner)
    : TfrmSetupBase(aOwner),
      FShowCalcExplain(new QCheckBox(QStringLiteral("Include Description of Calculation Methods in Report"), this)) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FShowCalcExplain);
  layout->addStretch(1);
}

const TSetupFormClass& Tfrm72tSetup::Class() {
  static const TSetupFormClassOf<Tfrm72tSetup> c("Tfrm72tSetup");
  return c;
}

T72tSetup* Tfrm72tSetup::Setting() const {
  TConfig* config = GetConfig();
  return config ? config->Get<T72tSetup>("72T") : nullptr;
}

void Tfrm72tSetup::LoadSettings() {
  if (T72tSetup* setup = Setting()) FShowCalcExplain->setChecked(setup->ShowCalcExplainInReport());
}

void Tfrm72tSetup::SaveSettings() {
  if (T72tSetup* setup = Setting()) setup->SetShowCalcExplainInReport(FShowCalcExplain->isChecked());
}

}  // namespace kivu
