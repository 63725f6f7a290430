#include "gui/typing_limit.h"

#include <QLineEdit>
#include <QValidator>

namespace brantor::gui {
namespace {

// Refuses an edit that makes the text longer than both the limit and the text before it. The
// box's text already holds the edit while it is validated, so the length before it is kept from
// the last change that went through. A text the program sets starts a new undo history, which
// tells it apart from an edit: it is always accepted, whole.
class TypedLengthValidator : public QValidator {
  public:
    TypedLengthValidator(QLineEdit& box, int maxLength)
        : QValidator(&box), box_(box), maxLength_(maxLength), lengthBefore_(box.text().size()) {
        connect(&box, &QLineEdit::textChanged, this,
                [this](const QString& text) { lengthBefore_ = text.size(); });
    }

    State validate(QString& input, int&) const override {
        const bool edited = box_.isUndoAvailable();
        return edited && input.size() > maxLength_ && input.size() > lengthBefore_ ? Invalid
                                                                                   : Acceptable;
    }

  private:
    const QLineEdit& box_;
    int maxLength_;
    qsizetype lengthBefore_;
};

}  // namespace

void LimitTyping(QLineEdit& box, int maxLength) {
    box.setValidator(new TypedLengthValidator(box, maxLength));
}

}  // namespace brantor::gui
