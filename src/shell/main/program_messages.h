#pragma once
// The main window's own program messages. 1031, 1034, 1036 and 1037 are
// posted; the batch printing status window sends 2024 to 2074 and waits for
// each handler.

namespace kivu {

inline constexpr int UM_OPENPROGRAM = 1031;        // WParam: calculator class
inline constexpr int UM_REQUESTPRINT = 1034;
inline constexpr int UM_LOGPROGRAMEVENT = 1036;    // WParam: calculator type; LParam: client ID or 0
inline constexpr int UM_HIDEBACKSTAGE = 1037;
inline constexpr int UM_BATCH_LOADCLIENT = 2024;   // WParam: client ID
inline constexpr int UM_BATCH_OPENCALC = 2034;     // WParam: calculator class
inline constexpr int UM_BATCH_PREPARETOPRINT = 2039;
inline constexpr int UM_BATCH_STARTPRINT = 2044;   // WParam: calculator class
inline constexpr int UM_BATCH_PRINTREPORTS = 2054; // WParam: calculator class
inline constexpr int UM_BATCH_CLOSEPRINT = 2064;
inline constexpr int UM_BATCH_CLOSECALCS = 2074;

}  // namespace kivu
