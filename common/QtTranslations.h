#pragma once
// Qt's own texts (the standard buttons of message boxes, the file dialogs) in the language
// of our language file, from the translations Qt ships beside its libraries.
#include <QString>

namespace movara {

// Installs Qt's translation for the language ("de", "fr_CA") into the running application.
// Nothing happens for English or when Qt has no translation for the language.
void InstallQtTranslations(const QString& language);

}  // namespace movara
