// The limits of a test object: the .lim file and the three verdicts.

#include <gtest/gtest.h>

#include <QLocale>

#include "platform/translations.h"
#include "records/limits.h"
#include "records/profile_files.h"
#include "records/trend.h"
#include "state/app_state.h"
#include "support/qt_printers.h"

namespace brantor::records {
namespace {

MeasurementRow Row(const QString& point, const QString& microOhm, const QString& time,
                   const QString& alpha = {}, const QString& temperature = {}) {
    MeasurementRow row;
    row.point = point;
    row.date = QStringLiteral("07.03.24");
    row.time = time;
    row.value = microOhm;
    row.unit = QStringLiteral("uOhm");
    row.alpha = alpha;
    row.temperature = temperature;
    return row;
}

// A row as the list shows it: its value's text in its unit ("mOhm" or "uOhm").
MeasurementRow Listed(const QString& point, const QString& value, const QString& unit,
                      const QString& time, const QString& alpha = {},
                      const QString& temperature = {}) {
    MeasurementRow row = Row(point, value, time, alpha, temperature);
    row.unit = unit;
    return row;
}

// The reasons of every row, rows oldest first.
QList<QStringList> Reasons(const QList<MeasurementRow>& rows, const Limits& limits,
                           bool normaliseTo20 = false) {
    QList<QStringList> reasons;
    for (const QList<Breach>& breaches : JudgeRows(rows, limits, normaliseTo20)) {
        QStringList texts;
        for (const Breach& breach : breaches) texts << BreachText(breach);
        reasons << texts;
    }
    return reasons;
}

// The writer puts one key=value line for each limit that is set, each ended by CR LF, in the order
// upper, baseline percent, pole percent, then one baseline line per key with point, date and time
// joined by "|".
TEST(LimitsFileFormat, WrittenAndReadBack) {
    Limits limits;
    limits.upperMicroOhm = 120.5;
    limits.baselinePercent = 10;
    limits.polePercent = 5;
    limits.baselines = {{"L1", "07.03.24", "12:00:00"}, {"Pol Ü", "08.03.24", "09:30:00"}};
    const QByteArray file = LimitsFile(limits);
    // The Ü of the second point is written as a single byte, not as a UTF-8 pair, so the file's
    // text is not UTF-8.
    EXPECT_EQ(file,
              "upper_uohm=120.5\r\nbaseline_percent=10\r\npole_percent=5\r\n"
              "baseline=L1|07.03.24|12:00:00\r\nbaseline=Pol \xDC|08.03.24|09:30:00\r\n");
    // Reading the bytes back must give equal limits field by field, including the order of the
    // baseline keys.
    EXPECT_EQ(ParseLimits(file), limits);
    // A default Limits writes no line at all, so a limit that is unset is left out of the file
    // rather than written as a number.
    EXPECT_EQ(LimitsFile({}), "") << "no limits, an empty file";

    Limits precise;
    // Writing with a fixed number of decimals would fail here, because both the ninth decimal of
    // 120.123456789 and 1e-7 must survive the text.
    precise.upperMicroOhm = 120.123456789;
    precise.polePercent = 1e-7;
    EXPECT_EQ(ParseLimits(LimitsFile(precise)), precise) << "every digit is kept";
}

// The reader skips each line it cannot use and keeps the rest, so one bad line does not reject the
// whole file.
TEST(LimitsFileFormat, WhatDoesNotReadIsPassedOver) {
    const Limits limits = ParseLimits(
        "# written by hand\n"
        "upper_uohm = 99,5 \n"      // a German comma, blanks, LF alone
        "baseline_percent=ten\r\n"  // no number
        "pole_percent=-3\r\n"       // no negative limit
        "colour=red\r\n"            // a later version's key
        "baseline=L2|only two\r\n"  // no row key
        "baseline=L1|01.01.24|08:00:00\r\n"
        "baseline=L1|02.01.24|08:00:00\r\n");  // the later one holds
    // "99,5" with a comma and blanks around it reads as 99.5, so German decimals typed by hand are
    // accepted.
    EXPECT_EQ(limits.upperMicroOhm, 99.5);
    // "ten" is no number and -3 is negative, so both limits stay unset instead of taking some
    // default.
    EXPECT_FALSE(limits.baselinePercent);
    EXPECT_FALSE(limits.polePercent);
    // "L2|only two" has only two parts and is dropped. Of the two keys for L1 only the later one
    // remains, so the limits hold at most one baseline per point.
    EXPECT_EQ(limits.baselines, (QList<RowKey>{{"L1", "02.01.24", "08:00:00"}}));
}

TEST(LimitsFileFormat, APointWithTheSeparatorStillReadsAsThreeParts) {
    // WithBaseline adds the key to default limits. Writing replaces the "|" inside the point with
    // "/", so the line still splits into point, date and time, and the point read back differs
    // from the one stored.
    const Limits limits = WithBaseline({}, {"A|B", "07.03.24", "12:00:00"});
    EXPECT_EQ(ParseLimits(LimitsFile(limits)).baselines,
              (QList<RowKey>{{"A/B", "07.03.24", "12:00:00"}}));
}

// Which rows break which limit; each case lists the kinds per row, rows oldest first.
TEST(LimitUnits, TheTypedLimitInMicroOhmAndBack) {
    // Each case pairs a figure as typed in its unit with the exact micro-ohm value it must become.
    struct Case {
        double typed;
        LimitUnit unit;
        double microOhm;
    };
    // Multiplying by 1000 alone misses some of these by the last bit, as the two comments show.
    // ToMicroOhm must instead land on the double nearest the decimal result, so that 1.005 mΩ
    // becomes exactly 1005.
    const Case cases[] = {
        {1400, LimitUnit::MicroOhm, 1400},
        {0.25, LimitUnit::MicroOhm, 0.25},
        {1.4, LimitUnit::MilliOhm, 1400},
        {1.005, LimitUnit::MilliOhm, 1005},  // 1.005 * 1000 alone gives 1004.9999999999999
        {0.0041, LimitUnit::MilliOhm, 4.1},  // and 0.0041 * 1000 gives 4.1000000000000005
        {4.35, LimitUnit::MilliOhm, 4350},
        {1.2345, LimitUnit::MilliOhm, 1234.5},
        {0.0003, LimitUnit::MilliOhm, 0.3},
        {0, LimitUnit::MilliOhm, 0},
        {250000, LimitUnit::MilliOhm, 250000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ToMicroOhm(c.typed, c.unit), c.microOhm);
        // What the file keeps, shown in the unit, reads back as the same limit.
        EXPECT_EQ(ToMicroOhm(FromMicroOhm(c.microOhm, c.unit), c.unit), c.microOhm);
        // Shortest texts compare what a user sees: 1005 µΩ shown in mΩ must print as 1.005.
        EXPECT_EQ(
            QString::number(FromMicroOhm(c.microOhm, c.unit), 'g', QLocale::FloatingPointShortest),
            QString::number(c.typed, 'g', QLocale::FloatingPointShortest));
    }
    // Every milli-ohm figure of up to four decimals comes back as typed.
    int changed = 0;
    // Sweeps every figure from 0 to 10.0000 mΩ in steps of 0.0001, which is 100001 figures, and
    // counts each one that comes back different.
    for (int tenThousandths = 0; tenThousandths <= 100000; ++tenThousandths) {
        // Dividing the whole number by 1e4 gives the double nearest the decimal, as typing it
        // would; for example 12345 becomes 1.2345.
        const double typed = tenThousandths / 1e4;
        const double shown =
            FromMicroOhm(ToMicroOhm(typed, LimitUnit::MilliOhm), LimitUnit::MilliOhm);
        if (shown != typed) ++changed;
    }
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(LimitUnitOf("mOhm"), LimitUnit::MilliOhm);
    // LimitUnitOf trims the text and ignores case, the same way a row's unit is read: ReadingOf
    // takes "1.5" in " MOHM " as 1500 µΩ.
    EXPECT_EQ(LimitUnitOf(" MOHM "), LimitUnit::MilliOhm) << "as the row's value is read";
    EXPECT_EQ(ReadingOf(Listed("L1", "1.5", " MOHM ", "10:00")).microOhm, 1500);
    EXPECT_EQ(LimitUnitOf("uOhm"), LimitUnit::MicroOhm);
    // A unit text that is empty counts as micro-ohm.
    EXPECT_EQ(LimitUnitOf(""), LimitUnit::MicroOhm);
}

TEST(LimitVerdicts, JudgeEachRow) {
    using Kind = Breach::Kind;
    // Pole verdicts use each point's latest row: L1's 109 against L2's 103 is about 1.058, so 5.8
    // % above. Baseline verdicts use a point's first row unless a row is named: row 2, at 111
    // against L1's 100, is 11 % above, while row 4, at 109, is only 9 % above.
    const QList<MeasurementRow> rows = {
        Row("L1", "100", "10:00:00"),    // 0: L1's first
        Row("L2", "104", "10:01:00"),    // 1: L2's first
        Row("L1", "111", "10:02:00"),    // 2: 11 % above L1's first
        Row("L2", "103", "10:03:00"),    // 3: L2's latest
        Row("L1", "109", "10:04:00"),    // 4: L1's latest, 5.8 % above L2's latest
        Row("L3", "-----", "10:05:00"),  // 5: no value: breaks nothing
    };
    struct Case {
        const char* what;
        Limits limits;
        QList<QList<Kind>> kinds;
    };
    Limits upper;
    // 109 is both row 4's value and the limit, and only row 2's 111 breaks it, so a value equal to
    // the upper limit passes.
    upper.upperMicroOhm = 109;
    Limits baseline;
    baseline.baselinePercent = 10;
    // Names L1's row at 10:04:00, value 109, as its baseline: 111 is about 1.8 % above it and 100
    // is below it.
    Limits namedBaseline = WithBaseline(baseline, {"L1", "07.03.24", "10:04:00"});
    Limits pole;
    pole.polePercent = 5;
    Limits looserPole;
    // 6 % is above the 5.8 % between the two latest rows, so nothing breaks.
    looserPole.polePercent = 6;
    const Case cases[] = {
        {"no limits", {}, {{}, {}, {}, {}, {}, {}}},
        {"upper: only above, not at the limit", upper, {{}, {}, {Kind::Upper}, {}, {}, {}}},
        {"baseline: the point's first row", baseline, {{}, {}, {Kind::Baseline}, {}, {}, {}}},
        {"baseline: the named row (109): nothing is 10 % above it",
         namedBaseline,
         {{}, {}, {}, {}, {}, {}}},
        {"pole: the latest of L1 is 5.8 % above the latest of L2",
         pole,
         {{}, {}, {}, {}, {Kind::Pole}, {}}},
        {"pole: within 6 %", looserPole, {{}, {}, {}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<QList<Breach>> breaches = JudgeRows(rows, c.limits, false);
        // Stops the case before indexing if JudgeRows returned a list whose length differs from
        // the number of rows.
        ASSERT_EQ(breaches.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QList<Kind> kinds;
            // Only the kinds are compared here; the figures a breach carries are checked by the
            // later tests.
            for (const Breach& breach : breaches[i]) kinds << breach.kind;
            EXPECT_EQ(kinds, c.kinds[i]) << "row " << i;
        }
    }
}

// The rows as a profile's file gives them back, the point padded to 10 characters: the baseline
// chosen on the listed row, or kept in a .lim with the texts as a file gave them, still names its
// row. The baseline row is the middle one; without it the first would be, and both later rows
// would be more than 10 % above it.
TEST(LimitVerdicts, ABaselineNamesItsRowReadBackFromTheFile) {
    // The second point ends in a blank and is shorter than 10 characters, so writing pads it and
    // the text read back differs from the listed one.
    for (const QString& point : {QStringLiteral("L1"), QStringLiteral("Pol 3 ")}) {
        SCOPED_TRACE(point.toStdString());
        const QList<MeasurementRow> listed = {
            Row(point, "100", "10:00"), Row(point, "120", "14:05"), Row(point, "125", "15:00")};
        const std::optional<QList<MeasurementRow>> readBack =
            RowsFromMeasurementFile(FileLines(MeasurementFileBytes(listed).bytes));
        ASSERT_TRUE(readBack.has_value());
        ASSERT_EQ(readBack->at(1).point, point.leftJustified(10, u' '));

        Limits baseline;
        baseline.baselinePercent = 10;
        // This is the key as a .lim file may hold it: the padded point, and a time followed by
        // blanks. It must still name the middle row of the rows read back.
        const QByteArray padded =
            "baseline_percent=10\r\nbaseline=" + point.leftJustified(10, u' ').toLatin1() +
            "|07.03.24|14:05  \r\n";
        const QList<QList<Breach>> none = {{}, {}, {}};
        // Without a named row the first row (100) is the baseline. The rows at 120 and 125 are 20
        // % and 25 % above it, so there must be verdicts for the check below to mean anything.
        ASSERT_NE(JudgeRows(*readBack, baseline, false), none) << "the first row as baseline";
        // One key comes from the row as listed, unpadded, and the other from the padded file text.
        // Against 120, the row at 100 is below and 125 is about 4.2 % above, so either key must
        // leave every row without a breach.
        const Limits kept[] = {WithBaseline(baseline, KeyOfRow(listed[1])), ParseLimits(padded)};
        for (const Limits& limits : kept) EXPECT_EQ(JudgeRows(*readBack, limits, false), none);
    }
}

// Both rows break the upper limit of 50. The pole percent is set as well, but both rows share
// point L1, so no pole verdict can arise.
TEST(LimitVerdicts, CarryTheirFiguresAndOnePointHasNoPoleVerdict) {
    Limits limits;
    limits.upperMicroOhm = 50;
    limits.polePercent = 1;
    const QList<QList<Breach>> breaches =
        JudgeRows({Row("L1", "60", "10:00:00"), Row("L1", "75", "10:01:00")}, limits, false);
    // Only row 1 is checked. It must hold a single Upper breach for L1 that carries the row's
    // value and the limit as texts in µΩ, along with the numbers shown.
    EXPECT_EQ(breaches[1], (QList<Breach>{{Breach::Kind::Upper,
                                           "L1",
                                           {"75", LimitUnit::MicroOhm},
                                           {"50", LimitUnit::MicroOhm},
                                           {},
                                           50,
                                           0}}));
}

TEST(LimitVerdicts, OnTheNormalisedValueWhenTheSwitchIsOn) {
    // 103.8 uOhm at 30 °C with alpha 0.0038 is 100 uOhm at 20 °C.
    const QList<MeasurementRow> rows = {Row("L1", "103.8", "10:00:00", "0.00380", "30.0")};
    Limits limits;
    limits.upperMicroOhm = 101;
    // With the switch off, 103.8 is above 101 and gives one breach; with it on, 100 is not above
    // 101 and gives none. The rows and the limits are the same, so only the switch decides.
    EXPECT_EQ(JudgeRows(rows, limits, false)[0].size(), 1);
    EXPECT_TRUE(JudgeRows(rows, limits, true)[0].isEmpty());
}

// In the language of the translations installed; a language without them tells the English. What
// a row was compared with is shown as the list shows it: a row's value as listed, in its unit, and
// the upper limit (typed in mΩ here) in the breaking row's unit with as many decimals; the numbers
// with the point in either language and locale.
TEST(LimitVerdicts, TellTheirReasonInTheLanguage) {
    Limits upper;
    // 1.23 mΩ is stored as 1230 µΩ. The breaking row's unit decides how the limit is shown, as
    // 1.230 mΩ or as 1230.0 µΩ, with the decimals of that row's value.
    upper.upperMicroOhm = ToMicroOhm(1.23, LimitUnit::MilliOhm);
    Limits baseline;
    baseline.baselinePercent = 20;
    Limits pole;
    pole.polePercent = 50;
    const QString mOhm = QStringLiteral("mOhm");
    const QString uOhm = QStringLiteral("uOhm");
    struct Case {
        QList<MeasurementRow> rows;
        Limits limits;
        const char* german;  // the last row's reason
        const char* english;
    };
    // The percentages of these cases: 1.993 / 1.230 is about 1.620, shown as 62 %, and 1.235 /
    // 0.950 is 1.3, shown as 30 %. The µΩ cases repeat the mΩ ones with the same ratios.
    const Case cases[] = {
        {{Listed("L1", "1.230", mOhm, "10:00"), Listed("L2", "1.250", mOhm, "10:01"),
          Listed("L3", "1.993", mOhm, "10:02")},
         pole,
         "L3: 62 % über dem niedrigsten Pol L1 (1.230 mΩ; Grenze 50 %)",
         "L3: 62 % above the lowest pole L1 (1.230 mΩ; limit 50 %)"},
        {{Listed("L3", "2.050", mOhm, "10:00")},
         upper,
         "L3: 2.050 mΩ über der Obergrenze 1.230 mΩ",
         "L3: 2.050 mΩ above the upper limit 1.230 mΩ"},
        {{Listed("L3", "0.950", mOhm, "10:00"), Listed("L3", "1.235", mOhm, "11:00")},
         baseline,
         "L3: 30 % über dem Bezugswert 0.950 mΩ (Grenze 20 %)",
         "L3: 30 % above its baseline 0.950 mΩ (limit 20 %)"},
        {{Listed("L1", "123.0", uOhm, "10:00"), Listed("L2", "125.0", uOhm, "10:01"),
          Listed("L3", "199.3", uOhm, "10:02")},
         pole,
         "L3: 62 % über dem niedrigsten Pol L1 (123.0 µΩ; Grenze 50 %)",
         "L3: 62 % above the lowest pole L1 (123.0 µΩ; limit 50 %)"},
        {{Listed("L3", "1235.0", uOhm, "10:00")},
         upper,
         "L3: 1235.0 µΩ über der Obergrenze 1230.0 µΩ",
         "L3: 1235.0 µΩ above the upper limit 1230.0 µΩ"},
        {{Listed("L3", "95.00", uOhm, "10:00"), Listed("L3", "123.50", uOhm, "11:00")},
         baseline,
         "L3: 30 % über dem Bezugswert 95.00 µΩ (Grenze 20 %)",
         "L3: 30 % above its baseline 95.00 µΩ (limit 20 %)"},
    };
    // Each Use replaces the language installed before it, and the reasons below are built only
    // after the switch.
    platform::Translations translations;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        // Language 3 has no translations, so its expected text is the English one.
        for (const auto& [language, text] :
             {std::pair{state::kGerman, c.german}, std::pair{state::kEnglish, c.english},
              std::pair{3, c.english}}) {
            translations.Use(language);
            // Only the last row's reasons are compared, and they must be exactly one text.
            EXPECT_EQ(Reasons(c.rows, c.limits).last(), QStringList{QString::fromUtf8(text)})
                << "language " << language;
        }
    }
}

// Rows whose point the operator never named (a measurement's "Mp:n ", a readout's "Mpi:n ") may
// come from another object: they are held to the upper limit only, never to a baseline, and are
// no pole. Rows oldest first, with the reasons of each.
TEST(LimitVerdicts, UnnamedRowsAreHeldToTheUpperLimitOnly) {
    Limits upper;
    // lowUpper, at 900 µΩ, serves only the case with normalisation.
    upper.upperMicroOhm = ToMicroOhm(1.23, LimitUnit::MilliOhm);
    Limits lowUpper;
    lowUpper.upperMicroOhm = ToMicroOhm(0.9, LimitUnit::MilliOhm);
    Limits baseline;
    baseline.baselinePercent = 20;
    Limits pole;
    pole.polePercent = 50;
    const QString mOhm = QStringLiteral("mOhm");
    const QString uOhm = QStringLiteral("uOhm");
    // Its 0.950 would be a baseline that Mp:2's 1.500 breaks at about 58 %, if unnamed rows took
    // part in baselines.
    const MeasurementRow firstUnnamed = Listed("Mp:1 ", "0.950", mOhm, "09:00");
    // The key names the unnamed row "Mp:1 "; the case that uses it expects the key to be ignored.
    Limits baselineOnUnnamed = WithBaseline(baseline, KeyOfRow(firstUnnamed));
    // Copies upper and adds the other two limits, so that one row can break all three at once.
    Limits all = upper;
    all.baselinePercent = 20;
    all.polePercent = 50;
    struct Case {
        const char* what;
        QList<MeasurementRow> rows;
        Limits limits;
        QList<QStringList> reasons;
        bool normaliseTo20 = false;
    };
    // With every limit, L2's 1.310 breaks all three, and the reasons come in the order upper,
    // baseline, pole: 1.310 / 0.810 is about 1.617, so 62 %, and 1.310 / 0.800 is about 1.638, so
    // 64 %. Just above the limit, 1.504 / 1.000 is 50.4 %; rounding would give the limit itself,
    // so it is shown as 51. With the baseline named on Mp:1, L3's 1.300 is only 18 % above its own
    // first row, 1.100.
    const Case cases[] = {
        {"a readout lower than every pole is no pole",
         {Listed("Mpi:0 ", "0.500", mOhm, "09:00"), Listed("L1", "1.230", mOhm, "10:00"),
          Listed("L2", "1.250", mOhm, "10:01"), Listed("L3", "1.300", mOhm, "10:02")},
         pole,
         {{}, {}, {}, {}}},
        {"nor the lowest one when it is the latest row",
         {Listed("L1", "1.230", mOhm, "10:00"), Listed("L2", "1.250", mOhm, "10:01"),
          Listed("L3", "1.993", mOhm, "10:02"), Listed("Mp:4 ", "0.100", mOhm, "10:03")},
         pole,
         {{}, {}, {"L3: 62 % above the lowest pole L1 (1.230 mΩ; limit 50 %)"}, {}}},
        {"unnamed rows high above the upper limit break it, in their own unit",
         {Listed("Mpi:0 ", "2.050", mOhm, "09:00"), Listed("Mp:2 ", "1235.0", uOhm, "09:30"),
          Listed("L3", "2.050", mOhm, "10:00"), Listed("L1", "1.230", mOhm, "10:01")},
         upper,
         {{"Mpi:0: 2.050 mΩ above the upper limit 1.230 mΩ"},
          {"Mp:2: 1235.0 µΩ above the upper limit 1230.0 µΩ"},
          {"L3: 2.050 mΩ above the upper limit 1.230 mΩ"},
          {}}},
        {"an unnamed row is no baseline, not even when the limits name it",
         {firstUnnamed, Listed("Mp:2 ", "1.500", mOhm, "09:30"),
          Listed("L3", "1.100", mOhm, "10:00"), Listed("L3", "1.300", mOhm, "10:01")},
         baselineOnUnnamed,
         {{}, {}, {}, {}}},
        {"named points are judged against their own baseline",
         {Listed("Mpi:4 ", "0.100", mOhm, "09:00"), Listed("L3", "0.950", mOhm, "10:00"),
          Listed("Mpi:5 ", "0.200", mOhm, "10:30"), Listed("L3", "1.235", mOhm, "11:00")},
         baseline,
         {{}, {}, {}, {"L3: 30 % above its baseline 0.950 mΩ (limit 20 %)"}}},
        {"every limit at once: the readout only against the upper one",
         {Listed("Mpi:0 ", "1.500", mOhm, "09:00"), Listed("L1", "0.800", mOhm, "10:00"),
          Listed("L2", "0.810", mOhm, "10:01"), Listed("L2", "1.310", mOhm, "11:00")},
         all,
         {{"Mpi:0: 1.500 mΩ above the upper limit 1.230 mΩ"},
          {},
          {},
          {"L2: 1.310 mΩ above the upper limit 1.230 mΩ",
           "L2: 62 % above its baseline 0.810 mΩ (limit 20 %)",
           "L2: 64 % above the lowest pole L1 (0.800 mΩ; limit 50 %)"}}},
        {"each compared row in its own unit and decimals",
         {Listed("L1", "950.0", uOhm, "10:00"), Listed("L2", "1.500", mOhm, "10:01")},
         pole,
         {{}, {"L2: 58 % above the lowest pole L1 (950.0 µΩ; limit 50 %)"}}},
        {"just above the limit reads as above it, not at it",
         {Listed("L1", "1.000", mOhm, "10:00"), Listed("L2", "1.504", mOhm, "10:01")},
         pole,
         {{}, {"L2: 51 % above the lowest pole L1 (1.000 mΩ; limit 50 %)"}}},
        {"anything is infinitely far above a reference of nothing",
         {Listed("L1", "0.00", uOhm, "10:00"), Listed("L2", "5.00", uOhm, "10:01")},
         pole,
         {{}, {"L2: ∞ % above the lowest pole L1 (0.00 µΩ; limit 50 %)"}}},
        {"the texts without the blanks a profile file gives them",
         {Listed("Mpi:12    ", "2.050 ", mOhm + "  ", "10:00"),
          Listed("Pol 3     ", " 1.300", mOhm, "10:01")},
         upper,
         {{"Mpi:12: 2.050 mΩ above the upper limit 1.230 mΩ"},
          {"Pol 3: 1.300 mΩ above the upper limit 1.230 mΩ"}}},
        {"normalised to 20 °C: the value the row would list at 20 °C; without a coefficient as "
         "listed",
         {Listed("L1", "1.038", mOhm, "10:00", "0.00380", "30.0"),
          Listed("Mpi:0 ", "0.950", mOhm, "10:01")},
         lowUpper,
         {{"L1: 1.000 mΩ above the upper limit 0.900 mΩ"},
          {"Mpi:0: 0.950 mΩ above the upper limit 0.900 mΩ"}},
         true},
    };
    platform::Translations translations;
    translations.Use(state::kEnglish);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<QStringList> reasons = Reasons(c.rows, c.limits, c.normaliseTo20);
        // The size must match before the loop indexes the expected reasons by the row.
        ASSERT_EQ(reasons.size(), c.rows.size());
        for (qsizetype i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(reasons[i], c.reasons[i]) << "row " << i;
    }
}

}  // namespace
}  // namespace brantor::records
