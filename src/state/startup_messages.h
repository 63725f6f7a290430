#pragma once

#include "state/app_state.h"

namespace brantor::state {

// The shared texts as start-up fills them: German for language 1, English for 2, all empty
// for any other language. The options dialog starts from these and changes a few.
MessageTable StartupMessages(int language);

// The sentence that names the process holding a port that did not open, in the language: "Der
// Port wird von minicom benutzt." / "The port is in use by minicom."; "" for another language.
QString PortHolderText(int language, const QString& holder);

}  // namespace brantor::state
