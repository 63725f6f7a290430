/*
 * Builds the plan's next-point label and its back and forward buttons on the panel's layout. Each
 * button press goes to the session as a step of -1 or +1. All three controls are redrawn from
 * every PlanChanged signal. When the plan has no points, all three are hidden and disabled.
 */
#include "panel/plan_controls.h"

#include <QLabel>
#include <QPushButton>

#include "gui/window_texts.h"
#include "panel/panel_session.h"
#include "panel/panel_texts.h"
#include "panel/twips_layout.h"
#include "records/measurement_plan.h"

namespace brantor::panel {

using gui::Named;

// Right of the header values, which a 30-character object id or type leaves free, above the
// comment list: the note that no test object is open takes this place only while no plan can
// exist.
PlanControls::PlanControls(const TwipsLayout& layout, PanelSession& session, QObject* parent)
    : QObject(parent), session_(session) {
    Lbl_NextPoint = layout.NewLabel("Lbl_NextPoint", QString(), 11100, 90, 2130, 195);
    Lbl_NextPoint->setWordWrap(false);
    Lbl_NextPoint->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Every plan button has the same top, width and height, and only its left edge differs: at 375
    // wide, lefts of 13290 and 13680 leave a gap of 15 between them.
    const auto newButton = [&layout](const char* name, const QString& caption,
                                     const QString& toolTip, int left) {
        auto* button = Named(new QPushButton(caption, &layout.Area()), name);
        button->setToolTip(toolTip);
        layout.Place(button, left, 45, 375, 255);
        return button;
    };
    But_PlanBack = newButton("But_PlanBack", QStringLiteral("&<"),
                             PanelTexts::tr("Previous point of the plan"), 13290);
    But_PlanForward = newButton("But_PlanForward", QStringLiteral("&>"),
                                PanelTexts::tr("Next point of the plan"), 13680);
    // An empty position keeps the controls hidden until the session's first PlanChanged.
    Show({});
    ConnectHandlers();
}

void PlanControls::ConnectHandlers() {
    connect(But_PlanBack, &QPushButton::clicked, this, &PlanControls::But_PlanBack_Click);
    connect(But_PlanForward, &QPushButton::clicked, this, &PlanControls::But_PlanForward_Click);
    connect(&session_, &PanelSession::PlanChanged, this, &PlanControls::Show);
}

void PlanControls::But_PlanBack_Click() {
    session_.StepPlan(-1);
}

void PlanControls::But_PlanForward_Click() {
    session_.StepPlan(1);
}

void PlanControls::Show(const records::PlanPosition& position) {
    // Whether the points list is empty is all that decides; the label text is cleared along with
    // the hiding.
    const bool planned = !position.points.isEmpty();
    Lbl_NextPoint->setText(
        planned ? PanelTexts::tr("Next point: %1").arg(records::NextPointName(position))
                : QString());
    for (QWidget* control :
         std::initializer_list<QWidget*>{Lbl_NextPoint, But_PlanBack, But_PlanForward}) {
        control->setVisible(planned);
        control->setEnabled(planned);
    }
}

// Only the two buttons take part in the tab order; the label is left out.
QList<QWidget*> PlanControls::TabOrder() const {
    return {But_PlanBack, But_PlanForward};
}

}  // namespace brantor::panel
