// The trend window's time axis: as many labels as fit whole, at any size of the window.

#include <gtest/gtest.h>

#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTest>

#include "panel/frm_trend.h"
#include "support/breaker_history.h"
#include "support/controls.h"
#include "support/window_environment.h"

namespace brantor::panel {
namespace {

struct AxisLabels {
    QStringList whole;
    QStringList cut;  // ending in the chart's "..."

    bool operator==(const AxisLabels&) const = default;
};

// The labels the chart shows on its time axis: the only texts of two lines.
AxisLabels ShownLabels(const Frm_Trend& window) {
    AxisLabels labels;
    const auto& view = testing_support::Find<QChartView>(window, "Chv_Trend");
    for (QGraphicsItem* item : view.scene()->items()) {
        auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible()) continue;
        const QString shown = text->toPlainText();
        if (shown.endsWith(QStringLiteral("...")))
            labels.cut << shown;
        else if (shown.contains(u'\n'))
            labels.whole << shown;
    }
    return labels;
}

// The labels once the chart has laid itself out at the window's size and labelled its axis:
// the chart takes a few rounds of events for it, and then they stay.
AxisLabels SettledLabels(const Frm_Trend& window) {
    AxisLabels before;
    for (int round = 0; round < 100; ++round) {
        QTest::qWait(10);
        const AxisLabels now = ShownLabels(window);
        if (round > 0 && now == before) return now;
        before = now;
    }
    ADD_FAILURE() << "the labels kept changing";
    return before;
}

std::string Joined(const QStringList& texts) {
    return texts.join(QStringLiteral(" | ")).replace(u'\n', u' ').toStdString();
}

// Measurements taken one after another within a minute: the instrument's clock gives them the
// same date and time, and the labels their order number, the longest labels there are.
QList<records::MeasurementRow> WithinAMinute(int count) {
    QList<records::MeasurementRow> rows;
    const QList<records::MeasurementRow> poles = testing_support::BreakerHistory();
    for (int i = 0; i < count; ++i) {
        records::MeasurementRow row = poles[i % poles.size()];
        row.date = QStringLiteral("14.12.26");
        row.time = QStringLiteral("01:51:22");
        rows << row;
    }
    return rows;
}

TEST(TrendWindow, TheTimeAxisShowsAsManyWholeLabelsAsFit) {
    struct Case {
        const char* name;
        QList<records::MeasurementRow> rows;
    };
    const Case cases[] = {
        {"yearly visits", testing_support::BreakerHistory()},
        {"60 within a minute", WithinAMinute(60)},
        {"2 within a minute", WithinAMinute(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::WindowEnvironment env;
        Frm_Trend window(
            env.MakeServices(), [] { return QString(); }, nullptr);
        window.resize(window.minimumSizeHint());
        window.show();
        window.ShowRows(c.rows, {}, false, std::nullopt);

        const AxisLabels smallest = SettledLabels(window);
        EXPECT_EQ(Joined(smallest.cut), "") << "at the smallest size";
        EXPECT_GE(smallest.whole.size(), 2) << "at the smallest size";

        window.resize(1200, 700);
        const AxisLabels large = SettledLabels(window);
        EXPECT_EQ(Joined(large.cut), "") << "made larger";
        EXPECT_GE(large.whole.size(), smallest.whole.size()) << "made larger";
        if (c.rows.size() > 10) {
            EXPECT_GT(large.whole.size(), smallest.whole.size())
                << "a larger window has room for more labels";
        }

        // Drawn anew at that size, as when a row arrives.
        window.ShowRows(c.rows, {}, false, std::nullopt);
        EXPECT_EQ(Joined(SettledLabels(window).whole), Joined(large.whole));
    }
}

}  // namespace
}  // namespace brantor::panel
