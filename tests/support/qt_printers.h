#pragma once

#include <QString>

#include <ostream>

// Readable QStrings (and lists of them) in the failure messages of gtest.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
