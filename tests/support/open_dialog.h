#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "records/frm_open.h"
#include "support/controls.h"
#include "support/modal_script.h"

namespace brantor::testing_support {

// A step of a ModalScript for the Open dialog: the folder chosen, the file's name typed and
// "Laden" pressed once the step has returned. False when the folder could not be chosen.
inline bool AnswerOpenDialog(QWidget& window, const QString& folder, const QString& fileName) {
    const bool chosen = static_cast<records::Frm_Open&>(window).ChooseFolder(folder);
    Find<QLineEdit>(window, QStringLiteral("Txt_Filename")).setText(fileName);
    ModalScript::Queued(window, "But_Laden");
    return chosen;
}

}  // namespace brantor::testing_support
