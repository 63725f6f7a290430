#include "print/protocol.h"
