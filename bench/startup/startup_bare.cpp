// The floor for the start-up benchmark: a notebook of the window's size with the same six
// empty tabs, shown until its first paint.

#include "first_paint.h"

#include <QApplication>
#include <QTabWidget>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QTabWidget tabs;
    tabs.setTabPosition(QTabWidget::South);
    tabs.setFixedSize(572, 405);
    tabs.move(244, 274);
    for (const char *caption : {"Nutrient Calculator", "CO2 Calculator", "CO2 Chart", "Preferences",
                                "About", "Favorite Links"})
        tabs.addTab(new QWidget, QString::fromLatin1(caption));
    QuitAfterFirstPaint quit;
    tabs.installEventFilter(&quit);
    tabs.show();
    return app.exec();
}
