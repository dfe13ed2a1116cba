#include "gap/tsp/tsp_annuity_options.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "datamodules/fed_pen_data_dm.h"
#include "engine/retire_calcs.h"
#include "gap_core/input/tsp_page_values.h"
#include "pension/federal_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"
#include "ui/framework/editors.h"
#include "ui/framework/layout_laf.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {

const kui::TLayoutLookAndFeel* Look(kui::TLayoutLookAndFeel kui::TdmLayoutLAF::*aMember) {
  kui::TdmLayoutLAF* laf = kui::GetLayoutLAF();
  return laf ? &(laf->*aMember) : nullptr;
}

void ApplyLook(QWidget* aWidget, kui::TLayoutLookAndFeel kui::TdmLayoutLAF::*aMember) {
  if (const kui::TLayoutLookAndFeel* look = Look(aMember)) {
    aWidget->setFont(look->ItemFont);
    if (look->ItemTextColor.isValid()) {
      QPalette p = aWidget->palette();
      p.setColor(QPalette::WindowText, look->ItemTextColor);
      aWidget->setPalette(p);
    }
  }
}

QFont LookFont(kui::TLayoutLookAndFeel kui::TdmLayoutLAF::*aMember) {
  const kui::TLayoutLookAndFeel* look = Look(aMember);
  return look ? look->ItemFont : QFont();
}

}  // namespace

// ---- label groups ----

void TLayoutLabelGroup::ApplyLookAndFeel(const QFont& aFont) {
  for (QLabel* l : *this) l->setFont(aFont);
  for (QLabel* l : FAuxLabels) l->setFont(aFont);
}

TLayoutLabelGroup& TLayoutLabelGroups::Add(TFedTSPAnnuityOption aAnnuityOption,
                                           std::initializer_list<QLabel*> aLabels) {
  push_back(std::make_unique<TLayoutLabelGroup>(aAnnuityOption));
  back()->Add(aLabels);
  return *back();
}

int TLayoutLabelGroups::IndexOfGroupLabel(const QLabel* aLabel) const {
  for (std::size_t i = 0; i < size(); ++i)
    for (const QLabel* l : *(*this)[i])
      if (l == aLabel) return static_cast<int>(i);
  return -1;
}

// ---- panel ----

TframeTSPAnnuityOptions::TframeTSPAnnuityOptions(QWidget* aOwner, TRetireCalcs* aRetireCalcs,
                                                 TdmFedPenData* admPenData, TTSPAnnuityDisplayMode aMode)
    : TKIVUBaseFrame(aOwner), FRetireCalcs(aRetireCalcs), FdmPenData(admPenData), FMode(aMode) {
  ++FLoading;
  setObjectName(QStringLiteral("frameTSPAnnuityOptions"));
  FdmTSPData = std::make_unique<TdmTSPData>(aRetireCalcs);
  BuildLayout();
  FPurchaseRow->setVisible(FMode == tadmEdit);
  FClose->setVisible(FMode == tadmSelect);
  if (FMode == tadmSelect)
    for (int i = 0; i < TTSPAnnuities::kOptionCount; ++i) {
      const auto o = static_cast<TFedTSPAnnuityOption>(i);
      TLayoutLabelGroup& g = FLabelGroups.Add(o, {FValues[o], FBETs[o]});
      g.AuxLabels().push_back(FCaptions[o]);
      for (QLabel* l : g) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
      }
      FCaptions[o]->installEventFilter(this);
    }
  FCustomBalanceEdit->Properties().MinValue = Currency(0);
  FCustomBalanceEdit->Properties().MaxValue = Currency(9999999);
  setProperty("HelpContext", kHelpContext);
  --FLoading;
}

TframeTSPAnnuityOptions::~TframeTSPAnnuityOptions() = default;

void TframeTSPAnnuityOptions::BuildLayout() {
  auto* outer = new QVBoxLayout(this);
  auto label = [this](const char* aName, const QString& aText) {
    auto* l = new QLabel(aText, this);
    l->setObjectName(QString::fromLatin1(aName));
    ApplyLook(l, &kui::TdmLayoutLAF::Skin);
    return l;
  };
  auto radio = [this](const char* aName, const QString& aText, QWidget* aParent) {
    auto* r = new QRadioButton(aText, aParent);
    r->setObjectName(QString::fromLatin1(aName));
    return r;
  };
  auto row = [this](const char* aName) {
    auto* w = new QWidget(this);
    w->setObjectName(QString::fromLatin1(aName));
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    return std::pair<QWidget*, QHBoxLayout*>(w, h);
  };

  // ---- Data for Calculations ----
  auto* data = new QGroupBox(QStringLiteral("Data for Calculations"), this);
  data->setObjectName(QStringLiteral("lgDataForCalculations"));
  auto* g = new QGridLayout(data);
  int r = 0;
  auto addRow = [&](QWidget* aCaption, QWidget* aContent) {
    if (aCaption) g->addWidget(aCaption, r, 0);
    g->addWidget(aContent, r, aCaption ? 1 : 0, 1, aCaption ? 1 : 2);
    ++r;
  };
  {
    auto [w, h] = row("pnlAccount");
    FAccountRow = w;
    FPreTax = radio("rbTSPPreTax", QStringLiteral("TSP Pre-Tax"), w);
    FRoth = radio("rbTSPRoth", QStringLiteral("TSP Roth"), w);
    FPreTax->setChecked(true);
    FAccountText = label("lblAccountText", QStringLiteral("TSP Pre-Tax"));
    h->addWidget(new QLabel(QStringLiteral("Account:"), w));
    h->addWidget(FPreTax);
    h->addWidget(FRoth);
    h->addWidget(FAccountText);
    h->addStretch();
    addRow(nullptr, w);
    connect(FPreTax, &QRadioButton::clicked, this, [this] { if (FLoading == 0) UpdateDisplay(); });
    connect(FRoth, &QRadioButton::clicked, this, [this] { if (FLoading == 0) UpdateDisplay(); });
  }
  {
    auto [w, h] = row("pnlPurchaseAt");
    FPurchaseRow = w;
    FAtRetirement = radio("rbRetirement", QStringLiteral("Retirement"), w);
    FCustomDate = radio("rbCustomDate", QStringLiteral("Custom Date:"), w);
    FAtRetirement->setChecked(true);
    FCustomDateEdit = new kui::DateEdit(w);
    FCustomDateEdit->setObjectName(QStringLiteral("dteCustomDate"));
    h->addWidget(new QLabel(QStringLiteral("Purchase Annuity At:"), w));
    h->addWidget(FAtRetirement);
    h->addWidget(FCustomDate);
    h->addWidget(FCustomDateEdit);
    h->addStretch();
    addRow(nullptr, w);
  }
  FClientsAge = label("lblClientsAge", QStringLiteral("N/A"));
  addRow(label("lblClientsAgeCaption", QStringLiteral("Client's Age")), FClientsAge);
  FDateError = label("lblDateError", QString());
  ApplyLook(FDateError, &kui::TdmLayoutLAF::SkinError);
  FDateError->setWordWrap(true);
  addRow(nullptr, FDateError);
  FSpousesAge = label("lblSpousesAge", QStringLiteral("N/A"));
  addRow(label("lblSpousesAgeCaption", QStringLiteral("Spouse's Age")), FSpousesAge);
  FSpouseError = label("lblSpouseError", QString());
  ApplyLook(FSpouseError, &kui::TdmLayoutLAF::SkinError);
  FSpouseError->setWordWrap(true);
  addRow(nullptr, FSpouseError);
  FOtherDOB = new kui::DateEdit(this);
  FOtherDOB->setObjectName(QStringLiteral("dteOtherDOB"));
  addRow(label("lblOtherDOBCaption", QStringLiteral("DOB for \"Other Survivor\"")), FOtherDOB);
  {
    auto [w, h] = row("pnlRate");
    FRate = label("lblRate", QString());
    auto* note = label("lblRateNote", QStringLiteral("Note:"));
    ApplyLook(note, &kui::TdmLayoutLAF::SkinBold);
    FRateSource = label("lblRateSource", QString());
    h->addWidget(FRate);
    h->addWidget(note);
    h->addWidget(FRateSource, 1);
    addRow(label("lblRateCaption", QStringLiteral("Current Annuity Interest Rate")), w);
  }
  {
    auto [w, h] = row("pnlBalance");
    FProjected = radio("rbProjectedBalance", QStringLiteral("Projected Retirement Balance"), w);
    FProjected->setChecked(true);
    FProjectedText = label("lblProjectedBalance", QString());
    FCustomBalance = radio("rbCustomBalance", QStringLiteral("Custom Balance:"), w);
    FCustomBalanceEdit = new kui::CurrencyEdit(w);
    FCustomBalanceEdit->setObjectName(QStringLiteral("curCustomBalance"));
    FCustomBalanceEdit->Properties().DisplayFormat = "$,0;($,0)";
    h->addWidget(FProjected);
    h->addWidget(FProjectedText);
    h->addWidget(FCustomBalance);
    h->addWidget(FCustomBalanceEdit);
    h->addStretch();
    addRow(label("lblBalanceCaption", QStringLiteral("TSP Account Balance use to Purchase Annuity:")), w);
  }
  FRetireCOLA = label("lblRetireCOLA", QStringLiteral("N/A"));
  addRow(label("lblRetireCOLACaption", QStringLiteral("Retire COLA")), FRetireCOLA);
  outer->addWidget(data);

  for (QRadioButton* b : {FAtRetirement, FCustomDate, FProjected, FCustomBalance})
    connect(b, &QRadioButton::clicked, this, [this] { if (FLoading == 0) ApplyChange(); });
  for (kui::ValueEdit* e : std::initializer_list<kui::ValueEdit*>{FCustomDateEdit, FCustomBalanceEdit, FOtherDOB})
    connect(e, &kui::ValueEdit::exited, this, [this] { if (FLoading == 0) ApplyChange(); });

  // ---- Annuity Options ----
  auto* options = new QGroupBox(QStringLiteral("Annuity Options"), this);
  options->setObjectName(QStringLiteral("lgAnnuityOptions"));
  auto* o = new QGridLayout(options);
  r = 0;
  auto heading = [&](const QString& aText, kui::TLayoutLookAndFeel kui::TdmLayoutLAF::*aLook, int aCol, int aSpan) {
    auto* l = new QLabel(aText, options);
    ApplyLook(l, aLook);
    o->addWidget(l, r, aCol, 1, aSpan);
    return l;
  };
  heading(QStringLiteral("Level Payments"), &kui::TdmLayoutLAF::SkinSubHeader, 1, 2);
  heading(QStringLiteral("Increasing Payments"), &kui::TdmLayoutLAF::SkinSubHeader, 3, 2);
  ++r;
  heading(QStringLiteral("Single Life Annuity"), &kui::TdmLayoutLAF::SkinHeader, 0, 1);
  heading(QStringLiteral("Monthly Income"), &kui::TdmLayoutLAF::SkinBold, 1, 1);
  heading(QStringLiteral("Break Even Time"), &kui::TdmLayoutLAF::SkinBold, 2, 1);
  heading(QStringLiteral("Initial Monthly Income"), &kui::TdmLayoutLAF::SkinBold, 3, 1);
  heading(QStringLiteral("Break Even Time"), &kui::TdmLayoutLAF::SkinBold, 4, 1);
  ++r;
  auto valueLabel = [&](TFedTSPAnnuityOption aOption, int aCol, bool aValue) {
    auto* l = new QLabel(QStringLiteral("N/A"), options);
    l->setObjectName(QStringLiteral("lbl%1%2").arg(aValue ? "Value" : "BET").arg(TSPAnnuityOptionCode(aOption)));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ApplyLook(l, &kui::TdmLayoutLAF::Skin);
    o->addWidget(l, r, aCol);
    (aValue ? FValues : FBETs)[aOption] = l;
  };
  // One row: its caption, a level option and optionally an increasing one.
  auto optionRow = [&](const QString& aCaption, TFedTSPAnnuityOption aLevel, int aIncreasing) {
    auto* c = new QLabel(aCaption, options);
    c->setObjectName(QStringLiteral("lblCaption%1").arg(TSPAnnuityOptionCode(aLevel)));
    ApplyLook(c, &kui::TdmLayoutLAF::Skin);
    o->addWidget(c, r, 0);
    FCaptions[aLevel] = c;
    valueLabel(aLevel, 1, true);
    valueLabel(aLevel, 2, false);
    if (aIncreasing >= 0) {
      const auto inc = static_cast<TFedTSPAnnuityOption>(aIncreasing);
      FCaptions[inc] = c;
      valueLabel(inc, 3, true);
      valueLabel(inc, 4, false);
    }
    ++r;
  };
  optionRow(QStringLiteral("Standard Annuity"), tao1A, tao2A);
  optionRow(QStringLiteral("Cash Refund Option"), tao1B, tao2B);
  optionRow(QStringLiteral("10 Years Certain"), tao1C, tao2C);
  auto jointBlock = [&](const QString& aHeading, TFedTSPAnnuityOption aFirst, int aFirstIncreasing) {
    heading(aHeading, &kui::TdmLayoutLAF::SkinHeader, 0, 5);
    ++r;
    const char* groups[] = {"Standard Annuities", "Cash Refund Annuities"};
    for (int gi = 0; gi < 2; ++gi) {
      heading(QString::fromLatin1(groups[gi]), &kui::TdmLayoutLAF::SkinSubHeader, 0, 5);
      ++r;
      for (int k = 0; k < 2; ++k) {
        const int offset = gi * 2 + k;
        optionRow(k == 0 ? QStringLiteral("100% Survivor Annuity") : QStringLiteral("50% Survivor Annuity"),
                  static_cast<TFedTSPAnnuityOption>(aFirst + offset),
                  aFirstIncreasing < 0 ? -1 : aFirstIncreasing + offset);
      }
    }
  };
  jointBlock(QStringLiteral("Joint Life with Spouse"), tao3A, tao4A);
  jointBlock(QStringLiteral("Joint Life with Other Survivor"), tao5A, -1);
  FBETNote = new QLabel(Q(TSPBreakEvenNote()), options);
  FBETNote->setObjectName(QStringLiteral("lblBETNote"));
  FBETNote->setWordWrap(true);
  o->addWidget(FBETNote, r, 0, 2, 3, Qt::AlignTop);
  auto* incHeading = heading(QStringLiteral("Note on Increasing Payment Options"), &kui::TdmLayoutLAF::SkinBold, 3, 2);
  incHeading->setObjectName(QStringLiteral("lblIncreasingNoteHeading"));
  ++r;
  FIncreasingNote = new QLabel(Q(TSPIncreasingPaymentNote()), options);
  FIncreasingNote->setObjectName(QStringLiteral("lblIncreasingNote"));
  FIncreasingNote->setWordWrap(true);
  o->addWidget(FIncreasingNote, r, 3, 1, 2, Qt::AlignTop);
  outer->addWidget(options);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  FClose = new QPushButton(QStringLiteral("&Close"), this);
  FClose->setObjectName(QStringLiteral("btnClose"));
  FClose->setProperty("Glyph", QStringLiteral("WINDOW_CLOSE_24"));
  buttons->addWidget(FClose);
  outer->addLayout(buttons);
  connect(FClose, &QPushButton::clicked, this, [this] {
    if (OnClose) OnClose(this);
  });
}

TTSPActTaxType TframeTSPAnnuityOptions::ActType() const {
  return FRoth->isChecked() ? tspattRoth : tspattPreTax;
}

void TframeTSPAnnuityOptions::SetActType(TTSPActTaxType aValue) {
  ++FLoading;
  (aValue == tspattRoth ? FRoth : FPreTax)->setChecked(true);
  --FLoading;
}

TFederalAccount* TframeTSPAnnuityOptions::Federal() const {
  return FRetireCalcs ? FederalAccountOf(*FRetireCalcs, FCS) : nullptr;
}

void TframeTSPAnnuityOptions::UpdateDisplay() {
  if (FLoading > 0) return;
  TFederalAccount* federal = Federal();
  if (!federal) return;
  ++FLoading;
  setUpdatesEnabled(false);
  const bool edit = FMode == tadmEdit;
  const bool rothActive = federal->TSPAct().RothAct().Active();
  const TTSPActTaxType kind = rothActive && FRoth->isChecked() ? tspattRoth : tspattPreTax;
  TTSPBaseAccount& account = TSPAccountOf(*federal, kind);
  TTSPPayoutData& choices = FdmTSPData->GetData(FCS, kind);
  FWork = TSPAnnuityCopy(account);
  TTSPAnnuities& a = *FWork;

  if (edit) {
    (choices.HasCustomPurchaseDate() ? FCustomDate : FAtRetirement)->setChecked(true);
    if (choices.HasCustomPurchaseDate()) FCustomDateEdit->SetValue(choices.CustomPurchaseDate());
    (choices.HasCustomBalance() ? FCustomBalance : FProjected)->setChecked(true);
    if (choices.HasCustomBalance()) FCustomBalanceEdit->SetValue(Currency(choices.CustomBalance1()));
  }
  const bool both = FAllowRoth && FAllowPreTax;
  FPreTax->setVisible(both);
  FRoth->setVisible(both);
  FAccountText->setVisible(!both);
  FAccountText->setText(FAllowRoth && !FAllowPreTax ? QStringLiteral("TSP Roth") : QStringLiteral("TSP Pre-Tax"));

  const bool customDate = edit && FCustomDate->isChecked();
  if (customDate) {
    FCustomDate->setText(QStringLiteral("Custom Date:"));
    a.SetAnnuityDate(FCustomDateEdit->Value().value_or(0));
  } else {
    FCustomDate->setText(QStringLiteral("Custom Date"));
    a.SetAnnuityDate(TSPRetirementPurchaseDate(a));
    FCustomDateEdit->SetValue(a.AnnuityDate());
  }
  FCustomDateEdit->setVisible(customDate);
  if (FOtherDOB->Value()) a.SetOtherDOB(*FOtherDOB->Value());
  else if (a.OtherDOBValid()) FOtherDOB->SetValue(a.OtherDOB());

  const bool inRange = a.AnnuityDateInRange();
  FDateError->setVisible(!inRange);
  if (!inRange) {
    FDateError->setText(Q(Format("Custom TSP Purchase Date is Out of Range. Must be between %s and %s.",
                                 {DateToStr(a.MinAnnuityDate()), DateToStr(a.MaxAnnuityDate())})));
    FClientsAge->setText(QStringLiteral("N/A"));
  } else {
    FClientsAge->setText(QString::number(a.ClientsAnnuityAge()));
  }
  if (a.SpousesDOBValid() && !a.SpousesDOBInRange()) {
    FSpouseError->setText(Q(Format("The spouse's age at distribution (%d) is not between the minimum and maximum "
                                   "values (%d...%d). Spouse joint benefit options are not calculated.",
                                   {a.SpousesAnnuityAge(), TTSPAnnuities::MinSpouseAge(),
                                    TTSPAnnuities::MaxSpouseAge()})));
    FSpouseError->setVisible(true);
    FSpousesAge->setText(QStringLiteral("N/A"));
  } else {
    FSpouseError->setVisible(false);
    FSpousesAge->setText(a.SpousesDOBValid() ? QString::number(a.SpousesAnnuityAge()) : QStringLiteral("N/A"));
  }

  const double rate = TSPAnalysisAnnuityRate();
  a.SetAnnuityInterestRate(rate);
  FRate->setText(Q(TrimmedPercent(rate)));
  FRateSource->setText(Q(TSPAnalysisRateSource()));

  FProjected->setVisible(edit);
  FCustomBalance->setVisible(edit);
  const double cola = FRetireCalcs->Settings().RetireCOLA();
  const Currency retireBalance = account.RetireBalance();
  if (edit) {
    FProjected->setEnabled(!customDate);
    if (customDate) FCustomBalance->setChecked(true);
    const bool customBalance = FCustomBalance->isChecked();
    FCustomBalanceEdit->setVisible(customBalance);
    FProjectedText->setVisible(!customBalance);
    if (customBalance) {
      FCustomBalance->setText(QStringLiteral("Custom Balance:"));
      a.SetBalance(FCustomBalanceEdit->Value().value_or(Currency()));
      FProjected->setText(QStringLiteral("Estimated Retirement Balance"));
    } else {
      FProjectedText->setText(Q(Format("%.0m", {retireBalance})));
      a.SetBalance(retireBalance);
      FCustomBalanceEdit->SetValue(retireBalance);
      FCustomBalance->setText(QStringLiteral("Custom Balance"));
      FProjected->setText(QStringLiteral("Estimated Retirement Balance:"));
    }
    FRetireCOLA->setText(Q(TrimmedPercent(cola)));
  } else {
    FProjectedText->setText(Q(Format("%.0m", {retireBalance})));
    FProjectedText->setVisible(true);
    FCustomBalanceEdit->setVisible(false);
    a.SetBalance(retireBalance);
  }
  a.SetRetireCOLA(cola);
  FAccountRow->setVisible(rothActive);

  for (int i = 0; i < TTSPAnnuities::kOptionCount; ++i) {
    const auto o = static_cast<TFedTSPAnnuityOption>(i);
    FValues[o]->setText(inRange ? Q(TdmTSPData::GetPayoutDisplayValue(a, o)) : QStringLiteral("N/A"));
    FBETs[o]->setText(inRange ? Q(TdmTSPData::GetBETDisplayValue(a, o)) : QStringLiteral("N/A"));
  }
  FDirty = false;
  --FLoading;
  setUpdatesEnabled(true);
}

void TframeTSPAnnuityOptions::ApplyChange() {
  if (FLoading > 0) return;
  TFederalAccount* federal = Federal();
  if (!federal) return;
  const bool rothActive = federal->TSPAct().RothAct().Active();
  const TTSPActTaxType kind = rothActive && FRoth->isChecked() ? tspattRoth : tspattPreTax;
  TTSPPayoutData& choices = FdmTSPData->GetData(FCS, kind);
  if (FMode == tadmEdit) {
    choices.SetHasCustomPurchaseDate(FCustomDate->isChecked());
    if (choices.HasCustomPurchaseDate()) choices.SetCustomPurchaseDate(FCustomDateEdit->Value().value_or(0));
    choices.SetHasCustomBalance(FCustomBalance->isChecked());
    if (choices.HasCustomBalance())
      choices.SetCustomBalance1(FCustomBalanceEdit->Value().value_or(Currency()).ToDouble());
  }
  FDataChanged = true;
  UpdateDisplay();
}

void TframeTSPAnnuityOptions::LoadData() {
  if (FMode != tadmEdit || !FdmPenData) return;
  FdmTSPData->LoadData(FdmPenData->Settings());
  FDataChanged = false;
}

void TframeTSPAnnuityOptions::SaveData() {
  if (!FdmPenData) return;
  FdmTSPData->SaveData(FdmPenData->Settings());
  FDataChanged = false;
}

void TframeTSPAnnuityOptions::BeforePrint() { FdmTSPData->BeforePrint(); }

void TframeTSPAnnuityOptions::Highlight(QLabel* aLabel) {
  const int index = aLabel ? FLabelGroups.IndexOfGroupLabel(aLabel) : -1;
  TLayoutLabelGroup* group = index >= 0 ? FLabelGroups[static_cast<std::size_t>(index)].get() : nullptr;
  if (group == FActiveLabelGroup) return;
  if (FActiveLabelGroup) FActiveLabelGroup->ApplyLookAndFeel(LookFont(&kui::TdmLayoutLAF::Skin));
  if (group) group->ApplyLookAndFeel(LookFont(&kui::TdmLayoutLAF::SkinBoldUnderline));
  FActiveLabelGroup = group;
}

void TframeTSPAnnuityOptions::OptionClicked(QLabel* aLabel) {
  const int index = FLabelGroups.IndexOfGroupLabel(aLabel);
  if (index < 0 || !OnAnnuityClicked) return;
  OnAnnuityClicked(this, FLabelGroups[static_cast<std::size_t>(index)]->AnnuityOption());
}

bool TframeTSPAnnuityOptions::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (FMode == tadmSelect)
    if (auto* label = qobject_cast<QLabel*>(aWatched)) {
      switch (aEvent->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
          Highlight(label);
          break;
        case QEvent::Leave:
          Highlight(nullptr);
          break;
        case QEvent::MouseButtonRelease:
          if (static_cast<QMouseEvent*>(aEvent)->button() == Qt::LeftButton) {
            OptionClicked(label);
            return true;
          }
          break;
        default:
          break;
      }
    }
  return TKIVUBaseFrame::eventFilter(aWatched, aEvent);
}

}  // namespace kivu
