// Every text a user reads comes through the translation. A pseudo-translation, installed before
// the window is built, wraps each source text in brackets and makes it a third longer; the walk
// over every page, result and message then finds any text the program shows that is not
// wrapped. The same walk lists, without failing, the captions that no longer fit their box.
// With each shipped translation the walk, and one over the dosing planner's parts, fails on any
// caption that does not fit its box, any control that runs into another or out of its group,
// where the English window has no such fault: a text not yet translated reads as English.

#include "windowfixture.h"

#include "ui/planner/PlannerWindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTranslator>

#include <functional>

namespace {

// "[" + the source text + a third of its length in "~" + "]".
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char *, const char *source, const char *, int) const override {
        if (!source || !*source)
            return {};
        const QString text = QString::fromUtf8(source);
        return QLatin1Char('[') + text + QString((text.size() + 2) / 3, QLatin1Char('~')) +
               QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }
};

// The texts a translation does not touch: numbers and signs (no letter in them), and whole texts
// that come from the settings file, addresses and names. One pattern a row, matched whole.
const char *const Exempt[] = {
    // Compounds and nutrients as the settings file names them, and their targets.
    R"([A-Za-z0-9().]+)",
    R"([0-9.]+ ?- ?[0-9.]+ ppm|no EI target)",
    // Addresses and the names of their sites.
    R"(https?://\S+|www\.\S+)",
    // The program's name, where it stands alone.
    R"(Verdantide)",
};

bool IsExempt(const QString &text) {
    if (!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        return true;
    for (const char *pattern : Exempt) {
        const QRegularExpression whole(
            QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)));
        if (whole.match(text).hasMatch())
            return true;
    }
    return false;
}

// Wrapped whole; a failure report ends with the period the reporter adds.
bool IsTranslated(const QString &text) {
    static const QRegularExpression wrapped(QStringLiteral("^\\[.*~*\\]\\.?$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return wrapped.match(text).hasMatch();
}

// A widget's place in the window by the names on its way down; one without a name by its class
// and its place among its parent's children, the same in every language.
QString PathOf(const QWidget *w, const QWidget *root) {
    QStringList parts;
    for (; w && w != root; w = w->parentWidget()) {
        QString part = w->objectName();
        if (part.isEmpty() && w->parentWidget())
            part = QStringLiteral("%1#%2")
                       .arg(QLatin1String(w->metaObject()->className()))
                       .arg(w->parentWidget()->children().indexOf(const_cast<QWidget *>(w)));
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

QString CaptionOf(const QWidget *w) {
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return group->title();
    if (auto *edit = qobject_cast<const QLineEdit *>(w); edit && edit->isReadOnly())
        return edit->text();
    return {};
}

// How many pixels the caption needs beyond its box (0 when it fits): a wrapping label in height,
// every other caption in width.
int Excess(const QWidget *w) {
    if (CaptionOf(w).isEmpty())
        return 0;
    int over = 0;
    if (auto *label = qobject_cast<const QLabel *>(w); label && label->wordWrap())
        over = label->heightForWidth(w->width()) - w->height();
    else if (auto *edit = qobject_cast<const QLineEdit *>(w))
        over = edit->fontMetrics().horizontalAdvance(edit->text()) -
               edit->contentsRect().marginsRemoved(edit->textMargins()).width() + 4;
    else if (qobject_cast<const QGroupBox *>(w))
        over = w->minimumSizeHint().width() - w->width();
    else
        over = w->sizeHint().width() - w->width();
    return std::max(over, 0);
}

// Qt's own parts of a control (a scroll area's viewport and bars, a tab widget's stack), whose
// places are the control's business.
bool IsQtPart(const QWidget *w) {
    return w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QScrollBar *>(w);
}

// Every fault of fit under `root` as "<where>|<widget path>|<fault>" with its size in pixels: a
// caption larger than its box, a tab bar wider than its window, a control running into a sibling
// (not one drawn around it) or out of its parent.
void FaultsOfFit(QWidget *root, const QString &where, QHash<QString, int> &faults) {
    const auto add = [&](const QWidget *w, const QString &fault, int size) {
        if (size > 0)
            faults.insert(QStringLiteral("%1|%2|%3").arg(where, PathOf(w, root), fault), size);
    };
    if (auto *bar = qobject_cast<QTabBar *>(root)) {
        // Each caption whole in its tab, measured bold as the selected one is drawn.
        QFont bold = bar->font();
        bold.setBold(true);
        for (int i = 0; i < bar->count(); ++i)
            add(bar, QStringLiteral("tab %1 larger than its tab").arg(i),
                QFontMetrics(bold).horizontalAdvance(bar->tabText(i)) + 4 -
                    bar->tabRect(i).width());
        add(bar, QStringLiteral("tabs wider than the bar"), bar->sizeHint().width() - bar->width());
    }
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // A tooltip or a popup is a window of its own; a tab bar's scroll buttons are its own.
        if (!w->isVisibleTo(root) || w->window() != root->window() ||
            qobject_cast<QTabBar *>(w->parentWidget()))
            continue;
        if (auto *bar = qobject_cast<QTabBar *>(w)) {
            add(w, QStringLiteral("tabs wider than the bar"),
                bar->sizeHint().width() - bar->width());
            continue;
        }
        add(w, QStringLiteral("caption larger than its box"), Excess(w));
        QWidget *parent = w->parentWidget();
        if (!parent || IsQtPart(w) || IsQtPart(parent) ||
            qobject_cast<QAbstractScrollArea *>(parent))
            continue;
        const QRect place = w->geometry();
        add(w, QStringLiteral("out of its parent"),
            (place | parent->rect()).width() + (place | parent->rect()).height() - parent->width() -
                parent->height());
        for (QObject *o : parent->children()) {
            auto *sibling = qobject_cast<QWidget *>(o);
            if (!sibling || sibling == w || IsQtPart(sibling) || sibling->isWindow() ||
                !sibling->isVisibleTo(root) || PathOf(sibling, root) < PathOf(w, root))
                continue;
            // A frame drawn around controls holds them whole.
            const QRect both = place & sibling->geometry();
            if (!both.isEmpty() && both != place && both != sibling->geometry())
                add(w, QStringLiteral("runs into ") + PathOf(sibling, root), both.width());
        }
    }
}

} // namespace

class TestTranslation : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyPageTranslated();
    void messagesTranslated();
    void everyCaptionFits_data();
    void everyCaptionFits();

private:
    // Starts the window and brings up every page, and the results typed keys bring up, calling
    // `visit` with the name of each state.
    void walkPages(const std::function<void(const QString &)> &visit);
    // Opens the dosing planner and calls `visit` on each of its parts, by its tab's name.
    void walkPlanner(const std::function<void(QWidget *, const QString &)> &visit);
    // Checks every text shown on the current page, and the window's tabs; `where` names the step.
    void checkShown(const QString &where);
    // Checks the failure reports collected so far, of which there must be some.
    void checkReports(const QString &where, bool some = true);

    PseudoTranslator m_translator;
    QStringList m_untranslated;
    QStringList m_overflowing;
};

void TestTranslation::init() {
    m_untranslated.clear();
    setUpWindowFixture();
}

void TestTranslation::cleanup() {
    tearDownWindowFixture();
    QCoreApplication::removeTranslator(&m_translator);
}

void TestTranslation::checkShown(const QString &where) {
    const auto check = [&](QWidget *w, const char *what, const QString &text) {
        if (text.isEmpty() || IsExempt(text) || IsTranslated(text))
            return;
        m_untranslated << QStringLiteral("%1: %2 %3: \"%4\"")
                              .arg(where, w->objectName(), QLatin1String(what), text);
    };
    auto *tabs = find<QTabWidget>(*m_form, "OvcNotebook1");
    for (int i = 0; i < tabs->count(); ++i)
        check(tabs, "tab", tabs->tabText(i));
    QWidget *page = tabs->currentWidget();
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(page))
            continue;
        check(w, "accessible name", w->accessibleName());
        check(w, "accessible description", w->accessibleDescription());
        check(w, "tooltip", w->toolTip());
        QString caption;
        if (auto *label = qobject_cast<QLabel *>(w))
            caption = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            caption = button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            caption = group->title();
        else if (auto *edit = qobject_cast<QLineEdit *>(w); edit && edit->isReadOnly())
            caption = edit->text();
        check(w, "text", caption);
        // A caption a third longer than its source that no longer fits its box.
        // A wrapping label is too long when it needs more lines than its height holds.
        auto *wrapping = qobject_cast<QLabel *>(w);
        const bool tooLong = wrapping && wrapping->wordWrap()
                                 ? wrapping->heightForWidth(w->width()) > w->height()
                                 : w->sizeHint().width() > w->width();
        if (!caption.isEmpty() && !qobject_cast<QLineEdit *>(w) && tooLong &&
            !m_overflowing.contains(w->objectName())) {
            m_overflowing << w->objectName();
            qInfo().noquote() << "too long a third longer:" << where << w->objectName();
        }
    }
}

void TestTranslation::checkReports(const QString &where, bool some) {
    if (some && m_failures.isEmpty())
        m_untranslated << QStringLiteral("%1: no message").arg(where);
    for (const QString &message : std::as_const(m_failures))
        if (!IsTranslated(message))
            m_untranslated << QStringLiteral("%1: message \"%2\"").arg(where, message);
    m_failures.clear();
}

// Each page as it opens, and its results as typed keys bring them up: CO2 in each band, the
// target pH, the nutrient results with the solubility warning, the wanted dose and what the
// dose also adds, and the chart.
void TestTranslation::walkPages(const std::function<void(const QString &)> &visit) {
    startWindow(
        "[nutrients]\nn01=NO3,KNO3,5-30 ppm,61.33,5.2,31\nn02=K,KNO3,10-30 ppm,38.67,5.2,31\n"
        "n03=N,KNO3,1.1-6.8 ppm,13.85,5.2,31\nn04=SO4,K2SO4,no EI target,55.12,6.4,11\n");
    for (int tab = 0; tab < Style::PageCount; ++tab) {
        clickTab(tab);
        visit(QLatin1String(Style::Pages[tab].objectName));
    }

    clickTab(CO2Tab);
    typeInto(find<TNumEdit>(*m_form, "edtKHd1"), QStringLiteral("4"));
    for (const char *pH : {"7", "6.6", "6"}) { // LOW, Good, HIGH
        typeInto(find<TNumEdit>(*m_form, "edtPH1"), QString::fromLatin1(pH));
        typeInto(find<TNumEdit>(*m_form, "edtDegassedPH"), QStringLiteral("7.6"));
        typeInto(find<TNumEdit>(*m_form, "edtTankPH"), QString::fromLatin1(pH));
        visit(QStringLiteral("CO2 at pH %1").arg(QLatin1String(pH)));
    }
    typeInto(find<TNumEdit>(*m_form, "edtCO22"), QStringLiteral("20"));
    visit(QStringLiteral("target pH"));

    clickTab(NutrientTab);
    auto *compound = find<QComboBox>(*m_form, "cboElement");
    compound->setFocus(Qt::TabFocusReason);
    QTest::keyClick(compound, Qt::Key_Home); // NO3 in KNO3, which also adds K and N
    clickOn(find<QAbstractButton>(*m_form, "rdoSolution"));
    typeInto(find<TNumEdit>(*m_form, "edtSolution"), QStringLiteral("100"));
    typeInto(find<TNumEdit>(*m_form, "edtGrams"), QStringLiteral("500"));
    typeInto(find<TNumEdit>(*m_form, "edtWantedPPM"), QStringLiteral("5"));
    visit(QStringLiteral("stock too strong"));
    typeInto(find<TNumEdit>(*m_form, "edtGrams"), QStringLiteral("10"));
    visit(QStringLiteral("stock"));
    clickOn(find<QAbstractButton>(*m_form, "rdoDirect"));
    visit(QStringLiteral("dry"));
    typeInto(find<TNumEdit>(*m_form, "edtWantedPPM"), QStringLiteral("0.00001"));
    visit(QStringLiteral("a pinch"));

    clickTab(ChartTab);
    visit(QStringLiteral("chart"));
}

void TestTranslation::walkPlanner(const std::function<void(QWidget *, const QString &)> &visit) {
    clickTab(NutrientTab);
    clickOn(find<QPushButton>(*m_form, "btnPlanner"));
    auto *planner = m_form->findChild<PlannerWindow *>();
    QVERIFY(planner);
    QVERIFY(QTest::qWaitForWindowExposed(planner));
    for (int tab = 0; tab < planner->tabs()->count(); ++tab) {
        planner->tabs()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        visit(planner, QStringLiteral("planner part %1").arg(tab + 1));
    }
}

void TestTranslation::everyPageTranslated() {
    QCoreApplication::installTranslator(&m_translator);
    walkPages([this](const QString &where) { checkShown(where); });
    checkReports(QStringLiteral("pages"), false);
    QVERIFY2(m_untranslated.isEmpty(), qPrintable(m_untranslated.join(QLatin1Char('\n'))));
}

// The messages: a nutrient table with lines that do not read, the chart's refusals, a settings
// file that cannot be read, and a close that cannot save.
void TestTranslation::messagesTranslated() {
    QCoreApplication::installTranslator(&m_translator);
    startWindow("[nutrients]\nn01=NO3,KNO3,5-30 ppm,61.33,5.2,31\nn02=K,KNO3\n"
                "n03=P,KH2PO4,1-3 ppm,x,5.6,22\n");
    QTRY_VERIFY(!m_failures.isEmpty()); // told once the window is up
    checkReports(QStringLiteral("table"));

    for (const auto &[field, value] : {std::pair{"edtPhStep", "0.01"},
                                       {"edtPhStep", "0.1"},
                                       {"edtPhStart", "9"},
                                       {"edtPhStart", "6"},
                                       {"edtCO2Min", "40"}}) {
        clickTab(PreferencesTab);
        typeInto(find<TNumEdit>(*m_form, field), QString::fromLatin1(value));
        clickTab(ChartTab);
        // Each value that is refused is reported; one that mends the range is not.
        checkReports(QStringLiteral("chart with %1 %2").arg(QLatin1String(field), value),
                     QByteArray(value) != "0.1" && QByteArray(value) != "6");
    }
    clickTab(PreferencesTab);
    typeInto(find<TNumEdit>(*m_form, "edtCO2Min"), QStringLiteral("10"));

    // The settings file replaced by a folder: neither read at start nor saved at close.
    m_form->close();
    m_form.reset();
    checkReports(QStringLiteral("close"), false);
    QVERIFY(QFile::remove(settingsPath()));
    QVERIFY(QDir().mkdir(settingsPath()));
    startWindow();
    checkReports(QStringLiteral("unreadable settings"));
    m_form->close();
    m_form.reset();
    checkReports(QStringLiteral("close unread"));
    QVERIFY2(m_untranslated.isEmpty(), qPrintable(m_untranslated.join(QLatin1Char('\n'))));
}

void TestTranslation::everyCaptionFits_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Spanish") << QStringLiteral("es");
}

// The window and the planner walked in English, then in the language: each fault the language
// brings, or makes larger, fails.
void TestTranslation::everyCaptionFits() {
    QFETCH(QString, language);
    const auto walk = [this](QHash<QString, int> &faults) {
        walkPages([&](const QString &where) {
            FaultsOfFit(find<QTabWidget>(*m_form, "OvcNotebook1")->currentWidget(), where, faults);
            FaultsOfFit(find<QTabWidget>(*m_form, "OvcNotebook1")->tabBar(), where, faults);
        });
        walkPlanner(
            [&](QWidget *planner, const QString &where) { FaultsOfFit(planner, where, faults); });
        m_form.reset();
    };
    QHash<QString, int> english;
    walk(english);

    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/i18n/verdantide_%1").arg(language)));
    QCoreApplication::installTranslator(&translation);
    QHash<QString, int> translated;
    walk(translated);
    QCoreApplication::removeTranslator(&translation);

    QStringList faults;
    for (auto it = translated.cbegin(); it != translated.cend(); ++it)
        if (it.value() > english.value(it.key()))
            faults << QStringLiteral("%1 (%2 px)").arg(it.key()).arg(it.value());
    faults.sort();
    for (const QString &fault : std::as_const(faults))
        qWarning().noquote() << "does not fit:" << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults of fit in %2, listed above")
                                              .arg(faults.size())
                                              .arg(language)));
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
