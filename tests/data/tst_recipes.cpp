#include "core/numeric.h"
#include "data/fileio.h"
#include "data/recipes.h"
#include "ui/text/Messages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(RecipeFileProblem::Code)

namespace {

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A recipe with every field away from its default: a named compound with stated percents, a
// formula compound in teaspoons, fractional figures, gallons.
Recipe fullRecipe(const QString &name = QStringLiteral("My stock")) {
    Recipe r;
    r.name = name;
    r.items = {
        {{"Urea CO(NH2)2", {{"N", 46.65L}}, 3.0L, 108}, 1.25L, AmountUnit::Teaspoons},
        {{"Plantex CSM+B", {{"Fe", 6.53L}, {"Mn", 1.87L}}, 4.3L, 17}, 0.1L, AmountUnit::Grams},
        {{"CaSO4.2H2O", {}, 3.1L, 0.2L}, 2, AmountUnit::Grams}};
    r.dissolved = true;
    r.waterMl = 250;
    r.doseMl = 2.5L;
    r.tankVolume = 29.5L;
    r.tankUnit = VolumeUnit::UsGallons;
    r.dosesPerWeek = 5;
    return r;
}

} // namespace

class TestRecipes : public QObject {
    Q_OBJECT

private slots:
    void roundTripThroughTheFile();
    void examplesReadBack();
    void writeInPlaceKeepsEveryOtherLine();
    void mergeKeepsAnotherInstancesRecipes();
    void saveLeavesAnUnchangedFileAlone();
    void damagedFile_data();
    void damagedFile();
    void importOfAFileThatIsNotThere();
    void methodsOverridden();
    void methodRangeOverridden_data();
    void methodRangeOverridden();
};

void TestRecipes::roundTripThroughTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.ini");
    Recipe dry = fullRecipe(QStringLiteral("Dry mix"));
    dry.dissolved = false;
    dry.tankUnit = VolumeUnit::Liters;
    dry.waterMl = 0;
    dry.doseMl = 0;
    const std::vector<Recipe> recipes = {fullRecipe(), dry};
    ExportRecipes(path, recipes);
    const RecipeImport in = ImportRecipes(path);
    QVERIFY(in.problems.empty());
    QCOMPARE(in.recipes, recipes);
    // What a keeper reads when the file arrives.
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.contains("[recipe 1]"));
    QVERIFY(bytes.contains("compound1=Urea CO(NH2)2"));
    QVERIFY(bytes.contains("percent2=Fe 6.53; Mn 1.87"));
    QVERIFY(bytes.contains("tankunit=gal"));
}

void TestRecipes::examplesReadBack() {
    const std::vector<Recipe> examples = ExampleRecipes();
    QVERIFY(examples.size() >= 2);
    const IniDocument ini = IniDocument::fromBytes(RecipeFileBytes(examples));
    QCOMPARE(ReadRecipes(ini), examples);
    const std::vector<DosingMethod> methods = DefaultDosingMethods();
    // Each example is a stock whose compounds are formulas, giving its method's NO3, PO4 and K
    // per dose within a fifth, and dissolving.
    for (std::size_t e = 0; e < 2; ++e) {
        const Recipe &r = examples[e];
        const RecipeResult result = Compute(r);
        QVERIFY(result.ok());
        QVERIFY2(!result.solubilityWarning, qPrintable(r.name));
        QVERIFY(result.precipitations.empty());
        for (const RecipeItem &item : r.items)
            QVERIFY(ReadCompoundText(item.compound.text).isFormula());
        const auto rows = CompareWithMethod(result, r.dosesPerWeek, methods[e]);
        for (std::size_t i = 0; i < 4; ++i)
            QVERIFY2(std::abs(double(*rows[i].perDoseDifference)) < 20,
                     qPrintable(r.name + ": " + NutrientName(rows[i].nutrient) + " " +
                                QString::number(double(*rows[i].perDoseDifference))));
        QCOMPARE(r.dosesPerWeek, methods[e].dosesPerWeek);
    }
}

void TestRecipes::writeInPlaceKeepsEveryOtherLine() {
    IniDocument ini = IniDocument::fromBytes("; mine\r\n[co2]\r\nphstart=6\r\n\r\n[recipe 4]\r\n"
                                             "name=My stock\r\n; a note of mine\r\n"
                                             "compound9=KCl\r\namount9=3\r\nmine=kept?\r\n"
                                             "[nutrients]\r\nn01=K,KCl,x,52.45,4.5,34\r\n");
    WriteRecipe(ini, fullRecipe());
    const QByteArray bytes = ini.toBytes();
    // The recipe stays in its section, keys it no longer has go, comments and the rest stay.
    QVERIFY(bytes.startsWith("; mine\r\n[co2]\r\nphstart=6\r\n\r\n[recipe 4]\r\nname=My stock\r\n"
                             "form=stock\r\n"));
    QVERIFY(bytes.contains("solubility3=0.2\r\n; a note of mine\r\n[nutrients]\r\n"));
    QVERIFY(bytes.endsWith("[nutrients]\r\nn01=K,KCl,x,52.45,4.5,34\r\n"));
    QVERIFY(!bytes.contains("compound9") && !bytes.contains("mine=kept?"));
    QCOMPARE(ReadRecipes(ini), std::vector<Recipe>{fullRecipe()});
    RemoveRecipe(ini, QStringLiteral("MY STOCK"));
    QCOMPARE(ini.toBytes(), QByteArray("; mine\r\n[co2]\r\nphstart=6\r\n\r\n[nutrients]\r\n"
                                       "n01=K,KCl,x,52.45,4.5,34\r\n"));
}

void TestRecipes::mergeKeepsAnotherInstancesRecipes() {
    QTemporaryDir dir;
    const QString path = dir.filePath("mossgrove.ini");
    const Recipe a = fullRecipe("A"), b = fullRecipe("B"), c = fullRecipe("C");
    writeAll(path, "[nutrient]\nsolution=500\n");
    SaveRecipes(path, {a, b}, {});
    const std::vector<Recipe> asRead = ReadRecipes(IniDocument::load(path));
    QCOMPARE(asRead, (std::vector<Recipe>{a, b}));
    // Meanwhile another instance changes B and adds C.
    Recipe otherB = b;
    otherB.doseMl = 7;
    {
        IniDocument other = IniDocument::load(path);
        WriteRecipe(other, otherB);
        WriteRecipe(other, c);
        other.save(path);
    }
    // This session changed A and removed nothing: B and C stay as the other instance left them.
    Recipe changedA = a;
    changedA.items.pop_back();
    SaveRecipes(path, {changedA, b}, asRead);
    QCOMPARE(ReadRecipes(IniDocument::load(path)), (std::vector<Recipe>{changedA, otherB, c}));
    // A removal removes only that recipe.
    SaveRecipes(path, {otherB, c}, {changedA, otherB, c});
    QCOMPARE(ReadRecipes(IniDocument::load(path)), (std::vector<Recipe>{otherB, c}));
    QVERIFY(readAll(path).startsWith("[nutrient]\nsolution=500\n"));
}

void TestRecipes::saveLeavesAnUnchangedFileAlone() {
    QTemporaryDir dir;
    const QString path = dir.filePath("mossgrove.ini");
    writeAll(path, "[recipe 1]\nname=A\nform=dry\ntank=10\n");
    const std::vector<Recipe> asRead = ReadRecipes(IniDocument::load(path));
    QFile::setPermissions(path, QFile::ReadOwner); // locked: a write would fail
    SaveRecipes(path, asRead, asRead);
    QCOMPARE(readAll(path), QByteArray("[recipe 1]\nname=A\nform=dry\ntank=10\n"));
}

void TestRecipes::damagedFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<RecipeFileProblem::Code>("code");
    QTest::addColumn<QStringList>("args"); // after the path for whole-file problems
    QTest::addColumn<QStringList>("imported");
    const QByteArray good = "[recipe 1]\nname=Good\nform=dry\ntank=40\ncompound1=KNO3\namount1=2\n";
    QTest::newRow("no recipe in it")
        << QByteArray("[co2]\nphstart=6\n") << RecipeFileProblem::NotRecipeFile << QStringList{}
        << QStringList{};
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                               << RecipeFileProblem::NotRecipeFile << QStringList{}
                               << QStringList{};
    QTest::newRow("amount not a number")
        << good + "[recipe 2]\nname=Bad\ncompound1=KNO3\namount1=2,5g\n"
        << RecipeFileProblem::BadNumber << QStringList{"Bad", "amount1", "2,5g"}
        << QStringList{"Good"};
    QTest::newRow("unit unknown") << "[recipe 2]\nname=Bad\ncompound1=KNO3\nunit1=oz\n" + good
                                  << RecipeFileProblem::BadUnit << QStringList{"Bad", "unit1", "oz"}
                                  << QStringList{"Good"};
    QTest::newRow("no name") << good + "[recipe 2]\ncompound1=KNO3\n"
                             << RecipeFileProblem::NoName << QStringList{"recipe 2"}
                             << QStringList{"Good"};
    QTest::newRow("amount without its compound")
        << good + "[recipe 2]\nname=Bad\namount3=1\n"
        << RecipeFileProblem::NoCompound << QStringList{"Bad", "compound3", ""}
        << QStringList{"Good"};
    QTest::newRow("percent cut short")
        << good + "[recipe 2]\nname=Bad\ncompound1=Mix\npercent1=Fe 6.5; Mn\n"
        << RecipeFileProblem::BadNumber << QStringList{"Bad", "percent1", "Mn"}
        << QStringList{"Good"};
    QTest::newRow("doses a week not whole")
        << good + "[recipe 2]\nname=Bad\nperweek=2.5\n"
        << RecipeFileProblem::BadNumber << QStringList{"Bad", "perweek", "2.5"}
        << QStringList{"Good"};
}

void TestRecipes::damagedFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(RecipeFileProblem::Code, code);
    QFETCH(QStringList, args);
    QFETCH(QStringList, imported);
    QTemporaryDir dir;
    const QString path = dir.filePath("from a friend.ini");
    writeAll(path, bytes);
    const RecipeImport in = ImportRecipes(path);
    QCOMPARE(in.problems.size(), std::size_t(1));
    QCOMPARE(in.problems[0].code, code);
    const bool wholeFile = code == RecipeFileProblem::NotRecipeFile;
    QCOMPARE(in.problems[0].args, wholeFile ? QStringList{path} : args);
    QStringList names;
    for (const Recipe &r : in.recipes)
        names << r.name;
    QCOMPARE(names, imported);
    QCOMPARE(readAll(path), bytes); // an import never writes
}

void TestRecipes::importOfAFileThatIsNotThere() {
    QTemporaryDir dir;
    const RecipeImport missing = ImportRecipes(dir.filePath("gone.ini"));
    QCOMPARE(missing.problems.size(), std::size_t(1));
    QCOMPARE(missing.problems[0].code, RecipeFileProblem::Unreadable);
    QCOMPARE(missing.problems[0].args, QStringList{dir.filePath("gone.ini")});
    QCOMPARE(Text::IoReason(missing.problems[0].reason), "File not found");
    const RecipeImport folder = ImportRecipes(dir.path());
    QCOMPARE(folder.problems[0].args, QStringList{dir.path()});
    QCOMPARE(Text::IoReason(folder.problems[0].reason), "File access denied");
    QVERIFY(folder.recipes.empty());
}

void TestRecipes::methodsOverridden() {
    const std::vector<DosingMethod> defaults = DefaultDosingMethods();
    // A settings file from before the planner: the defaults.
    QCOMPARE(ReadDosingMethods(IniDocument::fromBytes("[co2]\nphstart=6\n")), defaults);
    const auto methods = ReadDosingMethods(IniDocument::fromBytes(
        "[Methods]\nEI.NO3=10\nei.fe=0.2\nei.perweek=2\npps-pro.K=x\npps-pro.perweek=0\n"));
    QCOMPARE(methods[0].perDose[0], 10.0L);
    QCOMPARE(methods[0].perDose[4], 0.2L);
    QCOMPARE(methods[0].perDose[1], defaults[0].perDose[1]);
    QCOMPARE(methods[0].dosesPerWeek, 2);
    // What does not read keeps its default.
    QCOMPARE(methods[1], defaults[1]);
}

void TestRecipes::methodRangeOverridden_data() {
    QTest::addColumn<QByteArray>("section"); // the [methods] section's lines
    QTest::addColumn<int>("method");         // 0 ei, 1 pps-pro
    QTest::addColumn<QString>("nutrient");
    QTest::addColumn<double>("low"); // the range read; -1: the shipped one
    QTest::addColumn<double>("high");
    QTest::addColumn<QStringList>("problem"); // kind, key as spelled, text; empty: none

    QTest::newRow("a range") << QByteArray("ei.range.NO3=10-40\n") << 0 << "NO3" << 10.0 << 40.0
                             << QStringList{};
    QTest::newRow("blanks, letter case, fractions")
        << QByteArray("PPS-PRO.Range.fe = 0.02 - 0.25\n") << 1 << "Fe" << 0.02 << 0.25
        << QStringList{};
    QTest::newRow("low equal to high")
        << QByteArray("ei.range.Ca=20-20\n") << 0 << "Ca" << 20.0 << 20.0 << QStringList{};
    QTest::newRow("no such key: shipped")
        << QByteArray("ei.NO3=10\n") << 0 << "NO3" << -1.0 << -1.0 << QStringList{};
    QTest::newRow("not a number") << QByteArray("ei.range.K=ten-30\n") << 0 << "K" << -1.0 << -1.0
                                  << QStringList{"BadRange", "ei.range.K", "ten-30"};
    QTest::newRow("one figure") << QByteArray("Ei.Range.Mg=7\n") << 0 << "Mg" << -1.0 << -1.0
                                << QStringList{"BadRange", "Ei.Range.Mg", "7"};
    QTest::newRow("high below low")
        << QByteArray("pps-pro.range.PO4=1-0.1\n") << 1 << "PO4" << -1.0 << -1.0
        << QStringList{"BadRange", "pps-pro.range.PO4", "1-0.1"};
    QTest::newRow("below 0") << QByteArray("ei.range.Mn=-1-3\n") << 0 << "Mn" << -1.0 << -1.0
                             << QStringList{"BadRange", "ei.range.Mn", "-1-3"};
    QTest::newRow("empty") << QByteArray("ei.range.NO3=\n") << 0 << "NO3" << -1.0 << -1.0
                           << QStringList{"BadRange", "ei.range.NO3", ""};
    // A bad figure of a dose is named as a range is; the range beside it still reads.
    QTest::newRow("bad dose beside a range")
        << QByteArray("ei.PO4=lots\nei.range.PO4=0.5-2\n") << 0 << "PO4" << 0.5 << 2.0
        << QStringList{"BadPerDose", "ei.PO4", "lots"};
    // Keys the program does not know are left alone: no range, no problem.
    QTest::newRow("unknown keys")
        << QByteArray("ei.range.Zn=1-2\nei.band.K=1-2\nreef.range.K=1-2\nei.range.K.x=1\n") << 0
        << "K" << -1.0 << -1.0 << QStringList{};
}

void TestRecipes::methodRangeOverridden() {
    QFETCH(QByteArray, section);
    QFETCH(int, method);
    QFETCH(QString, nutrient);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QStringList, problem);
    const QByteArray file = "[co2]\nphstart=6\n[methods]\n" + section + "[planner]\nwidth=900\n";
    IniDocument ini = IniDocument::fromBytes(file);
    std::vector<MethodFigureProblem> problems;
    const std::vector<DosingMethod> methods = ReadDosingMethods(ini, &problems);
    const Nutrient n = *NutrientNamed(nutrient);
    const std::optional<IonRange> read = RangeOf(methods[std::size_t(method)], n);
    QVERIFY(read);
    if (low < 0) {
        QCOMPARE(read, RangeOf(DefaultDosingMethods()[std::size_t(method)], n));
    } else {
        QCOMPARE(double(read->low), low);
        QCOMPARE(double(read->high), high);
    }
    if (problem.isEmpty()) {
        QVERIFY(problems.empty());
    } else {
        QCOMPARE(problems.size(), std::size_t(1));
        const auto kind = problem[0] == "BadRange" ? MethodFigureProblem::BadRange
                                                   : MethodFigureProblem::BadPerDose;
        QCOMPARE(problems[0], (MethodFigureProblem{kind, problem[1], problem[2]}));
    }
    // The section is the keeper's: saving a recipe leaves every line of it as it was.
    WriteRecipe(ini, fullRecipe());
    QVERIFY(ini.toBytes().startsWith(file));
}

QTEST_GUILESS_MAIN(TestRecipes)
#include "tst_recipes.moc"
