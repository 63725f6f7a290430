#pragma once

#include <QDialog>

#include <optional>

#include "records/limits.h"
#include "services/services.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brantor::panel {

// A typed limit: nothing when the box is empty, else a number of 0 or more by the program's
// one rule for typed numbers; false when the text is neither.
struct TypedLimit {
    bool valid = false;
    std::optional<double> value;

    bool operator==(const TypedLimit&) const = default;
};
TypedLimit ReadTypedLimit(const QString& text);

// The three limits of the open test object; an empty box sets none. The baselines stay as they
// are: the measurement list's context menu sets them.
class Frm_Limits : public QDialog {
    Q_OBJECT

  public:
    Frm_Limits(Services services, const records::Limits& limits, QWidget* owner);

    // The limits as confirmed by OK; as handed in when the dialog was cancelled.
    const records::Limits& Limits() const { return limits_; }

    QLineEdit* const Txt_Upper;
    QLineEdit* const Txt_BaselinePercent;
    QLineEdit* const Txt_PolePercent;
    QPushButton* const But_Ok;
    QPushButton* const But_Cancel;

  private:
    void But_Ok_Click();
    QString ByLanguage(const char* german, const char* english) const;

    Services services_;
    records::Limits limits_;
};

}  // namespace brantor::panel
