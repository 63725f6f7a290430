#pragma once

#include <QCoreApplication>

namespace brantor::panel {

// The texts that the panel's parts and the code around it show on the panel or for it: they
// are the panel window's texts, translated in its context.
struct PanelTexts {
    Q_DECLARE_TR_FUNCTIONS(brantor::panel::Frm_VELTRA)
};

}  // namespace brantor::panel
