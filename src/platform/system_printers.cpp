#include "platform/system_printers.h"
