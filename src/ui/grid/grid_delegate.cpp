#include "ui/grid/grid_delegate.h"

#include <QLineEdit>
#include <cmath>

#include "ui/framework/editor_repository.h"
#include "ui/framework/editors.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu::kui {

GridDelegate::GridDelegate(GridView& aView) : QStyledItemDelegate(&aView), FView(aView) {}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
  QSize size = QStyledItemDelegate::sizeHint(aOption, aIndex);
  size.setHeight(FView.rowHeight());
  return size;
}

void GridDelegate::paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const {
  QStyleOptionViewItem option(aOption);
  if (FView.rowSelect()) option.state &= ~QStyle::State_HasFocus;
  QStyledItemDelegate::paint(aPainter, option, aIndex);
}

QString GridDelegate::editorItemName(const QModelIndex& aIndex) const {
  const GridModel* model = FView.gridModel();
  if (!model || !aIndex.isValid()) return {};
  const GridColumn& column = model->columns()[aIndex.column()];
  if (column.EditorItem) {
    GridCell cell;
    cell.Model = model;
    cell.Row = FView.sourceRow(aIndex);
    cell.Column = aIndex.column();
    cell.Value = model->value(cell.Row, aIndex.column());
    const QString chosen = column.EditorItem(cell);
    if (!chosen.isEmpty()) return chosen;
  }
  return column.RepositoryItem;
}

QWidget* GridDelegate::createEditor(QWidget* aParent, const QStyleOptionViewItem& aOption,
                                    const QModelIndex& aIndex) const {
  const GridModel* model = FView.gridModel();
  if (!model) return QStyledItemDelegate::createEditor(aParent, aOption, aIndex);
  const GridColumn& column = model->columns()[aIndex.column()];
  const QString itemName = editorItemName(aIndex);
  QObject* item = nullptr;
  if (FView.repository() && !itemName.isEmpty()) {
    item = FView.repository()->findChild<QObject*>(itemName, Qt::FindDirectChildrenOnly);
  }
  ValueEdit* editor = nullptr;
  if (auto* c = qobject_cast<CurrencyRepositoryItem*>(item)) {
    auto* e = new CurrencyEdit(aParent);
    e->SetRepositoryItem(c);
    editor = e;
  } else if (auto* s = qobject_cast<SpinRepositoryItem*>(item)) {
    auto* e = new SpinEdit(aParent);
    e->SetRepositoryItem(s);
    editor = e;
  } else if (auto* d = qobject_cast<DateRepositoryItem*>(item)) {
    auto* e = new DateEdit(aParent);
    e->SetRepositoryItem(d);
    editor = e;
  } else {
    switch (column.Kind) {
      case CellKind::Currency: editor = new CurrencyEdit(aParent); break;
      case CellKind::Spin: editor = new SpinEdit(aParent); break;
      case CellKind::Percent: editor = new PercentEdit(aParent); break;
      case CellKind::Date: editor = new DateEdit(aParent); break;
      case CellKind::Check: return nullptr;  // toggled in place
      case CellKind::Text: return new QLineEdit(aParent);
    }
  }
  if (auto* spin = qobject_cast<SpinEdit*>(editor); spin && column.Kind == CellKind::Spin && !item) {
    spin->Properties().IsInteger = false;
  }
  editor->setFrame(false);
  return editor;
}

void GridDelegate::setEditorData(QWidget* aEditor, const QModelIndex& aIndex) const {
  const Variant value = aIndex.data(GridModel::ValueRole).value<Variant>();
  const bool has = !value.IsEmpty() && !value.IsNull();
  if (auto* c = qobject_cast<CurrencyEdit*>(aEditor)) {
    c->SetValue(has ? std::optional<Currency>(value.Kind() == Variant::vkCurrency ? value.AsCurrency()
                                                                                 : Currency(value.ToDouble()))
                    : std::nullopt);
  } else if (auto* s = qobject_cast<SpinEdit*>(aEditor)) {
    s->SetValue(has ? std::optional<double>(value.ToDouble()) : std::nullopt);
  } else if (auto* d = qobject_cast<DateEdit*>(aEditor)) {
    d->SetValue(has ? std::optional<TDateTime>(value.ToDouble()) : std::nullopt);
  } else if (auto* line = qobject_cast<QLineEdit*>(aEditor)) {
    line->setText(QString::fromStdString(AssignVarStr(value)));
  }
}

void GridDelegate::setModelData(QWidget* aEditor, QAbstractItemModel* aModel, const QModelIndex& aIndex) const {
  Variant value = Variant::Null();
  if (auto* c = qobject_cast<CurrencyEdit*>(aEditor)) {
    if (!c->PostEditValue()) return;
    if (c->Value()) value = Variant(*c->Value());
  } else if (auto* s = qobject_cast<SpinEdit*>(aEditor)) {
    if (!s->PostEditValue()) return;
    if (s->Value()) {
      value = s->Properties().IsInteger ? Variant(static_cast<std::int64_t>(std::llround(*s->Value())))
                                        : Variant(*s->Value());
    }
  } else if (auto* d = qobject_cast<DateEdit*>(aEditor)) {
    if (!d->PostEditValue()) return;
    if (d->Value()) value = Variant::FromDate(*d->Value());
  } else if (auto* line = qobject_cast<QLineEdit*>(aEditor)) {
    value = Variant(line->text().toStdString());
  }
  aModel->setData(aIndex, QVariant::fromValue(value), GridModel::ValueRole);
}

}  // namespace kivu::kui
