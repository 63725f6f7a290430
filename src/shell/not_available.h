#pragma once

namespace brantor::platform {
class Ui;
}

namespace brantor::shell {

// Tells the operator that what was chosen is not part of this program yet (information, OK).
void TellNotAvailableYet(platform::Ui& ui, int language);

}  // namespace brantor::shell
