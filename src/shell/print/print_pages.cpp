#include "shell/print/print_pages.h"

namespace kivu {

TPrintPageMakers& PrintPageMakers() {
  static TPrintPageMakers makers;
  return makers;
}

}  // namespace kivu
