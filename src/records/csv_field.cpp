/*
 * Quotes a field only when its text needs it, and doubles any quotes inside it.
 */
#include "records/csv_field.h"

namespace brantor::records {

QString CsvField(const QString& text) {
    const bool quoted =
        text.contains(u';') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
    if (!quoted) return text;
    QString doubled = text;
    // Example: a"b;c holds a quote and ";", so it becomes "a""b;c".
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

}  // namespace brantor::records
