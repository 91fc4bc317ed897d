// The program's start-up as the user pays for it: application, font substitutions, the whole
// window built on a program directory holding the shipped settings file, shown until its first
// paint. With --all-pages it goes on to build the pages the window builds once it is on the
// screen, so the count covers everything the window does before the user can reach another page.
// Usage: startup_window [--all-pages] [program-directory]   (without a directory, a temporary
// one with a copy of the shipped settings file; the run script prepares one beforehand so the
// copy is not timed)

#include "first_paint.h"
#include "ui/MainWindow.h"
#include "ui/Platform.h"
#include "ui/Style.h"
#include "ui/text/Translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verdantide"));

    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool allPages = arguments.removeAll(QStringLiteral("--all-pages")) > 0;
    std::optional<QTemporaryDir> temporary;
    QString directory = arguments.value(0);
    if (directory.isEmpty()) {
        directory = temporary.emplace().path();
        if (!temporary->isValid() ||
            !QFile::copy(QStringLiteral(VERDANTIDE_SHIPPED_INI),
                         QDir(directory).filePath(QStringLiteral("mossgrove.ini")))) {
            std::fprintf(stderr, "startup_window: cannot prepare the program directory\n");
            return 1;
        }
    }

    InstallTranslations(ChosenLanguage(directory));
    Platform::InstallFontSubstitutions();
    MainWindow form(directory);
    QuitAfterFirstPaint quit;
    form.installEventFilter(&quit);
    form.show();
    const int result = app.exec();
    if (allPages)
        for (const Style::PageEntry &page : Style::Pages)
            form.page(page.id);
    return result;
}
