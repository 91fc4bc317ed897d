// The program started on a German or a Spanish desktop (LANG=de_DE.UTF-8 or es_ES.UTF-8, no
// LANGUAGE), as its entry starts it: the language the settings file chooses, else the desktop's,
// installed before the window is built. What it shows is read through the accessibility
// interfaces a screen reader's bridge uses, and held to the shipped translation: every caption
// translated there reads translated, the rest as written. Run once under each desktop language.

#include "windowfixture.h"

#include "data/ini.h"
#include "data/settings.h"
#include "ui/pages/AboutPage.h"
#include "ui/pages/CO2Page.h"
#include "ui/pages/LinksPage.h"
#include "ui/pages/NutrientPage.h"
#include "ui/pages/PreferencesPage.h"
#include "ui/text/Translations.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTranslator>

#include <span>

namespace {

QAccessibleInterface *Accessible(QWidget *widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// Qt's own Cancel button as each language writes it (qtbase's translation).
QString QtCancel(const QString &language) {
    if (language == QLatin1String("de"))
        return QStringLiteral("Abbrechen");
    if (language == QLatin1String("es"))
        return QStringLiteral("Cancelar");
    return QStringLiteral("Cancel");
}

struct PageRows {
    Style::PageId id;
    const char *context;
    std::span<const Layout::Row> rows;
};

} // namespace

class TestStartLanguage : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsInTheChosenLanguage_data();
    void startsInTheChosenLanguage();
    void choiceKeptForTheNextStart();

private:
    // Starts as the program's entry does, on the settings file in the test's folder.
    void startAsTheProgram();
    // Holds what the window shows to `language`'s translation ("en": as written); returns how
    // many captions read translated.
    int checkSpoken(const QString &language);

    QString m_desktop;
};

void TestStartLanguage::initTestCase() {
    m_desktop = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
    QVERIFY2(m_desktop == QLatin1String("de") || m_desktop == QLatin1String("es"),
             qPrintable(QStringLiteral("run under LANG=de_DE.UTF-8 or es_ES.UTF-8, not %1")
                            .arg(QLocale::system().name())));
}

void TestStartLanguage::init() {
    setUpWindowFixture();
}

void TestStartLanguage::cleanup() {
    tearDownWindowFixture();
    // The translators the start installed, as the next start finds none.
    qDeleteAll(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
}

void TestStartLanguage::startAsTheProgram() {
    InstallTranslations(ChosenLanguage(m_dir->path()));
    startWindow();
}

int TestStartLanguage::checkSpoken(const QString &language) {
    QTranslator translation;
    if (language != QLatin1String("en") &&
        !translation.load(QStringLiteral(":/i18n/verdantide_%1").arg(language))) {
        QTest::qFail("no translation", __FILE__, __LINE__);
        return -1;
    }
    const auto expected = [&](const char *context, const char *source) {
        const QString text = translation.translate(context, source);
        return text.isEmpty() ? QString::fromUtf8(source) : text;
    };
    int translated = 0;
    const auto compare = [&](QAccessibleInterface *a, QString want, const char *source,
                             const QString &what) {
        // A reader is not told the mnemonic's mark.
        const QString spoken = a ? a->text(QAccessible::Name) : QString();
        want = QString(want).replace(QLatin1String("&&"), QChar(1)).remove(QLatin1Char('&'));
        want.replace(QChar(1), QLatin1Char('&'));
        if (spoken != want) {
            QTest::qFail(
                qPrintable(QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(what, spoken, want)),
                __FILE__, __LINE__);
            return false;
        }
        translated += want != QString::fromUtf8(source);
        return true;
    };

    // The notebook's tabs (the bar's scroll buttons are children of it too).
    QTabBar *bar = find<QTabWidget>(*m_form, "OvcNotebook1")->tabBar();
    QAccessibleInterface *tabBar = Accessible(bar);
    QList<QAccessibleInterface *> tabs;
    for (int i = 0; tabBar && i < tabBar->childCount(); ++i)
        if (tabBar->child(i)->role() == QAccessible::PageTab)
            tabs << tabBar->child(i);
    if (tabs.size() != Style::PageCount) {
        QTest::qFail("the tab bar has not a tab for each page", __FILE__, __LINE__);
        return -1;
    }
    for (int i = 0; i < Style::PageCount; ++i)
        if (!compare(tabs[i], expected("MainWindow", Style::Pages[i].caption),
                     Style::Pages[i].caption, QStringLiteral("tab %1").arg(i)))
            return -1;

    // Every caption of the pages' tables a reader meets as a name: labels, groups, buttons.
    using enum Style::PageId;
    const PageRows pages[] = {{Nutrient, "NutrientPage", NutrientPage::Rows()},
                              {CO2, "CO2Page", CO2Page::Rows()},
                              {Preferences, "PreferencesPage", PreferencesPage::Rows()},
                              {About, "AboutPage", AboutPage::Rows()},
                              {Links, "LinksPage", LinksPage::Rows()}};
    for (const PageRows &page : pages) {
        for (const Layout::Row &row : page.rows) {
            using enum Layout::Kind;
            if (!row.caption || row.spoken ||
                (row.kind != Label && row.kind != Group && row.kind != Button && row.kind != Radio))
                continue;
            auto *widget = m_form->page(page.id)->findChild<QWidget *>(QLatin1String(row.name));
            if (!widget)
                QTest::qFail(row.name, __FILE__, __LINE__);
            if (!widget || !compare(Accessible(widget), expected(page.context, row.caption),
                                    row.caption, QLatin1String(row.name)))
                return -1;
        }
    }
    // Qt's own texts in the same language, from Qt's translation.
    if (QCoreApplication::translate("QPlatformTheme", "Cancel") != QtCancel(language)) {
        QTest::qFail("Qt's own texts are not in the program's language", __FILE__, __LINE__);
        return -1;
    }
    // Numbers in the desktop's regional format: both languages write a decimal comma.
    if (find<TNumEdit>(*m_form, "edtPhStep")->text() != QLatin1String("0,2")) {
        QTest::qFail("the pH step is not written 0,2", __FILE__, __LINE__);
        return -1;
    }
    return translated;
}

// The file's choice, or the desktop's language when it follows the desktop (or names a language
// not shipped); English keeps every text as written on a German or Spanish desktop.
void TestStartLanguage::startsInTheChosenLanguage_data() {
    QTest::addColumn<QByteArray>("choice");
    QTest::addColumn<QString>("language"); // empty: the desktop's
    QTest::newRow("desktop's") << QByteArray("system") << QString();
    QTest::newRow("no choice") << QByteArray() << QString();
    QTest::newRow("not shipped") << QByteArray("fr") << QString();
    QTest::newRow("English") << QByteArray("en") << QStringLiteral("en");
    QTest::newRow("German") << QByteArray("de") << QStringLiteral("de");
    QTest::newRow("Spanish") << QByteArray("es") << QStringLiteral("es");
}

void TestStartLanguage::startsInTheChosenLanguage() {
    QFETCH(QByteArray, choice);
    QFETCH(QString, language);
    if (language.isEmpty())
        language = m_desktop;
    QByteArray ini = "[co2]\nphstep=0.2\n";
    if (!choice.isNull())
        ini += "[preferences]\nlanguage=" + choice + "\n";
    writeSettings(ini);
    startAsTheProgram();
    const int translated = checkSpoken(language);
    QVERIFY(translated >= 0);
    if (language == QLatin1String("en"))
        QCOMPARE(translated, 0);
    else
        QVERIFY2(translated > 0, "no caption reads translated");
}

// English chosen on the Preferences page by keyboard, told to take effect at the next start:
// the window stays in the desktop's language, the choice is saved at close, and the next start
// is in English with the numbers still in the desktop's format.
void TestStartLanguage::choiceKeptForTheNextStart() {
    writeSettings("[co2]\nphstep=0.2\n");
    startAsTheProgram();
    QVERIFY(checkSpoken(m_desktop) > 0);

    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/i18n/verdantide_%1").arg(m_desktop)));
    const auto shown = [&](const char *source) {
        const QString text = translation.translate("PreferencesPage", source);
        return text.isEmpty() ? QString::fromUtf8(source) : text;
    };
    clickTab(PreferencesTab);
    auto *choice = find<QComboBox>(*m_form, "cboLanguage");
    QVERIFY(choice);
    // Named by its label and told what to expect, as the note beside it says.
    QAccessibleInterface *a = Accessible(choice);
    const auto labels = a->relations(QAccessible::Label);
    QVERIFY(!labels.isEmpty());
    QCOMPARE(labels.first().first->text(QAccessible::Name), shown("Language"));
    QCOMPARE(a->text(QAccessible::Description), shown("Takes effect at the next start."));
    QCOMPARE(find<QLabel>(*m_form, "lblLanguageNote")->text(),
             shown("Takes effect at the next start."));
    QCOMPARE(choice->currentText(), shown("System default"));

    choice->setFocus(Qt::TabFocusReason);
    QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(choice->currentText(), QStringLiteral("English"));
    // Not before the next start.
    QVERIFY(checkSpoken(m_desktop) > 0);
    m_form->close();
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
    m_form.reset();
    QCOMPARE(ReadLanguage(IniDocument::load(settingsPath())), QStringLiteral("en"));

    qDeleteAll(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    startAsTheProgram();
    QCOMPARE(checkSpoken(QStringLiteral("en")), 0);
    QCOMPARE(find<QComboBox>(*m_form, "cboLanguage")->currentText(), QStringLiteral("English"));
}

QTEST_MAIN(TestStartLanguage)
#include "tst_startlanguage.moc"
