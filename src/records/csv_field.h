#pragma once

#include <QString>

// The fields of the CSV files made for a spreadsheet (the protocol export, the memory readout):
// ";" separates them.
namespace brantor::records {

// A field as a spreadsheet reads it back: in double quotes with its quotes doubled when it holds
// ";", a quote or a line break, else as it is.
QString CsvField(const QString& text);

}  // namespace brantor::records
