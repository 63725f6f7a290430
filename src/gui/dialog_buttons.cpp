/*
 * Builds the row: a stretch pushes the buttons right, none is auto-default so focus never takes
 * Enter, and enterButton becomes the default.
 */
#include "gui/dialog_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace brantor::gui {

QHBoxLayout* ButtonRow(QPushButton* enterButton, std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    enterButton->setDefault(true);
    return row;
}

}  // namespace brantor::gui
