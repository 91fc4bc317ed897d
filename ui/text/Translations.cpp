#include "ui/text/Translations.h"

#include "core/failure.h"
#include "data/ini.h"
#include "data/locations.h"
#include "data/settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>

QString ChosenLanguage(const QString &programFolder) {
    const Locations where = ResolveLocations(programFolder);
    // Installed and started for the first time: start-up copies the template in a moment.
    const QString file = where.installed() && !QFileInfo::exists(where.settingsFile)
                             ? where.templateFile
                             : where.settingsFile;
    try {
        return ReadLanguage(IniDocument::load(file));
    } catch (const Failure &) {
        return {};
    }
}

void InstallTranslations(const QString &language) {
    // The chosen language, else the first of the desktop's that is English or shipped: English
    // before German ("en:de") keeps every text as written.
    QStringList languages{language};
    if (language.isEmpty()) {
        languages.clear();
        for (const QString &tag : QLocale::system().uiLanguages())
            languages
                << tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    }
    QCoreApplication *app = QCoreApplication::instance();
    auto own = std::make_unique<QTranslator>(app);
    const auto shipped = [&own](const QString &code) {
        return own->load(QStringLiteral("verdantide_%1").arg(code), QStringLiteral(":/i18n"));
    };
    const auto found = std::find_if(languages.cbegin(), languages.cend(), [&](const QString &code) {
        return code == QLatin1String("en") || shipped(code);
    });
    if (found == languages.cend() || *found == QLatin1String("en"))
        return;
    // Qt's dialogs and buttons in the language the program speaks, not in another one the
    // system also lists.
    auto qt = std::make_unique<QTranslator>(app);
    if (qt->load(QLocale(own->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.release());
    QCoreApplication::installTranslator(own.release());
}
