#include "ui/framework/file_manager_select.h"

#include <QDBusMessage>
#include <QUrl>

#include "settings/data_folders.h"

namespace kivu::kui {
namespace {
// A file manager that is there answers at once; one being started by the
// bus may take a moment, but not so long that the user waits on nothing.
constexpr int kCallTimeoutMs = 5000;
}  // namespace

bool ShowItemInFileManager(const QDBusConnection& aBus, const std::string& aFullFileName) {
  if (!aBus.isConnected() || aFullFileName.empty()) return false;
  const QString uri = QString::fromUtf8(QUrl::fromLocalFile(QString::fromStdString(aFullFileName)).toEncoded());
  QDBusMessage call = QDBusMessage::createMethodCall(kFileManagerService, kFileManagerPath, kFileManagerInterface,
                                                     QStringLiteral("ShowItems"));
  call << QStringList{uri} << QString();
  const QDBusMessage reply = aBus.call(call, QDBus::Block, kCallTimeoutMs);
  return reply.type() == QDBusMessage::ReplyMessage;
}

void InstallFileManagerSelection(const QDBusConnection& aBus) {
  SetFolderItemSelector([bus = aBus](const std::string& aFullFileName) { return ShowItemInFileManager(bus, aFullFileName); });
}

}  // namespace kivu::kui
