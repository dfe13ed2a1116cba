#include "ui/framework/import_windows.h"

namespace kivu {

TImportWindowMakers& ImportWindowMakers() {
  static TImportWindowMakers makers;
  return makers;
}

}  // namespace kivu
