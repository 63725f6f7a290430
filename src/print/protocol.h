#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

#include "print/print_job.h"
#include "records/measurement_row.h"

namespace brantor::records {
class TestObject;
}

// The test protocol of a test object: its header fields, comments and measurements, printed with
// two table lines per measurement or exported as semicolon-separated lines.
namespace brantor::print {

class PrintEngine;

struct HeaderField {
    QString caption;  // "Objekt Id:"
    QString value;
    bool operator==(const HeaderField&) const = default;
};

// What the protocol reads: the header fields (object ID, object type, operator, name), the
// comment heading and lines, the 19 column names and the measurement rows.
struct ProtocolData {
    QString projectHeader;  // "Projektkopf:"
    std::array<HeaderField, 4> header;
    QString commentHeading;
    QStringList comments;
    QStringList columnNames;
    QList<records::MeasurementRow> measurements;
    bool operator==(const ProtocolData&) const = default;
};

// Names a job of the protocol: JobName "ID: " + object ID + ", " + object type; the file names
// offered, object ID + ".CSV" and object ID + ".pdf"; and the titles of the file dialogs, which
// name the object ("Protokoll exportieren: CB7") or, with none open, say that none is.
void NameJob(JobState& job, const ProtocolData& data);

// The export's fields are written as records::CsvField has them: quoted only where a
// spreadsheet would otherwise split or join them, so that every line keeps its 19 columns.
// The export file up to and including the empty line after the column names.
QStringList ExportHead(const ProtocolData& data);
// A measurement row: each of its 19 texts followed by ";". The export is made for a spreadsheet
// of this system: a decimal number takes the given decimal separator (the system's), while the
// point, date, time, unit, serial number and comment are written as they are, even where one
// looks like a number.
QString ExportMeasurementLine(const records::MeasurementRow& row, const QString& decimalSeparator);

// The protocol of a test object as the panel holds it after opening it: the captions and column
// names translated, the name field the object's base path + ".hed" in the system's notation.
// What the object lacks is empty.
ProtocolData ProtocolFromProfile(const records::TestObject& object, const QString& projectHeader);
// The object's lists into the protocol: the column names, the comment heading and the rows.
void TakeLists(ProtocolData& data, const records::TestObject& object);

// One protocol job through the engine: the dialog, then the printed header block and two table
// lines per measurement, or the export file's lines with the system's decimal separator given;
// a job stopped by an error ends without output.
void PrintListe(PrintEngine& engine, const ProtocolData& data, const QString& decimalSeparator);

}  // namespace brantor::print
