// Renders the panel as it opens in German and English, against the stand-in and in demo mode,
// the panel with a breaker's profile open and its limits judged, the same measured twice by its
// plan L1/L2/L3, and the trend window of a breaker's history with its limits, raw and at 20 °C,
// into PNG files: panel_screenshots FOLDER.
// The pictures in docs/ come from here.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>

#include "link/command_catalogue.h"
#include "link/link.h"
#include "panel/frm_trend.h"
#include "panel/frm_veltra.h"
#include "records/limits.h"
#include "records/measurement_plan.h"
#include "records/profile_files.h"
#include "records/record_slots.h"
#include "state/app_state.h"
#include "support/breaker_history.h"
#include "support/controls.h"
#include "support/modal_script.h"
#include "support/open_dialog.h"
#include "support/save_shot.h"
#include "support/sim_process.h"
#include "support/window_environment.h"

namespace {

using namespace brantor;
using testing_support::BreakerHistory;
using testing_support::Find;
using testing_support::SaveShot;

bool Render(int language, bool demo, const QDir& folder) {
    testing_support::LinkLaterEnvironment environment;
    environment.UseLanguage(language);
    // The stand-in of an instrument at 115200 baud with firmware 4.40, which shows the date
    // order and the firmware label.
    testing_support::SimProcess sim({"--variant", "115200", "--firmware", "440"});
    if (demo) {
        environment.MakeDemoLink();
    } else {
        environment.MakeLinkTo(sim.DevicePath());
        link::Link& link = *environment.link;
        if (link.OpenPort9600() != link::Outcome::Succeeded || !link.Transact("TB", 0, 0)) {
            std::fprintf(stderr, "the stand-in does not answer\n");
            return false;
        }
    }

    panel::PanelState state;
    panel::Frm_VELTRA panel(environment.MakeServices(), state, nullptr);
    panel.Load();
    panel.show();
    return SaveShot(panel, folder,
                    QStringLiteral("panel-%1-%2.png")
                        .arg(language == state::kGerman ? "de" : "en", demo ? "demo" : "normal"));
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The newest simulated record of demo mode made a measurement of a fixed day, and listed.
bool MeasureDemo(testing_support::LinkLaterEnvironment& environment, panel::Frm_VELTRA& panel,
                 const char* microOhm, const char* minute) {
    using records::DemoRecordField;
    const int newest = records::NewestSlot(
        environment.link->ReadParam16(link::address::kRecordPointer).value.value_or(0));
    const std::pair<DemoRecordField, const char*> fields[] = {
        {DemoRecordField::Value, microOhm}, {DemoRecordField::Unit, "uOhm"},
        {DemoRecordField::Current, "200"},  {DemoRecordField::Minute, minute},
        {DemoRecordField::Hour, "10"},      {DemoRecordField::Day, "14"},
        {DemoRecordField::Month, "12"},     {DemoRecordField::Year, "27"}};
    for (const auto& [field, value] : fields)
        environment.settings.store.Write("EEPROM", records::DemoRecordKey(newest, field), value);
    return panel.Session().FetchRecord();
}

// The breaker's profile opened in demo mode, with limits that L3 breaks; its newest row selected.
// With its plan, two measurements more are named by it.
bool RenderProfile(int language, bool withPlan, const QDir& folder) {
    testing_support::LinkLaterEnvironment environment;
    environment.UseLanguage(language);
    environment.MakeDemoLink();

    // A fixed place: the panel shows the profile's path, and pictures drawn at two times compare.
    QDir place(QDir::temp().filePath("brantor-panel-screenshot"));
    place.removeRecursively();
    place.mkpath(".");
    const QString base = place.filePath("CB7 2026 12 13");
    records::Limits limits;
    limits.upperMicroOhm = 38;
    limits.polePercent = 15;
    QList<records::MeasurementRow> newestFirst = BreakerHistory();
    std::reverse(newestFirst.begin(), newestFirst.end());
    if (!WriteFile(base + ".hed",
                   records::FileBytes(records::HeaderFileLines({"CB7", "T-100", "OP1"})).bytes) ||
        !WriteFile(base + ".cmt", records::FileBytes({"yearly check", "L3 worn"}).bytes) ||
        !WriteFile(base + ".mvs", records::MeasurementFileBytes(newestFirst).bytes) ||
        !WriteFile(base + ".lim", records::LimitsFile(limits)) ||
        (withPlan &&
         !WriteFile(base + records::kPlanExtension, records::PlanFile({"L1", "L2", "L3"}).bytes))) {
        std::fprintf(stderr, "cannot write the profile\n");
        return false;
    }

    panel::PanelState state;
    panel::Frm_VELTRA panel(environment.MakeServices(), state, nullptr);
    panel.Load();
    panel.show();
    testing_support::ModalScript script;
    script.Then("Frm_Open", [&](QWidget& window) {
        testing_support::AnswerOpenDialog(window, place.path(), "CB7 2026 12 13.mvs");
    });
    Find<QAction>(panel, "mnu_openbreaker").trigger();
    const bool measured = !withPlan || (MeasureDemo(environment, panel, "29.80", "5") &&
                                        MeasureDemo(environment, panel, "30.10", "8"));
    QApplication::processEvents();
    const bool shot =
        script.Done() && measured &&
        SaveShot(panel, folder,
                 QStringLiteral("panel-%1-%2.png")
                     .arg(language == state::kGerman ? "de" : "en", withPlan ? "plan" : "profile"));
    place.removeRecursively();
    return shot;
}

bool RenderTrend(int language, bool normaliseTo20, const QDir& folder) {
    testing_support::LinkLaterEnvironment environment;
    environment.UseLanguage(language);
    environment.MakeLinkTo(QString());

    records::Limits limits;
    limits.upperMicroOhm = 38;
    limits.baselinePercent = 15;
    limits.polePercent = 15;
    const QList<records::MeasurementRow> rows = BreakerHistory();
    const auto workingFolder = [] { return QString(); };
    panel::Frm_Trend trend(environment.MakeServices(), workingFolder, nullptr);
    trend.resize(900, 560);
    trend.ShowRows(rows, records::JudgeRows(rows, limits, normaliseTo20), normaliseTo20,
                   limits.upperMicroOhm);
    trend.show();
    return SaveShot(
        trend, folder,
        QStringLiteral("trend-%1-%2.png")
            .arg(language == state::kGerman ? "de" : "en", normaliseTo20 ? "r20" : "raw"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: panel_screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const int language : {state::kGerman, state::kEnglish}) {
        for (const bool demo : {false, true}) ok = Render(language, demo, folder) && ok;
        for (const bool withPlan : {false, true})
            ok = RenderProfile(language, withPlan, folder) && ok;
        for (const bool r20 : {false, true}) ok = RenderTrend(language, r20, folder) && ok;
    }
    return ok ? 0 : 1;
}
