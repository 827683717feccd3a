/*
 * Loads Qt's own translation catalogue for the chosen language and installs it into the
 * application.
 */
#include "common/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace movara {

void InstallQtTranslations(const QString& language) {
    // English needs no catalogue, and without an application there is nothing to install it into.
    if (language.isEmpty() || !QCoreApplication::instance())
        return;
    // With the application as parent, an installed translator lives as long as the application
    // does.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // "qtbase_de_AT" falls back to "qtbase_de" by itself.
    if (translator->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace movara
