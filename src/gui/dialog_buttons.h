#pragma once

#include <initializer_list>

class QHBoxLayout;
class QPushButton;

namespace brantor::gui {

// A dialog's buttons in a row at its right, in the given order. Enter presses enterButton
// wherever the focus is (while it is enabled): no other button takes Enter for itself.
QHBoxLayout* ButtonRow(QPushButton* enterButton, std::initializer_list<QPushButton*> buttons);

}  // namespace brantor::gui
