// The planner's schedule part driven as a keeper would: a tank entered by keys and clicks, its
// build-up seen in figures and in the plot's table, saved, and found again when the planner
// opens anew; the hardness the doses add built up in degrees; a damaged tank file named; the
// plan saved as CSV and PDF and read back.

#include "windowfixture.h"

#include "../data/readonly.h"

#include "core/compound.h"
#include "data/plancsv.h"
#include "data/tanks.h"
#include "ui/PreferencesModel.h"
#include "ui/planner/BuildUpPlot.h"
#include "ui/planner/PlannerWindow.h"
#include "ui/planner/ScheduleTab.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

template <class Control> Control *findIn(QWidget &window, const char *name) {
    return window.findChild<Control *>(QString::fromLatin1(name));
}

constexpr int AmountColumn = 1, FirstDayColumn = 3;

long double NitrateFraction() {
    const auto compounds = AvailableCompounds({});
    const auto kno3 = std::find_if(compounds.begin(), compounds.end(),
                                   [](const Compound &c) { return c.text == "KNO3"; });
    return CompositionOf(*kno3).fraction[std::size_t(Nutrient::NO3)];
}

} // namespace

class TestSchedule : public QObject, public PlatformReports {
    Q_OBJECT

private slots:
    void init() {
        collectPlatformReports();
        m_dir = std::make_unique<QTemporaryDir>();
        QLocale::setDefault(QLocale::c());
        m_questions.clear();
        m_answer = true;
        ScheduleTab::SetConfirmer([this](QWidget *, const QString &question) {
            m_questions << question;
            return m_answer;
        });
    }
    void cleanup() {
        ScheduleTab::SetConfirmer({});
        m_window.reset();
        m_dir.reset();
        stopCollecting();
        ScheduleTab::SetFileChooser({});
        QLocale::setDefault(QLocale::c());
    }

    void enterSeeSaveReopen();
    void damagedTankFile();
    void renameRenames();
    void deleteAsks_data();
    void deleteAsks();
    void deleteThatFails();
    void planAsCsvAndPdf_data();
    void planAsCsvAndPdf();
    void keystrokeRedraws();
    void hardnessBuildUp_data();
    void hardnessBuildUp();

private:
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("mossgrove.ini")); }
    ScheduleTab *openPlanner();
    // A 60 L tank dosed `grams` of KNO3 on Monday, Wednesday and Friday, half its water changed
    // every Sunday.
    void enterTank(const QString &grams);
    // A new dose row of `compound`, `grams` of it ticked on the weekdays (0 = Monday) given.
    void enterDose(const QString &compound, const QString &grams, const QList<int> &days);
    // Types `text` over what the spin box holds.
    static void typeInto(QAbstractSpinBox *field, const QString &text);

    // Two tanks saved before the planner opens: "Reef 60" (60 L, shown first) and "Shrimp".
    QString saveTwoTanks();
    QStringList tankFiles(const QString &folder) const {
        return QDir(folder).entryList({QStringLiteral("*.tank")}, QDir::Files, QDir::Name);
    }
    QStringList listedTanks() {
        auto *list = findIn<QComboBox>(*m_window, "tankList");
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        return names;
    }

    QStringList m_questions;
    bool m_answer = true;
    std::unique_ptr<QTemporaryDir> m_dir;
    PreferencesModel m_preferences;
    std::unique_ptr<PlannerWindow> m_window;
};

ScheduleTab *TestSchedule::openPlanner() {
    m_window =
        std::make_unique<PlannerWindow>(settingsPath(), std::vector<TNutrient>{}, m_preferences);
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return nullptr;
    auto *tabs = findIn<QTabWidget>(*m_window, "plannerTabs");
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::AltModifier);
    auto *tab = findIn<ScheduleTab>(*m_window, "scheduleTab");
    return tabs->currentWidget() == tab ? tab : nullptr;
}

void TestSchedule::typeInto(QAbstractSpinBox *field, const QString &text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

void TestSchedule::enterDose(const QString &compound, const QString &grams,
                             const QList<int> &days) {
    auto *doses = findIn<QTableWidget>(*m_window, "doseTable");
    const int row = doses->rowCount();
    QTest::mouseClick(findIn<QPushButton>(*m_window, "addDose"), Qt::LeftButton);
    QCOMPARE(doses->rowCount(), row + 1);
    auto *what = qobject_cast<QComboBox *>(doses->cellWidget(row, 0));
    QTest::keyClicks(what, compound);
    QCOMPARE(what->currentText(), compound);
    doses->setFocus();
    doses->setCurrentCell(row, AmountColumn);
    QTest::keyClick(doses, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, grams);
    QTest::keyClick(editor, Qt::Key_Return);
    for (int day : days) {
        doses->setCurrentCell(row, FirstDayColumn + day);
        QTest::keyClick(doses, Qt::Key_Space);
        QCOMPARE(doses->item(row, FirstDayColumn + day)->checkState(), Qt::Checked);
    }
}

void TestSchedule::enterTank(const QString &grams) {
    auto *name = findIn<QLineEdit>(*m_window, "tankName");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Reef 60"));
    typeInto(findIn<QDoubleSpinBox>(*m_window, "tankLitres"), QStringLiteral("60"));
    enterDose(QStringLiteral("KNO3"), grams, {0, 2, 4});
}

// The keeper's whole way: the saw-tooth settles at the closed form's top D/f and bottom
// D(1-f)/f (D the week's ppm, f = 0.5), the plot's table holds the days, the tank is saved and
// is there, doses and all, when the planner opens again.
void TestSchedule::enterSeeSaveReopen() {
    ScheduleTab *tab = openPlanner();
    QVERIFY(tab);
    enterTank(QStringLiteral("2"));
    const Tank &tank = tab->current();
    QCOMPARE(tank.litres, 60.0L);
    QCOMPARE(tank.schedule.change.rule, ChangeRule::Weekly);
    const long double weekPpm = 3 * 2000 * NitrateFraction() / 60;
    const QString figures = findIn<QPlainTextEdit>(*m_window, "buildUpFigures")->toPlainText();
    const QString settles = QStringLiteral("NO3 settles at %1 ppm just before a water change and "
                                           "%2 ppm just after it")
                                .arg(BuildUpTableModel::levelText(weekPpm / 0.5L),
                                     BuildUpTableModel::levelText(weekPpm * 0.5L / 0.5L));
    QVERIFY2(figures.contains(settles), qPrintable(figures));
    QVERIFY(figures.contains(QStringLiteral("NO3 comes within 5 % of that level after 5 water "
                                            "changes.")));
    auto *plot = findIn<BuildUpPlot>(*m_window, "buildUpPlot");
    QCOMPARE(plot->model()->rowCount(), DefaultSpanDays);
    QCOMPARE(plot->shownNutrients(), (QStringList{"K", "NO3"}));

    QTest::mouseClick(findIn<QPushButton>(*m_window, "saveTank"), Qt::LeftButton);
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join('\n')));
    const QString file = TankPath(tab->folder(), QStringLiteral("Reef 60"));
    QVERIFY(QFile::exists(file));
    m_window->close();
    m_window.reset();

    tab = openPlanner();
    QVERIFY(tab);
    QCOMPARE(findIn<QLineEdit>(*m_window, "tankName")->text(), QStringLiteral("Reef 60"));
    auto *doses = findIn<QTableWidget>(*m_window, "doseTable");
    QCOMPARE(doses->rowCount(), 1);
    for (int day = 0; day < 7; ++day)
        QCOMPARE(doses->item(0, FirstDayColumn + day)->checkState(),
                 day % 2 == 0 && day < 6 ? Qt::Checked : Qt::Unchecked);
    const Tank loaded = LoadTank(file);
    QCOMPARE(tab->current().litres, loaded.litres);
    QCOMPARE(tab->current().schedule.change, loaded.schedule.change);
    QCOMPARE(loaded.schedule.doses[2].size(), 1);
    QCOMPARE(loaded.schedule.doses[2][0].source, QStringLiteral("KNO3"));
    QCOMPARE(loaded.schedule.doses[2][0].amount, 2.0L);
    QVERIFY(m_failures.isEmpty());
}

// A damaged tank file is named with its reason; the good tank beside it still opens.
void TestSchedule::damagedTankFile() {
    Locations where;
    where.settingsFile = settingsPath();
    const QString folder = TankFolder(where);
    Tank good;
    good.name = QStringLiteral("Shrimp");
    good.litres = 30;
    SaveTank(TankPath(folder, good.name), good);
    const QString bad = TankPath(folder, QStringLiteral("Broken"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[tank]\nname=Broken\nlitres=lots\n");
    file.close();

    QVERIFY(openPlanner());
    QTRY_COMPARE(m_failures.size(), 1);
    QVERIFY2(m_failures[0].contains(QDir::toNativeSeparators(QFileInfo(bad).absoluteFilePath())),
             qPrintable(m_failures[0]));
    QVERIFY(m_failures[0].contains(QStringLiteral("\"lots\" for litres in [tank]")));
    QCOMPARE(findIn<QLineEdit>(*m_window, "tankName")->text(), QStringLiteral("Shrimp"));
    QFile again(bad);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), QByteArray("[tank]\nname=Broken\nlitres=lots\n"));
}

QString TestSchedule::saveTwoTanks() {
    Locations where;
    where.settingsFile = settingsPath();
    const QString folder = TankFolder(where);
    Tank reef;
    reef.name = QStringLiteral("Reef 60");
    reef.litres = 60;
    SaveTank(TankPath(folder, reef.name), reef);
    Tank shrimp;
    shrimp.name = QStringLiteral("Shrimp");
    shrimp.litres = 30;
    SaveTank(TankPath(folder, shrimp.name), shrimp);
    return folder;
}

// A renamed tank is saved under its new name and its old file goes; a name another tank has
// is refused, both files kept.
void TestSchedule::renameRenames() {
    const QString folder = saveTwoTanks();
    ScheduleTab *tab = openPlanner();
    QVERIFY(tab);
    QCOMPARE(findIn<QLineEdit>(*m_window, "tankName")->text(), QStringLiteral("Reef 60"));
    enterDose(QStringLiteral("KNO3"), QStringLiteral("2"), {0});
    auto *name = findIn<QLineEdit>(*m_window, "tankName");
    const auto renameTo = [this, name](const QString &newName) {
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, newName);
        AltKey(m_window.get(), Qt::Key_V);
    };

    renameTo(QStringLiteral("Shrimp"));
    QCOMPARE(m_failures.size(), 1);
    QVERIFY2(m_failures[0].contains(QDir::toNativeSeparators(TankPath(folder, "Shrimp"))),
             qPrintable(m_failures[0]));
    QCOMPARE(LoadTank(TankPath(folder, QStringLiteral("Shrimp"))).litres, 30.0L);
    const auto fileOf = [&folder](const char *tank) {
        return QFileInfo(TankPath(folder, QLatin1String(tank))).fileName();
    };
    QCOMPARE(tankFiles(folder), (QStringList{fileOf("Reef 60"), fileOf("Shrimp")}));
    m_failures.clear();

    renameTo(QStringLiteral("Planted 60"));
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join('\n')));
    QCOMPARE(tankFiles(folder), (QStringList{fileOf("Planted 60"), fileOf("Shrimp")}));
    const Tank renamed = LoadTank(TankPath(folder, QStringLiteral("Planted 60")));
    QCOMPARE(renamed.name, QStringLiteral("Planted 60"));
    QCOMPARE(renamed.litres, 60.0L);
    QCOMPARE(renamed.schedule.doses[0].size(), 1);
    QCOMPARE(renamed.schedule.doses[0][0].source, QStringLiteral("KNO3"));
    QCOMPARE(listedTanks(), (QStringList{"Shrimp", "Planted 60"}));
}

void TestSchedule::deleteAsks_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

// Delete tank asks, naming the tank and its file; confirmed, the file goes and the next tank
// is shown; cancelled, nothing changes.
void TestSchedule::deleteAsks() {
    QFETCH(bool, confirmed);
    const QString folder = saveTwoTanks();
    QVERIFY(openPlanner());
    auto *button = findIn<QPushButton>(*m_window, "deleteTank");
    QCOMPARE(button->accessibleName(), QStringLiteral("Delete tank"));
    m_answer = confirmed;
    AltKey(m_window.get(), Qt::Key_E);
    QCOMPARE(m_questions.size(), 1);
    const QString file = TankPath(folder, QStringLiteral("Reef 60"));
    QVERIFY2(m_questions[0].contains(QStringLiteral("Reef 60")), qPrintable(m_questions[0]));
    QVERIFY2(m_questions[0].contains(QDir::toNativeSeparators(file)), qPrintable(m_questions[0]));
    QCOMPARE(QFile::exists(file), !confirmed);
    QCOMPARE(tankFiles(folder).size(), confirmed ? 1 : 2);
    const QStringList left = confirmed ? QStringList{"Shrimp"} : QStringList{"Reef 60", "Shrimp"};
    QCOMPARE(listedTanks(), left);
    QCOMPARE(findIn<QLineEdit>(*m_window, "tankName")->text(),
             confirmed ? QStringLiteral("Shrimp") : QStringLiteral("Reef 60"));
    QVERIFY(m_failures.isEmpty());
}

// A file the folder will not let go of: the failure names it and why, and the tank stays.
void TestSchedule::deleteThatFails() {
    const QString folder = saveTwoTanks();
    QVERIFY(openPlanner());
    const ReadOnly locked(folder, true, QDir(folder).filePath(QStringLiteral("probe")));
    if (!locked.ok())
        QSKIP(locked.reason());
    AltKey(m_window.get(), Qt::Key_E);
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(m_failures.size(), 1);
    const QString file = TankPath(folder, QStringLiteral("Reef 60"));
    QVERIFY2(m_failures[0].contains(QDir::toNativeSeparators(file)), qPrintable(m_failures[0]));
    QVERIFY2(m_failures[0].contains(QStringLiteral("denied"), Qt::CaseInsensitive),
             qPrintable(m_failures[0]));
    QVERIFY(QFile::exists(file));
    QCOMPARE(listedTanks(), (QStringList{"Reef 60", "Shrimp"}));
    QCOMPARE(findIn<QLineEdit>(*m_window, "tankName")->text(), QStringLiteral("Reef 60"));
}

void TestSchedule::planAsCsvAndPdf_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::newRow("C") << "C"
                       << "2.5";
    QTest::newRow("German") << "de_DE"
                            << "2,5";
}

// The CSV reads back with '.' decimals in any regional format; the PDF, rendered, shows the
// plot's first line in its colour.
void TestSchedule::planAsCsvAndPdf() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QLocale::setDefault(QLocale(locale));
    QVERIFY(openPlanner());
    enterTank(typed);
    QString chosen;
    ScheduleTab::SetFileChooser([&chosen](QWidget *, ScheduleTab::FileQuestion) { return chosen; });

    chosen = m_dir->filePath(QStringLiteral("plan.csv"));
    QTest::mouseClick(findIn<QPushButton>(*m_window, "saveCsv"), Qt::LeftButton);
    QFile csvFile(chosen);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = csvFile.readAll();
    QVERIFY2(bytes.contains(",2.5,"), bytes.constData());
    const auto plan = ReadPlanCsv(bytes);
    QVERIFY(plan);
    QCOMPARE(plan->header.size(), 5);
    QCOMPARE(plan->lines.size(), 4); // three doses and the Sunday change
    QCOMPARE(plan->lines[0].compound, QStringLiteral("KNO3"));
    QCOMPARE(plan->lines[0].amount, std::optional<long double>(2.5L));
    QCOMPARE(plan->lines[3].changePercent, std::optional<long double>(50));

    chosen = m_dir->filePath(QStringLiteral("plan.pdf"));
    QTest::mouseClick(findIn<QPushButton>(*m_window, "savePdf"), Qt::LeftButton);
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join('\n')));
    QVERIFY(QFile::exists(chosen));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const QString prefix = m_dir->filePath(QStringLiteral("page"));
    QCOMPARE(QProcess::execute(pdftoppm, {"-png", "-r", "60", "-singlefile", chosen, prefix}), 0);
    QImage page(prefix + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    const QColor first = BuildUpPlot::seriesColour(0);
    int found = 0;
    for (int y = page.height() / 3; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            found += std::abs(c.red() - first.red()) + std::abs(c.green() - first.green()) +
                         std::abs(c.blue() - first.blue()) <
                     24;
        }
    QVERIFY2(found > 20, qPrintable(QString::number(found)));
}

// A keystroke in the water change's share works the build-up out again at once: the settled
// top follows D/f from half the water to 51 % and back. (Its timing is bench_schedule's.)
void TestSchedule::keystrokeRedraws() {
    QVERIFY(openPlanner());
    enterTank(QStringLiteral("2"));
    auto *percent = findIn<QDoubleSpinBox>(*m_window, "changePercent");
    auto *plot = findIn<BuildUpPlot>(*m_window, "buildUpPlot");
    const long double weekPpm = 3 * 2000 * NitrateFraction() / 60;
    const auto settledTop = [plot] {
        for (const LevelFigures &f : plot->buildUp().figures)
            if (f.nutrient == QStringLiteral("NO3"))
                return f.beforeChange;
        return -1.0L;
    };
    percent->setFocus();
    for (const auto &[key, share] : {std::pair{Qt::Key_Up, 0.51L}, std::pair{Qt::Key_Down, 0.5L}}) {
        QTest::keyClick(percent, key);
        QVERIFY(std::fabs(settledTop() - weekPpm / share) < 1e-9L * weekPpm);
        QCOMPARE(plot->shownNutrients(), (QStringList{"K", "NO3"}));
    }
}

void TestSchedule::hardnessBuildUp_data() {
    QTest::addColumn<QString>("compound");
    QTest::addColumn<QString>("grams");
    QTest::addColumn<QString>("hardness"); // what the dose adds to
    QTest::addColumn<double>("perDose");   // in degrees, worked by hand
    // 10 g in 100 L: 100 mg/L of MgSO4.7H2O (246.47 g/mol) = 0.40574 mmol/L Mg; 1 dGH is
    // 10 mg/L CaO (56.077 g/mol) = 0.17833 mmol/L: 2.2752 dGH.
    QTest::newRow("Epsom salt, GH") << "MgSO4.7H2O"
                                    << "10"
                                    << "GH" << 2.27524;
    // 5 g in 100 L: 50 mg/L of KHCO3 (100.11 g/mol) = 0.49943 mmol/L bicarbonate; 1 dKH is
    // 0.35665 mmol/L: 1.4003 dKH.
    QTest::newRow("potassium bicarbonate, KH") << "KHCO3"
                                               << "5"
                                               << "KH" << 1.40033;
}

// A weekly dose in a 100 L tank, half the water changed every Sunday with tap water of GH 3 and
// KH 2: the hardness it adds settles just before a change at the closed form's w + D/f and just
// after it at w + D(1 - f)/f, told in degrees, drawn as a line of its own that the keeper can
// take off the plot; the hardness no dose adds is not drawn.
void TestSchedule::hardnessBuildUp() {
    QFETCH(QString, compound);
    QFETCH(QString, grams);
    QFETCH(QString, hardness);
    QFETCH(double, perDose);
    ScheduleTab *tab = openPlanner();
    QVERIFY(tab);
    typeInto(findIn<QDoubleSpinBox>(*m_window, "tankLitres"), QStringLiteral("100"));
    typeInto(findIn<QDoubleSpinBox>(*m_window, "tapGH"), QStringLiteral("3"));
    typeInto(findIn<QDoubleSpinBox>(*m_window, "tapKH"), QStringLiteral("2"));
    enterDose(compound, grams, {0});
    QCOMPARE(tab->current().schedule.change.rule, ChangeRule::Weekly);
    QCOMPARE(tab->current().schedule.change.percent, 50.0L);

    const long double tap = hardness == QStringLiteral("GH") ? 3 : 2;
    const QString unit =
        hardness == QStringLiteral("GH") ? QStringLiteral("dGH") : QStringLiteral("dKH");
    const QString other =
        hardness == QStringLiteral("GH") ? QStringLiteral("KH") : QStringLiteral("GH");
    auto *plot = findIn<BuildUpPlot>(*m_window, "buildUpPlot");
    QVERIFY(plot->shownNutrients().contains(hardness));
    QVERIFY(!plot->shownNutrients().contains(other));
    const BuildUp &b = plot->buildUp();
    const auto figures =
        std::find_if(b.figures.begin(), b.figures.end(),
                     [&](const LevelFigures &f) { return f.nutrient == hardness; });
    QVERIFY(figures != b.figures.end());
    QCOMPARE(figures->kind, BuildUpKind::Settles);
    QVERIFY2(std::fabs(figures->beforeChange - (tap + perDose / 0.5L)) < 1e-3L,
             qPrintable(QString::number(double(figures->beforeChange))));
    QVERIFY(std::fabs(figures->afterChange - (tap + perDose * 0.5L / 0.5L)) < 1e-3L);
    const QString text = findIn<QPlainTextEdit>(*m_window, "buildUpFigures")->toPlainText();
    const QString settles =
        QStringLiteral("%1 settles at %2 %3 just before a water change and %4 %3 just after it")
            .arg(hardness, BuildUpTableModel::levelText(figures->beforeChange), unit,
                 BuildUpTableModel::levelText(figures->afterChange));
    QVERIFY2(text.contains(settles), qPrintable(text));
    const int column = int(plot->shownNutrients().indexOf(hardness));
    QCOMPARE(plot->model()->headerData(column, Qt::Horizontal).toString(),
             QStringLiteral("%1 (%2)").arg(hardness, unit));

    // Taken off the plot like a nutrient.
    auto *shown = findIn<QListWidget>(*m_window, "shownNutrients");
    const QList<QListWidgetItem *> items = shown->findItems(hardness, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    shown->setFocus();
    shown->setCurrentItem(items[0]);
    QTest::keyClick(shown, Qt::Key_Space);
    QVERIFY(!plot->shownNutrients().contains(hardness));
    QVERIFY(m_failures.isEmpty());
}

QTEST_MAIN(TestSchedule)
#include "tst_schedule.moc"
