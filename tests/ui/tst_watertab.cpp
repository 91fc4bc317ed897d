// The planner's Water part driven as a keeper would: the compounds ticked, the wanted water typed
// by the fields' underlined letters, the grams solved (with one locked), and a CO2 reading beside
// the CO2 page's figure.

#include "windowfixture.h"

#include "core/methods.h"
#include "data/fileio.h"
#include "ui/controls/ResultEdit.h"
#include "ui/planner/BuildUpPlot.h"
#include "ui/planner/PlannerWindow.h"
#include "ui/planner/WaterTab.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QtTest>

class TestWaterTab : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() { setUpWindowFixture(); }
    void cleanup() { tearDownWindowFixture(); }

    void solves_data();
    void solves();
    void co2Reading_data();
    void co2Reading();
    void classicEqualsThePage();
    void everyControlNamedAndReached();
    void rangeFromTheSettingsFile();
    void gramsForOneWaterChange();

private:
    PlannerWindow *planner() { return m_form->findChild<PlannerWindow *>(); }
    template <class T> T *in(const QString &name) {
        return planner() ? planner()->findChild<T *>(name) : nullptr;
    }
    QString shown(const char *name) {
        auto *field = in<TResultEdit>(QLatin1String(name));
        return field ? field->text() : QString();
    }
    // Opens the planner from the main window and brings up its Water part by its key.
    bool openWater();
    // Reaches a field by its caption's letter and types over what it holds.
    void typeAt(Qt::Key key, const QString &text) {
        AltKey(planner(), key);
        QWidget *field = QApplication::focusWidget();
        QVERIFY(field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    // Gypsum, Epsom salt and potassium bicarbonate ticked and solved for GH 6, KH 3 and Ca:Mg
    // 3:1, in litres of change water when `litres` is given.
    void solveThreeSalts(const QString &litres) {
        for (const char *formula : {"CaSO4.2H2O", "MgSO4.7H2O", "KHCO3"})
            clickOn(in<QCheckBox>(
                QStringLiteral("waterUse%1").arg(rowOf(QString::fromLatin1(formula)))));
        if (!litres.isEmpty())
            typeAt(Qt::Key_V, litres);
        typeAt(Qt::Key_H, QStringLiteral("6"));
        typeAt(Qt::Key_X, QStringLiteral("3"));
        typeAt(Qt::Key_K, QStringLiteral("3"));
        AltKey(planner(), Qt::Key_O);
    }
    // Types a figure into a spin box of the Schedule part, as a keeper would.
    void typeInSchedule(const char *name, const QString &text) {
        QTest::keyClick(planner(), Qt::Key_C, Qt::AltModifier);
        auto *box = in<QDoubleSpinBox>(QLatin1String(name));
        QVERIFY(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::keyClick(planner(), Qt::Key_Q, Qt::AltModifier);
    }
    QStringList gramsShown() {
        QStringList grams;
        for (const char *formula : {"CaSO4.2H2O", "MgSO4.7H2O", "KHCO3"})
            grams << in<TNumEdit>(
                         QStringLiteral("waterGrams%1").arg(rowOf(QString::fromLatin1(formula))))
                         ->text();
        return grams;
    }
    // The row of the compound whose formula the row's caption starts with.
    int rowOf(const QString &formula) {
        for (int r = 0;; ++r) {
            auto *use = in<QCheckBox>(QStringLiteral("waterUse%1").arg(r));
            if (!use)
                return -1;
            if (use->text().startsWith(formula + QLatin1Char(',')))
                return r;
        }
    }
};

bool TestWaterTab::openWater() {
    auto *button = find<QPushButton>(*m_form, "btnPlanner");
    if (!button)
        return false;
    // Active again, as the desktop makes it once another window is gone.
    m_form->activateWindow();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == m_form.get(); }))
        return false;
    clickTab(NutrientTab);
    clickOn(button);
    PlannerWindow *window = planner();
    if (!window || !QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        return false;
    QTest::keyClick(window, Qt::Key_Q, Qt::AltModifier);
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("plannerTabs"));
    return tabs && tabs->currentWidget() == window->findChild<WaterTab *>();
}

void TestWaterTab::solves_data() {
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("locked"); // formula=grams, or empty
    QTest::addColumn<QStringList>("grams");
    QTest::addColumn<QStringList>("sentences");
    QTest::addColumn<QString>("potassium");

    // "GH 6, KH 3, Ca:Mg 3:1 by mass for 50 litres": Ca 27.672 and Mg 9.2239 mg/L. Gypsum
    // 27.672 x 50 / 232.79 = 5.9435 g, Epsom salt 9.2239 x 50 / 98.614 = 4.6768 g, KHCO3
    // 3 x 0.35665 mmol x 50 = 53.498 mmol x 100.114 = 5.3559 g, its K 53.498 x 39.098 / 50 =
    // 41.8 mg/L, above the estimative index's 10-30.
    const QStringList three{"CaSO4.2H2O", "MgSO4.7H2O", "KHCO3"};
    QTest::newRow("GH 6, KH 3, 3:1 in 50 L")
        << three << QString() << QStringList{"5.9435", "4.6768", "5.3559"}
        << QStringList{"Calcium: 27.7 mg/L wanted and reached.",
                       "Magnesium: 9.2 mg/L wanted and reached.",
                       "KH: 3.00 degrees wanted and reached.", "dissolves slowly"}
        << "41.8 mg/L, above the Estimative Index range of 10-30 mg/L";
    // No carbonate at hand: GH is met, KH cannot be, and potassium bicarbonate would reach it.
    QTest::newRow("KH with no carbonate")
        << QStringList{"CaSO4.2H2O", "MgSO4.7H2O"} << QString() << QStringList{"5.9435", "4.6768"}
        << QStringList{"Calcium: 27.7 mg/L wanted and reached.",
                       "No compound at hand carries carbonate hardness, so KH 3.00 cannot be "
                       "reached; KHCO3, Potassium bicarbonate would reach it."}
        << "0.0 mg/L, below the Estimative Index range of 10-30 mg/L";
    // Epsom salt locked at 4 g: Mg 4 x 98.614 / 50 = 7.9 mg/L, 1.3 short; the rest as before.
    QTest::newRow("Epsom salt locked")
        << three << "MgSO4.7H2O=4" << QStringList{"5.9435", "4.0000", "5.3559"}
        << QStringList{"Magnesium: 9.2 mg/L wanted, 7.9 mg/L reached, 1.3 mg/L short.",
                       "KH: 3.00 degrees wanted and reached."}
        << "41.8 mg/L, above the Estimative Index range of 10-30 mg/L";
}

void TestWaterTab::solves() {
    QFETCH(QStringList, ticked);
    QFETCH(QString, locked);
    QFETCH(QStringList, grams);
    QFETCH(QStringList, sentences);
    QFETCH(QString, potassium);
    startWindow();
    QVERIFY(openWater());

    for (const QString &formula : ticked) {
        const int r = rowOf(formula);
        QVERIFY2(r >= 0, qPrintable(formula));
        clickOn(in<QCheckBox>(QStringLiteral("waterUse%1").arg(r)));
    }
    if (!locked.isEmpty()) {
        const QStringList parts = locked.split(QLatin1Char('='));
        const int r = rowOf(parts[0]);
        auto *field = in<TNumEdit>(QStringLiteral("waterGrams%1").arg(r));
        typeInto(field, parts[1]);
        // On to the lock by Tab, ticked by Space.
        QTest::keyClick(field, Qt::Key_Tab);
        auto *lock = in<QCheckBox>(QStringLiteral("waterLock%1").arg(r));
        QCOMPARE(QApplication::focusWidget(), lock);
        QTest::keyClick(lock, Qt::Key_Space);
        QVERIFY(lock->isChecked());
    }
    typeAt(Qt::Key_V, QStringLiteral("50"));
    typeAt(Qt::Key_H, QStringLiteral("6"));
    typeAt(Qt::Key_X, QStringLiteral("3"));
    typeAt(Qt::Key_K, QStringLiteral("3"));
    AltKey(planner(), Qt::Key_O);

    for (int i = 0; i < ticked.size(); ++i)
        QCOMPARE(in<TNumEdit>(QStringLiteral("waterGrams%1").arg(rowOf(ticked[i])))->text(),
                 grams[i]);
    const QString said = in<QLabel>(QStringLiteral("waterOutcome"))->text() + QLatin1Char('\n') +
                         in<QLabel>(QStringLiteral("waterCautions"))->text();
    for (const QString &sentence : sentences)
        QVERIFY2(said.contains(sentence), qPrintable(said));
    QCOMPARE(shown("waterKOut"), potassium);
    // The ions the mix gives follow its grams: GH 6 whenever both Ca and Mg are met.
    if (!locked.isEmpty())
        return;
    QCOMPARE(shown("waterGHOut"), QStringLiteral("6.00 dGH, 107.1 ppm as CaCO3"));
    QCOMPARE(shown("waterRatioOut"), QStringLiteral("3.00:1 by mass, 1.82:1 by moles"));
    QVERIFY(m_failures.isEmpty());
}

void TestWaterTab::co2Reading_data() {
    QTest::addColumn<QString>("pH");
    QTest::addColumn<QString>("kh");
    QTest::addColumn<QString>("celsius"); // empty: no correction
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QString>("spread");

    // 3 x 4 = 12 ppm at pH 7; x 10^-0.1 = 9.53, x 10^0.1 = 15.1; KH 3 and 5: 9 and 15; both:
    // 9 x 10^-0.1 = 7.15, 15 x 10^0.1 = 18.9.
    const QString spread7 = QStringLiteral("pH 0.1 off: 9.5 to 15.1 ppm; KH 1 degree off: 9.0 to "
                                           "15.0 ppm; both: 7.1 to 18.9 ppm.");
    QTest::newRow("no correction") << "7"
                                   << "4" << QString() << "not asked for"
                                   << "none" << spread7;
    // 25 C: pK1 6.35, factor 15.70 x 10^-0.65 = 3.5148; 14.06 ppm, 2.06 (17.2 %) above 12.
    QTest::newRow("25 C") << "7"
                          << "4"
                          << "25"
                          << "14.1 ppm (factor 3.515, pK1 6.350 at 25.0 C)"
                          << "2.1 ppm, 17.2 %"
                          << "pH 0.1 off: 11.2 to 17.7 ppm; KH 1 degree off: 10.5 to 17.6 "
                             "ppm; both: 8.4 to 22.1 ppm.";
    // KH 0.5 read 1 degree high is at least 0, never below: 0 to 4.5 ppm.
    QTest::newRow("KH never below 0")
        << "7"
        << "0.5" << QString() << "not asked for"
        << "none"
        << "pH 0.1 off: 1.2 to 1.9 ppm; KH 1 degree off: 0.0 to 4.5 ppm; both: 0.0 to 5.7 ppm.";
    QTest::newRow("35 C is off the table")
        << "7"
        << "4"
        << "35"
        << "The temperature is above 30 C, where the pK1 table ends; no correction is made."
        << "none" << spread7;
}

void TestWaterTab::co2Reading() {
    QFETCH(QString, pH);
    QFETCH(QString, kh);
    QFETCH(QString, celsius);
    QFETCH(QString, corrected);
    QFETCH(QString, difference);
    QFETCH(QString, spread);
    startWindow();
    QVERIFY(openWater());
    typeAt(Qt::Key_P, pH);
    typeAt(Qt::Key_E, kh);
    if (!celsius.isEmpty()) {
        AltKey(planner(), Qt::Key_T);
        auto *correct = in<QCheckBox>(QStringLiteral("waterCorrect"));
        QVERIFY(correct->isChecked());
        QTest::keyClick(correct, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), celsius);
    }
    QCOMPARE(shown("waterCO2Corrected"), corrected);
    QCOMPARE(shown("waterCO2Difference"), difference);
    QCOMPARE(shown("waterCO2Spread"), spread);
}

// Uncorrected, the planner shows the CO2 page's own figure for the same readings.
void TestWaterTab::classicEqualsThePage() {
    startWindow();
    clickTab(CO2Tab);
    typeInto(find<TNumEdit>(*m_form, "edtPH1"), QStringLiteral("6.8"));
    typeInto(find<TNumEdit>(*m_form, "edtKHd1"), QStringLiteral("5"));
    const QString page = find<TResultEdit>(*m_form, "edtCO21")->text().section(' ', 0, 0);
    QCOMPARE(page, QStringLiteral("24")); // 3 x 5 x 10^0.2 = 23.77
    QVERIFY(openWater());
    typeAt(Qt::Key_P, QStringLiteral("6.8"));
    typeAt(Qt::Key_E, QStringLiteral("5"));
    QCOMPARE(shown("waterCO2Classic"), page + QStringLiteral(" ppm"));
}

// Tab from the first row reaches every control of the part that takes the focus, each with a
// name a screen reader says.
void TestWaterTab::everyControlNamedAndReached() {
    startWindow();
    QVERIFY(openWater());
    auto *tab = planner()->findChild<WaterTab *>();
    auto *first = in<QCheckBox>(QStringLiteral("waterUse0"));
    clickOn(first);
    QSet<QWidget *> reached;
    for (int i = 0; i < 400; ++i) {
        QWidget *now = QApplication::focusWidget();
        if (reached.contains(now))
            break;
        reached.insert(now);
        QTest::keyClick(now, Qt::Key_Tab);
    }
    QStringList problems;
    for (QWidget *w : tab->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(tab) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
            w->focusProxy())
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).isEmpty())
            problems << QStringLiteral("%1 has no name").arg(w->objectName());
        if (!reached.contains(w))
            problems << QStringLiteral("%1 is not reached by Tab").arg(w->objectName());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(reached.contains(in<QWidget>(QStringLiteral("waterCO2Spread"))));
}

// A range the settings file gives judges the water's ions and draws the schedule's band in place
// of the shipped one; a range that does not read is named with its file, section and key, and
// the shipped range stands.
void TestWaterTab::rangeFromTheSettingsFile() {
    startWindow("[methods]\nei.range.K=20-60\nEI.Range.Ca=15-x\nei.future=1\n");
    QVERIFY(openWater());
    QTRY_COMPARE(m_failures.size(), 1);
    QCOMPARE(m_failures[0], QStringLiteral("In the settings file %1, section [methods], "
                                           "EI.Range.Ca=15-x is not a range of ppm written "
                                           "low-high, such as 5-30; the shipped range is used.")
                                .arg(NativeFullPath(settingsPath())));
    solveThreeSalts(QStringLiteral("50"));
    // K 41.8 mg/L: above the shipped 10-30, within the file's 20-60; Ca 27.7 in the shipped
    // 15-30.
    QCOMPARE(shown("waterKOut"),
             QStringLiteral("41.8 mg/L, within the Estimative Index range of 20-60 mg/L"));
    QCOMPARE(shown("waterCaOut"),
             QStringLiteral("27.7 mg/L, within the Estimative Index range of 15-30 mg/L"));

    QTest::keyClick(planner(), Qt::Key_C, Qt::AltModifier);
    auto *method = in<QComboBox>(QStringLiteral("methodBands"));
    method->setFocus();
    QTest::keyClick(method, Qt::Key_Down);
    QCOMPARE(method->currentText(), QStringLiteral("Estimative Index"));
    const QMap<QString, PlotBand> bands = in<BuildUpPlot>(QStringLiteral("buildUpPlot"))->bands();
    QCOMPARE(double(bands.value("K").low), 20.0);
    QCOMPARE(double(bands.value("K").high), 60.0);
    const std::optional<IonRange> shippedNO3 =
        RangeOf(DefaultDosingMethods().front(), Nutrient::NO3);
    QCOMPARE(double(bands.value("NO3").high), double(shippedNO3->high));
    QCOMPARE(m_failures.size(), 1);
}

// Grams for one water change of the Schedule part's tank are the grams for that many litres, and
// the mix's figures follow the tank; with no tank the litres typed stand, and the part says so.
void TestWaterTab::gramsForOneWaterChange() {
    startWindow();
    QVERIFY(openWater());
    // 25 % of a 120 L tank: 30 L a change.
    typeInSchedule("tankLitres", QStringLiteral("120"));
    typeInSchedule("changePercent", QStringLiteral("25"));
    solveThreeSalts(QStringLiteral("30"));
    const QStringList perLitres = gramsShown();
    // GH 6, KH 3, 3:1 in 50 L take 5.9435 g of gypsum; 30 L take three fifths of it.
    QCOMPARE(perLitres[0], QStringLiteral("3.5661"));

    auto *litres = in<TNumEdit>(QStringLiteral("waterLitres"));
    typeInto(litres, QStringLiteral("80"));
    AltKey(planner(), Qt::Key_W);
    QVERIFY(in<QRadioButton>(QStringLiteral("waterPerChange"))->isChecked());
    QVERIFY(!litres->isEnabled());
    auto *note = in<QLabel>(QStringLiteral("waterChangeNote"));
    QCOMPARE(note->text(), QStringLiteral("One water change of My tank is 25.0 % of its 120.0 "
                                          "litres: the grams are for 30.00 litres."));
    QCOMPARE(shown("waterGHOut"), QStringLiteral("6.00 dGH, 107.1 ppm as CaCO3"));
    AltKey(planner(), Qt::Key_O);
    QCOMPARE(gramsShown(), perLitres);

    // Half the water at a change: the same grams in twice the water.
    typeInSchedule("changePercent", QStringLiteral("50"));
    QVERIFY(shown("waterGHOut").startsWith(QStringLiteral("3.00 dGH,")));
    QVERIFY(note->text().contains(QStringLiteral("the grams are for 60.00 litres.")));

    // No tank: the 80 litres typed.
    typeInSchedule("tankLitres", QStringLiteral("0"));
    QCOMPARE(note->text(), QStringLiteral("No tank is known in the Schedule part, so the grams "
                                          "are for the litres typed."));
    QVERIFY(litres->isEnabled());
    QVERIFY(shown("waterGHOut").startsWith(QStringLiteral("2.25 dGH,")));
    AltKey(planner(), Qt::Key_F);
    QVERIFY(in<QRadioButton>(QStringLiteral("waterPerLitres"))->isChecked());
    QVERIFY(!note->isVisible());
    QVERIFY(m_failures.isEmpty());
}

QTEST_MAIN(TestWaterTab)
#include "tst_watertab.moc"
