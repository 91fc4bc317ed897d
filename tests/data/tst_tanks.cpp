// Tank files: what is saved comes back, a damaged file is named with its reason and costs
// nothing else, and a save merges with what another instance saved meanwhile.

#include "core/failure.h"
#include "data/ini.h"
#include "data/locations.h"
#include "data/tanks.h"
#include "ui/text/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

ScheduledDose Dose(const QString &source, long double amount, DoseUnit unit,
                   const NutrientPpm &ppm) {
    return ScheduledDose{source, amount, unit, ppm};
}

// A planted 240 L tank dosed the estimative way, with every field of the file used.
Tank FullTank() {
    Tank t;
    t.name = QStringLiteral("Living room, 240 L / \"Amazonas\" ü");
    t.litres = 240;
    t.netLitres = 205.5L;
    t.recipes = {QStringLiteral("EI macro"), QStringLiteral("EI micro; CSM+B")};
    Schedule &s = t.schedule;
    const NutrientPpm macro{
        {"NO3", 7.5L}, {"PO4", 1.3L}, {"K", 7.5L}, {"Mg", 0.1234567L}, {"GH", 0.0284L}};
    s.doses[0] = {Dose(QStringLiteral("EI macro"), 10, DoseUnit::Millilitres, macro)};
    s.doses[1] = {Dose(QStringLiteral("CSM+B"), 0.25L, DoseUnit::Teaspoons, {{"Fe", 0.5L}})};
    s.doses[2] = {Dose(QStringLiteral("EI macro"), 10, DoseUnit::Millilitres, macro),
                  Dose(QStringLiteral("KNO3"), 1.5L, DoseUnit::Grams, {{"NO3", 2.86L}})};
    s.doses[4] = {Dose(QStringLiteral("EI macro"), 10, DoseUnit::Millilitres, macro)};
    s.change.rule = ChangeRule::Weekly;
    s.change.percent = 50;
    s.change.weeks = 2;
    s.change.weekday = Qt::Saturday;
    s.change.start = QDate(2026, 12, 5);
    s.tap = {{"NO3", 4}, {"Ca", 21.4L}, {"GH", 3.5L}, {"KH", 2}};
    s.uptake = {{"NO3", 0.8L}};
    return t;
}

Tank ShrimpTank() {
    Tank t;
    t.name = QStringLiteral(".shrimp");
    t.litres = 30;
    t.schedule.change.rule = ChangeRule::EveryNDays;
    t.schedule.change.percent = 12.5L;
    t.schedule.change.days = 10;
    t.schedule.change.start = QDate(2027, 1, 31);
    for (auto &day : t.schedule.doses)
        day = {Dose(QStringLiteral("All in one"), 0.3L, DoseUnit::Millilitres,
                    {{"K", 0.4L}, {"Fe", 0.01L}})};
    return t;
}

Tank BareTank() {
    Tank t;
    t.name = QStringLiteral("Quarantine");
    t.litres = 54;
    t.schedule.change.rule = ChangeRule::None;
    return t;
}

} // namespace

Q_DECLARE_METATYPE(Tank)
Q_DECLARE_METATYPE(TankFault)

class TestTanks : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void damagedFile_data();
    void damagedFile();
    void damagedFileCostsNothingElse();
    void fewestLinesRead();
    void unreadableFile();
    void mergesWithAConcurrentSave();
    void unchangedSaveLeavesTheFile();
    void olderFileTakesTheTapHardness();
    void lastTankRemembered();
    void folderBesideTheSettingsFile();
};

void TestTanks::roundTrip_data() {
    QTest::addColumn<Tank>("tank");
    QTest::newRow("weekly, every field") << FullTank();
    QTest::newRow("every 10 days, a dotted name") << ShrimpTank();
    QTest::newRow("no change, no doses") << BareTank();
}

void TestTanks::roundTrip() {
    QFETCH(Tank, tank);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("tanks"));
    const QString path = TankPath(folder, tank.name);
    // The name never leaves the folder or hides the file.
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
    QVERIFY(!QFileInfo(path).fileName().startsWith(QLatin1Char('.')));

    SaveTank(path, tank);
    const Tank back = LoadTank(path);
    QCOMPARE(back.name, tank.name);
    QCOMPARE(back.recipes, tank.recipes);
    QVERIFY(back.netLitres == tank.netLitres);
    QVERIFY(back.schedule.change == tank.schedule.change);
    QVERIFY(back.schedule.tap == tank.schedule.tap);
    QVERIFY(back.schedule.doses == tank.schedule.doses);
    QVERIFY(back == tank);

    const TankShelf shelf = LoadTanks(folder);
    QCOMPARE(shelf.tanks.size(), 1);
    QVERIFY(shelf.problems.isEmpty());
    QCOMPARE(shelf.paths.front(), path);
}

void TestTanks::damagedFile_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TankFault>("fault");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("no name") << QByteArray("[tank]\nlitres=60\n") << TankFault::NoName << "name"
                             << "";
    QTest::newRow("volume in words")
        << QByteArray("[tank]\nname=A\nlitres=sixty\n") << TankFault::BadNumber << "litres"
        << "sixty";
    QTest::newRow("percent above 100") << QByteArray("[tank]\nname=A\n[change]\npercent=150\n")
                                       << TankFault::BadNumber << "percent"
                                       << "150";
    QTest::newRow("five weeks") << QByteArray("[tank]\nname=A\n[change]\nweeks=5\n")
                                << TankFault::BadNumber << "weeks"
                                << "5";
    QTest::newRow("unknown weekday") << QByteArray("[tank]\nname=A\n[change]\nweekday=caturday\n")
                                     << TankFault::BadChoice << "weekday"
                                     << "caturday";
    QTest::newRow("bad start date")
        << QByteArray("[tank]\nname=A\n[change]\nrule=days\nstart=2026-02-30\n")
        << TankFault::BadDate << "start"
        << "2026-02-30";
    QTest::newRow("dose unit") << QByteArray("[tank]\nname=A\n[doses]\n1.day=mon\n1.unit=cup\n")
                               << TankFault::BadChoice << "1.unit"
                               << "cup";
    QTest::newRow("dose ppm") << QByteArray("[tank]\nname=A\n[doses]\n1.day=mon\n1.ppm=NO3 x\n")
                              << TankFault::BadNumber << "1.ppm"
                              << "NO3 x";
    QTest::newRow("negative tap") << QByteArray("[tank]\nname=A\n[tap]\nNO3=-2\n")
                                  << TankFault::BadNumber << "NO3"
                                  << "-2";
    QTest::newRow("change without a start")
        << QByteArray("[tank]\nname=A\n[change]\nrule=days\n") << TankFault::BadSchedule << ""
        << "";
}

void TestTanks::damagedFile() {
    QFETCH(QByteArray, text);
    QFETCH(TankFault, fault);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.tank"));
    writeFile(path, text);
    try {
        LoadTank(path);
        QFAIL("a damaged file loaded");
    } catch (const TankFileError &error) {
        const TankProblem &p = error.problem();
        QCOMPARE(p.fault, fault);
        QCOMPARE(p.path, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        QCOMPARE(p.key, key);
        QCOMPARE(p.value, value);
        if (fault == TankFault::BadSchedule)
            QCOMPARE(p.schedule, ScheduleFault::NoStartDate);
    }
    QCOMPARE(readAll(path), text);
}

// One damaged file among good ones: the good ones load, the damaged one is listed and stays
// byte for byte, also when another tank is saved beside it.
void TestTanks::damagedFileCostsNothingElse() {
    QTemporaryDir dir;
    const QString folder = dir.path();
    SaveTank(TankPath(folder, FullTank().name), FullTank());
    SaveTank(TankPath(folder, BareTank().name), BareTank());
    const QString damaged = dir.filePath(QStringLiteral("broken.tank"));
    const QByteArray text = "; mine\n[tank]\nname=Broken\nlitres=1,5,6\n";
    writeFile(damaged, text);

    TankShelf shelf = LoadTanks(folder);
    QCOMPARE(shelf.tanks.size(), 2);
    QCOMPARE(shelf.tanks[0].name, FullTank().name);
    QCOMPARE(shelf.tanks[1].name, BareTank().name);
    QCOMPARE(shelf.problems.size(), 1);
    QCOMPARE(shelf.problems[0].fault, TankFault::BadNumber);
    QVERIFY(shelf.problems[0].path.endsWith(QStringLiteral("broken.tank")));

    Tank changed = BareTank();
    changed.litres = 60;
    SaveTank(shelf.paths[1], changed, shelf.tanks[1]);
    QCOMPARE(readAll(damaged), text);
    shelf = LoadTanks(folder);
    QCOMPARE(shelf.tanks.size(), 2);
    QCOMPARE(static_cast<double>(shelf.tanks[1].litres), 60.0);
}

// A file written by hand with a name only: every other value is its default, a weekly change
// of half the water on Sunday, which needs no date.
void TestTanks::fewestLinesRead() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.tank"));
    writeFile(path, "[Tank]\r\nName = Nano\r\n");
    const Tank t = LoadTank(path);
    QCOMPARE(t.name, QStringLiteral("Nano"));
    QVERIFY(!t.netLitres);
    QVERIFY(t.schedule.change == WaterChange());
    QCOMPARE(CheckSchedule(t.schedule), ScheduleFault::None);
    QVERIFY(ComputeBuildUp(t.schedule, QDate(2026, 1, 4)).changeDays[0]);
}

void TestTanks::unreadableFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone.tank"));
    try {
        LoadTank(path);
        QFAIL("a missing file loaded");
    } catch (const TankFileError &error) {
        QCOMPARE(error.problem().fault, TankFault::Unreadable);
        QVERIFY(error.problem().failure);
        QCOMPARE(Text::FailureText(*error.problem().failure),
                 QStringLiteral("Cannot read %1: File not found")
                     .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    }
}

// Two instances opened the same tank. The other one saved a new volume, a recipe and a Sunday
// dose; this one then changes the tap water and the change percentage. Each keeps the other's
// work, and the lines the program does not own stay.
void TestTanks::mergesWithAConcurrentSave() {
    QTemporaryDir dir;
    const QString path = TankPath(dir.path(), FullTank().name);
    SaveTank(path, FullTank());
    {
        IniDocument ini = IniDocument::load(path);
        ini.setValue(QStringLiteral("notes"), QStringLiteral("filter"), QStringLiteral("cleaned"));
        ini.save(path);
    }
    const Tank mine = LoadTank(path);
    const Tank theirs = LoadTank(path);

    Tank theirsNow = theirs;
    theirsNow.litres = 250;
    theirsNow.recipes << QStringLiteral("Potassium top-up");
    theirsNow.schedule.doses[6] = {Dose(QStringLiteral("K2SO4"), 2, DoseUnit::Grams, {{"K", 3}})};
    SaveTank(path, theirsNow, theirs);

    Tank mineNow = mine;
    mineNow.schedule.tap[QStringLiteral("NO3")] = 6;
    mineNow.schedule.tap.remove(QStringLiteral("Ca"));
    mineNow.schedule.change.percent = 30;
    SaveTank(path, mineNow, mine);

    const Tank merged = LoadTank(path);
    QCOMPARE(static_cast<double>(merged.litres), 250.0);
    QCOMPARE(merged.recipes, theirsNow.recipes);
    QVERIFY(merged.schedule.doses == theirsNow.schedule.doses);
    QVERIFY(merged.schedule.tap == mineNow.schedule.tap);
    QCOMPARE(static_cast<double>(merged.schedule.change.percent), 30.0);
    QCOMPARE(IniDocument::load(path).value(QStringLiteral("notes"), QStringLiteral("filter")),
             QStringLiteral("cleaned"));
}

// A save with nothing changed does not touch the file: a file made read-only on purpose says
// nothing, and a hand edit stays as typed.
void TestTanks::unchangedSaveLeavesTheFile() {
    QTemporaryDir dir;
    const QString path = TankPath(dir.path(), BareTank().name);
    SaveTank(path, BareTank());
    QByteArray text = readAll(path);
    text.replace("litres=54", "litres = 54.0");
    writeFile(path, text);
    const Tank read = LoadTank(path);
    SaveTank(path, read, read);
    QCOMPARE(readAll(path), text);
}

void TestTanks::lastTankRemembered() {
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("mossgrove.ini"));
    QCOMPARE(ReadLastTank(settings), QString());
    const QByteArray before = "; my notes\r\n[co2]\r\nphstart=6.5\r\n";
    writeFile(settings, before);
    WriteLastTank(settings, QStringLiteral("Living room"));
    QCOMPARE(ReadLastTank(settings), QStringLiteral("Living room"));
    QCOMPARE(readAll(settings), before + "\r\n[planner]\r\nlasttank=Living room\r\n");
    WriteLastTank(settings, QStringLiteral("Shrimp"));
    QCOMPARE(ReadLastTank(settings), QStringLiteral("Shrimp"));
}

void TestTanks::folderBesideTheSettingsFile() {
    Locations where;
    where.settingsFile = QStringLiteral("/home/keeper/.config/Verdantide/mossgrove.ini");
    QCOMPARE(TankFolder(where), QStringLiteral("/home/keeper/.config/Verdantide/tanks"));
    QCOMPARE(QFileInfo(TankPath(TankFolder(where), QStringLiteral("a/b"))).fileName(),
             QStringLiteral("a%2Fb.tank"));
}

// A file saved before the tap water had its hardness loads without it; once the keeper enters
// GH and KH, the save adds them and every line the file had stays as it was.
void TestTanks::olderFileTakesTheTapHardness() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.tank"));
    const QByteArray old = "; my tank\n[tank]\nname=Old\nlitres=80\nlight=8h\n[tap]\nNO3=4\n"
                           "[change]\nrule=weekly\npercent=40\nweekday=sun\n"
                           "[doses]\n1.day=mon\n1.source=KNO3\n1.amount=2\n1.unit=g\n"
                           "1.ppm=NO3 15.3; K 9.7\n[notes]\nfilter=cleaned\n";
    writeFile(path, old);
    const Tank read = LoadTank(path);
    QVERIFY(!read.schedule.tap.contains(QStringLiteral("GH")));
    QCOMPARE(read.schedule.doses[0].size(), 1);

    Tank now = read;
    now.schedule.tap[QStringLiteral("GH")] = 6;
    now.schedule.tap[QStringLiteral("KH")] = 2.5L;
    SaveTank(path, now, read);
    const QList<QByteArray> lines = readAll(path).split('\n');
    for (const QByteArray &line : old.split('\n'))
        QVERIFY2(lines.contains(line), line.constData());
    const Tank again = LoadTank(path);
    QVERIFY(again == now);
}

QTEST_APPLESS_MAIN(TestTanks)
#include "tst_tanks.moc"
