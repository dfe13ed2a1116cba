#pragma once
// Showing a file selected in the desktop's file manager through its D-Bus
// interface (org.freedesktop.FileManager1, ShowItems). The file goes over
// as one file URL argument of the call; no shell, no command line.
#include <QDBusConnection>
#include <string>

namespace kivu::kui {

inline constexpr const char* kFileManagerService = "org.freedesktop.FileManager1";
inline constexpr const char* kFileManagerPath = "/org/freedesktop/FileManager1";
inline constexpr const char* kFileManagerInterface = "org.freedesktop.FileManager1";

// True when the file manager on the bus took the call.
bool ShowItemInFileManager(const QDBusConnection& aBus, const std::string& aFullFileName);

// Makes the file manager on the bus (the user's session bus unless given)
// the first way of OpenFolderAndSelect; the folder open stays the fallback.
void InstallFileManagerSelection(const QDBusConnection& aBus = QDBusConnection::sessionBus());

}  // namespace kivu::kui
