#include "platform/painted_printer.h"
