#include "ui/grid/grid_delegate.h"

#include <QLineEdit>
#include <QPainter>
#include <cmath>

#include "ui/framework/choice_controls.h"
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
  if (FView.detailRowHeight(aIndex) > 0) return;  // the detail grids cover it
  QStyleOptionViewItem option(aOption);
  if (FView.rowSelect()) option.state &= ~QStyle::State_HasFocus;
  if (!paintPlainText(aPainter, option, aIndex)) QStyledItemDelegate::paint(aPainter, option, aIndex);
}

namespace {
// Laid-out texts kept at most; past it the store starts afresh.
constexpr qsizetype kMaxLaidOutTexts = 20000;
}  // namespace

const QStaticText& GridDelegate::laidOut(const QString& aText, const QFont& aFont) const {
  if (aFont != FTextsFont) {
    FTexts.clear();
    FTextsFont = aFont;
  }
  auto it = FTexts.find(aText);
  if (it != FTexts.end()) return *it;
  if (FTexts.size() >= kMaxLaidOutTexts) FTexts.clear();
  QStaticText text(aText);
  text.setTextFormat(Qt::PlainText);
  text.setPerformanceHint(QStaticText::AggressiveCaching);
  text.prepare(QTransform(), aFont);
  return *FTexts.insert(aText, text);
}

bool GridDelegate::paintPlainText(QPainter* aPainter, const QStyleOptionViewItem& aOption,
                                  const QModelIndex& aIndex) const {
  if (aOption.state & QStyle::State_HasFocus) return false;
  QModelRoleData roles[] = {QModelRoleData(Qt::DisplayRole),    QModelRoleData(Qt::FontRole),
                            QModelRoleData(Qt::CheckStateRole), QModelRoleData(Qt::DecorationRole),
                            QModelRoleData(Qt::TextAlignmentRole), QModelRoleData(Qt::BackgroundRole),
                            QModelRoleData(Qt::ForegroundRole)};
  aIndex.multiData(roles);
  if (roles[1].data().isValid() || roles[2].data().isValid() || roles[3].data().isValid()) return false;
  const QVariant& display = roles[0].data();
  if (display.isValid() && display.metaType().id() != QMetaType::QString) return false;
  if (FTextMargin < 0) FTextMargin = FView.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &FView) + 1;

  const QRect& rect = aOption.rect;
  const bool selected = aOption.state & QStyle::State_Selected;
  const QPalette::ColorGroup group = !(aOption.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (aOption.state & QStyle::State_Active)  ? QPalette::Normal
                                                                               : QPalette::Inactive;
  if (selected) {
    aPainter->fillRect(rect, aOption.palette.brush(group, QPalette::Highlight));
  } else if (roles[5].data().canConvert<QBrush>()) {
    aPainter->fillRect(rect, roles[5].data().value<QBrush>());
  }
  const QString text = display.toString();
  if (text.isEmpty()) return true;
  QColor color = aOption.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
  if (!selected && roles[6].data().canConvert<QBrush>()) color = roles[6].data().value<QBrush>().color();
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
  const QVariant& alignment = roles[4].data();
  if (alignment.metaType() == QMetaType::fromType<Qt::Alignment>()) align = alignment.value<Qt::Alignment>();
  else if (alignment.isValid()) align = Qt::Alignment(alignment.toInt());

  const QRect textRect = rect.adjusted(FTextMargin, 0, -FTextMargin, 0);
  aPainter->setPen(color);
  aPainter->setFont(aOption.font);
  const QStaticText& laid = laidOut(text, aOption.font);
  const QSizeF size = laid.size();
  if (size.width() > textRect.width()) {  // too wide: cut with an ellipsis, as the style does
    aPainter->drawText(textRect, static_cast<int>(align) | Qt::TextSingleLine,
                       aOption.fontMetrics.elidedText(text, FView.textElideMode(), textRect.width()));
    return true;
  }
  qreal x = textRect.left();
  if (align & Qt::AlignRight) x = textRect.right() + 1 - size.width();
  else if (align & Qt::AlignHCenter) x = textRect.left() + (textRect.width() - size.width()) / 2;
  qreal y = textRect.top() + (textRect.height() - size.height()) / 2;
  if (align & Qt::AlignTop) y = textRect.top();
  else if (align & Qt::AlignBottom) y = textRect.bottom() + 1 - size.height();
  aPainter->drawStaticText(QPointF(x, y), laid);
  return true;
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
  if (auto* choices = qobject_cast<ChoiceListRepositoryItem*>(item)) {
    auto* choice = new ChoiceEdit(aParent);
    choice->SetRepositoryItem(choices);
    choice->setFrame(false);
    // A pick is the edit: it goes into the cell at once.
    connect(choice, &QComboBox::activated, this, [this, choice] { emit const_cast<GridDelegate*>(this)->commitData(choice); });
    return choice;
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
  editor->SetWidthCapped(false);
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
  } else if (auto* choice = qobject_cast<ChoiceEdit*>(aEditor)) {
    choice->SetValue(has ? GridModel::toQVariant(value) : QVariant());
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
  } else if (auto* choice = qobject_cast<ChoiceEdit*>(aEditor)) {
    if (choice->currentIndex() < 0) return;
    const QVariant chosen = choice->Value();
    bool whole = false;
    const qlonglong number = chosen.toLongLong(&whole);
    value = whole ? Variant(static_cast<std::int64_t>(number)) : Variant(chosen.toString().toStdString());
  } else if (auto* line = qobject_cast<QLineEdit*>(aEditor)) {
    value = Variant(line->text().toStdString());
  }
  aModel->setData(aIndex, QVariant::fromValue(value), GridModel::ValueRole);
}

}  // namespace kivu::kui
