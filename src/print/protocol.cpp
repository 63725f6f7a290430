/*
 * Builds a test object's protocol and runs it through the print engine. ProtocolFromProfile and
 * TakeLists fill a ProtocolData, and NameJob sets the job's name, offered file names and dialog
 * titles from it. PrintListe opens the dialog, then in file mode writes ExportHead's lines and one
 * ExportMeasurementLine per row; otherwise it prints the header block and two table lines per row.
 * The job status is checked before each row and once more at the end, and a cancelled job is
 * abandoned instead of ended.
 */
#include "print/protocol.h"

#include <QCoreApplication>
#include <QDir>

#include <span>

#include "print/print_engine.h"
#include "records/csv_field.h"
#include "records/list_columns.h"
#include "records/number_pattern.h"
#include "records/profile_files.h"
#include "records/profile_store.h"
#include "records/test_object.h"

namespace brantor::print {
namespace {

using Field = records::MeasurementField;

// The captions of the header fields are the protocol's own texts, English unless translated.
struct ProtocolTexts {
    // tr() looks texts up under the context brantor::print::Protocol, so translations must be
    // filed under that context.
    Q_DECLARE_TR_FUNCTIONS(brantor::print::Protocol)
};

// The factor handed to every PrintCRLF; since it is not -1, these line feeds never force a page
// break.
constexpr double kLineFeed = 1.2;
constexpr int kTableLeft = 20;
constexpr int kHeaderValueX = 40;
// The printed table: two lines per measurement, the second from the voltage across the test
// object on.
constexpr Field kSecondLineFrom = Field::VoltageEut;
// clang-format off
constexpr records::FieldTable<int> kColumnWidths{
    // the first line
    {Field::Point, 16}, {Field::Date, 12}, {Field::Time, 12}, {Field::Value, 10},
    {Field::Unit, 10}, {Field::SetCurrent, 10}, {Field::Current, 12},
    {Field::ClampSensitivity, 22}, {Field::ClampCurrent, 10}, {Field::Alpha, 18},
    {Field::Temperature, 10},
    // the second line
    {Field::VoltageEut, 16}, {Field::VoltageClamp, 12}, {Field::VoltageShunt, 12},
    {Field::Rise, 10}, {Field::Hold, 10}, {Field::Fall, 10}, {Field::Serial, 12},
    {Field::Comment, 80},
};
// clang-format on

// Every field of the export as a spreadsheet reads it back, each followed by ";".
QString EachFollowedBySemicolon(const QStringList& texts) {
    QString line;
    // Every text, quoted by CsvField where needed, gets its own ';', so the line ends with a
    // semicolon.
    for (const QString& text : texts) line += records::CsvField(text) + u';';
    return line;
}

// A line of one text in the first column, the other columns empty cells.
QString OneFieldLine(const QString& text) {
    // One semicolon fewer than records::kMeasurementFields, so the text fills the first of that
    // many cells.
    return records::CsvField(text) + QString(records::kMeasurementFields - 1, u';');
}

void PrintHeaderBlock(PrintEngine& engine, const ProtocolData& data) {
    // The caption follows the left margin, but the value column stays at a fixed 40 mm.
    const double left = engine.Job().LeftMargin;
    const auto printLine = [&engine, left](const QString& text) {
        // CurY is read at each call because PrintCRLF moves it on, and may move it to a new page.
        engine.Print_1Spalte(text, left, engine.Job().CurY);
    };
    printLine(data.projectHeader);
    engine.PrintCRLF(kLineFeed);
    // Caption and value share one line: the caption at the margin, the value at 40 mm.
    for (const HeaderField& field : data.header) {
        printLine(field.caption);
        engine.Print_1Spalte(field.value, kHeaderValueX, engine.Job().CurY);
        engine.PrintCRLF(kLineFeed);
    }
    engine.PrintCRLF(kLineFeed);
    printLine(data.commentHeading);
    engine.PrintCRLF(kLineFeed);
    for (const QString& comment : data.comments) {
        printLine(comment);
        engine.PrintCRLF(kLineFeed);
    }
    // Two empty line feeds separate the header block from the first measurement.
    engine.PrintCRLF(kLineFeed);
    engine.PrintCRLF(kLineFeed);
}

// One line of the table: the fields' column headers, then their values.
void PrintTableLine(PrintEngine& engine, const ProtocolData& data,
                    const records::MeasurementRow& row, std::span<const Field> fields) {
    // The columns are redefined from 20 mm for each table line, with indexes restarting at 0, so
    // each line's fields must stay within columns 0 to 14.
    engine.ResetColumns(kTableLeft);
    for (std::size_t column = 0; column < fields.size(); ++column) {
        const Field field = fields[column];
        engine.DefineColumn(static_cast<int>(column),
                            data.columnNames.value(static_cast<int>(field)), ColumnAlign::Left,
                            kColumnWidths[field]);
    }
    engine.PrintColHeader();
    for (std::size_t column = 0; column < fields.size(); ++column)
        engine.PrintCell(row[fields[column]], static_cast<int>(column), engine.Job().CurY);
    engine.PrintCRLF(kLineFeed);
}

void PrintMeasurementBlock(PrintEngine& engine, const ProtocolData& data,
                           const records::MeasurementRow& row) {
    const std::span<const Field> fields = records::kAllMeasurementFields;
    // The enum value of VoltageEut is used as a count: the fields before it form the first line,
    // the rest the second. This holds only while the enum values match the positions in
    // kAllMeasurementFields.
    const auto secondLine = static_cast<std::size_t>(kSecondLineFrom);
    // A rule above each measurement, followed by its two table lines, each with its own column
    // headers.
    engine.PrintRule();
    PrintTableLine(engine, data, row, fields.first(secondLine));
    PrintTableLine(engine, data, row, fields.subspan(secondLine));
}

}  // namespace

void NameJob(JobState& job, const ProtocolData& data) {
    // Slot 0 holds the object ID and slot 1 the object type, as ProtocolFromProfile fills them. ID
    // "CB7" and type "X" give "ID: CB7, X", "CB7.CSV" and "CB7.pdf".
    const QString& objectId = data.header[0].value;
    job.JobName = QStringLiteral("ID: ") + objectId + QStringLiteral(", ") + data.header[1].value;
    job.DefaultExportName = objectId + QStringLiteral(".CSV");
    job.DefaultPdfName = objectId + QStringLiteral(".pdf");
    // Without an object the header's identification is empty.
    const QString object = objectId.isEmpty() ? ProtocolTexts::tr("no test object open") : objectId;
    job.ExportDialogTitle = ProtocolTexts::tr("Export the protocol: %1").arg(object);
    job.PdfDialogTitle = ProtocolTexts::tr("Save the protocol as PDF: %1").arg(object);
}

QStringList ExportHead(const ProtocolData& data) {
    QStringList lines{OneFieldLine(data.projectHeader)};
    for (const HeaderField& field : data.header)
        lines.append(OneFieldLine(field.caption + field.value));
    lines.append(QString());
    // Unlike the other one-text lines, the comment heading gets no trailing semicolons.
    lines.append(records::CsvField(data.commentHeading));
    for (const QString& comment : data.comments) lines.append(OneFieldLine(comment));
    lines.append(QString());
    lines.append(EachFollowedBySemicolon(data.columnNames));
    lines.append(QString());
    return lines;
}

QString ExportMeasurementLine(const records::MeasurementRow& row, const QString& decimalSeparator) {
    return EachFollowedBySemicolon(
        records::TextsOf(records::WithNumbers(row, [&decimalSeparator](const QString& number) {
            return records::WithDecimalSeparator(number, decimalSeparator);
        })));
}

ProtocolData ProtocolFromProfile(const records::TestObject& object, const QString& projectHeader) {
    const records::ProfileHeader header = object.Header();
    // The fourth value is the base path plus records::kHeaderExtension, with the platform's
    // separators (backslashes on Windows).
    const std::array<QString, 4> values{
        header.objectId, header.objectType, header.operatorName,
        QDir::toNativeSeparators(object.Base() + QLatin1String(records::kHeaderExtension))};

    ProtocolData data;
    data.projectHeader = projectHeader;
    const std::array<QString, 4> captions{
        ProtocolTexts::tr("Object Id:"), ProtocolTexts::tr("Object Type:"),
        ProtocolTexts::tr("Operator:"), ProtocolTexts::tr("Proj. name:")};
    // Captions and values are paired by position, so both arrays must keep the order ID, type,
    // operator, name that NameJob relies on.
    for (std::size_t field = 0; field < data.header.size(); ++field)
        data.header[field] = {captions[field], values[field]};
    TakeLists(data, object);
    return data;
}

void TakeLists(ProtocolData& data, const records::TestObject& object) {
    // The names are in kAllMeasurementFields order, while PrintTableLine looks them up by enum
    // value, so the two orders must agree.
    for (const Field field : records::kAllMeasurementFields)
        data.columnNames.append(records::FieldColumn(field).Title());
    data.commentHeading = records::FieldColumn(Field::Comment).Title();
    data.comments = object.Comments().Lines();
    data.measurements = object.Measurements().Rows();
}

void PrintListe(PrintEngine& engine, const ProtocolData& data, const QString& decimalSeparator) {
    // On a refused or cancelled dialog, nothing else is called, PrDialog_End included.
    if (engine.PrDialog_Start() == kCancelled) return;
    engine.PrintStart(static_cast<int>(platform::PageOrientation::Portrait), engine.Job().JobName);
    engine.PrintPageHeader();
    if (engine.Job().FileMode) {
        for (const QString& line : ExportHead(data)) engine.WriteExportLine(line);
    } else {
        PrintHeaderBlock(engine, data);
    }
    for (const records::MeasurementRow& row : data.measurements) {
        // Cancelled between pages (the job has ended) or failed: whatever is open is dropped,
        // so that a failed job neither leaves half a file nor blocks the next job.
        if (engine.Job().JobStatus == kCancelled) {
            engine.AbandonJob();
            return;
        }
        if (engine.Job().FileMode)
            engine.WriteExportLine(ExportMeasurementLine(row, decimalSeparator));
        else
            PrintMeasurementBlock(engine, data, row);
    }
    // Catches a failure while writing or printing the last row.
    if (engine.Job().JobStatus == kCancelled)
        engine.AbandonJob();
    else
        engine.PrDialog_End();
}

}  // namespace brantor::print
