#include "print/print_layout.h"
