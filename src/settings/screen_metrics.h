#pragma once
// The screen as the window layer reports it, for placing the main window.
// Until the window layer says otherwise, a single 1920 x 1080 monitor.
namespace kivu {

struct TScreenMetrics {
  int MonitorWidth = 1920;   // the primary monitor
  int MonitorHeight = 1080;
  int DesktopLeft = 0;       // the desktop spanning all monitors
  int DesktopTop = 0;
  int DesktopRight = 1920;
  int DesktopBottom = 1080;
  int ScreenHeight = 1080;
};

const TScreenMetrics& ScreenMetrics();
void SetScreenMetrics(const TScreenMetrics& aMetrics);

}  // namespace kivu
