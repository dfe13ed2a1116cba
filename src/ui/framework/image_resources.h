#pragma once
// Pictures stored among the program's Qt resources under ":/res/".
#include <QPixmap>
#include <QString>

namespace kivu::kui {

// Loads the PNG stored under the name (":/res/NAME.png" or ":/res/NAME").
// A missing resource gives a 0 x 0 picture; a resource that is not a PNG
// raises EKIVUException.
void LoadPNGResource(QPixmap& aPicture, const QString& aResourceName);

}  // namespace kivu::kui
