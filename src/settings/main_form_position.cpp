#include "settings/main_form_position.h"

#include "settings/reg_values.h"

namespace kivu {

namespace {

TScreenMetrics& Metrics() {
  static TScreenMetrics metrics;
  return metrics;
}

}  // namespace

const TScreenMetrics& ScreenMetrics() { return Metrics(); }
void SetScreenMetrics(const TScreenMetrics& aMetrics) { Metrics() = aMetrics; }

void TMainFormPostion::LoadFromReg(const TRegistry& aReg, const TScreenMetrics& aScreen) {
  TRegistry sub(aReg.RootKey(), true);
  const bool open = OpenSubKey(aReg, "MainForm", false, sub);
  const auto value = [&](const char* aName, int aDefault) { return open ? ReadIntegerDef(sub, aName, aDefault) : aDefault; };
  FHeight = value("Height", aScreen.MonitorHeight);
  if (FHeight < 300) FHeight = 300;
  FWidth = value("Width", aScreen.MonitorWidth);
  if (FWidth < 400) FWidth = 400;
  FLeft = value("Left", 0);
  if (FLeft < aScreen.DesktopLeft || FLeft > aScreen.DesktopRight - 400) FLeft = aScreen.DesktopLeft;
  FTop = value("Top", 0);
  if (FTop > aScreen.ScreenHeight - 100) FTop = aScreen.ScreenHeight - 100;
  if (FTop < aScreen.DesktopTop || FTop > aScreen.DesktopBottom - 300) FTop = aScreen.DesktopTop;
  FWindowState = value("WindowState", 2);
  if (FWindowState < 0 || FWindowState > 2) FWindowState = 0;
}

void TMainFormPostion::SaveToReg(TRegistry& aReg) const {
  TRegistry sub(aReg.RootKey(), false);
  if (!OpenSubKey(aReg, "MainForm", true, sub)) throw ERegistryException("Failed to create key \"MainForm\"");
  sub.WriteInteger("Left", FLeft);
  sub.WriteInteger("Top", FTop);
  sub.WriteInteger("Height", Height());
  sub.WriteInteger("Width", Width());
  sub.WriteInteger("WindowState", FWindowState);
}

}  // namespace kivu
