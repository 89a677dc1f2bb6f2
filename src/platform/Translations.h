#pragma once
// Qt's own texts (file dialog labels, colour and font dialogs, standard buttons) in Japanese,
// to match the program's own texts.
class QCoreApplication;
class QTranslator;

namespace lumadesk {

// Loads Qt's Japanese translation where the system has it and returns it (owned by App);
// nullptr when none could be loaded (the dialogs then keep Qt's English texts).
QTranslator* InstallQtJapaneseTranslation(QCoreApplication& App);

} // namespace lumadesk
