#include "core/failure.h"
#include "data/settings.h"
#include "readonly.h"
#include "ui/text/Messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

namespace {
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
void writeAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void missingFileGivesDefaults();
    void firstSaveWritesEverySection();
    void floats_data();
    void floats();
    void integers_data();
    void integers();
    void degassedCO2_data();
    void degassedCO2();
    void fileNumbers_data();
    void fileNumbers();
    void regionalFormatsRoundTrip_data();
    void regionalFormatsRoundTrip();
    void onlyChangedKeysRewritten();
    void languages_data();
    void languages();
    void eachPreferenceOnItsOwn_data();
    void eachPreferenceOnItsOwn();
    void unknownEntriesKeptByteForByte();
    void refusedSave();
};

void TestSettings::missingFileGivesDefaults() {
    QTemporaryDir dir;
    const TSettings s = ReadSettings(IniDocument::load(SettingsPath(dir.path())));
    QCOMPARE(s.phstart, 6.0);
    QCOMPARE(s.phend, 8.0);
    QCOMPARE(s.phstep, 0.2);
    QCOMPARE(s.khstart, 0.5);
    QCOMPARE(s.khend, 14.0);
    QCOMPARE(s.khstep, 0.5);
    QCOMPARE(s.co2min, 10.0);
    QCOMPARE(s.co2max, 25.0);
    QCOMPARE(s.colorlow, 16744448u);
    QCOMPARE(s.colorgood, 32768u);
    QCOMPARE(s.colorhigh, 255u);
    QCOMPARE(s.solution, 500);
    QCOMPARE(s.defgal, 50);
    QCOMPARE(s.deflit, 189);
    QCOMPARE(s.degassedco2, 1.5);
    QCOMPARE(s.language, SystemLanguage);
}

void TestSettings::firstSaveWritesEverySection() {
    QTemporaryDir dir;
    const QString path = SettingsPath(dir.path());
    QCOMPARE(path, dir.path() + "/mossgrove.ini");
    IniDocument ini = IniDocument::load(path);
    TSettings s;
    s.khstep = 0.25;
    WriteSettings(ini, s);
    ini.save(path);

    QCOMPARE(readAll(path), QByteArray("[co2]\r\n"
                                       "phstart=6\r\n"
                                       "phend=8\r\n"
                                       "phstep=0.2\r\n"
                                       "Khstart=0.5\r\n"
                                       "Khend=14\r\n"
                                       "Khstep=0.25\r\n"
                                       "co2min=10\r\n"
                                       "co2max=25\r\n"
                                       "colorlow=16744448\r\n"
                                       "colorgood=32768\r\n"
                                       "colorhigh=255\r\n"
                                       "degassedco2=1.5\r\n"
                                       "\r\n"
                                       "[nutrient]\r\n"
                                       "solution=500\r\n"
                                       "defgal=50\r\n"
                                       "deflit=189\r\n"
                                       "\r\n"
                                       "[preferences]\r\n"
                                       "language=system\r\n"));
    QCOMPARE(IniDocument::load(path).sections(), QStringList({"co2", "nutrient", "preferences"}));
}

void TestSettings::floats_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "6.5"
                           << "C" << 6.5;
    QTest::newRow("blanks") << "  7.25 "
                            << "C" << 7.25;
    QTest::newRow("exponent") << "1E1"
                              << "C" << 10.0;
    QTest::newRow("negative") << "-1.5"
                              << "C" << -1.5;
    QTest::newRow("empty gives default") << ""
                                         << "C" << 6.0;
    QTest::newRow("letters give default") << "abc"
                                          << "C" << 6.0;
    QTest::newRow("unit gives default") << "6 pH"
                                        << "C" << 6.0;
    QTest::newRow("comma locale") << "6,5"
                                  << "de_DE" << 6.5;
    // '.' is read in every regional format, and digit grouping in none: a mark is never taken
    // for grouping, so a file reads the same wherever it goes.
    QTest::newRow("dot in comma locale") << "6.5"
                                         << "de_DE" << 6.5;
    QTest::newRow("dot with three digits in comma locale: one, not a thousand") << "1.000"
                                                                                << "de_DE" << 1.0;
    QTest::newRow("comma outside a comma locale gives default") << "12,5"
                                                                << "C" << 6.0;
    QTest::newRow("infinity gives default") << "1E999"
                                            << "C" << 6.0;
    QTest::newRow("grouped gives default") << "1,000.5"
                                           << "en_US" << 6.0;
    QTest::newRow("grouped in lakhs gives default") << "12,34,567"
                                                    << "en_IN" << 6.0;
    QTest::newRow("grouped with a space gives default") << "1 000,5"
                                                        << "fr_FR" << 6.0;
    QTest::newRow("grouped with dots gives default") << "1.000,5"
                                                     << "de_DE" << 6.0;
    QTest::newRow("minus sign U+2212") << "\u22121.5"
                                       << "en_US" << -1.5;
    QTest::newRow("the locale's digits") << "\u0661\u066b\u0665"
                                         << "ar_EG" << 1.5;
    QTest::newRow("the locale's own mark with ASCII digits") << "1\u066b5"
                                                             << "ar_EG" << 1.5;
    QTest::newRow("dot where the locale's mark is not ASCII") << "1.5"
                                                              << "ar_EG" << 1.5;
    QTest::newRow("lower-case e where the mark is not e gives default") << "1e1"
                                                                        << "sv_SE" << 6.0;
    QTest::newRow("no integer digits") << ".5"
                                       << "C" << 0.5;
    QTest::newRow("too small to hold gives default") << "1e-400"
                                                     << "C" << 6.0;
    QTest::newRow("zero written small") << "0e-400"
                                        << "C" << 0.0;
}

void TestSettings::floats() {
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(double, expected);
    const IniDocument ini = IniDocument::fromBytes("[co2]\nphstart=" + text.toUtf8() + "\n");
    QCOMPARE(ReadSettings(ini, QLocale(locale)).phstart, expected);
}

void TestSettings::integers_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("hex colour") << "colorgood"
                                << "0x00FF00" << qint64(0x00FF00);
    QTest::newRow("upper-case X, lower-case digits") << "colorgood"
                                                     << "0X0000ff" << qint64(255);
    QTest::newRow("decimal colour") << "colorgood"
                                    << "65280" << qint64(65280);
    QTest::newRow("invalid colour") << "colorgood"
                                    << "abc" << qint64(32768);
    QTest::newRow("empty colour") << "colorgood"
                                  << "" << qint64(32768);
    QTest::newRow("bare 0x is not hex") << "colorgood"
                                        << "0x" << qint64(32768);
    QTest::newRow("hex with junk") << "colorgood"
                                   << "0x12G4" << qint64(32768);
    QTest::newRow("fraction is no integer") << "colorgood"
                                            << "1.5" << qint64(32768);
    QTest::newRow("hex integer") << "solution"
                                 << "0x1F4" << qint64(500);
    QTest::newRow("decimal integer") << "defgal"
                                     << "75" << qint64(75);
    QTest::newRow("negative integer") << "deflit"
                                      << "-3" << qint64(-3);
    QTest::newRow("too large integer") << "deflit"
                                       << "99999999999" << qint64(189);
    QTest::newRow("plus sign") << "defgal"
                               << "+75" << qint64(75);
    QTest::newRow("the most a 32-bit integer holds") << "deflit"
                                                     << "-2147483648" << qint64(-2147483648LL);
    QTest::newRow("one beyond it") << "deflit"
                                   << "2147483648" << qint64(189);
    QTest::newRow("eight hex digits as they stand") << "colorgood"
                                                    << "0xFFFFFFFF" << qint64(0xFFFFFFFF);
    QTest::newRow("nine hex digits") << "colorgood"
                                     << "0x0000000FF" << qint64(32768);
    QTest::newRow("signed hex") << "colorgood"
                                << "0x-FF" << qint64(32768);
    QTest::newRow("exponent is no integer") << "defgal"
                                            << "1E2" << qint64(50);
}

void TestSettings::integers() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    const QString section = key.startsWith("color") ? "co2" : "nutrient";
    const IniDocument ini =
        IniDocument::fromBytes(QString("[%1]\n%2=%3\n").arg(section, key, text).toUtf8());
    const TSettings s = ReadSettings(ini, QLocale::c());
    const qint64 got = key == "colorgood"  ? qint64(s.colorgood)
                       : key == "solution" ? qint64(s.solution)
                       : key == "defgal"   ? qint64(s.defgal)
                                           : qint64(s.deflit);
    QCOMPARE(got, expected);
}

void TestSettings::degassedCO2_data() {
    QTest::addColumn<QByteArray>("co2Section");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("expected");
    // A file saved before the key existed starts with the default.
    QTest::newRow("file without the key")
        << QByteArray("phstart=6.5\nco2max=30\ncolorhigh=255\n") << "C" << 1.5;
    QTest::newRow("stored") << QByteArray("degassedco2=2.5\n") << "C" << 2.5;
    QTest::newRow("any case") << QByteArray("DegassedCO2=0.8\n") << "C" << 0.8;
    QTest::newRow("comma locale") << QByteArray("degassedco2=2,5\n") << "de_DE" << 2.5;
    QTest::newRow("empty gives default") << QByteArray("degassedco2=\n") << "C" << 1.5;
    QTest::newRow("letters give default") << QByteArray("degassedco2=room\n") << "C" << 1.5;
}

void TestSettings::degassedCO2() {
    QFETCH(QByteArray, co2Section);
    QFETCH(QString, locale);
    QFETCH(double, expected);
    const IniDocument ini = IniDocument::fromBytes("[co2]\n" + co2Section);
    QCOMPARE(ReadSettings(ini, QLocale(locale)).degassedco2, expected);
}

// The text each float is kept as, in every regional format: FormatGeneral's 15 digits where
// they read back to the same double, else the shortest text that does.
void TestSettings::fileNumbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("step") << 0.2 << "0.2";
    QTest::newRow("whole") << 14.0 << "14";
    QTest::newRow("negative") << -2.75 << "-2.75";
    QTest::newRow("small: scientific") << 1e-7 << "1E-7";
    QTest::newRow("15 digits hold it") << 123456.789012345 << "123456.789012345";
    QTest::newRow("one third needs 16") << 1.0 / 3 << "0.3333333333333333";
    QTest::newRow("a sum needs 17") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("beyond 15 integer digits") << 123456789012345678.0 << "1.2345678901234568E17";
    QTest::newRow("the largest double")
        << std::numeric_limits<double>::max() << "1.7976931348623157E308";
    QTest::newRow("the lowest double")
        << -std::numeric_limits<double>::max() << "-1.7976931348623157E308";
    QTest::newRow("the smallest double")
        << std::numeric_limits<double>::denorm_min() << "4.94065645841247E-324";
}

void TestSettings::fileNumbers() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FileNumber(value), text);
}

// Written in one regional format and read in another, every value comes back as the very same
// double, and the file holds no mark but '.' and no character beyond ASCII.
void TestSettings::regionalFormatsRoundTrip_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    for (const char *writer : {"C", "de_DE", "ar_EG"})
        for (const char *reader : {"C", "de_DE", "ar_EG"})
            QTest::addRow("%s to %s", writer, reader) << writer << reader;
}

void TestSettings::regionalFormatsRoundTrip() {
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    TSettings s;
    s.phstart = 6.5;
    s.phstep = 0.2;
    s.khstart = 0.1 + 0.2;
    s.khend = std::numeric_limits<double>::max();
    s.khstep = 1e-7;
    s.co2min = 1000.5;
    s.co2max = -std::numeric_limits<double>::max();
    s.degassedco2 = 123456789012345678.0;
    QLocale::setDefault(QLocale(writer));
    IniDocument ini;
    WriteSettings(ini, s);
    const QByteArray bytes = ini.toBytes();
    QLocale::setDefault(QLocale(reader));
    QVERIFY(QLocale().decimalPoint() != "." || reader == "C");

    QVERIFY2(!bytes.contains(','), bytes.constData());
    QVERIFY(std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }));
    QCOMPARE(ini.value("co2", "phstep"), QString("0.2"));
    QCOMPARE(ini.value("co2", "co2min"), QString("1000.5"));
    QVERIFY(ReadSettings(IniDocument::fromBytes(bytes)) == s);
}

// At close the session's preferences go into the file as it is then: a key the file lacks or
// holds empty is written, one it holds is rewritten only when the session changed it.
void TestSettings::onlyChangedKeysRewritten() {
    const IniDocument now = IniDocument::fromBytes("; by hand\n"
                                                   "[co2]\n"
                                                   "phstart=7.25\n"
                                                   "phend=\n"
                                                   "phstep=0.25\n"
                                                   "co2max=abc\n"
                                                   "colorgood=0x00FF00\n"
                                                   "[nutrient]\n"
                                                   "defgal=20\n");
    TSettings session;
    session.phstart = 6.5;
    session.phstep = 0.3;
    session.co2max = 25;
    session.colorgood = 255;
    session.defgal = 30;
    const QSet<QString> changedKeys{"phstart", "defgal"};
    IniDocument ini = now;
    WriteSettings(ini, session, {},
                  [&](const Preference &p) { return changedKeys.contains(QLatin1String(p.key)); });
    QCOMPARE(ini.toBytes(), QByteArray("; by hand\n"
                                       "[co2]\n"
                                       "phstart=6.5\n"
                                       "phend=8\n"
                                       "phstep=0.25\n"
                                       "co2max=abc\n"
                                       "colorgood=0x00FF00\n"
                                       "Khstart=0.5\n"
                                       "Khend=14\n"
                                       "Khstep=0.5\n"
                                       "co2min=10\n"
                                       "colorlow=16744448\n"
                                       "colorhigh=255\n"
                                       "degassedco2=1.5\n"
                                       "[nutrient]\n"
                                       "defgal=30\n"
                                       "solution=500\n"
                                       "deflit=189\n"
                                       "\n"
                                       "[preferences]\n"
                                       "language=system\n"));
}

// A file holding one preference changes that preference's member and no other, and writes it
// back under its own key in its own section.
void TestSettings::eachPreferenceOnItsOwn_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("stored"); // as read
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");
    for (int i = 0; i < int(std::size(Preferences)); ++i) {
        const Preference &p = Preferences[i];
        switch (p.kind) {
        case PreferenceKind::Float:
            QTest::newRow(p.key) << i << "2.75" << 2.75 << "2.75";
            break;
        case PreferenceKind::Colour:
            QTest::newRow(p.key) << i << "0x123456" << double(0x123456) << "1193046";
            break;
        case PreferenceKind::Integer:
            QTest::newRow(p.key) << i << "-77" << -77.0 << "-77";
            break;
        case PreferenceKind::Choice: {
            // The last word, spelled in capitals: read in any case, written as the table has it.
            const auto last = p.choices.size() - 1;
            QTest::newRow(p.key) << i << QString::fromLatin1(p.choices[last]).toUpper()
                                 << double(last) << QString::fromLatin1(p.choices[last]);
            break;
        }
        }
    }
}

void TestSettings::eachPreferenceOnItsOwn() {
    QFETCH(int, index);
    QFETCH(QString, stored);
    QFETCH(double, value);
    QFETCH(QString, written);
    const Preference &p = Preferences[index];
    const QString section = QString::fromLatin1(p.section);
    const QString key = QString::fromLatin1(p.key);
    TSettings expected;
    std::visit(
        [&](auto member) {
            expected.*member = std::remove_reference_t<decltype(expected.*member)>(value);
        },
        p.member);
    QVERIFY(!(expected == TSettings()));

    const TSettings read = ReadSettings(
        IniDocument::fromBytes(QString("[%1]\n%2=%3\n").arg(section, key, stored).toUtf8()),
        QLocale::c());
    QVERIFY(read == expected);

    IniDocument ini;
    WriteSettings(ini, read);
    QCOMPARE(ini.value(section, key), written);
    QVERIFY(ReadSettings(ini, QLocale::c()) == expected);
    // Kept, the key is not written at all.
    IniDocument kept;
    WriteSettings(kept, read, {key});
    QVERIFY(!kept.toBytes().contains("\n" + QByteArray(p.key) + "="));
    QVERIFY(ReadSettings(kept, QLocale::c()) == TSettings());
}

// The language start-up reads before the window exists: a word it ships, in any case and with
// blanks around it; the desktop's for "system", a language it does not ship, or none.
void TestSettings::languages_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("choice");
    QTest::newRow("German") << QByteArray("[preferences]\nlanguage=de\n") << "de" << 2;
    QTest::newRow("Spanish, any case")
        << QByteArray("[Preferences]\nLANGUAGE = ES \n") << "es" << 3;
    QTest::newRow("English") << QByteArray("[preferences]\nlanguage=en\n") << "en" << 1;
    QTest::newRow("desktop's") << QByteArray("[preferences]\nlanguage=system\n") << "" << 0;
    QTest::newRow("not shipped") << QByteArray("[preferences]\nlanguage=fr\n") << "" << 0;
    QTest::newRow("a locale name") << QByteArray("[preferences]\nlanguage=de_DE\n") << "" << 0;
    QTest::newRow("other section") << QByteArray("[co2]\nlanguage=de\n") << "" << 0;
    QTest::newRow("none") << QByteArray("[co2]\nphstart=6\n") << "" << 0;
}

void TestSettings::languages() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, language);
    QFETCH(int, choice);
    const IniDocument document = IniDocument::fromBytes(ini);
    QCOMPARE(ReadLanguage(document), language);
    QCOMPARE(ReadSettings(document, QLocale::c()).language, choice);
}

void TestSettings::unknownEntriesKeptByteForByte() {
    QTemporaryDir dir;
    const QString path = SettingsPath(dir.path());
    const QByteArray before = "; my notes \xE4\xF6\r\n"
                              "[window]\r\n"
                              "left=10\r\n"
                              "\r\n"
                              "[CO2]\r\n"
                              "PHSTART = 6\r\n"
                              "favourite=Plantex\r\n"
                              "phend=8.0\r\n"
                              "# colours below\r\n"
                              "colorgood=0x00FF00\r\n"
                              "\r\n"
                              "[nutrients]\r\n"
                              "k1=Fe,Fe-EDTA 13%,0.1-0.5 ppm,13.00,5.1,9\r\n";
    writeAll(path, before);

    IniDocument ini = IniDocument::load(path);
    TSettings s = ReadSettings(ini, QLocale::c());
    QCOMPARE(s.colorgood, 0x00FF00u);
    s.phstart = 6.5;
    WriteSettings(ini, s);
    ini.save(path);

    // Owned keys change in place or are appended; everything else is as it was.
    QCOMPARE(readAll(path), QByteArray("; my notes \xE4\xF6\r\n"
                                       "[window]\r\n"
                                       "left=10\r\n"
                                       "\r\n"
                                       "[CO2]\r\n"
                                       "PHSTART = 6.5\r\n"
                                       "favourite=Plantex\r\n"
                                       "phend=8\r\n"
                                       "# colours below\r\n"
                                       "colorgood=65280\r\n"
                                       "phstep=0.2\r\n"
                                       "Khstart=0.5\r\n"
                                       "Khend=14\r\n"
                                       "Khstep=0.5\r\n"
                                       "co2min=10\r\n"
                                       "co2max=25\r\n"
                                       "colorlow=16744448\r\n"
                                       "colorhigh=255\r\n"
                                       "degassedco2=1.5\r\n"
                                       "\r\n"
                                       "[nutrients]\r\n"
                                       "k1=Fe,Fe-EDTA 13%,0.1-0.5 ppm,13.00,5.1,9\r\n"
                                       "\r\n"
                                       "[nutrient]\r\n"
                                       "solution=500\r\n"
                                       "defgal=50\r\n"
                                       "deflit=189\r\n"
                                       "\r\n"
                                       "[preferences]\r\n"
                                       "language=system\r\n"));
}

void TestSettings::refusedSave() {
    QTemporaryDir dir;
    const QString path = SettingsPath(dir.path());
    IniDocument ini = IniDocument::load(path);
    WriteSettings(ini, TSettings());
    ReadOnly readOnly(dir.path(), true, dir.filePath("probe"));
    if (!readOnly.ok())
        QSKIP(readOnly.reason());
    QVERIFY_THROWS_EXCEPTION(Failure, ini.save(path));
    try {
        ini.save(path);
    } catch (const Failure &failure) {
        QCOMPARE(Text::FailureText(failure),
                 "Unable to write to " + QDir::toNativeSeparators(path) + ": File access denied");
    }
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
