// The main window: the notebook and its pages, start-up and close, the tab-click hook and the
// debug log. Each page's controls and handlers are its own, in ui/pages/.

#include "ui/MainWindow.h"

#include "core/failure.h"
#include "core/numeric.h"
#include "data/debuglog.h"
#include "data/fileio.h"
#include "data/ini.h"
#include "data/locations.h"
#include "data/nutrients.h"
#include "data/settings.h"
#include "ui/Accessibility.h"
#include "ui/GuideWindow.h"
#include "ui/Platform.h"
#include "ui/Style.h"
#include "ui/controls/Notebook.h"
#include "ui/controls/NumEdit.h"
#include "ui/pages/AboutPage.h"
#include "ui/pages/CO2Page.h"
#include "ui/pages/ChartPage.h"
#include "ui/pages/LinksPage.h"
#include "ui/pages/NutrientPage.h"
#include "ui/pages/PreferencesPage.h"
#include "ui/planner/PlannerWindow.h"
#include "ui/text/Messages.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

constexpr const char *Caption = "Verdantide v1.0i  4 May 04";
constexpr QSize ClientSize{572, 405};
constexpr QPoint FirstPosition{244, 274};

QString WithTrailingSeparator(const QString &directory) {
    QString path = QDir::fromNativeSeparators(directory);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// The settings file keeps these as 32-bit integers.
std::int32_t TruncToInt32(long double value) {
    const long double t = Trunc(value);
    if (!(t >= std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (t > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(t);
}

// The nutrient table's lines that were not read, one a line with the reason, for one message;
// empty when every line read.
QString TableProblemsText(const std::vector<NutrientLineProblem> &problems,
                          const QString &settingsFile) {
    if (problems.empty())
        return {};
    static const char *const FieldNames[] = {"Name",    "Compound",    "Target",
                                             "Percent", "GramsPerTsp", "Solubility"};
    QStringList lines;
    for (const NutrientLineProblem &p : problems) {
        QString reason;
        switch (p.reason) {
        case NutrientLineProblem::FieldCount:
            reason = MainWindow::tr("it has %1 fields, not %2").arg(p.fields).arg(NutrientFields);
            break;
        case NutrientLineProblem::NotANumber:
            reason = MainWindow::tr("its %1 \"%2\" is not a number")
                         .arg(QLatin1String(FieldNames[p.field - 1]), p.text);
            break;
        }
        lines << MainWindow::tr("%1 (%2)").arg(p.entry, reason);
    }
    return MainWindow::tr(
               "These lines of the [nutrients] section of %1 could not be read, so their "
               "compounds are not offered:\n\n%2\n\nEach line needs six fields "
               "separated by commas: Name,Compound,Target,Percent,GramsPerTsp,Solubility, "
               "the last three numbers written with \".\".")
        .arg(QDir::toNativeSeparators(settingsFile), lines.join(QLatin1Char('\n')));
}

// A page of the notebook. The notebook shows it, as it switches to it, before it moves the focus
// onto it: its controls are built just before, the first time, so the focus finds them.
class NotebookPage : public QWidget {
public:
    using QWidget::QWidget;
    void setVisible(bool visible) override {
        if (visible && aboutToShow)
            aboutToShow();
        QWidget::setVisible(visible);
    }
    std::function<void()> aboutToShow;
};

} // namespace

MainWindow::MainWindow(const QString &appDir, QWidget *parent) : QWidget(parent), AppPath(appDir) {
    Accessibility::InstallInterfaces();
    setObjectName(QStringLiteral("Form1"));
    // Before any control exists, so each starts from it whatever the desktop theme is.
    setPalette(Platform::LightPalette());
    setWindowTitle(QString::fromLatin1(Caption));
    setFont(Style::PixelFont(QStringLiteral("MS Sans Serif")));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFixedSize(ClientSize);
    move(FirstPosition);

    auto *notebook = new Notebook(this);
    m_notebook = notebook;
    m_notebook->setObjectName(QStringLiteral("OvcNotebook1"));
    m_notebook->setTabPosition(QTabWidget::South);
    m_notebook->setGeometry(QRect(QPoint(0, 0), ClientSize));
    m_notebook->tabBar()->setFont(Style::PageFont());
    NotebookPage *pages[Style::PageCount];
    for (int i = 0; i < Style::PageCount; ++i) {
        auto *page = pages[i] = new NotebookPage;
        page->setObjectName(QString::fromLatin1(Style::Pages[i].objectName));
        page->setFont(Style::PageFont());
        // The pages show the window's button face, not the style's lighter tab pane.
        page->setAutoFillBackground(true);
        page->setBackgroundRole(QPalette::Button);
        m_pageWidgets[i] = page;
        m_notebook->addTab(page, tr(Style::Pages[i].caption));
    }
    m_notebook->setCurrentIndex(0);
    // Sized as the notebook will lay them out, so a page built before the window is shown fits
    // its captions into the room it will have.
    for (NotebookPage *page : pages)
        page->resize(notebook->pageSize());
    // From here on; the first page, shown as the notebook took it, is not built for that.
    for (int i = 0; i < Style::PageCount; ++i)
        pages[i]->aboutToShow = [this, id = Style::Pages[i].id] {
            Platform::Guarded([this, id] { page(id); });
        };
    // Fires on every click, also on the tab already shown.
    connect(m_notebook->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        Platform::Guarded([this, index] { OvcNotebook1TabClick(index); });
    });
    // The chart is built whenever its page comes up, by the keyboard (Ctrl+Tab, Ctrl+PgDn, the
    // arrows on the tab bar), the wheel or code, as a click on its tab builds it. A click has
    // built it already through the hook above: once per click, not twice.
    connect(m_notebook, &QTabWidget::currentChanged, this, [this, notebook](int index) {
        if (index == Style::ChartPageIndex && !notebook->changingByClick())
            Platform::Guarded([this] { chartPage().BuildChart(); });
    });

    // F1 anywhere in the window, whichever control has the focus.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [this] { Platform::Guarded([this] { ShowGuide(); }); });
    // The dosing planner from any page, as the Nutrient Calculator page's button opens it.
    connect(new QShortcut(PlannerWindow::OpenShortcut(), this), &QShortcut::activated, this,
            [this] { Platform::Guarded([this] { ShowPlanner(); }); });

    // The About page, which start-up writes to and the window opens on, is built first; a page
    // the window opens on instead (start-up ended before it turned to About) once start-up is
    // done.
    Platform::Guarded([this] { page(Style::PageId::About); });
    Platform::Guarded([this] { FormCreate(); });
    Platform::Guarded([this] { page(Style::Pages[m_notebook->currentIndex()].id); });
}

QWidget *MainWindow::page(Style::PageId id) {
    QWidget *widget = m_pageWidgets[Style::PageIndex(id)];
    switch (id) {
    case Style::PageId::Nutrient:
        if (!m_nutrientPage) {
            m_nutrientPage = new NutrientPage(widget, m_preferences, Nutrients, m_settingsAtStart);
            connect(m_nutrientPage, &NutrientPage::plannerWanted, this,
                    [this] { Platform::Guarded([this] { ShowPlanner(); }); });
        }
        break;
    case Style::PageId::CO2:
        if (!m_co2Page)
            m_co2Page = new CO2Page(widget, m_preferences);
        break;
    case Style::PageId::Chart:
        if (!m_chartPage)
            m_chartPage = new ChartPage(widget, m_preferences);
        break;
    case Style::PageId::Preferences:
        if (!m_preferencesPage)
            m_preferencesPage = new PreferencesPage(widget, m_preferences);
        break;
    case Style::PageId::About:
        if (!m_aboutPage) {
            m_aboutPage = new AboutPage(widget, [this] { return Where.guideFile; });
            connect(m_aboutPage, &AboutPage::guideWanted, this, &MainWindow::ShowGuide);
        }
        break;
    case Style::PageId::Links:
        if (!m_linksPage)
            m_linksPage = new LinksPage(widget);
        break;
    }
    return widget;
}

AboutPage &MainWindow::aboutPage() {
    page(Style::PageId::About);
    return *m_aboutPage;
}

ChartPage &MainWindow::chartPage() {
    page(Style::PageId::Chart);
    return *m_chartPage;
}

bool MainWindow::event(QEvent *event) {
    // The table's unread lines are told over the window, not before it is there.
    if ((event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate) &&
        !m_tableProblemsQueued && !m_tableProblems.isEmpty()) {
        m_tableProblemsQueued = true;
        QMetaObject::invokeMethod(this, &MainWindow::showTableProblems, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

void MainWindow::showTableProblems() {
    Platform::ReportFailure(m_tableProblems);
}

MainWindow::~MainWindow() {
    // Controls outlive this part of the object while QWidget tears them down; their handlers
    // must not reach back into it.
    for (TNumEdit *edit : findChildren<TNumEdit *>())
        edit->OnChange = nullptr;
}

void MainWindow::WriteDebugLog(const QString &message) {
    DebugLog(Where.logFolder).write(message);
}

// The trace is for the developer; a trace that cannot be written is reported once and costs
// nothing else: start-up goes on and reads the settings and the table.
void MainWindow::Trace(const QString &message, bool first) {
    if (m_traceFailed)
        return;
    try {
        if (first)
            DebugLog(Where.logFolder).start();
        else
            WriteDebugLog(message);
    } catch (const Failure &failure) {
        m_traceFailed = true;
        Platform::ReportFailure(Text::FailureText(failure));
    }
}

void MainWindow::FormCreate() {
    // 1
    AppPath =
        WithTrailingSeparator(AppPath.isEmpty() ? QCoreApplication::applicationDirPath() : AppPath);
    Where = ResolveLocations(AppPath);
    MakeLogFolder(Where);
    // 2
    Trace(QStringLiteral("Start up"), true);
    // 3
    aboutPage().showCredits();
    // 4
    m_notebook->setCurrentIndex(Style::AboutPageIndex);
    // 5
    QStringList entries;
    // 6
    Trace(QStringLiteral("open ini file"));
    const QString iniPath = Where.settingsFile;
    IniDocument ini;
    bool readable = true;
    try {
        ProvideSettingsFile(Where);
        ini = IniDocument::load(iniPath);
    } catch (const Failure &failure) {
        // The session runs on the defaults; closing will not save over the file.
        readable = false;
        Platform::ReportFailure(Text::FailureText(failure));
    }
    // 7: what the pages read; the Preferences page shows it once it is built.
    m_settingsAtStart = ReadSettings(ini);
    m_preferences.fill(m_settingsAtStart);
    // The guide in the language the file chooses, as the program speaks it (chosen at start).
    if (const QString language = ReadLanguage(ini); !language.isEmpty())
        Where.guideFile = ResolveLocations(AppPath, UserFolders::current(), {language}).guideFile;
    // Only preferences that came from the file (or its defaults) are ever written back.
    m_settingsRead = readable;
    // 8: the nutrient page starts from the default sizes read here, once it is built.
    // 9
    Trace(QStringLiteral("got defaults"));
    entries = ReadNutrientEntries(ini);
    Trace(QStringLiteral("got nutrients"));
    // 10: the document holds no file open; it was closed when read.
    Trace(QStringLiteral("MyINI.free done"));
    // 11
    Trace(QStringLiteral("process nutrients: ") + QString::number(entries.size()));
    // 12: sized and filled in one go; the lines that do not read are left out, and the user is
    // told which once the window is up.
    std::vector<NutrientLineProblem> problems;
    Nutrients = ParseNutrients(entries, QLocale(), &problems);
    m_tableProblems = TableProblemsText(problems, iniPath);
    // 13
    Trace(QStringLiteral("done process nutrients"));
    // 14: the nutrient page selects the first compound, once it is built.
    // 15
    Trace(QStringLiteral("done create"));
}

void MainWindow::FormClose() {
    const QString path = Where.settingsFile;
    if (!m_settingsRead) {
        // The preferences hold design values, not the user's: writing them would undo the file.
        throw Failure(tr("Unable to write to %1: the settings were not read at start-up, so the "
                         "file is left as it is")
                          .arg(NativeFullPath(path)));
    }
    // Read fresh so that what another instance or the user wrote meanwhile is kept; a file
    // that is there but cannot be read is not overwritten.
    IniDocument ini = IniDocument::loadForUpdate(path);

    // Every field that reads is saved; one that does not keeps its stored value, so one bad
    // field never costs the rest of the session's changes.
    QSet<QString> keep;
    QStringList notSaved;
    TSettings s;
    for (const Preference &p : Preferences) {
        if (p.kind == PreferenceKind::Colour) {
            s.*p.as<std::uint32_t>() = m_preferences.colour(p);
            continue;
        }
        if (p.kind == PreferenceKind::Choice) {
            s.*p.as<std::int32_t>() = m_preferences.choice(p);
            continue;
        }
        try {
            const long double value = m_preferences.number(p);
            if (p.kind == PreferenceKind::Float) {
                // The file holds doubles: a value beyond their range would come back as a
                // default.
                if (!std::isfinite(static_cast<double>(value)))
                    throw Failure(Failure::NotANumber, {m_preferences.text(p)});
                s.*p.as<double>() = static_cast<double>(value);
            } else {
                s.*p.as<std::int32_t>() = TruncToInt32(value);
            }
        } catch (const Failure &failure) {
            keep.insert(QString::fromLatin1(p.key));
            notSaved << QStringLiteral("%1 (%2)").arg(PreferencesPage::Caption(p),
                                                      Text::FailureText(failure));
        }
    }
    // Changed: what the user would see differs, each float at its field's decimals. A value
    // the session left alone is not written, so it cannot undo another instance's save.
    const auto changed = [this, &s](const Preference &p) {
        switch (p.kind) {
        case PreferenceKind::Float: {
            const int decimals = PreferencesPage::Decimals(p);
            const auto shown = [decimals](double value) {
                return FormatFixed(value, decimals, QStringLiteral("."));
            };
            return shown(s.*p.as<double>()) != shown(m_settingsAtStart.*p.as<double>());
        }
        case PreferenceKind::Colour:
            return s.*p.as<std::uint32_t>() != m_settingsAtStart.*p.as<std::uint32_t>();
        case PreferenceKind::Integer:
        case PreferenceKind::Choice:
            return s.*p.as<std::int32_t>() != m_settingsAtStart.*p.as<std::int32_t>();
        }
        return true;
    };
    const QByteArray asRead = ini.toBytes();
    WriteSettings(ini, s, keep, changed);
    // Nothing to save leaves the file alone: one locked on purpose says nothing at close.
    if (ini.toBytes() != asRead)
        ini.save(path);
    if (!notSaved.isEmpty())
        throw Failure(tr("Not saved, the settings file keeps the value it had: %1")
                          .arg(notSaved.join(QStringLiteral(", "))));
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // The planner saves what it holds as it closes; it does not outlive the window.
    if (m_planner && m_planner->isVisible())
        m_planner->close();
    // A settings file that cannot be written is reported; the window closes all the same.
    Platform::Guarded([this] { FormClose(); });
    event->accept();
}

void MainWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (m_placed || event->spontaneous())
        return;
    m_placed = true;
    // At its own place when it fits there: a large scale factor on a small screen would
    // otherwise put the tabs below the bottom edge.
    QScreen *where = QGuiApplication::screenAt(FirstPosition);
    if (!where)
        where = QGuiApplication::primaryScreen();
    if (!where)
        return;
    // Before the window is first mapped the desktop has not told us its frame; reckon with a
    // title bar and borders as the style draws them.
    QSize frame = frameGeometry().size();
    if (frame == size()) {
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        frame += QSize(2 * border, title + 2 * border);
    }
    move(Platform::FirstPlacement(frame, where->availableGeometry(), FirstPosition));
}

void MainWindow::ShowGuide() {
    TGuideWindow::Open(this, Where.guideFile);
}

void MainWindow::ShowPlanner() {
    if (!m_planner)
        m_planner = new PlannerWindow(Where.settingsFile, Nutrients, m_preferences, this);
    m_planner->show();
    m_planner->raise();
    m_planner->activateWindow();
}

void MainWindow::SavePlanner() {
    // A planner closed has saved already.
    if (m_planner && m_planner->isVisible())
        m_planner->save();
}

void MainWindow::OvcNotebook1TabClick(int index) {
    if (index == Style::ChartPageIndex)
        chartPage().BuildChart();
}
