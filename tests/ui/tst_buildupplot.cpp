// The build-up plot as a keyboard user and a screen reader meet it (a table of days and levels)
// and as it is painted, on screen or on a page.

#include "ui/planner/BuildUpPlot.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

const QDate Sunday(2026, 1, 4);

// The estimative index: NO3 and K three times a week, half the water every Sunday.
BuildUp EiBuildUp(int days = DefaultSpanDays) {
    Schedule s;
    for (int w : {0, 2, 4})
        s.doses[w] = {ScheduledDose{
            QStringLiteral("EI macro"), 10, DoseUnit::Millilitres, {{"NO3", 7.5L}, {"K", 3}}}};
    s.change.rule = ChangeRule::Weekly;
    s.change.weekday = Qt::Sunday;
    s.change.percent = 50;
    s.change.start = Sunday;
    return ComputeBuildUp(s, Sunday, days, {QStringLiteral("NO3"), QStringLiteral("K")});
}

// Whether a pixel within `reach` of `p` is close to `colour`.
bool ColourNear(const QImage &image, QPointF p, const QColor &colour, int reach = 1) {
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            const QColor c = image.pixelColor(qRound(p.x()) + dx, qRound(p.y()) + dy);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                40)
                return true;
        }
    }
    return false;
}

QImage Render(const BuildUpPlot &plot, const QRect &rect, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    plot.paint(painter, rect);
    return image;
}

} // namespace

class TestBuildUpPlot : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void readAsATable_data();
    void readAsATable();
    void keyboardWalksTheDays();
    void clickPicksTheNearestLine();
    void paintsLinesBandsAndChanges();
    void keepsItsPlaceOnANewBuildUp();
};

void TestBuildUpPlot::readAsATable_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "22.5"
                             << "11.3";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "22,5"
                            << "11,3";
}

// A screen reader gets a table: a row a day with its date, a column a nutrient, the level in
// each cell and what the water change did on its day.
void TestBuildUpPlot::readAsATable() {
    QFETCH(QLocale, locale);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QLocale::setDefault(locale);
    BuildUpPlot plot;
    plot.setBuildUp(EiBuildUp());
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));

    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&plot);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Table);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Build-up of the nutrients"));
    QAccessibleTableInterface *table = a->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), DefaultSpanDays);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->columnDescription(0), QStringLiteral("NO3 (ppm)"));
    QCOMPARE(table->columnDescription(1), QStringLiteral("K (ppm)"));

    // Friday, day 6: three doses of 7.5 since the start.
    QAccessibleInterface *friday = table->cellAt(5, 0);
    QVERIFY(friday);
    QCOMPARE(friday->text(QAccessible::Name), before);
    QAccessibleTableCellInterface *cell = friday->tableCellInterface();
    QVERIFY(cell);
    // The toolkit hands header cells out unregistered and keeps no pointer to them: they are
    // the caller's to delete.
    const auto headerTexts = [](const QList<QAccessibleInterface *> &headers) {
        QStringList texts;
        for (QAccessibleInterface *header : headers) {
            texts << header->text(QAccessible::Name);
            QAccessible::deleteAccessibleInterface(
                QAccessible::registerAccessibleInterface(header));
        }
        return texts;
    };
    QCOMPARE(headerTexts(cell->rowHeaderCells()),
             QStringList{QStringLiteral("Day 6, %1")
                             .arg(locale.toString(QDate(2026, 1, 9), QLocale::ShortFormat))});
    QCOMPARE(headerTexts(cell->columnHeaderCells()), QStringList{QStringLiteral("NO3 (ppm)")});
    QCOMPARE(friday->text(QAccessible::Description), QString());

    // The second Sunday: half of 22.5 goes.
    QAccessibleInterface *sunday = table->cellAt(7, 0);
    QCOMPARE(sunday->text(QAccessible::Name), after);
    QCOMPARE(sunday->text(QAccessible::Description),
             QStringLiteral("Water change: %1 ppm before it, %2 ppm after it").arg(before, after));
}

// Tab reaches the plot after the field before it; Left and Right walk the days, Page keys a
// week, Home and End the ends, Up and Down the nutrients. The reader follows the cell.
void TestBuildUpPlot::keyboardWalksTheDays() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(&window);
    auto *plot = new BuildUpPlot(&window);
    layout->addWidget(field);
    layout->addWidget(plot);
    plot->setBuildUp(EiBuildUp());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());

    QTest::keyClick(field, Qt::Key_Tab);
    QTRY_VERIFY(plot->hasFocus());
    QCOMPARE(plot->currentDay(), 0);
    QSignalSpy days(plot, &BuildUpPlot::currentDayChanged);
    QCOMPARE(plot->currentNutrient(), QStringLiteral("NO3"));

    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(plot);
    const auto spoken = [a] {
        return a->focusChild() ? a->focusChild()->text(QAccessible::Name) : QString();
    };

    for (int i = 0; i < 3; ++i)
        QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(plot->currentDay(), 3);
    QCOMPARE(spoken(), QStringLiteral("15.0"));
    QCOMPARE(days.size(), 3);
    QCOMPARE(days.last().front().toInt(), 3);

    QTest::keyClick(plot, Qt::Key_Down);
    QCOMPARE(plot->currentNutrient(), QStringLiteral("K"));
    QCOMPARE(plot->currentDay(), 3);
    QCOMPARE(spoken(), QStringLiteral("6.00"));
    QTest::keyClick(plot, Qt::Key_Down); // no third nutrient
    QCOMPARE(plot->currentNutrient(), QStringLiteral("K"));

    QTest::keyClick(plot, Qt::Key_PageDown);
    QCOMPARE(plot->currentDay(), 10);
    QTest::keyClick(plot, Qt::Key_End);
    QCOMPARE(plot->currentDay(), DefaultSpanDays - 1);
    QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(plot->currentDay(), DefaultSpanDays - 1);
    QTest::keyClick(plot, Qt::Key_PageUp);
    QCOMPARE(plot->currentDay(), DefaultSpanDays - 8);
    QTest::keyClick(plot, Qt::Key_Up);
    QTest::keyClick(plot, Qt::Key_Home);
    QCOMPARE(plot->currentDay(), 0);
    QCOMPARE(plot->currentNutrient(), QStringLiteral("NO3"));
    QCOMPARE(spoken(), QStringLiteral("0"));
}

void TestBuildUpPlot::clickPicksTheNearestLine() {
    BuildUpPlot plot;
    plot.resize(600, 320);
    plot.setBuildUp(EiBuildUp());
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    const QRect rect = plot.viewport()->rect();
    const BuildUp &b = plot.buildUp();
    // Day 30 of the K line, which runs below the NO3 line.
    const long double k = b.levelOn(QStringLiteral("K"), 30)->level;
    QTest::mouseClick(plot.viewport(), Qt::LeftButton, {}, plot.pointAt(rect, 30.5, k).toPoint());
    QCOMPARE(plot.currentDay(), 30);
    QCOMPARE(plot.currentNutrient(), QStringLiteral("K"));
    const long double no3 = b.levelOn(QStringLiteral("NO3"), 40)->level;
    QTest::mouseClick(plot.viewport(), Qt::LeftButton, {}, plot.pointAt(rect, 40.5, no3).toPoint());
    QCOMPARE(plot.currentDay(), 40);
    QCOMPARE(plot.currentNutrient(), QStringLiteral("NO3"));
}

// Drawn into a rectangle of another painter (as on a page): each line where its level is, the
// band behind its nutrient, the change days marked on the day axis.
void TestBuildUpPlot::paintsLinesBandsAndChanges() {
    BuildUpPlot plot;
    plot.setBuildUp(EiBuildUp());
    const QRect rect(40, 30, 640, 320);
    const QSize size(720, 400);
    QImage image = Render(plot, rect, size);
    const BuildUp &b = plot.buildUp();
    const QColor no3 = BuildUpPlot::seriesColour(0);
    const QColor k = BuildUpPlot::seriesColour(1);

    // Outside the rectangle nothing is painted.
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::gray));
    QCOMPARE(image.pixelColor(rect.right() + 10, rect.bottom() + 10), QColor(Qt::gray));
    // Friday to Saturday of week 5: the level of the day, flat without uptake.
    for (int day : {5, 33, 61}) {
        QVERIFY(
            ColourNear(image, plot.pointAt(rect, day + 0.5, b.levelOn("NO3", day)->level), no3));
        QVERIFY(ColourNear(image, plot.pointAt(rect, day + 0.5, b.levelOn("K", day)->level), k));
    }
    // The saw-tooth's drop on a change day stands at that day.
    const DayLevel sunday = *b.levelOn("NO3", 35);
    const QPointF mid = plot.pointAt(rect, 35, (sunday.morning + sunday.afterChange) / 2);
    QVERIFY(ColourNear(image, mid, no3));

    // Water-change days are marked on the day axis; the days between are not.
    const QRect area = plot.plotArea(rect);
    const auto onAxis = [&](int day) {
        return QPointF(plot.pointAt(rect, day, 0).x(), area.bottom() + 5);
    };
    QVERIFY(ColourNear(image, onAxis(7), BuildUpPlot::changeColour()));
    QVERIFY(ColourNear(image, onAxis(49), BuildUpPlot::changeColour()));
    QVERIFY(!ColourNear(image, onAxis(10), BuildUpPlot::changeColour()));

    // A band of 1 to 3 ppm of K: tinted where no line runs, plain white without it.
    const QPointF inBand = plot.pointAt(rect, 45.5, 2);
    QCOMPARE(image.pixelColor(inBand.toPoint()), QColor(Qt::white));
    plot.setBands({{QStringLiteral("K"), PlotBand{1, 3}}});
    image = Render(plot, rect, size);
    const QColor tinted = image.pixelColor(plot.pointAt(rect, 45.5, 2).toPoint());
    QVERIFY(tinted != QColor(Qt::white));
    QVERIFY(tinted.blue() > tinted.red()); // K's blue, not NO3's vermilion
    const QPointF outside = plot.pointAt(rect, 45.5, 5.5);
    QCOMPARE(image.pixelColor(outside.toPoint()), QColor(Qt::white));
}

// A schedule changed while the keyboard stands on a day: it stays on that day and nutrient.
void TestBuildUpPlot::keepsItsPlaceOnANewBuildUp() {
    BuildUpPlot plot;
    plot.setBuildUp(EiBuildUp());
    plot.show();
    QVERIFY(QTest::qWaitForWindowActive(&plot));
    plot.setFocus();
    QTRY_VERIFY(plot.hasFocus());
    QTest::keyClick(&plot, Qt::Key_End);
    QTest::keyClick(&plot, Qt::Key_Down);
    QCOMPARE(plot.currentDay(), DefaultSpanDays - 1);
    plot.setBuildUp(EiBuildUp(2 * DefaultSpanDays));
    QCOMPARE(plot.currentDay(), DefaultSpanDays - 1);
    QCOMPARE(plot.currentNutrient(), QStringLiteral("K"));
    plot.setBuildUp(EiBuildUp(10), {QStringLiteral("K")});
    QCOMPARE(plot.currentDay(), 9);
    QCOMPARE(plot.shownNutrients(), QStringList{QStringLiteral("K")});
    QCOMPARE(QAccessible::queryAccessibleInterface(&plot)->tableInterface()->columnCount(), 1);
}

QTEST_MAIN(TestBuildUpPlot)
#include "tst_buildupplot.moc"
