#include "core/failure.h"
#include "data/locations.h"
#include "readonly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString failureOf(const std::function<void()> &action) {
    try {
        action();
    } catch (const Failure &failure) {
        return failure.message();
    }
    return QString();
}

const QByteArray Template = "; shipped\r\n[co2]\r\nco2max=25\r\n[nutrients]\r\n"
                            "1=Potassium;KNO3;38.7;3;20-30 ppm;31.6\r\n";

} // namespace

// A prefix laid out in a temporary folder: prefix/bin is the program's folder, prefix/share/
// verdantide the install's share folder, home/ the user's folders.
class TestLocations : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void resolve_data();
    void resolve();
    void provide_data();
    void provide();
    void readOnlyConfigFolder();
    void userFoldersFromEnvironment_data();
    void userFoldersFromEnvironment();

private:
    QString path(const QString &relative) const { return m_root->filePath(relative); }
    UserFolders user() const {
        return {path(QStringLiteral("home/config/Verdantide")),
                path(QStringLiteral("home/state/Verdantide"))};
    }
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestLocations::init() {
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(QDir().mkpath(path(QStringLiteral("prefix/bin"))));
}

void TestLocations::cleanup() {
    m_root.reset();
}

void TestLocations::resolve_data() {
    QTest::addColumn<QStringList>("files"); // laid out under the root before resolving
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("templ"); // empty: not installed
    const QString beside = "prefix/bin/";
    const QString share = "prefix/share/verdantide/";
    QTest::newRow("a bare folder: beside the program")
        << QStringList{} << beside + "mossgrove.ini" << beside << beside + "guide.html"
        << QString();
    QTest::newRow("install prefix: the user's folders, the guide in share")
        << QStringList{share + "mossgrove.ini", share + "guide.html"}
        << "home/config/Verdantide/mossgrove.ini"
        << "home/state/Verdantide/" << share + "guide.html" << share + "mossgrove.ini";
    QTest::newRow("install prefix with the template missing")
        << QStringList{share + "guide.html"} << "home/config/Verdantide/mossgrove.ini"
        << "home/state/Verdantide/" << share + "guide.html" << share + "mossgrove.ini";
    QTest::newRow("a settings file beside the program wins over the prefix")
        << QStringList{beside + "mossgrove.ini", share + "mossgrove.ini"}
        << beside + "mossgrove.ini" << beside << beside + "guide.html" << QString();
    QTest::newRow("a share folder of another program is no install of ours")
        << QStringList{"prefix/share/other/mossgrove.ini"} << beside + "mossgrove.ini" << beside
        << beside + "guide.html" << QString();
}

void TestLocations::resolve() {
    QFETCH(QStringList, files);
    QFETCH(QString, settings);
    QFETCH(QString, log);
    QFETCH(QString, guide);
    QFETCH(QString, templ);
    for (const QString &file : files)
        QVERIFY(writeFile(path(file), Template));

    // The program's folder as the platform may give it: without a trailing separator.
    const Locations where = ResolveLocations(path(QStringLiteral("prefix/bin")), user());
    QCOMPARE(where.settingsFile, path(settings));
    QCOMPARE(where.logFolder, path(log));
    QCOMPARE(where.guideFile, path(guide));
    QCOMPARE(where.templateFile, templ.isEmpty() ? QString() : path(templ));
    QCOMPARE(where.installed(), !templ.isEmpty());
    // Resolving looks and never writes.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("home"))));
}

void TestLocations::provide_data() {
    // Layout codes: "T" template shipped, "t" template is a folder, "u" the user has a settings
    // file, "U" the user's settings file is a folder, "p" a settings file beside the program,
    // "P" a folder by that name, "f" the user's configuration home is a plain file.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("message");  // %1 is the root folder; empty: no failure
    QTest::addColumn<QString>("reason");   // what the message ends with
    QTest::addColumn<QByteArray>("after"); // the user's settings file afterwards; "-" none

    QTest::newRow("first start: the template copied") << "T" << QString() << QString() << Template;
    QTest::newRow("the user's own file is never overwritten")
        << "Tu" << QString() << QString() << QByteArray("[co2]\nco2max=31\n");
    QTest::newRow("the user's file stands, the template is gone")
        << "u" << QString() << QString() << QByteArray("[co2]\nco2max=31\n");
    QTest::newRow("template missing")
        << ""
        << "Cannot read %1/prefix/share/verdantide/mossgrove.ini"
        << "the file is missing from the installation" << QByteArray("-");
    QTest::newRow("template unreadable") << "t"
                                         << "Cannot read %1/prefix/share/verdantide/mossgrove.ini"
                                         << "File access denied" << QByteArray("-");
    QTest::newRow("configuration folder cannot be created")
        << "Tf"
        << "Cannot create the folder %1/home/config/Verdantide"
        << "Invalid filename" << QByteArray("-");
    QTest::newRow("user's settings file unreadable")
        << "TU"
        << "Cannot read %1/home/config/Verdantide/mossgrove.ini"
        << "File access denied" << QByteArray("-");
    QTest::newRow("settings file beside the program unreadable")
        << "TP"
        << "Cannot read %1/prefix/bin/mossgrove.ini"
        << "File access denied" << QByteArray("-");
    QTest::newRow("beside the program with no settings file: none made")
        << "p-" << QString() << QString() << QByteArray("-");
}

void TestLocations::provide() {
    QFETCH(QString, layout);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    QFETCH(QByteArray, after);

    const QString share = path(QStringLiteral("prefix/share/verdantide"));
    const QString templ = share + QStringLiteral("/mossgrove.ini");
    const QString beside = path(QStringLiteral("prefix/bin/mossgrove.ini"));
    UserFolders folders = user();
    if (!layout.contains(QLatin1Char('p')))
        QVERIFY(QDir().mkpath(share));
    if (layout.contains(QLatin1Char('T')))
        QVERIFY(writeFile(templ, Template));
    if (layout.contains(QLatin1Char('t')))
        QVERIFY(QDir().mkpath(templ));
    if (layout.contains(QLatin1Char('u')))
        QVERIFY(writeFile(folders.config + QStringLiteral("/mossgrove.ini"), "[co2]\nco2max=31\n"));
    if (layout.contains(QLatin1Char('U')))
        QVERIFY(QDir().mkpath(folders.config + QStringLiteral("/mossgrove.ini")));
    if (layout.contains(QLatin1Char('P')))
        QVERIFY(QDir().mkpath(beside));
    if (layout.contains(QLatin1Char('f'))) {
        QVERIFY(writeFile(path(QStringLiteral("home/config")), "a file, not a folder"));
    }
    const Locations where = ResolveLocations(path(QStringLiteral("prefix/bin")), folders);

    const QString failure = failureOf([&] { ProvideSettingsFile(where); });
    if (message.isEmpty()) {
        QCOMPARE(failure, QString());
    } else {
        // The full path of the file or folder, then the reason from the one table of reasons.
        QCOMPARE(failure,
                 message.arg(QDir(m_root->path()).absolutePath()) + QStringLiteral(": ") + reason);
    }
    const QFileInfo settings(where.settingsFile);
    if (after == "-")
        QVERIFY(!settings.isFile());
    else
        QCOMPARE(readAll(where.settingsFile), after);
    // The template is only ever read.
    if (layout.contains(QLatin1Char('T')))
        QCOMPARE(readAll(templ), Template);
}

void TestLocations::readOnlyConfigFolder() {
    const QString share = path(QStringLiteral("prefix/share/verdantide"));
    QVERIFY(writeFile(share + QStringLiteral("/mossgrove.ini"), Template));
    const UserFolders folders = user();
    QVERIFY(QDir().mkpath(folders.config));
    const Locations where = ResolveLocations(path(QStringLiteral("prefix/bin")), folders);
    ReadOnly readOnly(folders.config, true, where.settingsFile);
    if (!readOnly.ok())
        QSKIP(readOnly.reason());

    const QString failure = failureOf([&] { ProvideSettingsFile(where); });
    QCOMPARE(failure,
             QStringLiteral("Unable to write to %1: File access denied").arg(where.settingsFile));
    QVERIFY(!QFileInfo::exists(where.settingsFile));
}

void TestLocations::userFoldersFromEnvironment_data() {
    QTest::addColumn<QString>("configHome"); // relative to the root; empty: unset
    QTest::addColumn<QString>("stateHome");
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("state");
    QTest::newRow("XDG folders set") << "xdg/config"
                                     << "xdg/state"
                                     << "xdg/config/Verdantide"
                                     << "xdg/state/Verdantide";
    QTest::newRow("XDG folders unset: under HOME")
        << QString() << QString() << "home/.config/Verdantide"
        << "home/.local/state/Verdantide";
    QTest::newRow("a relative XDG_STATE_HOME is ignored") << QString() << "relative"
                                                          << "home/.config/Verdantide"
                                                          << "home/.local/state/Verdantide";
}

void TestLocations::userFoldersFromEnvironment() {
    QFETCH(QString, configHome);
    QFETCH(QString, stateHome);
    QFETCH(QString, config);
    QFETCH(QString, state);
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedState = qgetenv("XDG_STATE_HOME");
    auto set = [this](const char *name, const QString &value, bool absolute = true) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(absolute ? path(value) : value));
    };
    set("HOME", QStringLiteral("home"));
    set("XDG_CONFIG_HOME", configHome);
    set("XDG_STATE_HOME", stateHome, stateHome != QLatin1String("relative"));

    const UserFolders folders = UserFolders::current();

    qputenv("HOME", savedHome);
    savedConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", savedConfig);
    savedState.isNull() ? qunsetenv("XDG_STATE_HOME") : qputenv("XDG_STATE_HOME", savedState);
    QCOMPARE(folders.config, path(config));
    QCOMPARE(folders.state, path(state));
}

QTEST_GUILESS_MAIN(TestLocations)
#include "tst_locations.moc"
