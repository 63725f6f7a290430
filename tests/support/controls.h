#pragma once

#include <QObject>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace brantor::testing_support {

// A window's control (or menu entry) by its object name, which is its given name: the windows
// keep their controls private, and the tests find them as the window-text tables do. A control
// that is missing or of another class ends the test program with its name: every later step
// would act on nothing.
template <typename Control>
Control& Find(const QObject& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr) {
        std::fprintf(stderr, "%s has no control %s of that class\n",
                     qPrintable(window.objectName()), qPrintable(name));
        std::abort();
    }
    return *control;
}

}  // namespace brantor::testing_support
