#include "print/dlg_print.h"
