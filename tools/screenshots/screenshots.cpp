// Takes the README's screenshots of the six pages from the real window and of the dosing planner,
// started on the shipped settings file in a temporary folder, each page in a state that shows what
// it does, and of the guide window F1 opens on the shipped guide.
//   QT_QPA_PLATFORM=offscreen screenshots [--language de|es|en] <assets folder> <output folder>
// With a language the settings file chooses it, as the Preferences page would, and the program
// starts in it as it would at its next start; the files are named screenshot-<page>-<language>.png.
// Numbers follow the regional format of the environment (LANG), as the program's do.

#include "core/failure.h"
#include "data/ini.h"
#include "ui/FindControl.h"
#include "ui/GuideWindow.h"
#include "ui/MainWindow.h"
#include "ui/Platform.h"
#include "ui/controls/ChartView.h"
#include "ui/controls/NumEdit.h"
#include "ui/planner/PlannerWindow.h"
#include "ui/text/Messages.h"
#include "ui/text/Translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

void clickTab(MainWindow &form, int index) {
    QTabBar *tabs = find<QTabWidget>(form, "OvcNotebook1")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

void typeInto(TNumEdit *edit, const QString &text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// "-de" after each file's name when the screenshots are taken in a chosen language.
QString g_suffix;

bool save(QWidget &window, const QDir &out, const char *name) {
    QApplication::processEvents();
    const QString path =
        out.filePath(QStringLiteral("screenshot-%1%2.png").arg(QLatin1String(name), g_suffix));
    if (window.grab().save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verdantide"));
    QStringList arguments = QApplication::arguments().mid(1);
    QString language;
    if (arguments.size() == 4 && arguments[0] == QLatin1String("--language")) {
        language = arguments[1];
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 2 ||
        !(language.isEmpty() || QStringList{"en", "de", "es"}.contains(language))) {
        std::fprintf(stderr,
                     "usage: screenshots [--language de|es|en] <assets folder> <output folder>\n");
        return 2;
    }
    Platform::InstallFontSubstitutions();
    Platform::SetBeeper([] {});
    const QDir assets(arguments[0]);
    const QDir out(arguments[1]);
    QTemporaryDir dir;
    QStringList files{"mossgrove.ini", "guide.html"};
    if (!language.isEmpty() && language != QLatin1String("en"))
        files << QStringLiteral("guide.%1.html").arg(language);
    for (const QString &name : files)
        if (!QFile::copy(assets.filePath(name), QDir(dir.path()).filePath(name)))
            return 1;
    if (!language.isEmpty()) {
        g_suffix = QLatin1Char('-') + language;
        const QString ini = QDir(dir.path()).filePath(QStringLiteral("mossgrove.ini"));
        try {
            IniDocument settings = IniDocument::load(ini);
            settings.setValue(QStringLiteral("preferences"), QStringLiteral("language"), language);
            settings.save(ini);
        } catch (const Failure &failure) {
            std::fprintf(stderr, "%s\n", qPrintable(Text::FailureText(failure)));
            return 1;
        }
        InstallTranslations(ChosenLanguage(dir.path()));
    }

    MainWindow form(dir.path());
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        return 1;
    bool ok = save(form, out, "about");

    // Nitrate from potassium nitrate, two teaspoons: the note shows, with the potassium and the
    // nitrogen count beside it, and the stock to dose for 2 ppm.
    clickTab(form, 0);
    const int nitrate =
        find<QComboBox>(form, "cboElement")->findText(QStringLiteral("NO3 in KNO3"));
    if (nitrate >= 0) {
        find<QComboBox>(form, "cboElement")->setCurrentIndex(nitrate);
        emit find<QComboBox>(form, "cboElement")->activated(nitrate);
    }
    typeInto(find<TNumEdit>(form, "edtTeaspoons"), QStringLiteral("2"));
    typeInto(find<TNumEdit>(form, "edtWantedPPM"), QStringLiteral("2"));
    QTest::mouseClick(find<TNumEdit>(form, "edtGallons"), Qt::LeftButton);
    ok = save(form, out, "nutrient") && ok;

    // pH 7 at KH 4: a good level; a pH drop of 1.0 below degassed water.
    clickTab(form, 1);
    typeInto(find<TNumEdit>(form, "edtTankPH"), QStringLiteral("6.6"));
    typeInto(find<TNumEdit>(form, "edtPH1"), QStringLiteral("7"));
    QTest::mouseClick(find<TNumEdit>(form, "edtKHd1"), Qt::LeftButton);
    QTest::keyClick(find<TNumEdit>(form, "edtKHd1"), Qt::Key_A, Qt::ControlModifier);
    ok = save(form, out, "co2") && ok;

    clickTab(form, 2);
    ok = save(form, out, "chart") && ok;
    clickTab(form, 3);
    ok = save(form, out, "preferences") && ok;
    clickTab(form, 5);
    ok = save(form, out, "links") && ok;

    // The dosing planner from the Nutrient Calculator page's button, on the shipped
    // estimative-index stock, compared with the method.
    clickTab(form, 0);
    QTest::mouseClick(find<QPushButton>(form, "btnPlanner"), Qt::LeftButton);
    auto *planner = form.findChild<PlannerWindow *>();
    ok = planner && QTest::qWaitForWindowExposed(planner) && ok;
    if (planner) {
        ok = save(*planner, out, "planner") && ok;
        // Its Water quality part: GH 6, KH 3, Ca:Mg 3:1 for 50 litres from gypsum, Epsom salt
        // and potassium bicarbonate, solved, with a CO2 reading corrected at 25 C.
        QTest::keyClick(planner, Qt::Key_Q, Qt::AltModifier);
        for (int r = 0;
             auto *use = planner->findChild<QCheckBox *>(QStringLiteral("waterUse%1").arg(r)); ++r)
            for (const char *formula : {"CaSO4.2H2O,", "MgSO4.7H2O,", "KHCO3,"})
                if (use->text().startsWith(QLatin1String(formula))) {
                    use->setChecked(true);
                    planner->findChild<QScrollArea *>(QStringLiteral("waterCompounds"))
                        ->ensureWidgetVisible(use);
                }
        typeInto(planner->findChild<TNumEdit *>(QStringLiteral("waterGH")), QStringLiteral("6"));
        typeInto(planner->findChild<TNumEdit *>(QStringLiteral("waterKH")), QStringLiteral("3"));
        QTest::mouseClick(planner->findChild<QPushButton *>(QStringLiteral("waterSolve")),
                          Qt::LeftButton);
        typeInto(planner->findChild<TNumEdit *>(QStringLiteral("waterPH")), QStringLiteral("6.8"));
        planner->findChild<QCheckBox *>(QStringLiteral("waterCorrect"))->setChecked(true);
        ok = save(*planner, out, "water") && ok;
        // Its schedule: the first shipped recipe, 10 ml on Monday, Wednesday and Friday, half
        // the water changed every Sunday.
        QTest::keyClick(planner, Qt::Key_C, Qt::AltModifier);
        QTest::mouseClick(planner->findChild<QPushButton *>(QStringLiteral("addDose")),
                          Qt::LeftButton);
        if (auto *doses = planner->findChild<QTableWidget *>(QStringLiteral("doseTable"));
            doses && doses->rowCount() == 1) {
            doses->item(0, 1)->setText(QStringLiteral("10"));
            for (int day : {3, 5, 7})
                doses->item(0, day)->setCheckState(Qt::Checked);
        }
        // A fixed start, so that the picture is the same on any day.
        if (auto *start = planner->findChild<QDateEdit *>(QStringLiteral("changeStart")))
            start->setDate(QDate(2026, 1, 5));
        ok = save(*planner, out, "schedule") && ok;
        planner->close();
    }
    form.activateWindow();
    ok = QTest::qWaitForWindowActive(&form) && ok;

    QTest::keyClick(find<QTabWidget>(form, "OvcNotebook1")->tabBar(), Qt::Key_F1);
    auto *guide = form.findChild<TGuideWindow *>();
    ok = guide && QTest::qWaitForWindowExposed(guide) && save(*guide, out, "guide") && ok;
    return ok ? 0 : 1;
}
