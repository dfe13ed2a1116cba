#pragma once
// The accumulation grid window of the "/debug" switch: the accounts whose
// yearly accumulation it would list. A stub until the grid lands: it keeps
// its account list and tells its owner when it closes.
#include <QWidget>
#include <functional>
#include <vector>

namespace kivu {

class TRetireAccount;
class TRetireCalcs;

class TfrmActAccumGrid : public QWidget {
  Q_OBJECT
public:
  TfrmActAccumGrid(QWidget* aOwner, TRetireCalcs* aRetireCalcs);
  ~TfrmActAccumGrid() override;

  void ClearAccounts() { FAccounts.clear(); }
  void AddAccount(TRetireAccount* aAccount) { FAccounts.push_back(aAccount); }
  const std::vector<TRetireAccount*>& Accounts() const { return FAccounts; }
  void UpdateActs() {}

  std::function<void(TfrmActAccumGrid*)> OnClose;

protected:
  void closeEvent(QCloseEvent* aEvent) override;

private:
  TRetireCalcs* FRetireCalcs;
  std::vector<TRetireAccount*> FAccounts;
};

}  // namespace kivu
