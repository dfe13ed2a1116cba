#pragma once
// A timer with the semantics the windows rely on: setting Enabled starts or
// stops it, a new Interval restarts a running timer, an interval of 0 never
// fires. Tick() plays one timeout by hand (tests): it fires exactly when the
// timer could fire by itself, never while disabled or at an interval of 0.
#include <QObject>
#include <functional>

class QTimer;

namespace kivu::kui {

class Timer : public QObject {
  Q_OBJECT
public:
  explicit Timer(QObject* aOwner = nullptr, int aIntervalMs = 1000, bool aEnabled = true);

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool aValue);
  int Interval() const { return FInterval; }
  void SetInterval(int aMs);
  bool IsRunning() const;

  std::function<void()> OnTimer;
  void Tick();

private:
  void Restart();
  QTimer* FTimer;
  bool FEnabled;
  int FInterval;
};

}  // namespace kivu::kui
