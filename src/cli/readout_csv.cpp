#include "cli/readout_csv.h"

#include <QStringList>

#include "cli/cli_run.h"

namespace brantor::cli {
namespace {

QString CsvLine(const std::vector<NamedField>& fields, QString NamedField::*part) {
    QStringList texts;
    for (const NamedField& field : fields) texts << CsvField(field.*part);
    return texts.join(u';') + QStringLiteral("\r\n");
}

}  // namespace

QString CsvField(const QString& text) {
    const bool quoted =
        text.contains(u';') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
    if (!quoted) return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

platform::EncodedText ReadoutCsv(const std::vector<records::MeasurementRecord>& records) {
    QString text = CsvLine(SlotFields(records::MeasurementRecord{}), &NamedField::name);
    for (const records::MeasurementRecord& record : records)
        text += CsvLine(SlotFields(record), &NamedField::value);
    return platform::EncodeWindows1252(text);
}

}  // namespace brantor::cli
