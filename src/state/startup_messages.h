#pragma once

#include "state/app_state.h"

namespace brantor::state {

// The shared texts as start-up fills them, in the language of the installed translation (the
// English source texts without one). The options dialog starts from these and changes a few.
MessageTable StartupMessages();

// "The port is in use by %1.": the sentence that names the process (%1) holding a port that did
// not open, in the language of the installed translation.
QString PortHolderText();

}  // namespace brantor::state
