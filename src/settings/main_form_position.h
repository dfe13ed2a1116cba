#pragma once
// The main window's saved bounds (the class name is spelled so).
#include "settings/screen_metrics.h"

namespace kivu {

class TRegistry;

class TMainFormPostion {
public:
  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth < 400 ? 400 : FWidth; }
  int Height() const { return FHeight < 300 ? 300 : FHeight; }
  // 0 normal, 1 minimised, 2 maximised.
  int WindowState() const { return FWindowState; }
  void SetLeft(int v) { FLeft = v; }
  void SetTop(int v) { FTop = v; }
  void SetWidth(int v) { FWidth = v; }
  void SetHeight(int v) { FHeight = v; }
  void SetWindowState(int v) { FWindowState = v; }

  // aReg at the program key; the values are in the subkey "MainForm". A
  // window off the desktop comes back to its left or top edge.
  void LoadFromReg(const TRegistry& aReg, const TScreenMetrics& aScreen);
  void SaveToReg(TRegistry& aReg) const;

private:
  int FWidth = 0;
  int FTop = 0;
  int FLeft = 0;
  int FHeight = 0;
  int FWindowState = 2;
};

}  // namespace kivu
