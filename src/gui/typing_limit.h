#pragma once

class QLineEdit;

namespace brantor::gui {

// Typing, pasting or dropping never makes the box's text longer than maxLength characters. Unlike
// QLineEdit::setMaxLength, a text the program sets is shown whole (a stored preset of 1000 shows
// "1000", not "100"), and the operator may still shorten or overwrite it.
void LimitTyping(QLineEdit& box, int maxLength);

}  // namespace brantor::gui
