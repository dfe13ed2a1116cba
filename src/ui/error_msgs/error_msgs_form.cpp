#include "ui/error_msgs/error_msgs_form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/accounts/bad_data_msgs.h"
#include "ui/framework/de_styles.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {
kui::TGridStyle MakeStyle(const QColor& aText) {
  kui::TGridStyle style;
  style.Color = Qt::black;
  style.TextColor = aText;
  return style;
}
}  // namespace

QString TfrmErrorMsgs::TypeText(int aMsgType) {
  return aMsgType == bdtWarning ? QStringLiteral("Warning") : QStringLiteral("Error");
}

const kui::TGridStyle& TfrmErrorMsgs::TypeStyle(int aMsgType) {
  static const kui::TGridStyle warning = MakeStyle(Qt::yellow);
  static const kui::TGridStyle error = MakeStyle(Qt::red);
  return aMsgType == bdtWarning ? warning : error;
}

TfrmErrorMsgs::TfrmErrorMsgs(QWidget* aOwner, const TBadDataMsgs& aErrors) : QWidget(aOwner, Qt::Tool) {
  setObjectName(QStringLiteral("frmErrorMsgs"));
  setWindowTitle(QString::fromUtf8(kCaption));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(520, 260);
  auto* layout = new QVBoxLayout(this);

  FGrid = new kui::GridView(this);
  FGrid->setObjectName(QStringLiteral("grdErrorMsgs"));
  kui::GridColumn& number = FGrid->columns().add(QStringLiteral("clmNumber"), QStringLiteral("#"));
  number.Width = 32;
  number.Alignment = Qt::AlignRight | Qt::AlignVCenter;
  kui::GridColumn& type = FGrid->columns().add(QStringLiteral("clmType"), QStringLiteral("Type"));
  type.Width = 70;
  type.Alignment = Qt::AlignCenter;
  type.DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
    return TypeText(aCell.Value.AsInteger());
  };
  type.Style = [](const kui::GridCell& aCell) { return &TypeStyle(aCell.Value.AsInteger()); };
  kui::GridColumn& text = FGrid->columns().add(QStringLiteral("clmDescription"), QStringLiteral("Description"));
  text.Width = 380;
  for (int i = 0; i < FGrid->columns().count(); ++i) {
    FGrid->columns()[i].Sortable = false;
    FGrid->columns()[i].Filterable = false;
  }
  FModel = kui::GridModel::unbound(FGrid->columns());
  FGrid->setGridModel(FModel.get());
  FGrid->setEditing(false);
  FGrid->setRowSelect(true);
  FGrid->setColumnSorting(false);
  FGrid->setColumnFiltering(false);
  FGrid->setGrouping(-1);
  FGrid->header()->setSectionsMovable(false);
  FGrid->header()->setDefaultAlignment(Qt::AlignCenter);
  // Descriptions run over several lines in their cell.
  FGrid->setWordWrap(true);
  FGrid->setUniformRowHeights(false);
  // The selection shows only while the grid has the focus.
  QPalette palette = FGrid->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
  FGrid->setPalette(palette);

  FModel->beginUpdate();
  for (int i = 0; i < aErrors.Count(); ++i) {
    const TBadDataMsg& msg = *aErrors.Items(i);
    FModel->appendRecord({Variant(i + 1), Variant(static_cast<int>(msg.MsgType())), Variant(msg.Description())});
  }
  FModel->endUpdate();
  layout->addWidget(FGrid, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  FClose = new QPushButton(QStringLiteral("&Close"), this);
  FClose->setObjectName(QStringLiteral("btnClose"));
  FClose->setDefault(true);
  // Closed after the click's own handling, as a posted close message.
  connect(FClose, &QPushButton::clicked, this, [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
  buttons->addWidget(FClose);
  layout->addLayout(buttons);
  FClose->setFocus();
}

TfrmErrorMsgs::~TfrmErrorMsgs() {
  FGrid->setGridModel(nullptr);
}

void TfrmErrorMsgs::PlaceAt(const QWidget& aControl) {
  const QPoint corner = aControl.mapToGlobal(QPoint(aControl.width(), 0));
  move(corner.x() - frameGeometry().width(), corner.y());
}

bool TfrmErrorMsgs::event(QEvent* aEvent) {
  if (aEvent->type() == QEvent::WindowDeactivate && FCloseOnDeactivate && isVisible()) {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }
  return QWidget::event(aEvent);
}

}  // namespace kivu
