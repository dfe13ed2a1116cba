// A column edited by a fixed list of choices: the cells show the choice's
// text, the editor opens on the cell's value, and a pick goes into the cell
// at once as the choice's value.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include "shared/variant.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/editor_repository.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu::test {
namespace {

using kui::GridView;

TEST(GridChoiceEditor, CellsShowTheChoiceTextAndAPickStoresItsValueAtOnce) {
  kui::EditorRepository repository;
  kui::ChoiceListRepositoryItem* kinds = repository.addChoiceList("repKind");
  kinds->Items = {{"Social Security", 0}, {"Retirement Age", 1}, {"Percent of Income", 2}};
  GridView view;
  view.setRepository(&repository);
  kui::GridColumn& kind = view.columns().add("clmKind", "Value to change");
  kind.RepositoryItem = "repKind";
  kind.ReadOnly = false;
  view.columns().add("clmValue", "Change by").ReadOnly = false;
  for (int c = 0; c < 2; ++c) view.rootBand().addColumn(view.columns()[c]);
  auto model = kui::GridModel::unbound(view.columns());
  model->appendRecord({Variant(std::int64_t{1}), Variant(10.0)});
  model->appendRecord({Variant(std::int64_t{7}), Variant(10.0)});
  model->appendRecord({Variant::Null(), Variant(10.0)});
  view.setGridModel(model.get());
  view.setEditing(true);
  view.resize(400, 200);
  view.show();
  QCoreApplication::processEvents();

  EXPECT_EQ(model->index(0, 0).data().toString(), "Retirement Age");
  EXPECT_EQ(model->index(1, 0).data().toString(), "") << "a value no choice has";
  EXPECT_EQ(model->index(2, 0).data().toString(), "");

  QSignalSpy edited(model.get(), &kui::GridModel::cellEdited);
  view.setCurrentIndex(view.viewIndex(0, 0));
  view.edit(view.viewIndex(0, 0));
  QCoreApplication::processEvents();
  auto* editor = view.viewport()->findChild<kui::ChoiceEdit*>();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->count(), 3);
  EXPECT_EQ(editor->currentText(), "Retirement Age");
  editor->setCurrentIndex(2);
  emit editor->activated(2);
  QCoreApplication::processEvents();
  EXPECT_EQ(VarToIntDef(model->value(0, 0), -1), 2);
  EXPECT_EQ(model->index(0, 0).data().toString(), "Percent of Income");
  EXPECT_GE(edited.count(), 1);
}

}  // namespace
}  // namespace kivu::test
