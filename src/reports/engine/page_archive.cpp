#include "reports/engine/page_archive.h"
