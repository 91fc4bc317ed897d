#pragma once

// The program's translation of the user's language, and Qt's own for the same language.

#include <QString>

// The language the settings file beside `programFolder` (or the user's, when installed; the
// shipped template before the user has one) chooses: "en", "de" or "es", or empty to follow the
// desktop. A file that is missing or cannot be read follows the desktop; the window reports it.
// Read before the window is built, so a choice takes effect at the next start.
QString ChosenLanguage(const QString &programFolder);

// Installs the program's translation for `language` ("de", "es"), or, when `language` is empty,
// for the first of the system's UI languages it ships (verdantide_<language>.qm under :/i18n/),
// together with Qt's own translation (qtbase) for that same language only. English, or no shipped
// translation for the user's languages, installs nothing, so every text, Qt's included, stays as
// written. Numbers follow the regional format whatever the language. Call after the application
// object and before any window; the translators are the application's children.
void InstallTranslations(const QString &language = QString());
