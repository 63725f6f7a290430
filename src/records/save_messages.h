#pragma once

#include <QString>

namespace brantor::platform {
class Ui;
}

// What the operator is told when a file of the test object or of the protocol was not written
// as it stands in the lists.
namespace brantor::records {

// "The file F could not be saved.", F the full path; error icon, OK.
void TellNotSaved(platform::Ui& ui, const QString& path);
// Some characters were written as '?'; warning icon, OK. Once per save.
void TellCharactersReplaced(platform::Ui& ui);

}  // namespace brantor::records
