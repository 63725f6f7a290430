#pragma once

#include "state/app_state.h"

namespace brantor::state {

// The shared texts as start-up fills them: German for language 1, English for 2, all empty
// for any other language. The options dialog starts from these and changes a few.
MessageTable StartupMessages(int language);

}  // namespace brantor::state
