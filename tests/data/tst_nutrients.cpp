#include "core/compound.h"
#include "core/formula.h"
#include "core/numeric.h"
#include "data/nutrients.h"
#include "data/settings.h"

#include <QCollator>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

namespace {

std::vector<TNutrient> load(const QByteArray &text, const QLocale &locale = QLocale::c(),
                            std::vector<NutrientLineProblem> *problems = nullptr) {
    return ParseNutrients(ReadNutrientEntries(IniDocument::fromBytes(text)), locale, problems);
}

// Fields of a line as the loader cuts them: after each comma the rest is cut to 255
// characters.
int FieldCount(const QString &line) {
    int count = 1;
    QString rest = line;
    for (qsizetype at; (at = rest.indexOf(QLatin1Char(','))) >= 0; ++count)
        rest = rest.mid(at + 1, 255);
    return count;
}

// Percent by mass of a table nutrient in a formula, from the core's formula reader (the one
// table of atomic weights); none when the text is no formula or the name no nutrient.
std::optional<double> percentOf(const QString &name, const QString &formula) {
    const auto read = ReadFormula(formula);
    const auto nutrient = NutrientNamed(name);
    if (!std::holds_alternative<Formula>(read) || !nutrient)
        return std::nullopt;
    return 100 * double(CompositionOf(std::get<Formula>(read)).fraction[std::size_t(*nutrient)]);
}

QByteArray shippedFile() {
    QFile file(QStringLiteral(VERDANTIDE_ASSETS "/mossgrove.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A large table of awkward entries, the same on every run: names differing only in case,
// letters beyond ASCII, blanks, "=" inside values, fields cut by the 255-character limit,
// numbers with ".", "," or the Arabic separator, and too few fields.
QStringList awkwardEntries() {
    std::mt19937 rng(1234567);
    const auto pick = [&rng](const QStringList &from) {
        return from[std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(rng)];
    };
    const QStringList names = {"NO3",        "no3",        "Fe",         "fe", "K",
                               "\u00C4pfel", "\u00E4pfel", "\u00C9clat", "Zn", "zn ",
                               " Mg",        "Mn",         "B",          "Ca", "\u00DFalz"};
    const QStringList compounds = {
        "KNO3", "knO3", "FeSO4", "K2SO4", "Ca(NO3)2.4H2O", "MgSO4\u00B77H2O", "a=b", ""};
    const QStringList numbers = {"61.33", "5.2", "31",    " 1.5 ",    "2,5",
                                 "x",     "",    "-0.25", "1e3",      "12.",
                                 ".5",    "3=4", "1.5.2", "1\u066B5", "2.5\u066B1"};
    QStringList entries;
    for (int i = 0; i < 3000; ++i) {
        QString value = pick(names) + "," + pick(compounds) + ",";
        value += i % 97 == 0 ? QString(250 + i % 11, QLatin1Char('t')) : QStringLiteral("5-30 ppm");
        const int numberFields = std::uniform_int_distribution<int>(0, 3)(rng);
        for (int f = 0; f < numberFields; ++f)
            value += "," + pick(numbers);
        entries.append(QStringLiteral("k%1=").arg(i) + value);
    }
    return entries;
}

} // namespace

class TestNutrients : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void entriesInFileOrder();
    void sortedIgnoringCase_data();
    void sortedIgnoringCase();
    void fields_data();
    void fields();
    void linesThatDoNotRead_data();
    void linesThatDoNotRead();
    void longValueCutAt255();
    void localeReadsDots_data();
    void localeReadsDots();
    void listTexts();
    void largeTableAsReadPlainly_data();
    void largeTableAsReadPlainly();
    void formulaParser_data();
    void formulaParser();
    void shippedTable();
    void shippedPercentMatchesFormula();
};

void TestNutrients::entriesInFileOrder() {
    const IniDocument ini =
        IniDocument::fromBytes("[co2]\nx=1\n[nutrients]\nz = Zn,a=b\n; note\nA=Fe\n[end]\nq=1\n");
    QCOMPARE(ReadNutrientEntries(ini), QStringList({"z=Zn,a=b", "A=Fe"}));
    QVERIFY(ReadNutrientEntries(IniDocument::fromBytes("[co2]\nx=1\n")).isEmpty());
    QVERIFY(load("[nutrients]\n; nothing here\n").empty());
}

void TestNutrients::sortedIgnoringCase_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QLocale>("locale");
    const QLocale english(QLocale::English);
    QTest::newRow("Iron before Zinc whatever the keys")
        << QByteArray("a=Zinc,ZnSO4,x,1,1,1\nb=Iron,FeSO4,x,1,1,1\n") << QStringList{"Iron", "Zinc"}
        << english;
    QTest::newRow("Iron before Zinc, keys reversed")
        << QByteArray("b=Zinc,ZnSO4,x,1,1,1\na=Iron,FeSO4,x,1,1,1\n") << QStringList{"Iron", "Zinc"}
        << english;
    QTest::newRow("case ignored")
        << QByteArray("k1=potash,x,t,1,1,1\nk2=Nitrate,y,t,1,1,1\nk3=iron,z,t,1,1,1\n")
        << QStringList{"iron", "Nitrate", "potash"} << english;
    QTest::newRow("name first, compound second")
        << QByteArray("1=K,KNO3,t,1,1,1\n2=Fe,Zn,t,1,1,1\n3=K,KCl,t,1,1,1\n")
        << QStringList{"Fe", "K", "K"} << english;
    QTest::newRow("case-equal values stay together")
        << QByteArray("1=Zinc,x,t,1,1,1\n2=IRON,FESO4,t,1,1,1\n3=Iron,FeSO4,t,1,1,1\n"
                      "4=iron,feso4,t,1,1,1\n5=Boron,y,t,1,1,1\n")
        << QStringList{"Boron", "IRON", "Iron", "iron", "Zinc"} << english;
    // The C locale collates by code point, still ignoring case: lower-case names do not all
    // follow the capitals.
    QTest::newRow("C locale, case ignored")
        << QByteArray("k1=zinc,x,t,1,1,1\nk2=Nitrate,y,t,1,1,1\nk3=iron,z,t,1,1,1\n"
                      "k4=Boron,w,t,1,1,1\n")
        << QStringList{"Boron", "iron", "Nitrate", "zinc"} << QLocale::c();
    QTest::newRow("C locale, case-equal values stay together")
        << QByteArray("1=zinc,x,t,1,1,1\n2=IRON,FESO4,t,1,1,1\n3=Iron,FeSO4,t,1,1,1\n"
                      "4=iron,feso4,t,1,1,1\n5=Boron,y,t,1,1,1\n")
        << QStringList{"Boron", "IRON", "Iron", "iron", "zinc"} << QLocale::c();
    QTest::newRow("C locale, letters beyond ASCII by code point")
        << QByteArray("k1=\xC3\x89"
                      "clat,x,t,1,1,1\nk2=eau,y,t,1,1,1\nk3=Zinc,z,t,1,1,1\nk4=\xC3\xA9"
                      "CLAT,w,t,1,1,1\n")
        << QStringList{"eau", "Zinc",
                       QString::fromUtf8("\xC3\x89"
                                         "clat"),
                       QString::fromUtf8("\xC3\xA9"
                                         "CLAT")}
        << QLocale::c();
}

void TestNutrients::sortedIgnoringCase() {
    QFETCH(QByteArray, section);
    QFETCH(QStringList, names);
    QFETCH(QLocale, locale);
    const auto nutrients = load("[nutrients]\n" + section, locale);
    QStringList got;
    for (const TNutrient &n : nutrients)
        got.append(n.Name);
    const QByteArray tag(QTest::currentDataTag());
    if (tag.contains("case-equal") || tag.contains("beyond ASCII")) {
        // Equal entries keep no particular order: compare ignoring case.
        QCOMPARE(got.size(), names.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            QCOMPARE(got[i].toLower(), names[i].toLower());
    } else {
        QCOMPARE(got, names);
    }
}

void TestNutrients::fields_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("compound");
    QTest::addColumn<QString>("target");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("gramsPerTsp");
    QTest::addColumn<int>("solubility");

    QTest::newRow("six fields") << "NO3,KNO3,5-30 ppm,61.33,5.2,31"
                                << "NO3"
                                << "KNO3"
                                << "5-30 ppm" << 61.33 << 5.2 << 31;
    QTest::newRow("no teaspoon weight") << "Ca,CaSO4.2H2O,15-30 ppm,23.28,0,0"
                                        << "Ca"
                                        << "CaSO4.2H2O"
                                        << "15-30 ppm" << 23.28 << 0.0 << 0;
    QTest::newRow("solubility halves to even") << "K,KCl,x,1,1,2.5"
                                               << "K"
                                               << "KCl"
                                               << "x" << 1.0 << 1.0 << 2;
    QTest::newRow("solubility rounded") << "K,KCl,x,1,1,3.5"
                                        << "K"
                                        << "KCl"
                                        << "x" << 1.0 << 1.0 << 4;
    QTest::newRow("second = cuts the value") << "K,KCl,x,1,2,3=extra"
                                             << "K"
                                             << "KCl"
                                             << "x" << 1.0 << 2.0 << 3;
    QTest::newRow("blanks around numbers") << "K,KCl,x, 1.5 , 2 , 34 "
                                           << "K"
                                           << "KCl"
                                           << "x" << 1.5 << 2.0 << 34;
}

void TestNutrients::fields() {
    QFETCH(QString, value);
    const auto nutrients = load("[nutrients]\nkey=" + value.toUtf8() + "\n");
    QCOMPARE(nutrients.size(), std::size_t(1));
    const TNutrient &n = nutrients[0];
    QTEST(n.Name, "name");
    QTEST(n.Compound, "compound");
    QTEST(n.Target, "target");
    QTEST(double(n.Percent), "percent");
    QTEST(double(n.GramsPerTsp), "gramsPerTsp");
    QTEST(int(n.Solubility), "solubility");
}

// A line with the wrong number of fields, or a number that is not one, is not offered; each is
// listed with its reason in the file's order, among lines that are.
void TestNutrients::linesThatDoNotRead_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    const int count = NutrientLineProblem::FieldCount;
    const int number = NutrientLineProblem::NotANumber;
    QTest::newRow("too few fields") << "n24=B,H3BO3" << count << 2 << 0 << QString();
    QTest::newRow("three fields, text last")
        << "n25=Fe,Chelate,0.1-0.5 ppm" << count << 3 << 0 << QString();
    QTest::newRow("one field too many")
        << "n26=K,K2SO4,10-30 ppm,44.88,extra,6.4,11" << count << 7 << 0 << QString();
    QTest::newRow("a comma at the end")
        << "n27=K,KCl,10-30 ppm,52.45,4.5,34," << count << 7 << 0 << QString();
    QTest::newRow("percent not a number")
        << "n28=K,KCl,x,lots,1,34" << number << 6 << 4 << QStringLiteral("lots");
    QTest::newRow("teaspoons with a unit")
        << "n29=K,KCl,x,52.45,1 tsp,34" << number << 6 << 5 << QStringLiteral("1 tsp");
    QTest::newRow("solubility empty") << "n30=K,KCl,x,52.45,4.5," << number << 6 << 6 << QString();
}

void TestNutrients::linesThatDoNotRead() {
    QFETCH(QString, line);
    QFETCH(int, reason);
    QFETCH(int, fields);
    QFETCH(int, field);
    QFETCH(QString, text);
    std::vector<NutrientLineProblem> problems;
    const auto nutrients = load("[nutrients]\nz=Zn,ZnSO4,0.1 ppm,40,1,50\n" + line.toUtf8() +
                                    "\na=NO3,KNO3,5-30 ppm,61.33,5.2,31\n",
                                QLocale::c(), &problems);
    QCOMPARE(NutrientListTexts(nutrients), QStringList({"NO3 in KNO3", "Zn in ZnSO4"}));
    QCOMPARE(problems.size(), std::size_t(1));
    QCOMPARE(problems[0].entry, line);
    QCOMPARE(int(problems[0].reason), reason);
    QCOMPARE(problems[0].fields, fields);
    if (reason == NutrientLineProblem::NotANumber) {
        QCOMPARE(problems[0].field, field);
        QCOMPARE(problems[0].text, text);
    }
}

// The value after "=" is cut to 255 characters before the fields are split: fields that start
// beyond the cut are lost, and the line, short of them, is not offered.
void TestNutrients::longValueCutAt255() {
    const QString target(300, 'x');
    std::vector<NutrientLineProblem> problems;
    const auto nutrients =
        load("[nutrients]\nk=Fe,C," + target.toUtf8() + ",12.5,5.2,31\n", QLocale::c(), &problems);
    QVERIFY(nutrients.empty());
    QCOMPARE(problems.size(), std::size_t(1));
    QCOMPARE(problems[0].reason, NutrientLineProblem::FieldCount);
    QCOMPARE(problems[0].fields, 3);

    // A value of exactly 255 characters is kept whole.
    const QString fitting(255 - 13, 'y');
    const auto fits = load("[nutrients]\nk=Fe,C," + fitting.toUtf8() + ",7.5,1,2\n");
    QCOMPARE(fits[0].Target.size(), 255 - 13);
    QCOMPARE(double(fits[0].Percent), 7.5);
    QCOMPARE(double(fits[0].GramsPerTsp), 1.0);
    QCOMPARE(fits[0].Solubility, 2);
}

void TestNutrients::localeReadsDots_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("comma") << QLocale(QLocale::German);
    QTest::newRow("Arabic separator") << QLocale(QLocale::Arabic, QLocale::Egypt);
}

// The table writes "." whatever the locale; the numbers read the same in every locale.
void TestNutrients::localeReadsDots() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    const auto nutrients = ParseNutrients(ReadNutrientEntries(
        IniDocument::fromBytes("[nutrients]\nk=Fe,FeSO4,x,12.5,2.25,7.5\nm=K,KCl,y,1,2,3\n")));
    QCOMPARE(nutrients.size(), std::size_t(2));
    QCOMPARE(double(nutrients[0].Percent), 12.5);
    QCOMPARE(double(nutrients[0].GramsPerTsp), 2.25);
    QCOMPARE(nutrients[0].Solubility, 8);
    QCOMPARE(double(nutrients[1].Percent), 1.0);
    QCOMPARE(nutrients[1].Solubility, 3);
    // A field holding the locale's own separator is read as DotToLocal leaves it; one that
    // then holds two separators is no number, and its line is not offered.
    const QString sep = locale.decimalPoint();
    if (sep != QLatin1String(",")) {
        const QString value = "Fe,C,x,1" + sep + "5,2.5,3.5\nm=K,C,x,1,2.5" + sep + "1,3";
        std::vector<NutrientLineProblem> problems;
        const auto odd = ParseNutrients(
            ReadNutrientEntries(IniDocument::fromBytes("[nutrients]\nk=" + value.toUtf8() + "\n")),
            QLocale(), &problems);
        QCOMPARE(odd.size(), std::size_t(1));
        QCOMPARE(double(odd[0].Percent), 1.5);
        QCOMPARE(double(odd[0].GramsPerTsp), 2.5);
        QCOMPARE(odd[0].Solubility, 4);
        QCOMPARE(problems.size(), std::size_t(1));
        QCOMPARE(problems[0].field, 5);
        QCOMPARE(problems[0].text, "2.5" + sep + "1");
    }
}

void TestNutrients::listTexts() {
    const auto nutrients = load("[nutrients]\n2=NO3,KNO3,x,1,1,1\n1=K,K2SO4,x,1,1,1\n");
    QCOMPARE(NutrientListTexts(nutrients), QStringList({"K in K2SO4", "NO3 in KNO3"}));
    QVERIFY(NutrientListTexts({}).isEmpty());
}

void TestNutrients::largeTableAsReadPlainly_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Arabic separator") << QLocale(QLocale::Arabic, QLocale::Egypt);
}

// The loader sorts by byte comparison or sort keys and cuts the fields and reads the numbers in
// one pass; the plain reading collates pair by pair and takes each field with TokenAt and each
// number through DotToLocal. On a large table of awkward entries both give the same list.
void TestNutrients::largeTableAsReadPlainly() {
    QFETCH(QLocale, locale);
    const QStringList entries = awkwardEntries();
    const auto nutrients = ParseNutrients(entries, locale);

    const QChar equals = QLatin1Char('=');
    const QChar comma = QLatin1Char(',');
    QStringList values;
    for (const QString &entry : entries)
        values.append(TokenAt(entry, equals, 2));
    std::vector<qsizetype> order(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        order[i] = i;
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return collator.compare(values[a], values[b]) < 0;
    });

    // Only lines of six fields whose numbers read are offered.
    const auto reads = [&](const QString &line) {
        if (FieldCount(line) != 6)
            return false;
        for (int f = 4; f <= 6; ++f)
            if (!ParseFloat(DotToLocal(TokenAt(line, comma, f), locale), locale.decimalPoint()))
                return false;
        return true;
    };
    std::erase_if(order, [&](qsizetype i) { return !reads(TokenAt(values[i], equals, 2)); });
    QVERIFY(order.size() > 100 && order.size() < std::size_t(entries.size()));

    QCOMPARE(nutrients.size(), order.size());
    const auto same = [](long double a, long double b) { return a == b || (a != a && b != b); };
    for (std::size_t i = 0; i < order.size(); ++i) {
        const QString line = TokenAt(values[order[i]], equals, 2);
        const TNutrient &n = nutrients[i];
        const QString where = QStringLiteral("entry %1: %2").arg(i).arg(line);
        QVERIFY2(n.Name == TokenAt(line, comma, 1), qPrintable(where));
        QVERIFY2(n.Compound == TokenAt(line, comma, 2), qPrintable(where));
        QVERIFY2(n.Target == TokenAt(line, comma, 3), qPrintable(where));
        QVERIFY2(
            same(n.Percent, ParseFloatOrZero(DotToLocal(TokenAt(line, comma, 4), locale), locale)),
            qPrintable(where));
        QVERIFY2(same(n.GramsPerTsp,
                      ParseFloatOrZero(DotToLocal(TokenAt(line, comma, 5), locale), locale)),
                 qPrintable(where));
        QVERIFY2(n.Solubility ==
                     ParseIntOrZero(DotToLocal(TokenAt(line, comma, 6), locale), locale),
                 qPrintable(where));
    }
}

void TestNutrients::formulaParser_data() {
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("percent");
    // Hand-worked from the atomic weights: K 39.098 / KCl 74.548.
    QTest::newRow("KCl") << "KCl"
                         << "K" << 100 * 39.098 / 74.548;
    // Mg 24.305 / (24.305 + 32.06 + 4 * 15.999 + 7 * 18.015).
    QTest::newRow("middle dot hydrate")
        << QStringLiteral("MgSO4\u00B77H2O") << "Mg" << 100 * 24.305 / 246.466;
    QTest::newRow("dot hydrate") << "MgSO4.7H2O"
                                 << "Mg" << 100 * 24.305 / 246.466;
    // 2 * 62.004 / (40.078 + 2 * 62.004 + 4 * 18.015).
    QTest::newRow("bracket group") << "Ca(NO3)2.4H2O"
                                   << "NO3" << 100 * 124.008 / 236.146;
    QTest::newRow("urea") << "CO(NH2)2"
                          << "N" << 100 * 28.014 / 60.056;
}

void TestNutrients::formulaParser() {
    QFETCH(QString, formula);
    QFETCH(QString, name);
    QFETCH(double, percent);
    const auto got = percentOf(name, formula);
    QVERIFY(got);
    QVERIFY2(std::abs(*got - percent) < 0.01, qPrintable(QString::number(*got)));
    QVERIFY(!ReadCompoundText(QStringLiteral("Plantex CSM+B")).isFormula());
    QVERIFY(!ReadCompoundText(QStringLiteral("Fe-DTPA 11%")).isFormula());
    QVERIFY(std::holds_alternative<FormulaProblem>(ReadFormula(QStringLiteral("Ca(NO3"))));
}

void TestNutrients::shippedTable() {
    const IniDocument ini = IniDocument::fromBytes(shippedFile());
    QCOMPARE(ini.sections(), QStringList({"co2", "nutrient", "preferences", "nutrients"}));
    // The shipped defaults are the program's own.
    const TSettings s = ReadSettings(ini, QLocale::c());
    const TSettings defaults;
    QCOMPARE(s.phstep, defaults.phstep);
    QCOMPARE(s.colorlow, defaults.colorlow);
    QCOMPARE(s.deflit, defaults.deflit);
    QCOMPARE(s.language, defaults.language);

    const auto nutrients = ParseNutrients(ReadNutrientEntries(ini), QLocale::c());
    QVERIFY(nutrients.size() >= 15);
    QCOMPARE(ReadNutrientEntries(ini).size(), qsizetype(nutrients.size()));
    for (const TNutrient &n : nutrients) {
        const QString label = n.Name + " in " + n.Compound;
        QVERIFY2(!n.Name.isEmpty() && !n.Compound.isEmpty() && !n.Target.isEmpty(),
                 qPrintable(label));
        QVERIFY2(n.Percent > 0 && n.Percent <= 100, qPrintable(label));
        // A zero teaspoon weight would make every grams conversion fail.
        QVERIFY2(n.GramsPerTsp > 1 && n.GramsPerTsp < 10, qPrintable(label));
        // A solubility of 0 would warn on every stock-solution dose.
        QVERIFY2(n.Solubility > 0, qPrintable(label));
        // Ammonium and urea turn into ammonia: their target is a cap far below the nitrate-N
        // range, never that range itself.
        const bool ammoniacal = n.Compound.contains(QStringLiteral("NH4")) ||
                                n.Compound.contains(QStringLiteral("Urea"));
        if (ammoniacal)
            QVERIFY2(n.Target.startsWith(QStringLiteral("max 0.25 ppm N")), qPrintable(label));
    }
    // Nitrogen and phosphorus only as their own entries: nitrate and phosphate are NO3 and PO4.
    QStringList names;
    for (const TNutrient &n : nutrients)
        names.append(n.Name);
    for (const char *name : {"NO3", "PO4", "N", "P", "K", "Mg", "Ca", "Fe"})
        QVERIFY2(names.contains(name), name);
}

// Products sold by their label figure have no single formula to check.
static const QStringList LabelFigureProducts = {"Plantex CSM+B", "Fe-DTPA 11%", "Fe-EDTA 13%"};

void TestNutrients::shippedPercentMatchesFormula() {
    const IniDocument ini = IniDocument::fromBytes(shippedFile());
    int checked = 0;
    for (const TNutrient &n : ParseNutrients(ReadNutrientEntries(ini), QLocale::c())) {
        const QString label = n.Name + " in " + n.Compound;
        const RowCheck check = CheckRow(n);
        // Products sold by their label figure have no single formula to check; every other
        // compound text is a formula or ends in one ("Urea CO(NH2)2").
        QCOMPARE(check.kind == RowCheck::Named, LabelFigureProducts.contains(n.Compound));
        if (check.kind == RowCheck::Named)
            continue;
        QVERIFY2(check.kind == RowCheck::Agrees,
                 qPrintable(QString("%1: shipped %2, formula gives %3")
                                .arg(label)
                                .arg(double(check.stated))
                                .arg(double(check.formula), 0, 'f', 3)));
        // Within 0.5 % relative, and to the second decimal the table is written with.
        QVERIFY2(std::abs(double(check.formula - n.Percent)) <= 0.01,
                 qPrintable(QString("%1: shipped %2, formula gives %3")
                                .arg(label)
                                .arg(double(n.Percent))
                                .arg(double(check.formula), 0, 'f', 3)));
        ++checked;
    }
    QCOMPARE(checked, 17);
}

QTEST_GUILESS_MAIN(TestNutrients)
#include "tst_nutrients.moc"
