/*
 * Builds the memory readout's CSV text. The header row holds the names SlotFields gives for a
 * default record, and each record adds one row of its SlotFields values. Numbers take the given
 * decimal separator; each field goes through records::CsvField, and the fields are joined by ";"
 * with CR LF after each line. The finished text is encoded as Windows-1252.
 */
#include "cli/readout_csv.h"

#include <QStringList>

#include <algorithm>
#include <array>

#include "cli/cli_run.h"
#include "records/csv_field.h"
#include "records/number_pattern.h"

namespace brantor::cli {
namespace {

// The fields that are texts, whatever they hold.
constexpr std::array<const char*, 4> kTextFields{"unit", "date", "time", "serial"};

bool IsTextField(const QString& name) {
    return std::any_of(kTextFields.begin(), kTextFields.end(),
                       [&name](const char* text) { return name == QLatin1String(text); });
}

QString CsvLine(const QStringList& fields) {
    QStringList texts;
    for (const QString& field : fields) texts << records::CsvField(field);
    return texts.join(u';') + QStringLiteral("\r\n");
}

}  // namespace

platform::EncodedText ReadoutCsv(const std::vector<records::MeasurementRecord>& records,
                                 const QString& decimalSeparator) {
    QStringList names;
    // The names come from an empty record, so an empty readout still yields a file holding just
    // the header line.
    for (const NamedField& field : SlotFields(records::MeasurementRecord{})) names << field.name;
    QString text = CsvLine(names);
    for (const records::MeasurementRecord& record : records) {
        QStringList values;
        for (const NamedField& field : SlotFields(record))
            values << (IsTextField(field.name)
                           ? field.value
                           : records::WithDecimalSeparator(field.value, decimalSeparator));
        text += CsvLine(values);
    }
    return platform::EncodeWindows1252(text);
}

}  // namespace brantor::cli
