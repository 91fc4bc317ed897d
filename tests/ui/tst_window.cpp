// The main window as the program starts it: start-up with and without a settings file, in a
// directory it cannot write, shut-down saving the settings, the tab-click hook, and the CO2
// calculator page driven with real key and mouse events.

#include "windowfixture.h"

#include "ui/MainWindow.h"
#include "ui/Platform.h"
#include "ui/Style.h"
#include "ui/controls/ChartView.h"
#include "ui/controls/ColorButton.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/ResultEdit.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>

#include <numeric>

#include <memory>
#include <optional>

#include "tests/data/readonly.h"

namespace {

constexpr const char *GoodColour = "#008000"; // 0x008000
constexpr const char *LowColour = "#0080ff";  // 0xFF8000
constexpr const char *HighColour = "#ff0000"; // 0x0000FF

QStringList ReadLines(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Section names in file order, as a reader of the file sees them.
QStringList SectionsOf(const QString &path) {
    QStringList sections;
    for (const QString &line : ReadLines(path).join(QLatin1Char('\n')).split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
            sections << t.mid(1, t.size() - 2);
    }
    return sections;
}

// Entries of the [nutrients] section of a settings file, counted from its text.
int NutrientEntriesIn(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool inSection = false;
    int count = 0;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inSection = line.toLower() == "[nutrients]";
            continue;
        }
        if (inSection && line.contains('=') && !line.startsWith(';'))
            ++count;
    }
    return count;
}

} // namespace

class WindowTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUp_data();
    void startUp();
    void closingSavesTheSettings();
    void traceFaultsKeepTheSettings_data();
    void traceFaultsKeepTheSettings();
    void otherPagesBuiltWhenNeeded_data();
    void otherPagesBuiltWhenNeeded();
    void programFolderBelowAFile();
    void unreadableSettingsFileIsNotSavedOver();
    void twoWindows_data();
    void twoWindows();
    void handEditDuringSession();
    void untouchedSessionKeepsTheFile();
    void lockedFile_data();
    void lockedFile();
    void regionalFormats_data();
    void regionalFormats();
    void unreadableFieldsAtClose_data();
    void unreadableFieldsAtClose();
    void valueBeyondDoubleRefusedOnLeave();
    void fontsAskedForByTheirInstalledNames_data();
    void fontsAskedForByTheirInstalledNames();
    void tabsHoldTheirCaptionsInBold_data();
    void tabsHoldTheirCaptionsInBold();
    void captionsAsLargeAsTheirText_data();
    void captionsAsLargeAsTheirText();
    void co2PageOpensWithDesignValues();
    void co2Page_data();
    void co2Page();
    void pHLeftAbove12();
    void outOfRangeShowsNoResultUntilLeft_data();
    void outOfRangeShowsNoResultUntilLeft();
    void unfinishedNumberWaitsUntilLeft();
    void minusWhereNoNegativeExists_data();
    void minusWhereNoNegativeExists();
    void pasteTakesTheFieldsOwnUnit_data();
    void pasteTakesTheFieldsOwnUnit();
    void longResultShowsItsStart();
    void co2PageTabOrder();
    void co2FromPHDrop_data();
    void co2FromPHDrop();
    void pHDropFieldsKeepTheirRange_data();
    void pHDropFieldsKeepTheirRange();
    void pHDropAfterTheOthersInTabOrder();
    void chartTabClickBuildsTheChart();

private:
    // Selects the whole text of the field and types over it.
    static void typeOver(TNumEdit *edit, const QString &keys);
};

void WindowTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Platform::InstallFontSubstitutions();
}

void WindowTest::init() {
    setUpWindowFixture();
}

void WindowTest::cleanup() {
    QToolTip::hideText();
    tearDownWindowFixture();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void WindowTest::typeOver(TNumEdit *edit, const QString &keys) {
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, keys);
}

void WindowTest::startUp_data() {
    QTest::addColumn<bool>("shipped");
    QTest::newRow("no settings file") << false;
    QTest::newRow("shipped settings file") << true;
}

void WindowTest::startUp() {
    QFETCH(bool, shipped);
    const QString ini = settingsPath();
    int entries = 0;
    if (shipped) {
        const QString assets = qEnvironmentVariable("VERDANTIDE_ASSETS");
        QVERIFY2(!assets.isEmpty(), "VERDANTIDE_ASSETS names the assets folder");
        QVERIFY(QFile::copy(QDir(assets).filePath(QStringLiteral("mossgrove.ini")), ini));
        entries = NutrientEntriesIn(ini);
        QVERIFY(entries > 0);
    }
    startWindow();

    QVERIFY(m_failures.isEmpty());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Verdantide v1.0i  4 May 04"));
    QCOMPARE(m_form->size(), QSize(572, 405));
    QCOMPARE(find<QTabWidget>(*m_form, "OvcNotebook1")->tabPosition(), QTabWidget::South);
    const QStringList captions{"Nutrient Calculator", "CO2 Calculator", "CO2 Chart",
                               "Preferences",         "About",          "Favorite Links"};
    QCOMPARE(find<QTabWidget>(*m_form, "OvcNotebook1")->count(), int(captions.size()));
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(find<QTabWidget>(*m_form, "OvcNotebook1")->tabText(i), captions[i]);
    QCOMPARE(find<QTabWidget>(*m_form, "OvcNotebook1")->currentIndex(), AboutTab);
    QCOMPARE(m_form->AppPath, QDir(m_dir->path()).absolutePath() + QLatin1Char('/'));
    QCOMPARE(find<QLabel>(*m_form, "lblCredits")->text(), AboutPage::CreditsText());

    // The shipped file holds the defaults, so both starts show them.
    const std::pair<TNumEdit *, const char *> prefs[] = {
        {find<TNumEdit>(*m_form, "edtPhStart"), "6.0"},
        {find<TNumEdit>(*m_form, "edtPhEnd"), "8.0"},
        {find<TNumEdit>(*m_form, "edtPhStep"), "0.2"},
        {find<TNumEdit>(*m_form, "edtKHStart"), "0.5"},
        {find<TNumEdit>(*m_form, "edtKHEnd"), "14.0"},
        {find<TNumEdit>(*m_form, "edtKHStep"), "0.5"},
        {find<TNumEdit>(*m_form, "edtCO2Min"), "10.0"},
        {find<TNumEdit>(*m_form, "edtCO2Max"), "25.0"},
        {find<TNumEdit>(*m_form, "edtDefaultSolution"), "500"},
        {find<TNumEdit>(*m_form, "edtDefGal"), "50"},
        {find<TNumEdit>(*m_form, "edtDefLit"), "189"},
        {find<TNumEdit>(*m_form, "edtSolution"), "500"},
        {find<TNumEdit>(*m_form, "edtGallons"), "50.0"},
        {find<TNumEdit>(*m_form, "edtLiters"), "189.00"},
    };
    for (const auto &[edit, text] : prefs)
        QCOMPARE(edit->text(), QString::fromLatin1(text));
    QCOMPARE(find<TColorButton>(*m_form, "btnColorLow")->color(), 0xFF8000u);
    QCOMPARE(find<TColorButton>(*m_form, "btnColorGood")->color(), 0x008000u);
    QCOMPARE(find<TColorButton>(*m_form, "btnColorHigh")->color(), 0x0000FFu);

    QCOMPARE(find<QComboBox>(*m_form, "cboElement")->count(), entries);
    QCOMPARE(int(m_form->Nutrients.size()), entries);
    if (entries) {
        QCOMPARE(find<QComboBox>(*m_form, "cboElement")->currentIndex(), 0);
        QCOMPARE(find<TResultEdit>(*m_form, "edtTarget")->text(), m_form->Nutrients.front().Target);
        QCOMPARE(find<QComboBox>(*m_form, "cboElement")->itemText(0),
                 m_form->Nutrients.front().Name + QStringLiteral(" in ") +
                     m_form->Nutrients.front().Compound);
    } else {
        QCOMPARE(find<QComboBox>(*m_form, "cboElement")->currentIndex(), -1);
        QCOMPARE(find<TResultEdit>(*m_form, "edtTarget")->text(), QStringLiteral("0 ppm"));
    }

    const QStringList log = ReadLines(m_dir->filePath(QStringLiteral("DEBUG.LOG")));
    const QStringList messages{"Start up",
                               "open ini file",
                               "got defaults",
                               "got nutrients",
                               "MyINI.free done",
                               QStringLiteral("process nutrients: %1").arg(entries),
                               "done process nutrients",
                               "done create"};
    QCOMPARE(log.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i) {
        QVERIFY2(log[i].endsWith(QLatin1Char(':') + messages[i]), qPrintable(log[i]));
        QVERIFY2(!log[i].startsWith(QLatin1Char(':')), "a timestamp leads the line");
    }
}

void WindowTest::closingSavesTheSettings() {
    const QString ini = settingsPath();
    startWindow();
    QVERIFY(!QFile::exists(ini));
    // A preference changed by the user is what gets saved.
    clickTabBar(PreferencesTab);
    typeOver(find<TNumEdit>(*m_form, "edtCO2Max"), QStringLiteral("30"));
    QVERIFY(m_form->close());
    QVERIFY(!m_form->isVisible());
    QVERIFY(m_failures.isEmpty());

    QCOMPARE(SectionsOf(ini), (QStringList{"co2", "nutrient", "preferences"}));
    const QStringList lines = ReadLines(ini);
    QVERIFY(lines.contains(QStringLiteral("language=system")));
    QVERIFY2(lines.contains(QStringLiteral("co2max=30")), qPrintable(lines.join('|')));
    QVERIFY(lines.contains(QStringLiteral("Khstep=0.5")));
    QVERIFY(lines.contains(QStringLiteral("colorgood=32768")));
    QVERIFY(lines.contains(QStringLiteral("deflit=189")));
}

// The user's own settings file: changed preferences, a comment, a key of their own and a
// table of two compounds.
const QByteArray UserSettings = "; my tank\r\n"
                                "[co2]\r\n"
                                "phstart=6.5\r\n"
                                "phstep=0.3\r\n"
                                "mine=keep\r\n"
                                "[nutrient]\r\n"
                                "solution=250\r\n"
                                "defgal=20\r\n"
                                "[nutrients]\r\n"
                                "n1=Fe,Fe-EDTA 13%,0.1-0.5 ppm,13,5.1,9\r\n"
                                "n2=K,K2SO4,10-30 ppm,44.9,5.5,120\r\n";

// A start-up trace that cannot be written costs nothing but the trace: it is reported once,
// naming the file, and the user's settings and table are read and saved as always.
void WindowTest::traceFaultsKeepTheSettings_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("DEBUG.LOG read-only") << "read-only log"
                                         << "File access denied";
    QTest::newRow("a folder named DEBUG.LOG") << "log folder"
                                              << "File access denied";
    QTest::newRow("disk full at start") << "disk full"
                                        << "Disk full";
    QTest::newRow("folder read-only, settings file writable") << "read-only folder"
                                                              << "File access denied";
}

void WindowTest::traceFaultsKeepTheSettings() {
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    writeSettings(UserSettings);
    const QString log = m_dir->filePath(QStringLiteral("DEBUG.LOG"));
    std::unique_ptr<ReadOnly> readOnly;
    if (fault == "read-only log") {
        writeFile(log, "old trace\r\n");
        readOnly = std::make_unique<ReadOnly>(log, false, log);
    } else if (fault == "log folder") {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("DEBUG.LOG")));
    } else if (fault == "disk full") {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full on this system");
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), log));
    } else {
        readOnly = std::make_unique<ReadOnly>(m_dir->path(), true, log);
    }
    if (readOnly && !readOnly->ok())
        QSKIP(readOnly->reason());

    startWindow();
    QCOMPARE(m_failures, QStringList{"Unable to write to " + QDir::toNativeSeparators(log) + ": " +
                                     reason + "."});
    // Start-up went on: the About page, the user's preferences and their compounds.
    QCOMPARE(find<QTabWidget>(*m_form, "OvcNotebook1")->currentIndex(), AboutTab);
    QCOMPARE(find<QLabel>(*m_form, "lblCredits")->text(), AboutPage::CreditsText());
    QCOMPARE(find<TNumEdit>(*m_form, "edtPhStart")->text(), QStringLiteral("6.5"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtPhStep")->text(), QStringLiteral("0.3"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtDefaultSolution")->text(), QStringLiteral("250"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtGallons")->text(), QStringLiteral("20.0"));
    QCOMPARE(find<QComboBox>(*m_form, "cboElement")->count(), 2);

    clickTab(PreferencesTab);
    typeOver(find<TNumEdit>(*m_form, "edtCO2Max"), QStringLiteral("30"));
    m_failures.clear();
    QVERIFY(m_form->close());
    readOnly.reset();
    QCOMPARE(m_failures, QStringList());
    const QStringList lines = ReadLines(settingsPath());
    QVERIFY2(lines.contains(QStringLiteral("co2max=30")), qPrintable(lines.join('|')));
    for (const char *kept : {"; my tank", "phstart=6.5", "phstep=0.3", "mine=keep", "solution=250",
                             "defgal=20", "n2=K,K2SO4,10-30 ppm,44.9,5.5,120"})
        QVERIFY2(lines.contains(QString::fromLatin1(kept)), kept);
}

// The window opens on the About page and builds the other pages once it is on the screen, or
// before that when they are needed; however it comes to build them, they hold what start-up
// gives them, and closing saves the same file.
void WindowTest::otherPagesBuiltWhenNeeded_data() {
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("page");
    QTest::newRow("painted") << "painted" << AboutTab;
    QTest::newRow("activated") << "activated" << AboutTab;
    QTest::newRow("page brought up from code") << "page" << CO2Tab;
    QTest::newRow("page brought up from code on the screen") << "shown page" << NutrientTab;
    QTest::newRow("chart tab clicked at once") << "chart tab" << ChartTab;
    QTest::newRow("closed without being shown") << "closed" << AboutTab;
}

void WindowTest::otherPagesBuiltWhenNeeded() {
    QFETCH(QString, trigger);
    QFETCH(int, page);
    const auto savedAtClose = [this] {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Every field, result and list of the window, by name, and the controls hidden on purpose,
    // once every page is built as it is when first shown.
    const auto shown = [this] {
        for (const Style::PageEntry &p : Style::Pages)
            m_form->page(p.id);
        QStringList texts;
        for (const QLineEdit *edit : m_form->findChildren<QLineEdit *>())
            texts << edit->objectName() + '=' + edit->text();
        for (const QComboBox *list : m_form->findChildren<QComboBox *>())
            texts << list->objectName() + '=' + QString::number(list->currentIndex()) + '/' +
                         QString::number(list->count());
        // Hidden on purpose, so not shown with its page (Qt's own parts of a control left out).
        for (const QWidget *page :
             find<QTabWidget>(*m_form, "OvcNotebook1")
                 ->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^Page\\d$"))))
            for (const QWidget *control : page->findChildren<QWidget *>())
                if (!control->objectName().isEmpty() &&
                    !control->objectName().startsWith(QLatin1String("qt_")) &&
                    control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide))
                    texts << control->objectName() + " hidden";
        texts.sort();
        return texts;
    };
    // What a window started and closed the usual way shows and saves.
    startWindow(UserSettings);
    const QStringList usualFields = shown();
    QVERIFY(m_form->close());
    const QByteArray usualFile = savedAtClose();
    m_form.reset();

    writeSettings(UserSettings);
    m_form = std::make_unique<MainWindow>(m_dir->path());
    QCOMPARE(find<QLabel>(*m_form, "lblCredits")->text(), AboutPage::CreditsText());
    // Only the page the window opens on is built with it.
    QVERIFY(!m_form->findChild<TNumEdit *>(QStringLiteral("edtPhStart")));
    if (trigger == "painted") {
        // As on a desktop that leaves the window inactive.
        struct NoActivation : QObject {
            bool eventFilter(QObject *, QEvent *event) override {
                return event->type() == QEvent::WindowActivate;
            }
        } noActivation;
        m_form->installEventFilter(&noActivation);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_form->removeEventFilter(&noActivation);
    } else if (trigger == "activated") {
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    } else if (trigger == "page") {
        find<QTabWidget>(*m_form, "OvcNotebook1")->setCurrentIndex(page);
    } else if (trigger == "shown page") {
        // On the screen but not yet painted: the page is already showing when it is built.
        m_form->show();
        find<QTabWidget>(*m_form, "OvcNotebook1")->setCurrentIndex(page);
        for (QWidget *control : {static_cast<QWidget *>(find<QComboBox>(*m_form, "cboElement")),
                                 static_cast<QWidget *>(find<TNumEdit>(*m_form, "edtGrams")),
                                 static_cast<QWidget *>(find<TResultEdit>(*m_form, "edtPPM"))})
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        QVERIFY(!find<QLabel>(*m_form, "lblTooMuch")->isVisible());
    } else if (trigger == "chart tab") {
        // Clicked before the window has painted: the click builds the page, then the chart.
        m_form->show();
        clickTab(page);
        QCOMPARE(find<TChartView>(*m_form, "StringGrid1")->cell(1, 0), QStringLiteral("6.5"));
    } else {
        QVERIFY(m_form->close());
    }
    QCOMPARE(find<QTabWidget>(*m_form, "OvcNotebook1")->currentIndex(), page);
    QCOMPARE(find<TNumEdit>(*m_form, "edtPhStart")->text(), QStringLiteral("6.5"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtPhStep")->text(), QStringLiteral("0.3"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtDefaultSolution")->text(), QStringLiteral("250"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtSolution")->text(), QStringLiteral("250"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtGallons")->text(), QStringLiteral("20.0"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtLiters")->text(),
             find<TNumEdit>(*m_form, "edtDefLit")->text() + QStringLiteral(".00"));
    QCOMPARE(find<QComboBox>(*m_form, "cboElement")->count(), 2);
    QCOMPARE(find<QComboBox>(*m_form, "cboElement")->currentIndex(), 0);
    QCOMPARE(find<TResultEdit>(*m_form, "edtTarget")->text(), QStringLiteral("0.1-0.5 ppm"));
    QCOMPARE(shown(), usualFields);

    if (trigger != "closed")
        QVERIFY(m_form->close());
    QCOMPARE(savedAtClose(), usualFile);
    QCOMPARE(m_failures, QStringList());
}

// A program folder that cannot exist: everything is reported, nothing is written, and the
// preferences the window shows were never the file's, so closing does not write them.
void WindowTest::programFolderBelowAFile() {
    const QString file = m_dir->filePath(QStringLiteral("plain-file"));
    writeFile(file, "mine\n");
    startIn(file + QStringLiteral("/program"));
    const QString folder = QDir::toNativeSeparators(file + QStringLiteral("/program/"));
    QCOMPARE(m_failures,
             (QStringList{"Unable to write to " + folder + "DEBUG.LOG: Invalid filename.",
                          "Cannot read " + folder + "mossgrove.ini: Invalid filename."}));
    QCOMPARE(find<QTabWidget>(*m_form, "OvcNotebook1")->currentIndex(), AboutTab);
    QCOMPARE(find<QComboBox>(*m_form, "cboElement")->count(), 0);

    m_failures.clear();
    QVERIFY(m_form->close());
    QCOMPARE(m_failures.size(), 1);
    QVERIFY2(m_failures[0].startsWith("Unable to write to " + folder + "mossgrove.ini: "),
             qPrintable(m_failures[0]));
    QCOMPARE(ReadLines(file), QStringList{"mine\n"});
}

// A settings file that is there but cannot be read is never saved over: its table would be
// lost.
void WindowTest::unreadableSettingsFileIsNotSavedOver() {
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("mossgrove.ini")));
    startWindow();
    const QString path = QDir::toNativeSeparators(settingsPath());
    QCOMPARE(m_failures.size(), 1);
    QVERIFY2(m_failures[0].startsWith("Cannot read " + path + ": "), qPrintable(m_failures[0]));
    // The session runs on the defaults.
    QCOMPARE(find<TNumEdit>(*m_form, "edtDefGal")->text(), QStringLiteral("50"));
    m_failures.clear();
    QVERIFY(m_form->close());
    QCOMPARE(m_failures.size(), 1);
    QVERIFY2(m_failures[0].startsWith("Unable to write to " + path), qPrintable(m_failures[0]));
    QVERIFY(QFileInfo(settingsPath()).isDir());
}

// Two windows on one settings file, as two instances of the program: each close writes only
// what its own session changed, so neither undoes the other, whichever closes first; a key both
// changed keeps the value of the one that closed last.
void WindowTest::twoWindows_data() {
    QTest::addColumn<QString>("firstField"); // typed into in the window started first
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("secondField"); // empty: the second window is left untouched
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<bool>("firstClosesFirst");
    QTest::addColumn<QStringList>("saved");
    QTest::newRow("one changes, then the untouched one closes")
        << "edtPhStart"
        << "7" << QString() << QString() << true << QStringList{"phstart=7", "phstep=0.3"};
    QTest::newRow("the untouched one closes first")
        << "edtPhStart"
        << "7" << QString() << QString() << false << QStringList{"phstart=7", "phstep=0.3"};
    QTest::newRow("each changes its own key")
        << "edtPhStart"
        << "7"
        << "edtDefGal"
        << "30" << true << QStringList{"phstart=7", "defgal=30", "solution=250"};
    QTest::newRow("each changes its own key, the other order")
        << "edtPhStart"
        << "7"
        << "edtDefGal"
        << "30" << false << QStringList{"phstart=7", "defgal=30", "solution=250"};
    QTest::newRow("both change pH Start: the last to close wins")
        << "edtPhStart"
        << "7"
        << "edtPhStart"
        << "5.5" << true << QStringList{"phstart=5.5"};
    QTest::newRow("both change pH Start, the other order")
        << "edtPhStart"
        << "7"
        << "edtPhStart"
        << "5.5" << false << QStringList{"phstart=7"};
}

void WindowTest::twoWindows() {
    QFETCH(QString, firstField);
    QFETCH(QString, firstText);
    QFETCH(QString, secondField);
    QFETCH(QString, secondText);
    QFETCH(bool, firstClosesFirst);
    QFETCH(QStringList, saved);
    writeSettings(UserSettings);
    auto first = std::make_unique<MainWindow>(m_dir->path());
    auto second = std::make_unique<MainWindow>(m_dir->path());
    const auto typeIn = [this](MainWindow *form, const QString &field, const QString &text) {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTabBar *tabs = find<QTabWidget>(*form, "OvcNotebook1")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(PreferencesTab).center());
        if (!field.isEmpty())
            typeOver(form->findChild<TNumEdit *>(field), text);
    };
    typeIn(first.get(), firstField, firstText);
    typeIn(second.get(), secondField, secondText);
    if (firstClosesFirst)
        std::swap(first, second);
    QVERIFY(second->close());
    QVERIFY(first->close());

    QCOMPARE(m_failures, QStringList());
    const QStringList lines = ReadLines(settingsPath());
    for (const QString &line :
         saved + QStringList{"; my tank", "mine=keep", "n2=K,K2SO4,10-30 ppm,44.9,5.5,120"})
        QVERIFY2(lines.contains(line), qPrintable(line + " in " + lines.join('|')));
    QCOMPARE(lines.filter(QRegularExpression("^phstart=")).size(), 1);
}

// The user edits the file by hand while the window is open: the close keeps the edit of every
// key the session left alone, and every line the program does not own.
void WindowTest::handEditDuringSession() {
    startWindow(UserSettings);
    clickTab(PreferencesTab);
    typeOver(find<TNumEdit>(*m_form, "edtCO2Max"), QStringLiteral("30"));
    QByteArray edited = UserSettings;
    edited.replace("phstart=6.5", "phstart=6.8");
    edited.replace("; my tank", "; my tank, planted in May");
    edited += "n3=Mg,MgSO4,5-10 ppm,9.9,4.6,710\r\n";
    writeSettings(edited);
    QVERIFY(m_form->close());

    QCOMPARE(m_failures, QStringList());
    const QStringList lines = ReadLines(settingsPath());
    for (const char *line : {"co2max=30", "phstart=6.8", "; my tank, planted in May", "phstep=0.3",
                             "n3=Mg,MgSO4,5-10 ppm,9.9,4.6,710"})
        QVERIFY2(lines.contains(QString::fromLatin1(line)), line);
}

// A session that changes nothing leaves a file holding every key byte for byte: values finer
// than their field, a float at its largest and one the locale cannot read are not written back.
void WindowTest::untouchedSessionKeepsTheFile() {
    const QByteArray file = "[co2]\r\n"
                            "phstart=6.55\r\n"
                            "phend=8\r\n"
                            "phstep=0.25\r\n"
                            "Khstart=0.5\r\n"
                            "Khend=1.7976931348623157E308\r\n"
                            "Khstep=0.5\r\n"
                            "co2min=12,5\r\n"
                            "co2max=25\r\n"
                            "colorlow=0xFF8000\r\n"
                            "colorgood=32768\r\n"
                            "colorhigh=255\r\n"
                            "degassedco2=1.5\r\n"
                            "[nutrient]\r\n"
                            "solution=500\r\n"
                            "defgal=50\r\n"
                            "deflit=189\r\n"
                            "[preferences]\r\n"
                            "language=Es\r\n";
    startWindow(file);
    clickTab(PreferencesTab);
    QCOMPARE(find<TNumEdit>(*m_form, "edtPhStep")->text(), QStringLiteral("0.3"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtCO2Min")->text(), QStringLiteral("10.0"));
    QVERIFY(m_form->close());
    QCOMPARE(m_failures, QStringList());
    QFile saved(settingsPath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), file);
}

// A settings file without a write bit is locked, also for root: a change is not saved and the
// user is told why; a session that changed nothing has nothing to save and says nothing.
void WindowTest::lockedFile_data() {
    QTest::addColumn<QString>("typed"); // into Good CO2 Max; empty: nothing changed
    QTest::addColumn<QStringList>("failures");
    QTest::newRow("changed") << "30" << QStringList{"Unable to write to %1: File access denied."};
    QTest::newRow("nothing changed") << QString() << QStringList();
}

void WindowTest::lockedFile() {
    QFETCH(QString, typed);
    QFETCH(QStringList, failures);
    QByteArray file = UserSettings;
    startWindow(file);
    QVERIFY(m_failures.isEmpty());
    // Closed once, so that the file holds every preference.
    QVERIFY(m_form->close());
    m_form.reset();
    QFile saved(settingsPath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    file = saved.readAll();
    saved.close();
    QVERIFY(QFile::setPermissions(settingsPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    startWindow();
    clickTab(PreferencesTab);
    if (!typed.isEmpty())
        typeOver(find<TNumEdit>(*m_form, "edtCO2Max"), typed);
    QVERIFY(m_form->close());
    for (QString &failure : failures)
        failure = failure.arg(QDir::toNativeSeparators(settingsPath()));
    QCOMPARE(m_failures, failures);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), file);
    QCOMPARE(QFileInfo(settingsPath()).permissions() & 0x7077, // not the user's own access
             QFileDevice::ReadOwner | QFileDevice::ReadGroup);
}

// The file holds '.' whatever the regional format: a value typed with the locale's mark is saved
// with '.', and a file read in another format shows the same values.
void WindowTest::regionalFormats_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("mark");
    QTest::newRow("C") << "C"
                       << ".";
    QTest::newRow("German") << "de_DE"
                            << ",";
}

void WindowTest::regionalFormats() {
    QFETCH(QString, locale);
    QFETCH(QString, mark);
    QLocale::setDefault(QLocale(locale));
    writeSettings("[co2]\r\nphstart=6.5\r\nphend=1.000\r\n");
    startWindow();
    clickTab(PreferencesTab);
    QCOMPARE(find<TNumEdit>(*m_form, "edtPhStart")->text(), "6" + mark + "5");
    QCOMPARE(find<TNumEdit>(*m_form, "edtPhEnd")->text(), "1" + mark + "0");
    typeOver(find<TNumEdit>(*m_form, "edtPhStep"), "0" + mark + "4");
    QVERIFY(m_form->close());

    QCOMPARE(m_failures, QStringList());
    const QStringList lines = ReadLines(settingsPath());
    for (const char *line : {"phstart=6.5", "phend=1.000", "phstep=0.4", "co2max=25"})
        QVERIFY2(lines.contains(QString::fromLatin1(line)), qPrintable(lines.join('|')));
}

// One field that does not read at close costs only that field: every other change is saved,
// the field's stored value stays, and the user is told which field it was.
void WindowTest::unreadableFieldsAtClose_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("stored"); // the key as the file keeps it
    QTest::addColumn<QString>("message");
    QTest::newRow("one field") << QStringList{"edtPhStart"} << QStringList{"3E"}
                               << QStringList{"phstart=6.5"}
                               << "Not saved, the settings file keeps the value it had: pH Start "
                                  "('3E' is not a valid floating point value)";
    QTest::newRow("two fields")
        << QStringList{"edtPhStep", "edtDefGal"} << QStringList{"6E", "1E"}
        << QStringList{"phstep=0.3", "defgal=20"}
        << "Not saved, the settings file keeps the value it had: pH Step ('6E' is not a valid "
           "floating point value), Default Tank Size (gallons) ('1E' is not a valid floating "
           "point value)";
    QTest::newRow("beyond what the file holds")
        << QStringList{"edtPhStart"} << QStringList{"1E400"} << QStringList{"phstart=6.5"}
        << "Not saved, the settings file keeps the value it had: pH Start ('1E400' is not a "
           "valid floating point value)";
    const QStringList all{"edtPhStart", "edtPhEnd",  "edtPhStep",         "edtKHStart",
                          "edtKHEnd",   "edtKHStep", "edtCO2Min",         "edtCO2Max",
                          "edtDefGal",  "edtDefLit", "edtDefaultSolution"};
    QTest::newRow("every field") << all << QStringList(all.size(), "2E")
                                 << QStringList{"phstart=6.5", "phstep=0.3", "solution=250",
                                                "defgal=20"}
                                 << QString();
}

void WindowTest::unreadableFieldsAtClose() {
    QFETCH(QStringList, fields);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, message);
    startWindow(UserSettings);
    clickTab(PreferencesTab);
    // A good change first, then the bad texts, the last one still being typed as the window
    // closes.
    typeOver(find<TNumEdit>(*m_form, "edtCO2Min"), QStringLiteral("12"));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        auto *edit = m_form->findChild<TNumEdit *>(fields[i]);
        QVERIFY(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed[i]);
        QCOMPARE(edit->text(), typed[i]);
    }
    m_failures.clear();
    QVERIFY(m_form->close());

    QCOMPARE(m_failures.size(), 1);
    if (!message.isEmpty())
        QCOMPARE(m_failures[0], message);
    // Each field that was not saved is named once.
    QCOMPARE(m_failures[0].count(QStringLiteral("is not a valid floating point value")),
             fields.size());
    const QStringList lines = ReadLines(settingsPath());
    for (const QString &line : stored)
        QVERIFY2(lines.contains(line), qPrintable(lines.join('|')));
    // The session's good change is saved, the user's own lines are kept.
    if (!fields.contains(QStringLiteral("edtCO2Min")))
        QVERIFY2(lines.contains(QStringLiteral("co2min=12")), qPrintable(lines.join('|')));
    QVERIFY(lines.contains(QStringLiteral("mine=keep")));
    QVERIFY(lines.contains(QStringLiteral("n2=K,K2SO4,10-30 ppm,44.9,5.5,120")));
}

// A value no double holds is refused when the field is left, like any text that is not a
// number, and the focus goes back to put it right.
void WindowTest::valueBeyondDoubleRefusedOnLeave() {
    startWindow(UserSettings);
    clickTab(PreferencesTab);
    typeOver(find<TNumEdit>(*m_form, "edtPhStep"), QStringLiteral("1E400"));
    m_failures.clear();
    QTest::keyClick(find<TNumEdit>(*m_form, "edtPhStep"), Qt::Key_Tab);
    QCOMPARE(m_failures, QStringList{"'1E400' is not a valid floating point value."});
    QTRY_VERIFY(find<TNumEdit>(*m_form, "edtPhStep")->hasFocus());
    QCOMPARE(find<TNumEdit>(*m_form, "edtPhStep")->text(), QStringLiteral("1E400"));
}

void WindowTest::fontsAskedForByTheirInstalledNames_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("window") << "MS Sans Serif" << 11 << false;
    QTest::newRow("pages") << "Arial" << 11 << false;
    QTest::newRow("Links heading") << "Arial" << 16 << true;
    QTest::newRow("titles") << "Times New Roman" << 32 << false;
}

// Asking for the stand-in directly picks the very face the substitution would have picked.
void WindowTest::fontsAskedForByTheirInstalledNames() {
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFont classic(family);
    classic.setPixelSize(pixels);
    classic.setBold(bold);
    const QFontInfo wanted(classic);
    const QFontInfo direct(Style::PixelFont(family, pixels, bold));
    QCOMPARE(direct.family(), wanted.family());
    QCOMPARE(direct.styleName(), wanted.styleName());
    QCOMPARE(direct.pixelSize(), wanted.pixelSize());
    QCOMPARE(direct.weight(), wanted.weight());
    QCOMPARE(direct.italic(), wanted.italic());
}

namespace {

// A tab bar that measures its tabs the plain way, for the width a caption takes without bold.
class PlainTabBar : public QTabBar {
public:
    using QTabBar::tabSizeHint;
};

} // namespace

void WindowTest::tabsHoldTheirCaptionsInBold_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::newRow("the window's own font") << "Arial" << Style::FontPixels;
    QTest::newRow("larger") << "Arial" << 20;
    QTest::newRow("serif") << "Times New Roman" << 15;
}

void WindowTest::tabsHoldTheirCaptionsInBold() {
    QFETCH(QString, family);
    QFETCH(int, pixels);
    startWindow();
    QTabBar *bar = find<QTabWidget>(*m_form, "OvcNotebook1")->tabBar();
    // After the bar has measured its tabs in the window's font.
    QVERIFY(bar->tabRect(0).width() > 0);
    bar->setFont(Style::PixelFont(family, pixels));
    PlainTabBar plain;
    plain.setShape(bar->shape());
    plain.setFont(bar->font());
    QFont bold = bar->font();
    bold.setBold(true);
    std::vector<int> natural;
    for (int i = 0; i < bar->count(); ++i) {
        const QString caption = bar->tabText(i);
        plain.addTab(caption);
        const int extra = QFontMetrics(bold).horizontalAdvance(caption) -
                          QFontMetrics(bar->font()).horizontalAdvance(caption);
        QVERIFY(extra > 0);
        natural.push_back(plain.tabSizeHint(i).width() + extra);
    }
    // Every tab is as wide as it would be with its caption in bold, whichever is selected; where
    // the row would run past the window, each gives up the same share of its margin and still
    // holds its caption in bold.
    const int room = m_form->width();
    const bool fits = std::accumulate(natural.begin(), natural.end(), 0) <= room;
    QCOMPARE(fits, pixels == Style::FontPixels);
    int total = 0, least = 0;
    for (int i = 0; i < bar->count(); ++i) {
        const int width = bar->tabRect(i).width();
        total += width;
        least += QFontMetrics(bold).horizontalAdvance(bar->tabText(i)) + 8;
        if (fits) {
            QCOMPARE(width, natural[i]);
            continue;
        }
        QVERIFY(width < natural[i]);
        QVERIFY(width >= QFontMetrics(bold).horizontalAdvance(bar->tabText(i)) + 8);
    }
    // The row fits whenever the captions with their least margins do.
    QVERIFY(total <= room || least > room - bar->count());
}

void WindowTest::captionsAsLargeAsTheirText_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("page caption") << "Label11";
    QTest::newRow("caption with runs of spaces") << "Label18";
    QTest::newRow("caption in a group") << "Label9";
    QTest::newRow("bold heading") << "Label34";
    QTest::newRow("description beside a link") << "Label37";
    QTest::newRow("link") << "RzURLLabel2";
}

// A caption placed without a size takes the size the label itself asks for.
void WindowTest::captionsAsLargeAsTheirText() {
    QFETCH(QString, name);
    startWindow();
    const QLabel *label = m_form->findChild<QLabel *>(name);
    QVERIFY(label);
    QVERIFY(!label->text().isEmpty());
    QCOMPARE(label->size(), label->sizeHint());
}

void WindowTest::co2PageOpensWithDesignValues() {
    startWindow();
    clickTab(CO2Tab);
    QCOMPARE(find<TNumEdit>(*m_form, "edtPH1")->text(), QStringLiteral("6.0"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtKHd1")->text(), QStringLiteral("4.0"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtKHp1")->text(), QStringLiteral("71"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtCO22")->text(), QStringLiteral("20"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtKHd2")->text(), QStringLiteral("4.0"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtKHp2")->text(), QStringLiteral("71"));
    // Calculated while the window was being built...
    QCOMPARE(find<TResultEdit>(*m_form, "edtPh2")->text(), QStringLiteral("6.8"));
    // ...but the CO2 level only once the window is active.
    QCOMPARE(find<TResultEdit>(*m_form, "edtCO21")->text(), QStringLiteral("ppm"));
    QCOMPARE(find<TResultEdit>(*m_form, "edtCO21")->background(), std::nullopt);
    QVERIFY(m_failures.isEmpty());
    QCOMPARE(m_beeps, 0);
}

void WindowTest::co2Page_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    // The eight fields after typing: pH, KH, KH ppm, CO2 | CO2, KH, KH ppm, target pH.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("co2Colour"); // empty: the parent's background

    QTest::newRow("7 into pH: good")
        << "edtPH1"
        << "7" << QStringList{"7", "4.0", "71", "12 ppm   Good", "20", "4.0", "71", "6.8"}
        << GoodColour;
    QTest::newRow("7.5 into pH: low")
        << "edtPH1"
        << "7.5" << QStringList{"7.5", "4.0", "71", "4 ppm   LOW", "20", "4.0", "71", "6.8"}
        << LowColour;
    QTest::newRow("6 into pH: high")
        << "edtPH1"
        << "6" << QStringList{"6", "4.0", "71", "120 ppm   HIGH", "20", "4.0", "71", "6.8"}
        << HighColour;
    QTest::newRow("5 dKH gives 89 ppm")
        << "edtKHd1"
        << "5" << QStringList{"6.0", "5", "89", "150 ppm   HIGH", "20", "4.0", "71", "6.8"}
        << HighColour;
    QTest::newRow("89 ppm gives 5.0 dKH")
        << "edtKHp1"
        << "89" << QStringList{"6.0", "5.0", "89", "150 ppm   HIGH", "20", "4.0", "71", "6.8"}
        << HighColour;
    QTest::newRow("desired 30 ppm")
        << "edtCO22"
        << "30" << QStringList{"6.0", "4.0", "71", "ppm", "30", "4.0", "71", "6.6"} << "";
    QTest::newRow("5 dKH below gives 89 ppm")
        << "edtKHd2"
        << "5" << QStringList{"6.0", "4.0", "71", "ppm", "20", "5", "89", "6.9"} << "";
    QTest::newRow("89 ppm below gives 5.0 dKH")
        << "edtKHp2"
        << "89" << QStringList{"6.0", "4.0", "71", "ppm", "20", "5.0", "89", "6.9"} << "";
    QTest::newRow("desired 0, below its range: no target")
        << "edtCO22"
        << "0" << QStringList{"6.0", "4.0", "71", "ppm", "0", "4.0", "71", "-"} << "";
    QTest::newRow("KH 0 keeps the target")
        << "edtKHd2"
        << "0" << QStringList{"6.0", "4.0", "71", "ppm", "20", "0", "0", "6.8"} << "";
}

void WindowTest::co2Page() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QStringList, texts);
    QFETCH(QString, co2Colour);

    startWindow();
    clickTab(CO2Tab);
    auto *edit = m_form->findChild<TNumEdit *>(field);
    QVERIFY(edit);
    typeOver(edit, keys);

    const QStringList shown{
        find<TNumEdit>(*m_form, "edtPH1")->text(),  find<TNumEdit>(*m_form, "edtKHd1")->text(),
        find<TNumEdit>(*m_form, "edtKHp1")->text(), find<TResultEdit>(*m_form, "edtCO21")->text(),
        find<TNumEdit>(*m_form, "edtCO22")->text(), find<TNumEdit>(*m_form, "edtKHd2")->text(),
        find<TNumEdit>(*m_form, "edtKHp2")->text(), find<TResultEdit>(*m_form, "edtPh2")->text()};
    QCOMPARE(shown, texts);
    QVERIFY(m_failures.isEmpty());

    if (co2Colour.isEmpty()) {
        QCOMPARE(find<TResultEdit>(*m_form, "edtCO21")->background(), std::nullopt);
    } else {
        // What the user sees: the result's own background, away from its text and underline.
        const QImage image = find<TResultEdit>(*m_form, "edtCO21")->grab().toImage();
        const QColor seen = image.pixelColor(image.width() - 3, image.height() / 2);
        QCOMPARE(seen.name(), co2Colour);
    }
}

void WindowTest::pHLeftAbove12() {
    startWindow();
    clickTab(CO2Tab);
    // A large KH so that pH 13 and pH 12 give different texts.
    typeOver(find<TNumEdit>(*m_form, "edtKHd1"), QStringLiteral("99999"));
    typeOver(find<TNumEdit>(*m_form, "edtPH1"), QStringLiteral("13"));
    // Out of range while typed: no result from it.
    QCOMPARE(find<TResultEdit>(*m_form, "edtCO21")->text(), QStringLiteral("-"));
    QCOMPARE(m_beeps, 0);
    QTest::keyClick(find<TNumEdit>(*m_form, "edtPH1"), Qt::Key_Tab);
    QCOMPARE(find<TNumEdit>(*m_form, "edtPH1")->text(), QStringLiteral("12.0"));
    QCOMPARE(m_beeps, 1);
    QTRY_VERIFY(find<TNumEdit>(*m_form, "edtPH1")->hasFocus());
    // Recomputed by the change to 12: 3 * 99999 * 10^-5.
    QCOMPARE(find<TResultEdit>(*m_form, "edtCO21")->text(), QStringLiteral("3 ppm   LOW"));
    QVERIFY(m_failures.isEmpty());
}

// A complete number outside the field's range gives "-" while typed, on the page's own
// background; once the field is left, the clamped value's result.
void WindowTest::outOfRangeShowsNoResultUntilLeft_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result"); // its object name
    QTest::addColumn<QString>("typed");  // its text while the field has the focus
    QTest::addColumn<QString>("left");   // its text once the field is left

    // KH 4: 3 * 4 * 10^(7 - pH).
    QTest::newRow("pH 1, not 12000000 ppm") << "edtPH1"
                                            << "1"
                                            << "edtCO21"
                                            << "-"
                                            << "1200000 ppm   HIGH";
    QTest::newRow("pH 13") << "edtPH1"
                           << "13"
                           << "edtCO21"
                           << "-"
                           << "0 ppm   LOW";
    QTest::newRow("pH 1E1 is in range") << "edtPH1"
                                        << "1e1"
                                        << "edtCO21"
                                        << "0 ppm   LOW"
                                        << "0 ppm   LOW";
    QTest::newRow("pH 7 in range at once") << "edtPH1"
                                           << "7"
                                           << "edtCO21"
                                           << "12 ppm   Good"
                                           << "12 ppm   Good";
    QTest::newRow("desired CO2 150") << "edtCO22"
                                     << "150"
                                     << "edtPh2"
                                     << "-"
                                     << "6.1";
    // Degassed 7.6, 1.5 ppm: 1.5 * 10^(7.6 - pH); left at 2: 1.5 * 398107.17 = 597160.8, and
    // tank pH 6.6 under degassed 12: 1.5 * 251188.64 = 376783.0.
    QTest::newRow("tank pH 1") << "edtTankPH"
                               << "1"
                               << "edtCO2Drop"
                               << "-"
                               << "597161 ppm   HIGH";
    QTest::newRow("degassed pH 13") << "edtDegassedPH"
                                    << "13"
                                    << "edtCO2Drop"
                                    << "-"
                                    << "376783 ppm   HIGH";
}

void WindowTest::outOfRangeShowsNoResultUntilLeft() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    startWindow();
    clickTab(CO2Tab);
    auto *edit = m_form->findChild<TNumEdit *>(field);
    auto *shown = m_form->findChild<TResultEdit *>(result);
    QVERIFY(edit && shown);
    typeOver(edit, keys);
    QTEST(shown->text(), "typed");
    if (shown->text() == QLatin1String("-")) {
        QCOMPARE(shown->background(), std::nullopt);
        QCOMPARE(shown->accessibleDescription(), QString());
    }
    QCOMPARE(m_beeps, 0);
    QTest::keyClick(edit, Qt::Key_Tab);
    QTEST(shown->text(), "left");
    QVERIFY(m_failures.isEmpty());
}

// "1E" on the way to "1E1" is no failure and changes nothing; left as it is, it is refused with
// the message as before.
void WindowTest::unfinishedNumberWaitsUntilLeft() {
    startWindow();
    clickTab(CO2Tab);
    typeOver(find<TNumEdit>(*m_form, "edtKHd1"), QStringLiteral("5"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtKHp1")->text(), QStringLiteral("89"));
    QCOMPARE(find<TResultEdit>(*m_form, "edtCO21")->text(), QStringLiteral("150 ppm   HIGH"));
    QTest::keyClicks(find<TNumEdit>(*m_form, "edtKHd1"), QStringLiteral("e"));
    QTest::keyClick(find<TNumEdit>(*m_form, "edtKHd1"), Qt::Key_Minus);
    QCOMPARE(find<TNumEdit>(*m_form, "edtKHd1")->text(), QStringLiteral("5E-"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtKHp1")->text(), QStringLiteral("89"));
    QCOMPARE(find<TResultEdit>(*m_form, "edtCO21")->text(), QStringLiteral("150 ppm   HIGH"));
    QVERIFY(m_failures.isEmpty());
    QCOMPARE(m_beeps, 0);

    QTest::keyClick(find<TNumEdit>(*m_form, "edtKHd1"), Qt::Key_Tab);
    QCOMPARE(m_failures, QStringList{"'5E-' is not a valid floating point value."});
    QTRY_VERIFY(find<TNumEdit>(*m_form, "edtKHd1")->hasFocus());
    QTest::keyClick(find<TNumEdit>(*m_form, "edtKHd1"), Qt::Key_End);
    QTest::keyClicks(find<TNumEdit>(*m_form, "edtKHd1"), QStringLiteral("1"));
    // 0.5 dKH: Trunc(0.5 / 0.056) = 8; 3 * 0.5 * 10 = 15.
    QCOMPARE(find<TNumEdit>(*m_form, "edtKHp1")->text(), QStringLiteral("8"));
    QCOMPARE(find<TResultEdit>(*m_form, "edtCO21")->text(), QStringLiteral("15 ppm   Good"));
    QTest::keyClick(find<TNumEdit>(*m_form, "edtKHd1"), Qt::Key_Tab);
    QCOMPARE(find<TNumEdit>(*m_form, "edtKHd1")->text(), QStringLiteral("0.5"));
    QCOMPARE(m_failures.size(), 1);
}

// The minus is refused with its reason where the quantity is never below 0, and so is a
// negative paste; the other fields keep their range rules.
void WindowTest::minusWhereNoNegativeExists_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("unit"); // empty: the minus is taken

    QTest::newRow("KH degrees above") << CO2Tab << "edtKHd1"
                                      << "degrees of KH";
    QTest::newRow("KH ppm above") << CO2Tab << "edtKHp1"
                                  << "ppm";
    QTest::newRow("KH degrees below") << CO2Tab << "edtKHd2"
                                      << "degrees of KH";
    QTest::newRow("KH ppm below") << CO2Tab << "edtKHp2"
                                  << "ppm";
    QTest::newRow("grams") << NutrientTab << "edtGrams"
                           << "grams";
    QTest::newRow("teaspoons") << NutrientTab << "edtTeaspoons"
                               << "teaspoons";
    QTest::newRow("tablespoons") << NutrientTab << "edtTablespoons"
                                 << "tablespoons";
    QTest::newRow("stock water") << NutrientTab << "edtSolution"
                                 << "ml";
    QTest::newRow("gallons") << NutrientTab << "edtGallons"
                             << "gallons";
    QTest::newRow("liters") << NutrientTab << "edtLiters"
                            << "liters";
    QTest::newRow("wanted ppm") << NutrientTab << "edtWantedPPM"
                                << "ppm";
    QTest::newRow("default stock water") << PreferencesTab << "edtDefaultSolution"
                                         << "ml";
    QTest::newRow("default gallons") << PreferencesTab << "edtDefGal"
                                     << "gallons";
    QTest::newRow("default liters") << PreferencesTab << "edtDefLit"
                                    << "liters";
    QTest::newRow("chart KH start") << PreferencesTab << "edtKHStart"
                                    << "degrees of KH";
    QTest::newRow("chart KH end") << PreferencesTab << "edtKHEnd"
                                  << "degrees of KH";
    QTest::newRow("chart KH step") << PreferencesTab << "edtKHStep"
                                   << "degrees of KH";
    QTest::newRow("pH keeps its range rule") << CO2Tab << "edtPH1" << QString();
    QTest::newRow("chart pH start keeps the minus") << PreferencesTab << "edtPhStart" << QString();
    QTest::newRow("good CO2 min keeps the minus") << PreferencesTab << "edtCO2Min" << QString();
}

void WindowTest::minusWhereNoNegativeExists() {
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, unit);
    startWindow();
    clickTab(page);
    auto *edit = m_form->findChild<TNumEdit *>(field);
    QVERIFY(edit);
    typeOver(edit, QStringLiteral("4-"));
    if (unit.isEmpty()) {
        QCOMPARE(edit->text(), QStringLiteral("-4"));
        QCOMPARE(m_beeps, 0);
        return;
    }
    QCOMPARE(edit->text(), QStringLiteral("4"));
    QCOMPARE(m_beeps, 1);
    const QString reason = "This field takes no minus sign: there is nothing below 0 " + unit;
    QCOMPARE(QToolTip::text(), reason);
    QCOMPARE(edit->accessibleDescription(), reason);

    QGuiApplication::clipboard()->setText(QStringLiteral("-4"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("4"));
    QCOMPARE(m_beeps, 2);
    QCOMPARE(QToolTip::text(), "-4 is negative: there is nothing below 0 " + unit);
    QVERIFY(m_failures.isEmpty());
}

// Every field knows its unit: a pasted number with its own unit's word is taken, one with
// another field's unit refused with the reason.
void WindowTest::pasteTakesTheFieldsOwnUnit_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("own");   // pasted: taken
    QTest::addColumn<QString>("taken"); // the field's text after it
    QTest::addColumn<QString>("other"); // pasted: refused, the field's text unchanged
    QTest::addColumn<QString>("reason");

    const QString grams = QStringLiteral("2.5 g is grams: paste it into the grams field");
    const QString pH = QStringLiteral("pH 6.9 is pH: paste it into a pH field");
    QTest::newRow("measured pH") << CO2Tab << "edtPH1"
                                 << "pH 6.9 (API test)"
                                 << "6.9"
                                 << "2.5 g" << grams;
    QTest::newRow("KH degrees above") << CO2Tab << "edtKHd1"
                                      << "4 dKH"
                                      << "4"
                                      << "71 ppm"
                                      << "71 ppm is ppm: paste it into a ppm field";
    QTest::newRow("KH ppm above") << CO2Tab << "edtKHp1"
                                  << "71 ppm"
                                  << "71"
                                  << "4 dKH"
                                  << "4 dKH is degrees of KH: paste it into a KH (degrees) field";
    QTest::newRow("desired CO2") << CO2Tab << "edtCO22"
                                 << "30 ppm"
                                 << "30"
                                 << "pH 6.9 (API test)" << pH;
    QTest::newRow("KH degrees below") << CO2Tab << "edtKHd2"
                                      << "4 dKH"
                                      << "4"
                                      << "2.5 g" << grams;
    QTest::newRow("KH ppm below") << CO2Tab << "edtKHp2"
                                  << "71 ppm"
                                  << "71"
                                  << "2.5 g" << grams;
    QTest::newRow("tank pH") << CO2Tab << "edtTankPH"
                             << "pH 6.9"
                             << "6.9"
                             << "2.5 g" << grams;
    QTest::newRow("degassed pH") << CO2Tab << "edtDegassedPH"
                                 << "pH 7.6"
                                 << "7.6"
                                 << "2.5 g" << grams;
    QTest::newRow("grams") << NutrientTab << "edtGrams"
                           << "2.5 g"
                           << "2.5"
                           << "pH 6.9 (API test)" << pH;
    QTest::newRow("teaspoons") << NutrientTab << "edtTeaspoons"
                               << "1/4 tsp"
                               << "1/4"
                               << "2.5 g" << grams;
    QTest::newRow("tablespoons") << NutrientTab << "edtTablespoons"
                                 << "1 1/2 tbsp"
                                 << "1 1/2"
                                 << "2.5 g" << grams;
    QTest::newRow("stock water") << NutrientTab << "edtSolution"
                                 << "500 ml"
                                 << "500"
                                 << "2.5 g" << grams;
    QTest::newRow("gallons") << NutrientTab << "edtGallons"
                             << "20 gallons"
                             << "20"
                             << "76 L"
                             << "76 L is liters: paste it into a liters field";
    QTest::newRow("liters") << NutrientTab << "edtLiters"
                            << "76 L"
                            << "76"
                            << "20 gal"
                            << "20 gal is gallons: paste it into a gallons field";
    QTest::newRow("wanted ppm") << NutrientTab << "edtWantedPPM"
                                << "10 ppm"
                                << "10"
                                << "2.5 g" << grams;
    QTest::newRow("chart pH start") << PreferencesTab << "edtPhStart"
                                    << "pH 6"
                                    << "6"
                                    << "2.5 g" << grams;
    QTest::newRow("chart pH end") << PreferencesTab << "edtPhEnd"
                                  << "pH 8"
                                  << "8"
                                  << "2.5 g" << grams;
    QTest::newRow("chart pH step") << PreferencesTab << "edtPhStep"
                                   << "0.2 pH"
                                   << "0.2"
                                   << "2.5 g" << grams;
    QTest::newRow("chart KH start") << PreferencesTab << "edtKHStart"
                                    << "1 dKH"
                                    << "1"
                                    << "pH 6.9" << pH;
    QTest::newRow("chart KH end") << PreferencesTab << "edtKHEnd"
                                  << "12 dKH"
                                  << "12"
                                  << "pH 6.9" << pH;
    QTest::newRow("chart KH step") << PreferencesTab << "edtKHStep"
                                   << "0.5 dKH"
                                   << "0.5"
                                   << "pH 6.9" << pH;
    QTest::newRow("good CO2 min") << PreferencesTab << "edtCO2Min"
                                  << "10 ppm"
                                  << "10"
                                  << "pH 6.9" << pH;
    QTest::newRow("good CO2 max") << PreferencesTab << "edtCO2Max"
                                  << "30 ppm"
                                  << "30"
                                  << "pH 6.9" << pH;
    QTest::newRow("default stock water") << PreferencesTab << "edtDefaultSolution"
                                         << "250 ml"
                                         << "250"
                                         << "2.5 g" << grams;
    QTest::newRow("default gallons") << PreferencesTab << "edtDefGal"
                                     << "20 gal"
                                     << "20"
                                     << "76 L"
                                     << "76 L is liters: paste it into a liters field";
    QTest::newRow("default liters") << PreferencesTab << "edtDefLit"
                                    << "76 liters"
                                    << "76"
                                    << "20 gal"
                                    << "20 gal is gallons: paste it into a gallons field";
    QTest::newRow("degassed water's CO2") << PreferencesTab << "edtDegassedCO2"
                                          << "1.5 ppm"
                                          << "1.5"
                                          << "2.5 g" << grams;
}

void WindowTest::pasteTakesTheFieldsOwnUnit() {
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, own);
    QFETCH(QString, taken);
    QFETCH(QString, other);
    QFETCH(QString, reason);
    startWindow();
    clickTab(page);
    auto *edit = m_form->findChild<TNumEdit *>(field);
    QVERIFY(edit);
    clickOn(edit);
    QTRY_VERIFY(edit->hasFocus());

    QGuiApplication::clipboard()->setText(other);
    const QString before = edit->text();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), before);
    QCOMPARE(QToolTip::text(), reason);
    QCOMPARE(m_beeps, 1);

    QGuiApplication::clipboard()->setText(own);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), taken);
    QCOMPARE(m_beeps, 1);
    QVERIFY(m_failures.isEmpty());
}

void WindowTest::longResultShowsItsStart() {
    startWindow();
    clickTab(CO2Tab);
    typeOver(find<TNumEdit>(*m_form, "edtKHd1"), QStringLiteral("123456789012345"));
    TResultEdit *result = find<TResultEdit>(*m_form, "edtCO21");
    // Longer than its display, as a read-only display it shows where the text begins.
    QVERIFY(result->fontMetrics().horizontalAdvance(result->text()) > result->width());
    QCOMPARE(result->cursorPosition(), 0);
    const QRect caret = result->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(caret.left() < 6, qPrintable(QString::number(caret.left())));
    QVERIFY(m_failures.isEmpty());
}

void WindowTest::co2PageTabOrder() {
    startWindow();
    clickTab(CO2Tab);
    // Each box's inputs, then its result: a keyboard user reaches the result to copy it.
    const QList<QWidget *> order{
        find<TNumEdit>(*m_form, "edtPH1"),  find<TNumEdit>(*m_form, "edtKHd1"),
        find<TNumEdit>(*m_form, "edtKHp1"), find<TResultEdit>(*m_form, "edtCO21"),
        find<TNumEdit>(*m_form, "edtCO22"), find<TNumEdit>(*m_form, "edtKHd2"),
        find<TNumEdit>(*m_form, "edtKHp2"), find<TResultEdit>(*m_form, "edtPh2")};
    QTest::mouseClick(order.front(), Qt::LeftButton);
    QTRY_VERIFY(order.front()->hasFocus());
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), order[i]);
    }
}

void WindowTest::co2FromPHDrop_data() {
    QTest::addColumn<QByteArray>("co2Section"); // of the settings file the window starts with
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("words");
    // Tank pH 6.6 and degassed pH 7.6 as the page opens; degassed water 1.5 ppm by default.
    QTest::newRow("drop 1: ten times the baseline") << QByteArray() << "edtTankPH"
                                                    << "6.6"
                                                    << "15 ppm   Good" << GoodColour << "Good";
    QTest::newRow("drop 0: the baseline") << QByteArray() << "edtTankPH"
                                          << "7.6"
                                          << "2 ppm   LOW" << LowColour << "Too low";
    QTest::newRow("drop 1.3") << QByteArray() << "edtTankPH"
                              << "6.3"
                              << "30 ppm   HIGH" << HighColour << "Too high";
    QTest::newRow("negative drop: below the baseline") << QByteArray() << "edtTankPH"
                                                       << "7.8"
                                                       << "1 ppm   LOW" << LowColour << "Too low";
    QTest::newRow("degassed pH typed: drop 0.6") << QByteArray() << "edtDegassedPH"
                                                 << "7.2"
                                                 << "6 ppm   LOW" << LowColour << "Too low";
    QTest::newRow("saved baseline") << QByteArray("degassedco2=2.4\n") << "edtTankPH"
                                    << "6.6"
                                    << "24 ppm   Good" << GoodColour << "Good";
    // The same bands as the calculated CO2: the good range of the Preferences page.
    QTest::newRow("saved good range") << QByteArray("co2max=14\n") << "edtTankPH"
                                      << "6.6"
                                      << "15 ppm   HIGH" << HighColour << "Too high";
}

// The estimate needs no KH: whatever the other groups hold, only the two pH values and the
// CO2 of degassed water count.
void WindowTest::co2FromPHDrop() {
    QFETCH(QByteArray, co2Section);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QFETCH(QString, words);
    startWindow("[co2]\n" + co2Section);
    clickTab(CO2Tab);
    QCOMPARE(find<TNumEdit>(*m_form, "edtTankPH")->text(), QStringLiteral("6.6"));
    QCOMPARE(find<TNumEdit>(*m_form, "edtDegassedPH")->text(), QStringLiteral("7.6"));
    QCOMPARE(find<TResultEdit>(*m_form, "edtCO2Drop")->text(), QStringLiteral("ppm"));
    typeOver(find<TNumEdit>(*m_form, "edtKHd1"), QStringLiteral("9"));
    typeOver(m_form->findChild<TNumEdit *>(field), keys);

    QCOMPARE(find<TResultEdit>(*m_form, "edtCO2Drop")->text(), text);
    QCOMPARE(find<TResultEdit>(*m_form, "edtCO2Drop")->accessibleDescription(), words);
    const QImage image = find<TResultEdit>(*m_form, "edtCO2Drop")->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() - 3, image.height() / 2).name(), colour);
    QVERIFY(m_failures.isEmpty());
}

void WindowTest::pHDropFieldsKeepTheirRange_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("left");
    QTest::newRow("tank pH above 12") << "edtTankPH"
                                      << "13"
                                      << "12.0";
    QTest::newRow("degassed pH below 2") << "edtDegassedPH"
                                         << "1.5"
                                         << "2.0";
    QTest::newRow("a second decimal refused") << "edtTankPH"
                                              << "6.44"
                                              << "6.4";
}

void WindowTest::pHDropFieldsKeepTheirRange() {
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, left);
    startWindow();
    clickTab(CO2Tab);
    auto *edit = m_form->findChild<TNumEdit *>(field);
    QVERIFY(edit);
    QCOMPARE(edit->Decimals(), 1);
    typeOver(edit, keys);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->text(), left);
    QCOMPARE(m_beeps, 1);
    QVERIFY(m_failures.isEmpty());
}

void WindowTest::pHDropAfterTheOthersInTabOrder() {
    startWindow();
    clickTab(CO2Tab);
    const QList<QWidget *> order{
        find<TResultEdit>(*m_form, "edtPh2"), find<TNumEdit>(*m_form, "edtTankPH"),
        find<TNumEdit>(*m_form, "edtDegassedPH"), find<TResultEdit>(*m_form, "edtCO2Drop")};
    find<TResultEdit>(*m_form, "edtPh2")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(find<TResultEdit>(*m_form, "edtPh2")->hasFocus());
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), order[i]);
    }
    // The third group stands below the other two, on the page.
    const QWidget *group = find<TNumEdit>(*m_form, "edtTankPH")->parentWidget();
    for (const char *name : {"GroupBox1", "GroupBox2"})
        QVERIFY(group->geometry().top() > find<QWidget>(*m_form, "Page2")
                                              ->findChild<QWidget *>(QLatin1String(name))
                                              ->geometry()
                                              .bottom());
    QVERIFY(find<QWidget>(*m_form, "Page2")->rect().contains(group->geometry()));
}

void WindowTest::chartTabClickBuildsTheChart() {
    startWindow();
    TChartView *grid = find<TChartView>(*m_form, "StringGrid1");
    QCOMPARE(grid->cell(0, 0), QString());
    clickTabBar(PreferencesTab);
    QCOMPARE(grid->cell(0, 0), QString()); // other tabs leave it alone
    clickTabBar(ChartTab);
    QCOMPARE(grid->cell(0, 0), QStringLiteral("KH   PH"));
    QCOMPARE(grid->colCount(), 12);
    // A click on the tab already shown builds it again from the preferences as they are now.
    find<TNumEdit>(*m_form, "edtPhEnd")->setValue(7);
    clickTabBar(ChartTab);
    QCOMPARE(find<QTabWidget>(*m_form, "OvcNotebook1")->currentIndex(), ChartTab);
    QCOMPARE(grid->colCount(), 7);
    QVERIFY(m_failures.isEmpty());
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
