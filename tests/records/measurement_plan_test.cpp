/*
 * Checks the measurement plan helpers. PlanFile writes point names as bytes and flags any
 * character it had to replace, and ParsePlan reads them back. IsPlanPointName judges a single
 * name. ResumedAfter, Stepped, NextPointName and Replanned move a PlanPosition around a plan that
 * repeats after its last point. StoreTypePlan and TypePlan keep one plan per device type in a
 * SettingsStore, and one test reads that store back from disk after Sync.
 */
#include <gtest/gtest.h>

#include "platform/settings_store.h"
#include "records/measurement_plan.h"
#include "support/temp_settings.h"

namespace brantor::records {
namespace {

TEST(PlanFile, ReadsBackWhatItWrites) {
    // The four plans cover a non-ASCII letter, a plan of one name and an empty plan. Each must
    // come back unchanged from a write and a read, with nothing replaced.
    const QStringList plans[] = {
        {"L1", "L2", "L3"},
        {"Kontakt ä", "Mp 3", "0123456789"},
        {"x"},
        {},
    };
    for (const QStringList& points : plans) {
        // The trace joins the names with bars, so a failure names the plan it came from; an empty
        // plan traces as an empty string.
        SCOPED_TRACE(points.join(u'|').toStdString());
        const platform::EncodedText file = PlanFile(points);
        EXPECT_FALSE(file.replaced);
        EXPECT_EQ(ParsePlan(file.bytes), points);
    }
    // The exact bytes are each name followed by CR LF, with ä written as the single byte E4 rather
    // than the two bytes UTF-8 would use.
    EXPECT_EQ(PlanFile({"L1", "Kontakt ä"}).bytes, "L1\r\nKontakt \xE4\r\n");
}

TEST(PlanFile, ReadingSkipsBlankLinesDropsBlanksAroundNamesAndCutsLongOnes) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList points;
    };
    // The cases show how ParsePlan reads. Empty and blank lines are skipped, and LF works as well
    // as CR LF. Blanks are trimmed before the cut to ten characters, and again after it:
    // "123456789 X" cuts to "123456789 " and ends as "123456789".
    const Case cases[] = {
        {"blank lines", "\r\nL1\r\n\r\n  \r\nL2\r\n\r\n", {"L1", "L2"}},
        {"bare line feeds", "L1\nL2\n", {"L1", "L2"}},
        {"no last line break", "L1\r\nL2", {"L1", "L2"}},
        {"too long", "Trennschalter links\r\n", {"Trennschal"}},
        {"eleven characters", "12345678901\r\n", {"1234567890"}},
        {"blanks around a name dropped", " L1 \r\nPol 1  \r\n", {"L1", "Pol 1"}},
        {"cut after the leading blanks", "   Trennschalter\r\n", {"Trennschal"}},
        {"no blank left by the cut", "123456789 X\r\n", {"123456789"}},
        {"Windows-1252", "Pol \x80\r\n", {"Pol €"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParsePlan(c.bytes), c.points);
    }
}

TEST(PlanFile, ACharacterOutsideTheSetIsReplacedAndSaid) {
    // Omega has no byte in the file's character set, so it is written as '?' and replaced is set.
    const platform::EncodedText file = PlanFile({"Pol \u03A9"});
    EXPECT_TRUE(file.replaced);
    EXPECT_EQ(file.bytes, "Pol ?\r\n");
}

TEST(PlanPointName, OneToTenCharactersNotBlank) {
    // A name counts after its surrounding blanks are dropped and must then have 1 to 10
    // characters. That is why "  1234567890  " passes while "12345678901" and blank names fail. A
    // line break inside a name is refused.
    for (const auto& [name, taken] :
         {std::pair{"L1", true}, std::pair{"1234567890", true}, std::pair{"x", true},
          std::pair{"L1 ", true}, std::pair{"  1234567890  ", true}, std::pair{"", false},
          std::pair{"   ", false}, std::pair{"12345678901", false}, std::pair{"a\nb", false}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(IsPlanPointName(QString::fromUtf8(name)), taken);
    }
}

TEST(PlanPosition, NamesInTurnAndStartsAgainAfterTheLast) {
    // An empty newest name resumes at the first point. Stepping one place per row runs through L1
    // to L3, so seven rows give L1 L2 L3 twice and then L1.
    PlanPosition position = ResumedAfter({"L1", "L2", "L3"}, QString());
    QStringList named;
    for (int row = 0; row < 7; ++row) {
        named << NextPointName(position);
        position = Stepped(position, 1);
    }
    EXPECT_EQ(named, (QStringList{"L1", "L2", "L3", "L1", "L2", "L3", "L1"}));
}

TEST(PlanPosition, StepsWrapBothWays) {
    // From index 0 of three points, steps wrap in both directions. -1 gives L3 and -4 gives L3
    // too, since -4 wraps to index 2. 5 also lands on index 2, L3, and 0 stays on L1.
    const PlanPosition first{{"L1", "L2", "L3"}, 0};
    struct Case {
        int steps;
        const char* next;
    };
    for (const Case& c : {Case{-1, "L3"}, Case{-2, "L2"}, Case{-3, "L1"}, Case{-4, "L3"},
                          Case{1, "L2"}, Case{3, "L1"}, Case{5, "L3"}, Case{0, "L1"}}) {
        SCOPED_TRACE(c.steps);
        EXPECT_EQ(NextPointName(Stepped(first, c.steps)), c.next);
    }
}

TEST(PlanPosition, AnOpenedProfileGoesOnAfterItsNewestRow) {
    const QStringList plan{"L1", "L2", "L3"};
    struct Case {
        const char* newest;
        const char* next;
    };
    // The newest row's point is compared after trimming, so "L2 " resumes at L3, and L3 wraps to
    // L1. An automatic "Mp:7 " name, an empty name and "l2", which differs only in case, all start
    // over at L1.
    for (const Case& c : {Case{"L1", "L2"}, Case{"L3", "L1"}, Case{"L2 ", "L3"},
                          Case{"Mp:7 ", "L1"}, Case{"", "L1"}, Case{"l2", "L1"}}) {
        SCOPED_TRACE(c.newest);
        EXPECT_EQ(NextPointName(ResumedAfter(plan, QString::fromUtf8(c.newest))), c.next);
    }
}

// The operator edits the plan between measurements: the point due next stays due when the
// edited plan still has it, wherever it moved to.
TEST(PlanPosition, AnEditedPlanKeepsThePointDueNext) {
    // The position is due at L2, which is index 1.
    const PlanPosition atL2{{"L1", "L2", "L3"}, 1};
    struct Case {
        QStringList points;
        PlanPosition replanned;
    };
    // The position follows L2's name rather than its index. L2 is at index 2 once L0 is inserted
    // before it and at index 0 when the order is reversed. Without L2 the position falls to index
    // 0, and an empty plan gives the default position.
    for (const Case& c : {Case{{"L1", "L2", "L3"}, {{"L1", "L2", "L3"}, 1}},
                          Case{{"L0", "L1", "L2", "L3"}, {{"L0", "L1", "L2", "L3"}, 2}},
                          Case{{"L2", "L1"}, {{"L2", "L1"}, 0}},
                          Case{{"L1", "L3"}, {{"L1", "L3"}, 0}}, Case{{}, {}}}) {
        SCOPED_TRACE(c.points.join(' ').toStdString());
        EXPECT_EQ(Replanned(atL2, c.points), c.replanned);
    }
    // A default position that gets its first plan starts at that plan's first point.
    EXPECT_EQ(Replanned({}, {"A", "B"}), (PlanPosition{{"A", "B"}, 0})) << "a first plan";
}

TEST(PlanPosition, WithoutAPlanNothingIsNamed) {
    // With no plan, the newest name "L1" is ignored, no name is due, and a step in either
    // direction leaves the position as it is.
    const PlanPosition none = ResumedAfter({}, QStringLiteral("L1"));
    EXPECT_EQ(NextPointName(none), QString());
    EXPECT_EQ(Stepped(none, 1), none);
    EXPECT_EQ(Stepped(none, -1), none);
}

TEST(TypePlan, KeptPerTypeWithSlashesAndBackslashesInTheType) {
    // TempSettings gives each test a fresh store that is backed by a file.
    testing_support::TempSettings settings;
    StoreTypePlan(settings.store, "T-100", {"L1", "L2", "L3"});
    StoreTypePlan(settings.store, "T/100", {"A"});
    StoreTypePlan(settings.store, "T\\100", {"B"});
    // "T%2F100" must stay apart from "T/100", so a type that looks already escaped gets a key of
    // its own.
    StoreTypePlan(settings.store, "T%2F100", {"C"});
    // Sync writes to the file, so the reopened store reads what was stored on disk rather than the
    // first store's memory.
    settings.store.Sync();

    const platform::SettingsStore reopened(settings.store.FileName());
    EXPECT_EQ(TypePlan(reopened, "T-100"), (QStringList{"L1", "L2", "L3"}));
    EXPECT_EQ(TypePlan(reopened, "T/100"), QStringList{"A"});
    EXPECT_EQ(TypePlan(reopened, "T\\100"), QStringList{"B"});
    EXPECT_EQ(TypePlan(reopened, "T%2F100"), QStringList{"C"});
    // A type that was never stored reads as an empty plan.
    EXPECT_EQ(TypePlan(reopened, "T-200"), QStringList());
}

TEST(TypePlan, AnEmptyTypeHasNoneAndAnEmptyPlanForgetsTheType) {
    testing_support::TempSettings settings;
    // An empty or blank type stores nothing, so both still read as empty.
    StoreTypePlan(settings.store, "", {"L1"});
    StoreTypePlan(settings.store, " ", {"L1"});
    EXPECT_EQ(TypePlan(settings.store, ""), QStringList());
    EXPECT_EQ(TypePlan(settings.store, " "), QStringList());

    StoreTypePlan(settings.store, "T-100", {"L1"});
    // Storing an empty plan over an existing one removes it, and the type reads empty again.
    StoreTypePlan(settings.store, "T-100", {});
    EXPECT_EQ(TypePlan(settings.store, "T-100"), QStringList());
}

}  // namespace
}  // namespace brantor::records
