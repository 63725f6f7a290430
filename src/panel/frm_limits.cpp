/*
 * Edits a test object's three limits in a dialog and hands them back. ReadTypedLimit sorts each
 * box's text into empty, a number of 0 or more, or invalid. The dialog uses it both when the upper
 * limit's unit changes and on OK. The upper limit's box holds its value in shownUnit_, while
 * limits_ keeps micro-ohm, so a conversion happens when the box is filled, at each unit change,
 * and once more on OK. Cancel leaves limits_ as handed in.
 */
#include "panel/frm_limits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/window_texts.h"
#include "platform/numeric_input.h"

namespace brantor::panel {
namespace {

// Every digit the limit has, so that OK without a change keeps it as it was.
QString Shown(const std::optional<double>& limit) {
    // FloatingPointShortest gives the shortest text that reads back to the same double, e.g. 0.1
    // rather than 0.10000000000000001. No limit shows an empty box.
    return limit ? QString::number(*limit, 'g', QLocale::FloatingPointShortest) : QString();
}

}  // namespace

TypedLimit ReadTypedLimit(const QString& text) {
    // A box holding only spaces counts as empty: valid, with no limit. Zero is accepted, while a
    // negative or unreadable text is not.
    if (text.trimmed().isEmpty()) return {true, std::nullopt};
    const std::optional<double> number = platform::ParseNumber(text);
    if (!number || *number < 0) return {false, std::nullopt};
    return {true, number};
}

Frm_Limits::Frm_Limits(Services services, const records::Limits& limits, records::LimitUnit unit,
                       QWidget* owner)
    : QDialog(owner),
      Txt_Upper(gui::Named(new QLineEdit(this), QStringLiteral("Txt_Upper"))),
      Cmb_UpperUnit(gui::Named(new QComboBox(this), QStringLiteral("Cmb_UpperUnit"))),
      Txt_BaselinePercent(gui::Named(new QLineEdit(Shown(limits.baselinePercent), this),
                                     QStringLiteral("Txt_BaselinePercent"))),
      Txt_PolePercent(gui::Named(new QLineEdit(Shown(limits.polePercent), this),
                                 QStringLiteral("Txt_PolePercent"))),
      But_Ok(gui::Named(new QPushButton(tr("OK"), this), QStringLiteral("But_Ok"))),
      But_Cancel(gui::Named(new QPushButton(this), QStringLiteral("But_Cancel"))),
      services_(services),
      limits_(limits),
      shownUnit_(unit) {
    setObjectName(QStringLiteral("Frm_Limits"));
    setWindowTitle(tr("Limits"));
    But_Cancel->setText(tr("Cancel"));
    But_Ok->setDefault(true);
    Cmb_UpperUnit->addItem(QStringLiteral("µΩ"), QVariant::fromValue(records::LimitUnit::MicroOhm));
    Cmb_UpperUnit->addItem(QStringLiteral("mΩ"), QVariant::fromValue(records::LimitUnit::MilliOhm));
    Cmb_UpperUnit->setCurrentIndex(Cmb_UpperUnit->findData(QVariant::fromValue(unit)));
    // Only the upper limit is converted into the shown unit; the two percentages are shown as
    // stored.
    if (limits.upperMicroOhm)
        Txt_Upper->setText(Shown(records::FromMicroOhm(*limits.upperMicroOhm, unit)));

    auto* form = new QFormLayout;
    auto* upper = new QHBoxLayout;
    upper->addWidget(Txt_Upper);
    upper->addWidget(Cmb_UpperUnit);
    form->addRow(tr("Upper limit"), upper);
    form->addRow(tr("Above the measurement point's baseline [%]"), Txt_BaselinePercent);
    form->addRow(tr("Between measurement points [%]"), Txt_PolePercent);
    auto* hint = new QLabel(tr("An empty box sets no limit. The baseline is a measurement point's "
                               "first measurement or the one chosen in the list's context menu. "
                               "Measurements without a named point are compared with the upper "
                               "limit only."),
                            this);
    hint->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(But_Ok);
    buttons->addWidget(But_Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    ConnectHandlers();
}

void Frm_Limits::ConnectHandlers() {
    connect(Cmb_UpperUnit, &QComboBox::currentIndexChanged, this,
            &Frm_Limits::Cmb_UpperUnit_Change);
    connect(But_Ok, &QPushButton::clicked, this, &Frm_Limits::But_Ok_Click);
    connect(But_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_Limits::Cmb_UpperUnit_Change() {
    const auto chosen = Cmb_UpperUnit->currentData().value<records::LimitUnit>();
    const TypedLimit typed = ReadTypedLimit(Txt_Upper->text());
    // A text that is no number stays as typed: OK names it.
    if (typed.valid && typed.value) {
        // The value goes through micro-ohm, from the unit the box held to the one now chosen. An
        // empty box stays empty.
        Txt_Upper->setText(
            Shown(records::FromMicroOhm(records::ToMicroOhm(*typed.value, shownUnit_), chosen)));
    }
    // The unit is updated even when the text is no number, so that OK converts from the unit
    // chosen last.
    shownUnit_ = chosen;
}

void Frm_Limits::But_Ok_Click() {
    // The copy starts from limits_, so every member besides the three boxes' carries over
    // unchanged.
    records::Limits typed = limits_;
    for (const auto& [box, limit] : {std::pair{Txt_Upper, &typed.upperMicroOhm},
                                     std::pair{Txt_BaselinePercent, &typed.baselinePercent},
                                     std::pair{Txt_PolePercent, &typed.polePercent}}) {
        const TypedLimit read = ReadTypedLimit(box->text());
        // The first invalid box ends the click: nothing reaches limits_, that box gets the focus
        // with its text selected, and the dialog stays open.
        if (!read.valid) {
            services_.ui.MessageBox(tr("Enter a number of 0 or more, or leave the box empty."),
                                    tr("Limits"), platform::Buttons::Ok, platform::Icon::Warning);
            box->setFocus();
            box->selectAll();
            return;
        }
        *limit = read.value;
    }
    // The conversion waits until all three boxes have been read, because until now the upper value
    // is in the shown unit.
    if (typed.upperMicroOhm)
        typed.upperMicroOhm = records::ToMicroOhm(*typed.upperMicroOhm, shownUnit_);
    limits_ = typed;
    accept();
}

}  // namespace brantor::panel
