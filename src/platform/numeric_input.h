#pragma once

#include <QLocale>
#include <QString>

namespace brantor::platform {

// True when the text reads as a number by the locale's rules (its decimal separator, an
// optional sign, blanks around it); false for a null or empty text and for anything else.
bool IsNumber(const QString& text, const QLocale& locale = QLocale());

// The text's number limited to [minimum, maximum]; the midpoint when it is not a number.
double ClampToRange(const QString& text, double minimum, double maximum,
                    const QLocale& locale = QLocale());

}  // namespace brantor::platform
