// The program entry: application object, title, main window, event loop.

#include "ui/MainWindow.h"
#include "ui/Platform.h"
#include "ui/SessionEnd.h"
#include "ui/text/Translations.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[]) {
    // SIGTERM, SIGHUP, SIGINT and the desktop's logout save the settings as a close does. First
    // of all, so that no write meets a closed standard error or a file-size limit with a signal.
    SessionEnd sessionEnd;
    QApplication app(argc, argv);
    // The title message boxes carry. Set as the application name rather than the display name,
    // which the platform would append to the window caption.
    QApplication::setApplicationName(QStringLiteral("Verdantide"));
    // Ties the window to its desktop entry, so the desktop shows the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.verdantide.Verdantide"));
    QApplication::setWindowIcon(Platform::AppIcon());
    // The language the settings file chooses, else the desktop's: before any window, so every
    // text is built in it.
    InstallTranslations(ChosenLanguage(QCoreApplication::applicationDirPath()));
    Platform::InstallFontSubstitutions();

    MainWindow form;
    sessionEnd.watch(&form);
    form.show();
    return app.exec();
}
