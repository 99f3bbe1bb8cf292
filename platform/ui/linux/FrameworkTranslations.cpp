/*
 * Adds Qt's own Japanese texts to the running application; other languages change nothing.
 */
#include "FrameworkTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "Resources.h"

bool InstallFrameworkTranslations(WORD language) {
    if (language != kLangJapanese) return false;
    // Owned by the application, because an installed translator must stay alive while it is in
    // use.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
