#include "platform/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace brantor::platform {
namespace {

// Where the build puts the compiled translations (translations/brantor_<code>.ts).
QString ProgramTranslationPath(const QString& code) {
    return QStringLiteral(":/translations/brantor_%1.qm").arg(code);
}

}  // namespace

QString LanguageCode(int language) {
    switch (language) {
        case 1:
            return QStringLiteral("de");
        case 2:
            return QStringLiteral("en");
        case 3:
            return QStringLiteral("fr");
        case 4:
            return QStringLiteral("it");
        default:
            return {};
    }
}

bool Translations::BuiltIn(int language) {
    const QString code = LanguageCode(language);
    return !code.isEmpty() && QFile::exists(ProgramTranslationPath(code));
}

bool Translations::Use(int language) {
    QCoreApplication::removeTranslator(&program_);
    QCoreApplication::removeTranslator(&qt_);
    if (!BuiltIn(language)) return false;
    const QString code = LanguageCode(language);
    // Qt's own texts are English without a translation; Debian's qt6-translations-l10n puts the
    // others where Qt looks for them.
    if (code != QStringLiteral("en") &&
        qt_.load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    return program_.load(ProgramTranslationPath(code)) &&
           QCoreApplication::installTranslator(&program_);
}

}  // namespace brantor::platform
