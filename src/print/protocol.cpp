#include "print/protocol.h"

#include <QCoreApplication>
#include <QDir>

#include "print/print_engine.h"
#include "records/csv_field.h"
#include "records/list_columns.h"
#include "records/number_pattern.h"
#include "records/profile_files.h"
#include "records/profile_store.h"
#include "records/test_object.h"

namespace brantor::print {
namespace {

// The export's lines that hold one text fill the other 18 columns with empty cells.
const QString kEighteenSemicolons = QStringLiteral(";;;;;;;;;;;;;;;;;;");

// The captions of the header fields are the protocol's own texts, English unless translated.
struct ProtocolTexts {
    Q_DECLARE_TR_FUNCTIONS(brantor::print::Protocol)
};

constexpr double kLineFeed = 1.2;
constexpr int kTableLeft = 20;
constexpr int kHeaderValueX = 40;
// The printed table: the first eleven values on the first line, the other eight on the second.
constexpr int kFirstLineColumns = 11;
constexpr std::array<int, records::kMeasurementFields> kColumnWidths{
    16, 12, 12, 10, 10, 10, 12, 22, 10, 18, 10,  // first line
    16, 12, 12, 10, 10, 10, 12, 80};             // second line

// Every field of the export as a spreadsheet reads it back, each followed by ";".
QString EachFollowedBySemicolon(const QStringList& texts) {
    QString line;
    for (const QString& text : texts) line += records::CsvField(text) + u';';
    return line;
}

// A line of one text in the first of the 19 columns.
QString OneFieldLine(const QString& text) {
    return records::CsvField(text) + kEighteenSemicolons;
}

void PrintHeaderBlock(PrintEngine& engine, const ProtocolData& data) {
    const double left = engine.Job().LeftMargin;
    const auto printLine = [&engine, left](const QString& text) {
        engine.Print_1Spalte(text, left, engine.Job().CurY);
    };
    printLine(data.projectHeader);
    engine.PrintCRLF(kLineFeed);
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
    engine.PrintCRLF(kLineFeed);
    engine.PrintCRLF(kLineFeed);
}

// One line of the table: the column headers of values first..last-1, then the values.
void PrintTableLine(PrintEngine& engine, const ProtocolData& data,
                    const records::MeasurementRow& row, int first, int last) {
    engine.ResetColumns(kTableLeft);
    for (int value = first; value < last; ++value)
        engine.DefineColumn(value - first, data.columnNames.value(value), ColumnAlign::Left,
                            kColumnWidths[value]);
    engine.PrintColHeader();
    for (int value = first; value < last; ++value)
        engine.PrintCell(records::FieldText(row, value), value - first, engine.Job().CurY);
    engine.PrintCRLF(kLineFeed);
}

void PrintMeasurementBlock(PrintEngine& engine, const ProtocolData& data,
                           const records::MeasurementRow& row) {
    engine.PrintRule();
    PrintTableLine(engine, data, row, 0, kFirstLineColumns);
    PrintTableLine(engine, data, row, kFirstLineColumns, records::kMeasurementFields);
}

}  // namespace

void NameJob(JobState& job, const ProtocolData& data) {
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
    const std::array<QString, 4> values{
        header.objectId, header.objectType, header.operatorName,
        QDir::toNativeSeparators(object.Base() + QLatin1String(records::kHeaderExtension))};

    ProtocolData data;
    data.projectHeader = projectHeader;
    const std::array<QString, 4> captions{
        ProtocolTexts::tr("Object Id:"), ProtocolTexts::tr("Object Type:"),
        ProtocolTexts::tr("Operator:"), ProtocolTexts::tr("Proj. name:")};
    for (std::size_t field = 0; field < data.header.size(); ++field)
        data.header[field] = {captions[field], values[field]};
    for (const records::ListColumn& column : records::MeasurementColumns())
        data.columnNames.append(column.Title());
    data.commentHeading = data.columnNames.value(records::kMeasurementFields - 1);
    data.comments = object.Comments().Lines();
    data.measurements = object.Measurements().Rows();
    return data;
}

void PrintListe(PrintEngine& engine, const ProtocolData& data, const QString& decimalSeparator) {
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
    if (engine.Job().JobStatus == kCancelled)
        engine.AbandonJob();
    else
        engine.PrDialog_End();
}

}  // namespace brantor::print
