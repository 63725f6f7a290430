#include "print/print_engine.h"
