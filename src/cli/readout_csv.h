#pragma once

#include <QString>

#include <vector>

#include "platform/text_encoding.h"
#include "records/read_record.h"

// The memory readout as a file a spreadsheet opens: a header line with the field names, then one
// row per record, ";" between fields and CR LF after every line, in Windows-1252 like the
// program's other files. Decimal numbers take the decimal separator of the user's locale; the
// unit, date, time and serial number are written as they are; a field is quoted as
// records::CsvField says.
namespace brantor::cli {

// The fields of SlotFields, in its order.
platform::EncodedText ReadoutCsv(const std::vector<records::MeasurementRecord>& records,
                                 const QString& decimalSeparator);

}  // namespace brantor::cli
