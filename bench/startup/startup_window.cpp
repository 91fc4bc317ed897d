// The program's start-up as the user pays for it: application, font substitutions, the whole
// window built on a directory holding the shipped settings file, shown until its first paint.
// With --all-pages it goes on to build the pages the window builds once it is on the screen,
// so the count covers everything the window does before the user can reach another page.

#include "first_paint.h"
#include "ui/Platform.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verdantide"));

    QTemporaryDir dir;
    if (!dir.isValid() ||
        !QFile::copy(QStringLiteral(VERDANTIDE_SHIPPED_INI),
                     QDir(dir.path()).filePath(QStringLiteral("mossgrove.ini")))) {
        std::fprintf(stderr, "startup_window: cannot prepare the program directory\n");
        return 1;
    }

    Platform::InstallFontSubstitutions();
    TForm1 form(dir.path());
    QuitAfterFirstPaint quit;
    form.installEventFilter(&quit);
    form.show();
    const int result = app.exec();
    if (QCoreApplication::arguments().contains(QStringLiteral("--all-pages")))
        form.BuildPages();
    return result;
}
