#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>

#include "platform/files.h"
#include "platform/painted_printer.h"
#include "platform/translations.h"
#include "print/print_engine.h"
#include "print/protocol.h"
#include "records/profile_store.h"
#include "records/record_words.h"
#include "records/test_object.h"
#include "state/app_state.h"
#include "state/startup_messages.h"
#include "support/fixed_clock.h"
#include "support/pdf_pages.h"
#include "support/qt_printers.h"
#include "support/recording_printer.h"
#include "support/scripted_job_dialog.h"
#include "support/scripted_ui.h"

namespace brantor::print {
namespace {

using testing_support::PdfWord;
using testing_support::PrintedItem;
using testing_support::PrintLog;

const QString kEighteen = QStringLiteral(";;;;;;;;;;;;;;;;;;");
// The decimal separators of a German and an English system.
const QString kGermanSeparator = QLocale(QLocale::German, QLocale::Germany).decimalPoint();
const QString kEnglishSeparator = QLocale(QLocale::English, QLocale::UnitedStates).decimalPoint();

// The 19 texts in the order of the export's columns.
records::MeasurementRow FullRow() {
    return records::RowFromTexts({"L1 oben", "07.03.24", "15:15:07", "123.4", "µOhm", "200",
                                  "199.8", "", "", "0.00380", "21.0", "24.66", "", "", "200",
                                  "1000", "200", "0123", "erste Messung"});
}

records::MeasurementRow EmptyRow(const QString& point) {
    records::MeasurementRow row;
    row.point = point;
    return row;
}

// The protocol of the profile as the program makes it in the language, with that language's
// translations installed.
ProtocolData InLanguage(const records::ProfileContents& contents, const QString& profileBase,
                        int language) {
    platform::Translations translations;
    translations.Use(language);
    platform::DiskFiles files;
    records::TestObject object(files, std::nullopt);
    object.Open(profileBase, contents);
    return ProtocolFromProfile(object, state::StartupMessages().MsgProjectHeader);
}

ProtocolData CB7(int language = state::kGerman) {
    records::ProfileContents contents;
    contents.header = records::ProfileHeader{"CB7", "T-100", "Anna Öhler"};
    contents.comments = QStringList{"Temperatur 21 °C, trocken", "  eingerückt; mit Semikolon  "};
    contents.measurements = QList<records::MeasurementRow>{FullRow(), EmptyRow("Mp:2")};
    ProtocolData data = InLanguage(contents, "/daten/werk 2/CB7", language);
    // As the panel shows it on this system.
    data.header[3].value = "/daten/werk 2/CB7.hed";
    return data;
}

ProtocolData Empty(int language) {
    records::ProfileContents contents;
    contents.header = records::ProfileHeader{"CB7", "T-100", "OP1"};
    return InLanguage(contents, "/p/CB7", language);
}

TEST(ProtocolData, FromAProfileAsThePanelShowsIt) {
    const ProtocolData german = CB7(state::kGerman);
    EXPECT_EQ(german.header[0], (HeaderField{"Objekt Id:", "CB7"}));
    EXPECT_EQ(german.header[1], (HeaderField{"Objekt Typ:", "T-100"}));
    EXPECT_EQ(german.header[2], (HeaderField{"Operator:", "Anna Öhler"}));
    EXPECT_EQ(german.header[3].caption, "Proj. Name:");
    EXPECT_EQ(german.commentHeading, "Kommentar");
    EXPECT_EQ(german.columnNames.size(), records::kMeasurementFields);

    const ProtocolData english = Empty(state::kEnglish);
    EXPECT_EQ(english.header[0].caption, "Object Id:");
    EXPECT_EQ(english.header[3],
              (HeaderField{"Proj. name:", QDir::toNativeSeparators("/p/CB7.hed")}));
    EXPECT_EQ(english.commentHeading, "Comment");
    EXPECT_EQ(english.projectHeader, "Project header:");

    // Other languages have no captions of their own: the protocol's are English.
    EXPECT_EQ(Empty(3).header[0].caption, "Object Id:");
}

// The job's name, the file names offered and the file dialogs' titles, by the object shown. With
// none open the panel's header fields are empty.
TEST(ProtocolJob, NamedByItsObjectAndTheFileDialogsSayWhatTheySave) {
    struct Case {
        const char* name;
        int language;
        QString objectId;
        QString objectType;
        JobState named;
    };
    const auto named = [](const char* jobName, const char* exportName, const char* pdfName,
                          const char* exportTitle, const char* pdfTitle) {
        JobState job;
        job.JobName = QString::fromUtf8(jobName);
        job.DefaultExportName = QString::fromUtf8(exportName);
        job.DefaultPdfName = QString::fromUtf8(pdfName);
        job.ExportDialogTitle = QString::fromUtf8(exportTitle);
        job.PdfDialogTitle = QString::fromUtf8(pdfTitle);
        return job;
    };
    const Case cases[] = {
        {"German", state::kGerman, "Q1-Feld 3", "T-100",
         named("ID: Q1-Feld 3, T-100", "Q1-Feld 3.CSV", "Q1-Feld 3.pdf",
               "Protokoll exportieren: Q1-Feld 3", "Protokoll als PDF speichern: Q1-Feld 3")},
        {"English", state::kEnglish, "Q1-Feld 3", "T-100",
         named("ID: Q1-Feld 3, T-100", "Q1-Feld 3.CSV", "Q1-Feld 3.pdf",
               "Export the protocol: Q1-Feld 3", "Save the protocol as PDF: Q1-Feld 3")},
        {"German, no object", state::kGerman, "", "",
         named("ID: , ", ".CSV", ".pdf", "Protokoll exportieren: kein Testobjekt geöffnet",
               "Protokoll als PDF speichern: kein Testobjekt geöffnet")},
        {"English, no object", state::kEnglish, "", "",
         named("ID: , ", ".CSV", ".pdf", "Export the protocol: no test object open",
               "Save the protocol as PDF: no test object open")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Translations translations;
        translations.Use(c.language);
        ProtocolData data;
        data.header[0].value = c.objectId;
        data.header[1].value = c.objectType;
        JobState job;
        NameJob(job, data);
        EXPECT_EQ(job.JobName, c.named.JobName);
        EXPECT_EQ(job.DefaultExportName, c.named.DefaultExportName);
        EXPECT_EQ(job.DefaultPdfName, c.named.DefaultPdfName);
        EXPECT_EQ(job.ExportDialogTitle, c.named.ExportDialogTitle);
        EXPECT_EQ(job.PdfDialogTitle, c.named.PdfDialogTitle);
    }
}

TEST(ExportLines, WithoutCommentsAndMeasurementsTenLines) {
    struct Case {
        int language;
        QStringList lines;
    };
    const Case cases[] = {
        {state::kGerman,
         {"Projektkopf:" + kEighteen, "Objekt Id:CB7" + kEighteen, "Objekt Typ:T-100" + kEighteen,
          "Operator:OP1" + kEighteen,
          "Proj. Name:" + QDir::toNativeSeparators("/p/CB7.hed") + kEighteen, "", "Kommentar", "",
          "MPunkt;Datum;Zeit;Wert;E;Isoll[A];I[A];I CTsens[mV/A];I CT[A];Alpha[1/K];T[°C];"
          "Ueut[mV];Uct[mV];Ush[mV];Ta[ms];Th[ms];Tf[ms];Serie Nr.;Kommentar;",
          ""}},
        {state::kEnglish,
         {"Project header:" + kEighteen, "Object Id:CB7" + kEighteen,
          "Object Type:T-100" + kEighteen, "Operator:OP1" + kEighteen,
          "Proj. name:" + QDir::toNativeSeparators("/p/CB7.hed") + kEighteen, "", "Comment", "",
          "MPoint;Date;Time;Value;U;Iset[A];I[A];I CTsens[mV/A];I CT[A];Alpha[1/K];T[°C];"
          "Ueut[mV];Uct[mV];Ush[mV];Tr[ms];Th[ms];Tf[ms];Serial #;Comment;",
          ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(ExportHead(Empty(c.language)), c.lines) << c.language;
}

TEST(ExportLines, AMeasurementIsNineteenValuesEachWithItsSemicolon) {
    EXPECT_EQ(ExportMeasurementLine(EmptyRow("Mp:2"), kGermanSeparator), "Mp:2;;;;;;;;;;;;;;;;;;;");
    EXPECT_EQ(ExportMeasurementLine(FullRow(), kGermanSeparator).count(u';'),
              records::kMeasurementFields);
    // Nothing is trimmed; a text that holds the separator is quoted.
    const records::MeasurementRow row = EmptyRow(" a;b ");
    EXPECT_TRUE(ExportMeasurementLine(row, kGermanSeparator).startsWith("\" a;b \";"));
}

// The export opens in a spreadsheet of this system: its decimal numbers take the system's
// separator, while the texts stay as they are even where one looks like a number.
TEST(ExportLines, WhichFieldsTakeTheCommaUnderAGermanAndAnEnglishLocale) {
    EXPECT_EQ(kGermanSeparator, ",");
    EXPECT_EQ(kEnglishSeparator, ".");
    struct Case {
        const char* field;
        QString german;  // "1.5" written on a German system
    };
    const Case cases[records::kMeasurementFields] = {
        {"point", "1.5"},         {"date", "1.5"},
        {"time", "1.5"},          {"value", "1,5"},
        {"unit", "1.5"},          {"set current", "1,5"},
        {"current", "1,5"},       {"clamp sensitivity", "1,5"},
        {"clamp current", "1,5"}, {"alpha", "1,5"},
        {"temperature", "1,5"},   {"voltage of the object", "1,5"},
        {"clamp voltage", "1,5"}, {"shunt voltage", "1,5"},
        {"rise time", "1,5"},     {"hold time", "1,5"},
        {"fall time", "1,5"},     {"serial number", "1.5"},
        {"comment", "1.5"},
    };
    const records::MeasurementRow row =
        records::RowFromTexts(QStringList(records::kMeasurementFields, QStringLiteral("1.5")));
    const QStringList german = ExportMeasurementLine(row, kGermanSeparator).split(u';');
    const QStringList english = ExportMeasurementLine(row, kEnglishSeparator).split(u';');
    ASSERT_EQ(german.size(), records::kMeasurementFields + 1);
    ASSERT_EQ(english.size(), records::kMeasurementFields + 1);
    for (int field = 0; field < records::kMeasurementFields; ++field) {
        SCOPED_TRACE(cases[field].field);
        EXPECT_EQ(german[field], cases[field].german);
        EXPECT_EQ(english[field], "1.5");
    }

    // A row as the program lists it, on a German system.
    EXPECT_EQ(ExportMeasurementLine(FullRow(), kGermanSeparator),
              QString::fromUtf8("L1 oben;07.03.24;15:15:07;123,4;µOhm;200;199,8;;;0,00380;21,0;"
                                "24,66;;;200;1000;200;0123;erste Messung;"));
    // Values of the smallest range and a negative temperature, as the displays write them.
    records::MeasurementRow small = EmptyRow("Mp:3");
    small.value = ".500";
    small.temperature = "-5.0";
    EXPECT_EQ(ExportMeasurementLine(small, kGermanSeparator), "Mp:3;;;,500;;;;;;;-5,0;;;;;;;;;");
}

// One protocol job through the engine with the scripted dialog, into recording printers or
// files in a temporary folder.
struct ProtocolJob {
    ProtocolJob() {
        translations.Use(app.Language);
        app.Messages = state::StartupMessages();
    }

    void Run(const ProtocolData& data) {
        NameJob(job, data);
        PrintEngine engine(job, {app, ui, files, *printers, clock, dialog});
        PrintListe(engine, data, decimalSeparator);
    }
    void ExportTo(const QString& path) {
        dialog.jobAnswers.push_back({DialogButton::PrintAll, PrinterOption::ExportFile, {}});
        ui.fileAnswers.push_back(path);
    }
    // Into a PDF file on a machine without printers, where it is the current printer.
    void PrintToPdf(const QString& path) {
        printers = &pdfOnly;
        dialog.jobAnswers.push_back({DialogButton::PrintAll, PrinterOption::CurrentPrinter, {}});
        ui.fileAnswers.push_back(path);
    }
    PrintLog Printed() const {
        return recording.documents.isEmpty() ? PrintLog{} : *recording.documents.front().log;
    }

    QTemporaryDir folder;
    platform::Translations translations;
    state::AppState app;
    testing_support::ScriptedUi ui;
    platform::DiskFiles files;
    testing_support::RecordingPrinters recording{[] {
        testing_support::RecordingPrinters printers;
        printers.installed = {"Laser"};
        printers.defaultPrinter = "Laser";
        return printers;
    }()};
    platform::PdfOnlyPrinters pdfOnly;
    platform::Printers* printers = &recording;
    testing_support::FixedClock clock;
    testing_support::ScriptedJobDialog dialog;
    JobState job;
    QString decimalSeparator = kGermanSeparator;
};

// A German protocol exported on a German system.
TEST(ProtocolExport, TheFileByteForByte) {
    ProtocolJob run;
    const QString path = run.folder.filePath("cb7");
    run.ExportTo(path);
    run.Run(CB7());

    QFile written(path + ".CSV");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QFile expected(QStringLiteral(BRANTOR_FIXTURES "/protocol/cb7_de.csv"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected.readAll());
    EXPECT_EQ(run.ui.fileDialogs,
              QStringList{"Protokoll exportieren: CB7 | Text (*.CSV);;Alle (*.*) | CB7.CSV"});
    EXPECT_TRUE(run.ui.messages.isEmpty());
    EXPECT_FALSE(run.job.JobActive);
    EXPECT_TRUE(run.recording.documents.isEmpty());
}

// A line of the export as a spreadsheet splits it into cells: ";" ends a cell outside quotes,
// a quoted cell loses its quotes and keeps a doubled one once.
QStringList SpreadsheetCells(const QString& line) {
    QStringList cells{QString()};
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar c = line[at];
        if (quoted && c == u'"' && at + 1 < line.size() && line[at + 1] == u'"') {
            cells.back() += c;
            ++at;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u';' && !quoted) {
            cells.append(QString());
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// A comment line and a measurement's comment with the separator or a quote keep their 19
// columns; one without either is written as it always was.
TEST(ProtocolExport, ACommentWithTheSeparatorOrAQuoteIsQuotedAnyOtherWrittenAsItIs) {
    struct Case {
        const char* comment;
        QByteArray field;  // as written in Windows-1252
    };
    const Case cases[] = {
        {"Nachgezogen; 3 Nm, Öl \"ok\"", "\"Nachgezogen; 3 Nm, \xD6l \"\"ok\"\"\""},
        {"5\" Schiene", "\"5\"\" Schiene\""},
        {"Temperatur 21 °C, trocken",
         "Temperatur 21 \xB0"
         "C, trocken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        const QString comment = QString::fromUtf8(c.comment);
        ProtocolData data = CB7();
        data.comments = QStringList{comment};
        records::MeasurementRow row = FullRow();
        row.comment = comment;
        data.measurements = {row};
        ProtocolJob run;
        const QString path = run.folder.filePath("cb7.csv");
        run.ExportTo(path);
        run.Run(data);

        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = written.readAll().split('\n');
        const QByteArray eighteen = kEighteen.toLatin1();
        // The header block, the comment heading, the comment, an empty line, the column names
        // and an empty line come before the row.
        ASSERT_GE(lines.size(), 12);
        EXPECT_EQ(lines[6], "Kommentar\r");
        EXPECT_EQ(lines[7], c.field + eighteen + "\r");
        const QByteArray measurement = lines[11];
        EXPECT_EQ(
            measurement,
            "L1 oben;07.03.24;15:15:07;123,4;\xB5Ohm;200;199,8;;;0,00380;21,0;24,66;;;200;1000;"
            "200;0123;" +
                c.field + ";\r");
        // As a spreadsheet reads them: the comment whole in the first and in the last column.
        const QString decoded = QString::fromLatin1(lines[7].chopped(1));
        EXPECT_EQ(SpreadsheetCells(decoded).size(), records::kMeasurementFields);
        EXPECT_EQ(SpreadsheetCells(decoded).front(), comment);
        const QStringList cells = SpreadsheetCells(QString::fromLatin1(measurement.chopped(1)));
        ASSERT_EQ(cells.size(), records::kMeasurementFields + 1);  // the last ";" ends a cell
        EXPECT_EQ(cells[records::kMeasurementFields - 1], comment);
    }
}

TEST(ProtocolExport, ACharacterOutsideTheSetIsAQuestionMarkWithOneMessage) {
    ProtocolJob run;
    ProtocolData data = CB7();
    data.comments = QStringList{"Pfeil →", "Pfeil ←"};
    const QString path = run.folder.filePath("arrows.csv");
    run.ExportTo(path);
    run.Run(data);

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.contains("Pfeil ?" + kEighteen.toLatin1() + "\r\n"));
    EXPECT_EQ(run.ui.messages.size(), 1);
}

TEST(ProtocolExport, CancelledAtTheDialogWritesAndPrintsNothing) {
    ProtocolJob run;
    run.Run(CB7());
    EXPECT_EQ(run.dialog.jobViews.size(), 1);
    EXPECT_EQ(run.dialog.jobViews.front().jobName, "ID: CB7, T-100");
    EXPECT_TRUE(run.recording.documents.isEmpty());
    EXPECT_TRUE(QDir(run.folder.path()).isEmpty());
    EXPECT_FALSE(run.job.JobActive);
}

// The texts printed at x on the page, in order.
QStringList TextsAt(const PrintLog& log, double x) {
    QStringList texts;
    for (const PrintedItem& item : log)
        if (item.kind == PrintedItem::Kind::Text && qAbs(item.x - x) < 0.01)
            texts.append(item.text);
    return texts;
}

int CountOf(const PrintLog& log, PrintedItem::Kind kind) {
    return static_cast<int>(std::count_if(
        log.cbegin(), log.cend(), [kind](const PrintedItem& item) { return item.kind == kind; }));
}

TEST(ProtocolPrint, HeaderBlockAndTwoTableLinesPerMeasurement) {
    ProtocolJob run;
    run.dialog.jobAnswers.push_back({DialogButton::PrintAll, PrinterOption::CurrentPrinter, {}});
    run.Run(CB7());
    const PrintLog log = run.Printed();
    ASSERT_EQ(run.recording.documents.size(), 1);
    EXPECT_EQ(run.recording.documents.front().target, "Laser");

    // Captions, comments and the first column of each table line at the left margin, values at 40.
    EXPECT_EQ(TextsAt(log, 40),
              (QStringList{"CB7", "T-100", "Anna Öhler", "/daten/werk 2/CB7.hed"}));
    const QStringList left = TextsAt(log, 20);
    const QStringList expectedLeft{"Projektkopf:", "Objekt Id:", "Objekt Typ:", "Operator:",
                                   "Proj. Name:", "Kommentar", "Temperatur 21 °C, trocken",
                                   // printed untrimmed in the header block
                                   "  eingerückt; mit Semikolon  ",
                                   // first measurement: column header and value of both lines
                                   "MPunkt", "L1 oben", "Ueut[mV]", "24.66",
                                   // the second measurement's sub-items are empty
                                   "MPunkt", "Mp:2", "Ueut[mV]"};
    EXPECT_EQ(left, expectedLeft);

    // The first block's column headers in italic at the table's left edges, in order.
    const double edges[] = {20,  37, 50, 63, 74, 85, 96, 109, 132, 143,
                            162, 20, 37, 50, 63, 74, 85, 96,  109};
    QList<PrintedItem> headers;
    for (const PrintedItem& item : log)
        if (item.kind == PrintedItem::Kind::Text && item.font.italic) headers.append(item);
    ASSERT_GE(headers.size(), records::kMeasurementFields);
    const QStringList names = CB7().columnNames;
    for (int column = 0; column < records::kMeasurementFields; ++column) {
        EXPECT_FALSE(headers[column].text.isEmpty()) << column;
        EXPECT_EQ(headers[column].text, names[column].left(headers[column].text.size())) << column;
        EXPECT_NEAR(headers[column].x, edges[column], 0.01) << column;
    }
    // One rule per measurement, one box per page.
    EXPECT_EQ(CountOf(log, PrintedItem::Kind::Line), 2);
    EXPECT_EQ(CountOf(log, PrintedItem::Kind::Rectangle), 1);
    EXPECT_EQ(CountOf(log, PrintedItem::Kind::End), 1);
}

TEST(ProtocolPrint, PageBreaksInsideABlockWithoutANewRule) {
    ProtocolJob run;
    run.dialog.jobAnswers.push_back({DialogButton::PrintAll, PrinterOption::CurrentPrinter, {}});
    ProtocolData data = CB7();
    data.measurements = QList<records::MeasurementRow>(40, FullRow());
    run.Run(data);
    const PrintLog log = run.Printed();

    const int pages = testing_support::PagesDrawn(log);
    ASSERT_GE(pages, 3);
    EXPECT_EQ(CountOf(log, PrintedItem::Kind::Line), 40);
    for (int page = 1; page <= pages; ++page) {
        const PrintLog items = testing_support::ItemsOnPage(log, page);
        ASSERT_FALSE(items.isEmpty());
        EXPECT_EQ(items.front().kind, PrintedItem::Kind::Rectangle) << page;
        EXPECT_TRUE(testing_support::TextsOnPage(log, page).contains("07.03.24  Seite  " +
                                                                     QString::number(page)))
            << page;
        // Column headers move down without a page break, below BottomLimit but on the page.
        for (const PrintedItem& item : items) {
            if (item.kind == PrintedItem::Kind::Text) {
                EXPECT_LE(item.y + 3.5, 297);
            }
        }
    }
    // Some page starts in the middle of a block: its first table header after the page header
    // is one of the second line.
    bool continuedBlock = false;
    for (int page = 2; page <= pages; ++page) {
        const QStringList texts = testing_support::TextsOnPage(log, page);
        const auto firstOfLine1 = texts.indexOf("MPunkt");
        const auto firstOfLine2 = texts.indexOf("Ueut[mV]");
        if (firstOfLine2 >= 0 && (firstOfLine1 < 0 || firstOfLine2 < firstOfLine1))
            continuedBlock = true;
    }
    EXPECT_TRUE(continuedBlock);
}

TEST(ProtocolPrint, ThreePagesOfPdfAllInked) {
    ProtocolJob run;
    const QString path = run.folder.filePath("cb7");
    run.PrintToPdf(path);
    ProtocolData data = CB7();
    data.measurements = QList<records::MeasurementRow>(25, FullRow());
    run.Run(data);

    ASSERT_EQ(run.ui.fileDialogs.size(), 1);
    EXPECT_EQ(run.ui.fileDialogs.front(),
              "Protokoll als PDF speichern: CB7 | PDF (*.pdf) | CB7.pdf");
    const QList<QImage> pages = testing_support::RenderPdfPages(path + ".pdf", 40);
    ASSERT_EQ(pages.size(), 3);
    for (const QImage& page : pages) EXPECT_GT(testing_support::InkedPixels(page), 1000);
}

// A PDF protocol sits on its page as a printout does: the layout's 20 mm left and 5 mm right of
// a laser printer's printable area put the header frame 25 mm from the paper's left edge and
// 10 mm from its right edge, the header's texts inside it.
TEST(ProtocolPrint, APdfSitsOnThePageWhereAPrintoutDoes) {
    ProtocolJob run;
    const QString path = run.folder.filePath("cb7.pdf");
    run.PrintToPdf(path);
    run.Run(CB7());

    constexpr int kDpi = 100;
    const QList<QImage> pages = testing_support::RenderPdfPages(path, kDpi);
    ASSERT_EQ(pages.size(), 1) << "pdftoppm (poppler-utils) rendered nothing";
    const std::optional<QRectF> ink = testing_support::InkBoxMm(pages[0], kDpi);
    ASSERT_TRUE(ink.has_value());
    // The frame's line is 5 dots at 600 dpi, about 0.2 mm.
    EXPECT_NEAR(ink->left(), 25, 0.5);
    EXPECT_NEAR(210 - ink->right(), 10, 0.5);
    EXPECT_NEAR(ink->top(), 15, 0.5);  // 10 mm below the printable area's top

    const QList<PdfWord> words = testing_support::ReadPdfWords(path);
    ASSERT_FALSE(words.isEmpty()) << "pdftotext (poppler-utils) read nothing";
    // The title 2 mm inside the frame, the header's captions and values at 25 and 45 mm.
    const auto leftOf = [&words](const QString& text) {
        const auto word = std::find_if(words.cbegin(), words.cend(),
                                       [&text](const PdfWord& w) { return w.text == text; });
        return word == words.cend() ? -1.0 : word->box.left();
    };
    EXPECT_NEAR(leftOf("ID:"), 27, 0.5);
    EXPECT_NEAR(leftOf("Projektkopf:"), 25, 0.5);
    EXPECT_NEAR(leftOf("Anna"), 45, 0.5);
}

// A cell of a protocol as a PDF viewer reads it: the words that begin inside its column on its
// line, joined by blanks, and where the last of them ends (mm).
struct PdfCell {
    QString text;
    double right = 0;
};

// One printing of a column: where it begins (mm), its heading's cell and the value's cell on
// the line below.
struct PdfColumn {
    double left = 0;
    PdfCell heading;
    PdfCell value;
};

// Every printing of the column whose heading begins with headingWord, in page order.
QList<PdfColumn> PrintedColumn(const QList<PdfWord>& words, const QString& headingWord,
                               double width) {
    const auto cellAt = [&words, width](int page, double top, double left) {
        QList<PdfWord> inside;
        for (const PdfWord& word : words)
            if (word.page == page && qAbs(word.box.top() - top) < 0.1 &&
                word.box.left() > left - 0.01 && word.box.left() < left + width)
                inside.append(word);
        std::sort(inside.begin(), inside.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
        PdfCell cell;
        for (const PdfWord& word : inside) {
            cell.text += (cell.text.isEmpty() ? "" : " ") + word.text;
            cell.right = word.box.right();
        }
        return cell;
    };
    QList<PdfWord> headings;
    for (const PdfWord& word : words)
        if (word.text == headingWord) headings.append(word);
    std::sort(headings.begin(), headings.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::pair(a.page, a.box.top()) < std::pair(b.page, b.box.top());
    });
    QList<PdfColumn> columns;
    for (const PdfWord& heading : headings) {
        double below = 1e9;
        for (const PdfWord& word : words)
            if (word.page == heading.page && word.box.top() > heading.box.top() + 0.1)
                below = std::min(below, word.box.top());
        const double left = heading.box.left();
        columns.append({left, cellAt(heading.page, heading.box.top(), left),
                        cellAt(heading.page, below, left)});
    }
    return columns;
}

TEST(ProtocolPrint, APdfShowsWholeWhatFitsItsColumnAndCutsWhatDoesNot) {
    // Every hour of the 12-hour clock, dates in both orders, and a row of texts too wide for
    // their columns: a point of ten digits and the longest serial number.
    ProtocolData data = CB7();
    data.measurements.clear();
    struct Expected {
        QString point, date, time, serial;
    };
    QList<Expected> expected;
    for (int hour = 0; hour < 24; ++hour) {
        records::MeasurementRow row = EmptyRow(QStringLiteral("Mp:%1").arg(hour).leftJustified(10));
        row.date = records::DateText(hour + 8, hour % 12 + 1, 99 - hour, hour % 2 == 1);
        row.time = records::TimeText(hour, 59 - hour, true);
        row.serial = QStringLiteral("0123");
        data.measurements.append(row);
        expected.append({row.point.trimmed(), row.date, row.time, row.serial});
    }
    records::MeasurementRow tooWide = EmptyRow(QStringLiteral("1234567890"));
    tooWide.date = QStringLiteral("31.12.99");
    tooWide.time = QStringLiteral("23:59");
    tooWide.serial = QStringLiteral("x6912345");
    data.measurements.append(tooWide);
    expected.append({"123456789", "31.12.99", "23:59", "x691234"});

    ProtocolJob run;
    const QString path = run.folder.filePath("cb7.pdf");
    run.PrintToPdf(path);
    run.Run(data);
    const QList<PdfWord> words = testing_support::ReadPdfWords(path);
    ASSERT_FALSE(words.isEmpty()) << "pdftotext (poppler-utils) read nothing";

    struct Column {
        QString headingWord;
        QString heading;  // as printed: "Serie Nr." is wider than its column
        int width;
        QString Expected::*value;
    };
    const Column columns[] = {
        {"MPunkt", "MPunkt", 16, &Expected::point},
        {"Datum", "Datum", 12, &Expected::date},
        {"Zeit", "Zeit", 12, &Expected::time},
        {"Serie", "Serie Nr", 12, &Expected::serial},
    };
    for (const Column& column : columns) {
        SCOPED_TRACE(column.heading.toStdString());
        const auto printed = PrintedColumn(words, column.headingWord, column.width);
        ASSERT_EQ(printed.size(), expected.size());
        for (qsizetype row = 0; row < printed.size(); ++row) {
            SCOPED_TRACE(row);
            const PdfColumn& cells = printed[row];
            EXPECT_EQ(cells.heading.text, column.heading);
            EXPECT_EQ(cells.value.text, expected[row].*column.value);
            // By the glyph widths in the file, not by the engine's measure: every text ends at
            // least 1 mm before its column does.
            const double end = cells.left + column.width - 1 + 0.001;
            EXPECT_LE(cells.heading.right, end);
            EXPECT_LE(cells.value.right, end);
        }
    }
}

}  // namespace
}  // namespace brantor::print
