#include "ui/framework/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace kivu::kui {

WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace kivu::kui
