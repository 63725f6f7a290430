#pragma once

#include <QDialog>

#include <optional>

#include "records/limits.h"
#include "services/services.h"

class QComboBox;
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

// The three limits of the open test object; an empty box sets none. The upper limit is typed in
// micro-ohm or milli-ohm, chosen beside its box; the file keeps micro-ohm. The baselines stay as
// they are: the measurement list's context menu sets them.
class Frm_Limits : public QDialog {
    Q_OBJECT

  public:
    // The upper limit is shown in the unit given, the list's.
    Frm_Limits(Services services, const records::Limits& limits, records::LimitUnit unit,
               QWidget* owner);

    // The limits as confirmed by OK; as handed in when the dialog was cancelled.
    const records::Limits& Limits() const { return limits_; }

  private:
    void ConnectHandlers();
    void But_Ok_Click();
    // The unit chosen anew: the box shows the same limit in it.
    void Cmb_UpperUnit_Change();

    QLineEdit* const Txt_Upper;
    QComboBox* const Cmb_UpperUnit;  // µΩ or mΩ
    QLineEdit* const Txt_BaselinePercent;
    QLineEdit* const Txt_PolePercent;
    QPushButton* const But_Ok;
    QPushButton* const But_Cancel;
    Services services_;
    records::Limits limits_;
    records::LimitUnit shownUnit_;  // the unit the upper limit's box holds
};

}  // namespace brantor::panel
