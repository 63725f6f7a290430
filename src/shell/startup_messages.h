#pragma once

#include "state/app_state.h"

namespace brantor::shell {

// The shared texts as start-up fills them: German for language 1, English for 2, all empty
// for any other language. The options dialog starts from these and changes a few.
state::MessageTable StartupMessages(int language);

}  // namespace brantor::shell
