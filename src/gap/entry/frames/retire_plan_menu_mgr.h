#pragma once
// The pop-up menu of the plan list that says which plans the lists offer:
// one checkable entry per plan of the library, checked when the gap
// settings show every plan or name that plan.
#include <QObject>

class QMenu;

namespace kivu {

class TPensionConfig;
class TPensionPlanAbstracts;

class TRetirePlanMenuMgr : public QObject {
  Q_OBJECT
public:
  TRetirePlanMenuMgr(QObject* aOwner, const TPensionConfig* aConfig);

  // Empties the menu and adds the plans in list order.
  void InitMenu(QMenu& aMenu, const TPensionPlanAbstracts& aPlans);
  // Nothing to prepare yet: the entries are not editable.
  void PrepareForPopup() {}
  // Whether a choice in the menu changed the settings (never, as yet).
  bool DataChanged() const { return false; }

private:
  const TPensionConfig* FConfig;
};

}  // namespace kivu
