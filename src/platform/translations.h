#pragma once

#include <QString>
#include <QTranslator>

namespace brantor::platform {

// The program's texts and Qt's own in the language of the settings: 1 German, 2 English, 3
// French, 4 Italian, as far as a translation of each is built in. Installed for the whole
// application, as Qt's translators are; a window translates its texts when it is made.
class Translations {
  public:
    // Installs the language's translations in place of the ones before. A language without a
    // built-in translation installs none: windows show their design texts, messages their
    // English source texts. Returns whether the program's translation was installed.
    bool Use(int language);

    // Whether the program carries a translation of its texts for the language.
    static bool BuiltIn(int language);

  private:
    QTranslator program_;
    QTranslator qt_;
};

// The language's code as translations are named by it ("de"), or "" for a number no language
// has.
QString LanguageCode(int language);

}  // namespace brantor::platform
