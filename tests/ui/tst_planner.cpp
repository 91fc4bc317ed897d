// The dosing planner window driven as a user would: opened from the main window by click and by
// key, its size kept in the settings file, and its recipes.

#include "windowfixture.h"

#include "data/ini.h"
#include "data/windowplace.h"
#include "ui/planner/PlannerWindow.h"

#include "core/recipe.h"
#include "data/recipes.h"
#include "ui/SessionEnd.h"
#include "ui/controls/ResultEdit.h"
#include "ui/planner/RecipesTab.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>

namespace {

// KNO3 and KH2PO4 as their formulas give them; Epsom salt comes from the built-in list.
constexpr const char *TableIni = "[co2]\n"
                                 "[nutrient]\n"
                                 "solution=500\n"
                                 "defgal=20\n"
                                 "deflit=76\n"
                                 "[nutrients]\n"
                                 "a=NO3,KNO3,5-30 ppm,61.33,5.2,31\n"
                                 "b=K,KNO3,10-30 ppm,38.67,5.2,31\n"
                                 "c=PO4,KH2PO4,1-3 ppm,69.79,5.6,22\n";

// The same table with the nitrate row edited off its formula (61.33 %).
constexpr const char *OffFormulaIni = "[co2]\n"
                                      "[nutrients]\n"
                                      "a=NO3,KNO3,5-30 ppm,60,5.2,31\n"
                                      "b=K,KNO3,10-30 ppm,38.67,5.2,31\n"
                                      "c=PO4,KH2PO4,1-3 ppm,69.79,5.6,22\n";

// The row of the results table that shows `nutrient`.
int ResultRow(Nutrient nutrient) {
    const auto &shown = RecipesTab::ShownNutrients();
    return int(std::find(shown.begin(), shown.end(), nutrient) - shown.begin());
}

} // namespace

class TestPlanner : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() {
        setUpWindowFixture();
        RecipesTab::SetFileChooser([this](QWidget *, RecipesTab::FileQuestion question) {
            m_asked << question;
            return m_chosenFile;
        });
        RecipesTab::SetConfirmer([this](QWidget *, const QString &question) {
            m_questions << question;
            return true;
        });
    }
    void cleanup() {
        tearDownWindowFixture();
        RecipesTab::SetFileChooser({});
        RecipesTab::SetConfirmer({});
        m_asked.clear();
        m_questions.clear();
    }

    void opensByClickAndByKey_data();
    void opensByClickAndByKey();
    void buttonIsLastInTabOrder();
    void everyPartReachedByItsLetter();
    void keepsItsSize();
    void longNamesReadWhole_data();
    void longNamesReadWhole();
    void threeSaltRecipeEndToEnd();
    void damagedImport_data();
    void damagedImport();
    void importedCompoundDiffersFromTable();
    void rowOffItsFormula();
    void deleteAsksAndKeepsTheOthers();
    void differenceRoundingToNothing();
    void savedAtTheEndOfTheSession();

private:
    template <class T> T *in(const QString &name) {
        return planner() ? planner()->findChild<T *>(name) : nullptr;
    }
    QString cell(const char *table, int row, int column) {
        auto *t = in<QTableWidget>(QLatin1String(table));
        return t && t->item(row, column) ? t->item(row, column)->text() : QString();
    }
    QString result(Nutrient n, int column = 0) {
        return cell("recipeResults", ResultRow(n), column);
    }
    QString messages() {
        auto *label = in<QLabel>(QStringLiteral("recipeMessages"));
        return label && label->isVisible() ? label->text() : QString();
    }
    QWidget *focused() { return QApplication::focusWidget(); }
    // Types into the field that has the focus, over what the focus selected.
    void typeHere(const QString &text) { QTest::keyClicks(focused(), text); }
    void writeFile(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QString m_chosenFile;
    QList<RecipesTab::FileQuestion> m_asked;
    QStringList m_questions;

    PlannerWindow *planner() { return m_form->findChild<PlannerWindow *>(); }
    // Opens the planner and waits for it to take the focus.
    PlannerWindow *openedPlanner(const QString &how);
};

PlannerWindow *TestPlanner::openedPlanner(const QString &how) {
    // Back in the main window, as the desktop makes it once the planner is closed.
    m_form->activateWindow();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); }))
        return nullptr;
    clickTab(NutrientTab);
    auto *button = find<QPushButton>(*m_form, "btnPlanner");
    if (!button)
        return nullptr;
    if (how == QLatin1String("click")) {
        clickOn(button);
    } else if (how == QLatin1String("mnemonic")) {
        QTest::keyClick(m_form.get(), Qt::Key_P, Qt::AltModifier);
        // A button's mnemonic clicks it after its press is shown.
        if (!QTest::qWaitFor([button] { return !button->isDown(); }))
            return nullptr;
    } else {
        // The window-wide key, while a field of another page has the focus.
        clickTab(CO2Tab);
        auto *field = find<TNumEdit>(*m_form, "edtTankPH");
        clickOn(field);
        QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }
    PlannerWindow *window = planner();
    // The window system's word that it is active comes through the event queue.
    if (window && !QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        return nullptr;
    return window;
}

void TestPlanner::opensByClickAndByKey_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("click on the button") << "click";
    QTest::newRow("Alt+P on the Nutrient Calculator page") << "mnemonic";
    QTest::newRow("Ctrl+Shift+P from another page") << "shortcut";
}

void TestPlanner::opensByClickAndByKey() {
    QFETCH(QString, how);
    startWindow(TableIni);
    QVERIFY(!planner());
    PlannerWindow *window = openedPlanner(how);
    QVERIFY(window);
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowTitle(), QStringLiteral("Dosing Planner"));
    QCOMPARE(window->tabs()->tabText(0), QStringLiteral("&Recipes"));
    // Resizable, unlike the main window.
    QVERIFY(window->minimumSize() != window->maximumSize());
    // The shipped examples, as this file keeps no recipe.
    auto *recipes = window->findChild<QComboBox *>(QStringLiteral("recipeList"));
    QVERIFY(recipes);
    QCOMPARE(recipes->count(), 2);
    QVERIFY(recipes->itemText(0).startsWith(QLatin1String("EI")));

    // Opened again: the same window comes up, not a second one.
    window->close();
    QVERIFY(!window->isVisible());
    PlannerWindow *again = openedPlanner(how);
    QCOMPARE(again, window);
    QCOMPARE(m_form->findChildren<PlannerWindow *>().size(), 1);
    QVERIFY(m_failures.isEmpty());
}

void TestPlanner::buttonIsLastInTabOrder() {
    startWindow(TableIni);
    clickTab(NutrientTab);
    auto *button = find<QPushButton>(*m_form, "btnPlanner");
    QVERIFY(button);
    QCOMPARE(button->accessibleName(), QStringLiteral("Open the dosing planner"));
    auto *last = find<TResultEdit>(*m_form, "edtWantedDose");
    clickOn(last);
    QTest::keyClick(last, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    // Beside "Tank Size", clear of every other control of the page.
    for (QWidget *other :
         button->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (other != button && other->isVisible())
            QVERIFY2(!other->geometry().intersects(button->geometry()),
                     qPrintable(other->objectName()));
}

// A part's underlined letter brings it up from every part, so no field of a part may take a
// tab's letter.
void TestPlanner::everyPartReachedByItsLetter() {
    startWindow(TableIni);
    PlannerWindow *window = openedPlanner(QStringLiteral("click"));
    QVERIFY(window);
    QTabWidget *tabs = window->tabs();
    QVERIFY(tabs->count() >= 3);
    for (int from = 0; from < tabs->count(); ++from) {
        for (int to = 0; to < tabs->count(); ++to) {
            tabs->setCurrentIndex(from);
            const QString text = tabs->tabText(to);
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
            const auto key = Qt::Key(text.at(amp + 1).toUpper().unicode());
            AltKey(planner(), key);
            QVERIFY2(tabs->currentIndex() == to,
                     qPrintable(
                         QStringLiteral("%1 from %2 brought up %3")
                             .arg(text, tabs->tabText(from), tabs->tabText(tabs->currentIndex()))));
        }
    }
}

void TestPlanner::keepsItsSize() {
    startWindow(TableIni);
    PlannerWindow *window = openedPlanner(QStringLiteral("click"));
    QVERIFY(window);
    window->resize(900, 700);
    window->close();
    const WindowPlace kept =
        ReadWindowPlace(IniDocument::load(settingsPath()), QStringLiteral("planner"));
    QCOMPARE(kept.width, std::optional<int>(900));
    QCOMPARE(kept.height, std::optional<int>(700));
    // Offscreen places no window: no place is written that would move one on X11.
    QVERIFY(!kept.x);
    // The nutrient table and the preferences are kept as they were.
    QCOMPARE(
        IniDocument::load(settingsPath()).value(QStringLiteral("nutrients"), QStringLiteral("c")),
        QStringLiteral("PO4,KH2PO4,1-3 ppm,69.79,5.6,22"));

    // A new session opens it at that size.
    m_form.reset();
    startWindow();
    window = openedPlanner(QStringLiteral("shortcut"));
    QVERIFY(window);
    QCOMPARE(window->size(), QSize(900, 700));
    QVERIFY(m_failures.isEmpty());
}

void TestPlanner::longNamesReadWhole_data() {
    QTest::addColumn<int>("part");
    QTest::newRow("a recipe's compound") << int(Qt::Key_R);
    QTest::newRow("what a dose of the schedule is") << int(Qt::Key_C);
}

// A name longer than its box: its list shows every name whole, and the chosen one is told in
// the tooltip and to a screen reader.
void TestPlanner::longNamesReadWhole() {
    QFETCH(int, part);
    startWindow(TableIni);
    PlannerWindow *window = openedPlanner(QStringLiteral("click"));
    QVERIFY(window);
    AltKey(planner(), Qt::Key(part));
    QComboBox *box = in<QComboBox>(QStringLiteral("compound1"));
    if (part == Qt::Key_C) {
        clickOn(in<QPushButton>(QStringLiteral("addDose")));
        auto *doses = in<QTableWidget>(QStringLiteral("doseTable"));
        box = qobject_cast<QComboBox *>(doses->cellWidget(doses->rowCount() - 1, 0));
    }
    QVERIFY(box);
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    QVERIFY2(widest > box->width(), "no name is longer than its box");

    box->setFocus();
    QTest::keyClick(box, Qt::Key_F4);
    QAbstractItemView *list = box->view();
    QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
    for (int i = 0; i < box->count(); ++i) {
        const QModelIndex index = list->model()->index(i, box->modelColumn());
        QVERIFY2(list->visualRect(index).width() >= list->sizeHintForIndex(index).width(),
                 qPrintable(box->itemText(i)));
    }
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([list] { return !list->isVisible(); }));

    for (int step = 0; step < 2; ++step) {
        QCOMPARE(box->toolTip(), box->currentText());
        QCOMPARE(box->accessibleDescription(), box->currentText());
        QTest::keyClick(box, Qt::Key_Down);
    }
    // The window's smallest size still fits its first size.
    QVERIFY(window->minimumSizeHint().width() <= 960);
    QVERIFY(window->minimumSizeHint().height() <= 680);
    QVERIFY(m_failures.isEmpty());
}

// A keeper's three-salt stock from the first key to the file sent to another keeper: every
// figure worked by hand from the formulas (KNO3 101.102, KH2PO4 136.084, MgSO4.7H2O 246.466).
void TestPlanner::threeSaltRecipeEndToEnd() {
    startWindow(TableIni);
    QVERIFY(openedPlanner(QStringLiteral("click")));
    AltKey(planner(), Qt::Key_N);
    QCOMPARE(focused(), in<QLineEdit>(QStringLiteral("recipeName")));
    typeHere(QStringLiteral("Three salts"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(in<QComboBox>(QStringLiteral("recipeList"))->currentText(),
             QStringLiteral("Three salts"));

    // Each compound chosen by typing the start of its formula, then its amount.
    const QStringList compounds = {QStringLiteral("KNO3"), QStringLiteral("KH2PO4"),
                                   QStringLiteral("MgSO4")};
    const QStringList amounts = {QStringLiteral("20"), QStringLiteral("3"), QStringLiteral("2")};
    for (int i = 0; i < 3; ++i) {
        AltKey(planner(), Qt::Key_A);
        auto *compound = in<QComboBox>(QStringLiteral("compound%1").arg(i + 1));
        QVERIFY(compound);
        QCOMPARE(focused(), compound);
        typeHere(compounds[i]);
        QVERIFY2(compound->currentText().startsWith(compounds[i]),
                 qPrintable(compound->currentText()));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), in<TNumEdit>(QStringLiteral("amount%1").arg(i + 1)));
        typeHere(amounts[i]);
    }
    // Epsom salt in teaspoons, at the built-in 5.1 g a teaspoon.
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), in<QComboBox>(QStringLiteral("unit3")));
    typeHere(QStringLiteral("t"));
    QCOMPARE(in<TNumEdit>(QStringLiteral("teaspoon3"))->text(), QStringLiteral("5.10"));
    // 500 ml of water from the preferences, 10 ml a dose; a tank of 100 litres.
    QCOMPARE(in<TNumEdit>(QStringLiteral("recipeWater"))->text(), QStringLiteral("500"));
    AltKey(planner(), Qt::Key_O);
    typeHere(QStringLiteral("10"));
    AltKey(planner(), Qt::Key_T);
    QTest::keyClick(focused(), Qt::Key_Tab);
    typeHere(QStringLiteral("l"));
    AltKey(planner(), Qt::Key_T);
    typeHere(QStringLiteral("100"));

    // NO3 20 g x 0.61328 / 500 ml x 10 ml / 100 l; K from KNO3 and KH2PO4 summed.
    QCOMPARE(result(Nutrient::NO3), QStringLiteral("2.45"));
    QCOMPARE(result(Nutrient::NO3N), QStringLiteral("0.554"));
    QCOMPARE(result(Nutrient::NO3, 1), QStringLiteral("7.36"));
    QCOMPARE(result(Nutrient::NO3, 2), QStringLiteral("0.245"));
    QCOMPARE(result(Nutrient::K), QStringLiteral("1.72"));
    QCOMPARE(result(Nutrient::PO4), QStringLiteral("0.419"));
    QCOMPARE(result(Nutrient::P), QStringLiteral("0.137"));
    QCOMPARE(result(Nutrient::Mg), QStringLiteral("0.201"));
    QCOMPARE(result(Nutrient::Ca), QStringLiteral("0"));
    // GH from the Mg alone: 0.201 ppm / 4.334 mg/L a degree, three doses a week.
    QCOMPARE(in<TResultEdit>(QStringLiteral("recipeGH"))->text(), QStringLiteral("0.0464 dGH"));
    QCOMPARE(in<TResultEdit>(QStringLiteral("recipeGHWeek"))->text(), QStringLiteral("0.139 dGH"));
    QCOMPARE(in<TResultEdit>(QStringLiteral("recipeKHWeek"))->text(), QStringLiteral("0 dKH"));
    QCOMPARE(in<TResultEdit>(QStringLiteral("recipeNO3PO4"))->text(), QStringLiteral("5.9 : 1"));
    // Beside the estimative index's 7.5 ppm NO3 a dose.
    QCOMPARE(cell("methodComparison", 0, 1), QStringLiteral("7.50"));
    QCOMPARE(cell("methodComparison", 0, 2), QStringLiteral("67 % less"));
    QVERIFY2(messages().isEmpty(), qPrintable(messages()));

    // Scaled to 5 ppm NO3 a dose: the dose in ml, and what it then adds of the others.
    AltKey(planner(), Qt::Key_U);
    QTest::keyClick(focused(), Qt::Key_Home);
    QCOMPARE(in<QComboBox>(QStringLiteral("scaleNutrient"))->currentText(), QStringLiteral("NO3"));
    AltKey(planner(), Qt::Key_P);
    typeHere(QStringLiteral("5"));
    QCOMPARE(in<QLabel>(QStringLiteral("scaleText"))->text(),
             QStringLiteral("A dose of 20.38 ml of stock adds 5.00 ppm NO3."));
    AltKey(planner(), Qt::Key_L);
    QCOMPARE(in<TNumEdit>(QStringLiteral("recipeDose"))->text(), QStringLiteral("20.38"));
    QCOMPARE(result(Nutrient::NO3), QStringLiteral("5.00"));
    QCOMPARE(result(Nutrient::K), QStringLiteral("3.50"));
    QCOMPARE(cell("methodComparison", 0, 2), QStringLiteral("33 % less"));

    // Saved now, into the settings file beside the preferences and the table.
    AltKey(planner(), Qt::Key_V);
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
    {
        const std::vector<Recipe> saved = ReadRecipes(IniDocument::load(settingsPath()));
        QCOMPARE(saved.size(), std::size_t(1));
        QCOMPARE(saved[0], planner()->findChild<RecipesTab *>()->current());
        QCOMPARE(IniDocument::load(settingsPath())
                     .value(QStringLiteral("nutrients"), QStringLiteral("c")),
                 QStringLiteral("PO4,KH2PO4,1-3 ppm,69.79,5.6,22"));
    }

    // A new session on the same settings finds it.
    m_form.reset();
    startWindow();
    QVERIFY(openedPlanner(QStringLiteral("shortcut")));
    auto *list = in<QComboBox>(QStringLiteral("recipeList"));
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->currentText(), QStringLiteral("Three salts"));
    QCOMPARE(in<TNumEdit>(QStringLiteral("recipeDose"))->text(), QStringLiteral("20.38"));
    QCOMPARE(in<QComboBox>(QStringLiteral("unit3"))->currentText(), QStringLiteral("tsp"));
    QCOMPARE(result(Nutrient::NO3), QStringLiteral("5.00"));

    // Exported to a file for another keeper, and imported back as a second recipe.
    m_chosenFile = m_dir->filePath(QStringLiteral("three salts.ini"));
    AltKey(planner(), Qt::Key_X);
    const RecipeImport sent = ImportRecipes(m_chosenFile);
    QVERIFY(sent.problems.empty());
    QCOMPARE(sent.recipes.size(), std::size_t(1));
    QCOMPARE(sent.recipes[0], planner()->findChild<RecipesTab *>()->current());
    AltKey(planner(), Qt::Key_I);
    QCOMPARE(m_asked, (QList{RecipesTab::FileQuestion::Export, RecipesTab::FileQuestion::Import}));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentText(), QStringLiteral("Three salts (2)"));
    QCOMPARE(result(Nutrient::K), QStringLiteral("3.50"));
    QVERIFY2(messages().isEmpty(), qPrintable(messages()));

    // Closing keeps both.
    planner()->close();
    QCOMPARE(ReadRecipes(IniDocument::load(settingsPath())).size(), std::size_t(2));
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
}

void TestPlanner::damagedImport_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("added");
    QTest::newRow("no file") << QByteArray() << "cannot be read" << 0;
    QTest::newRow("no recipe in it") << QByteArray("[co2]\nphstart=6\n") << "holds no recipe" << 0;
    QTest::newRow("one recipe of two damaged")
        << QByteArray("[recipe 1]\nname=Good\ncompound1=KNO3\namount1=2\n"
                      "[recipe 2]\nname=Bad\ncompound1=KNO3\namount1=lots\n")
        << "\"Bad\" was left out: its amount1 \"lots\" is not a number" << 1;
}

void TestPlanner::damagedImport() {
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    QFETCH(int, added);
    startWindow(TableIni);
    QVERIFY(openedPlanner(QStringLiteral("click")));
    m_chosenFile = m_dir->filePath(QStringLiteral("sent.ini"));
    if (!file.isEmpty())
        writeFile(m_chosenFile, file);
    auto *list = in<QComboBox>(QStringLiteral("recipeList"));
    const int before = list->count();
    AltKey(planner(), Qt::Key_I);
    QCOMPARE(m_failures.size(), 1);
    QVERIFY2(m_failures[0].contains(reason), qPrintable(m_failures[0]));
    if (added == 0)
        QVERIFY2(m_failures[0].contains(QStringLiteral("sent.ini")), qPrintable(m_failures[0]));
    // Nothing else lost: the recipes there were are still there.
    QCOMPARE(list->count(), before + added);
    QVERIFY(list->findText(QStringLiteral("EI macro stock, 20 gal")) >= 0);
}

void TestPlanner::importedCompoundDiffersFromTable() {
    startWindow(TableIni);
    QVERIFY(openedPlanner(QStringLiteral("click")));
    m_chosenFile = m_dir->filePath(QStringLiteral("sent.ini"));
    writeFile(m_chosenFile, "[recipe 1]\nname=From a friend\nwater=500\ndose=10\ntank=100\n"
                            "compound1=KNO3\namount1=20\ntsp1=6\nsolubility1=31\n"
                            "percent1=NO3 60; K 38.67\n");
    AltKey(planner(), Qt::Key_I);
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
    const QString text = messages();
    QVERIFY2(text.contains(QStringLiteral("KNO3 as this recipe keeps it differs from your table: "
                                          "NO3 60.00 % here, 61.33 % in your table; a teaspoon "
                                          "6.00 g here, 5.20 g in your table.")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("KNO3: the table states 60.00 % NO3, its formula gives "
                                          "61.33 %.")),
             qPrintable(text));
    // The recipe's own teaspoon weight is the one it uses.
    QCOMPARE(in<TNumEdit>(QStringLiteral("teaspoon1"))->text(), QStringLiteral("6.00"));
    // Counted from the formula whatever the row states: 20 g x 0.61328 / 500 x 10 / 100.
    QCOMPARE(result(Nutrient::NO3), QStringLiteral("2.45"));
}

void TestPlanner::rowOffItsFormula() {
    startWindow(OffFormulaIni);
    clickTab(NutrientTab);
    auto *compound = find<QComboBox>(*m_form, "cboElement");
    auto *note = find<QLabel>(*m_form, "lblOffFormula");
    QVERIFY(note);
    // K in KNO3 first: 38.67 % is its formula's figure.
    QCOMPARE(compound->currentText(), QStringLiteral("K in KNO3"));
    QVERIFY(!note->isVisible());
    clickOn(compound);
    QTest::keyClick(compound, Qt::Key_Escape);
    QTest::keyClick(compound, Qt::Key_Down);
    QCOMPARE(compound->currentText(), QStringLiteral("NO3 in KNO3"));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Table 60.00 %, formula 61.33 %"));
    QVERIFY(QFontMetrics(note->font()).horizontalAdvance(note->text()) <= note->width());
    QVERIFY(
        compound->accessibleDescription().contains(QStringLiteral("its formula gives 61.33 %")));
    // In free space: over no control the page shows.
    for (QWidget *other :
         note->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (other != note && other->isVisible())
            QVERIFY2(!other->geometry().intersects(note->geometry()),
                     qPrintable(other->objectName()));
    // The page still counts from the table's 60 %.
    typeInto(find<TNumEdit>(*m_form, "edtGrams"), QStringLiteral("10"));
    QVERIFY2(find<TResultEdit>(*m_form, "edtPPM")->text().startsWith(QStringLiteral("0.0")),
             qPrintable(find<TResultEdit>(*m_form, "edtPPM")->text()));
    QTest::keyClick(compound, Qt::Key_Down);
    QVERIFY(!note->isVisible());

    // The planner says it too, for a recipe that takes the row.
    QVERIFY(openedPlanner(QStringLiteral("click")));
    AltKey(planner(), Qt::Key_N);
    AltKey(planner(), Qt::Key_A);
    QVERIFY(in<QComboBox>(QStringLiteral("compound1"))->currentText().startsWith("KNO3"));
    QVERIFY2(messages().contains(QStringLiteral("KNO3: the table states 60.00 % NO3, its formula "
                                                "gives 61.33 %.")),
             qPrintable(messages()));
}

void TestPlanner::deleteAsksAndKeepsTheOthers() {
    startWindow(TableIni);
    QVERIFY(openedPlanner(QStringLiteral("click")));
    auto *list = in<QComboBox>(QStringLiteral("recipeList"));
    QCOMPARE(list->count(), 2);
    AltKey(planner(), Qt::Key_D);
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(m_questions[0].contains(QStringLiteral("EI macro stock, 20 gal")));
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->currentText(), QStringLiteral("PPS-Pro macro stock, 10 gal"));
    planner()->close();
    // The example never was in the file; the other is not written, being no change.
    QVERIFY(ReadRecipes(IniDocument::load(settingsPath())).empty());
    QVERIFY(m_failures.isEmpty());
}

// The shipped EI example beside its own method: K 7.48 against 7.50 is 0.27 % less, which the
// whole per cent shown rounds to nothing: neither less nor more, and no sign.
void TestPlanner::differenceRoundingToNothing() {
    startWindow(TableIni);
    QVERIFY(openedPlanner(QStringLiteral("click")));
    QCOMPARE(in<QComboBox>(QStringLiteral("recipeList"))->currentText(),
             QStringLiteral("EI macro stock, 20 gal"));
    QCOMPARE(cell("methodComparison", 0, 2), QStringLiteral("1 % less"));
    QCOMPARE(cell("methodComparison", 2, 0), QStringLiteral("7.48"));
    QCOMPARE(cell("methodComparison", 2, 2), QStringLiteral("0 %"));
    QCOMPARE(cell("methodComparison", 2, 5), QStringLiteral("0 %"));
}

// The desktop's commit-data request (and an ending signal) saves the open planner's recipes as
// its close would; the planner stays open.
void TestPlanner::savedAtTheEndOfTheSession() {
    SessionEnd sessionEnd;
    startWindow(TableIni);
    sessionEnd.watch(m_form.get());
    QVERIFY(openedPlanner(QStringLiteral("click")));
    AltKey(planner(), Qt::Key_N);
    typeHere(QStringLiteral("Before the end"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    QVERIFY(ReadRecipes(IniDocument::load(settingsPath())).empty());
    sessionEnd.save();
    QVERIFY(planner()->isVisible());
    const std::vector<Recipe> saved = ReadRecipes(IniDocument::load(settingsPath()));
    QCOMPARE(saved.size(), std::size_t(1));
    QCOMPARE(saved[0].name, QStringLiteral("Before the end"));
    QCOMPARE(m_failures, QStringList());
}

QTEST_MAIN(TestPlanner)
#include "tst_planner.moc"
