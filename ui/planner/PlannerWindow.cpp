#include "ui/planner/PlannerWindow.h"

#include "core/failure.h"
#include "data/fileio.h"
#include "data/ini.h"
#include "data/recipes.h"
#include "data/windowplace.h"
#include "ui/Platform.h"
#include "ui/Style.h"
#include "ui/planner/RecipeStore.h"
#include "ui/planner/RecipesTab.h"
#include "ui/planner/ScheduleTab.h"
#include "ui/planner/WaterTab.h"
#include "ui/text/Messages.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString PlaceSection = QStringLiteral("planner");
constexpr QSize FirstSize{960, 680};

} // namespace

PlannerWindow::PlannerWindow(const QString &settingsFile, const std::vector<TNutrient> &table,
                             const PreferencesModel &preferences, QWidget *parent)
    : QWidget(parent, Qt::Window), m_settingsFile(settingsFile), m_table(table),
      m_compounds(AvailableCompounds(table)), m_preferences(preferences),
      m_recipes(new RecipeStore(settingsFile, this)) {
    setObjectName(QStringLiteral("PlannerWindow"));
    setPalette(Platform::LightPalette());
    setFont(Style::PageFont());
    setWindowTitle(tr("Dosing Planner"));
    setWindowIcon(Platform::AppIcon());
    setAttribute(Qt::WA_DeleteOnClose, false);

    QStringList problems;
    IniDocument ini;
    try {
        ini = IniDocument::load(settingsFile);
    } catch (const Failure &) {
        // The store says why, with what follows from it.
        m_readable = false;
    }
    std::vector<MethodFigureProblem> methodProblems;
    m_methods = ReadDosingMethods(ini, &methodProblems);
    for (const MethodFigureProblem &problem : methodProblems)
        problems << methodProblemText(settingsFile, problem);
    const WindowPlace place = ReadWindowPlace(ini, PlaceSection);
    resize(place.width ? QSize(*place.width, *place.height) : FirstSize);
    if (place.x)
        m_storedPlace = QPoint(*place.x, *place.y);
    problems << m_recipes->load();

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("plannerTabs"));
    m_tabs->setAccessibleName(tr("Planner parts"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_tabs);

    // The planner's parts, one line each.
    m_tabs->addTab(new RecipesTab(*this), tr("&Recipes"));
    auto *water = new WaterTab(*this);
    m_tabs->addTab(water, tr("Water &quality"));
    auto *schedule = new ScheduleTab(*this);
    m_tabs->addTab(schedule, tr("S&chedule"));
    water->follow(*schedule);

    if (!problems.isEmpty())
        QMetaObject::invokeMethod(
            this, [problems] { Platform::ReportFailure(problems.join(QLatin1Char('\n'))); },
            Qt::QueuedConnection);
}

PlannerWindow::~PlannerWindow() = default;

QString PlannerWindow::methodProblemText(const QString &settingsFile,
                                         const MethodFigureProblem &problem) {
    const QString file = NativeFullPath(settingsFile);
    const QString section = MethodsSectionName();
    switch (problem.kind) {
    case MethodFigureProblem::BadPerDose:
        return tr("In the settings file %1, section [%2], %3=%4 is not a number of ppm of 0 or "
                  "more; the shipped figure is used.")
            .arg(file, section, problem.key, problem.text);
    case MethodFigureProblem::BadPerWeek:
        return tr("In the settings file %1, section [%2], %3=%4 is not a whole number of doses a "
                  "week from 1 to 1000; the shipped figure is used.")
            .arg(file, section, problem.key, problem.text);
    case MethodFigureProblem::BadRange:
        break;
    }
    return tr("In the settings file %1, section [%2], %3=%4 is not a range of ppm written "
              "low-high, "
              "such as 5-30; the shipped range is used.")
        .arg(file, section, problem.key, problem.text);
}

QKeySequence PlannerWindow::OpenShortcut() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
}

bool PlannerWindow::PlacesWindows() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void PlannerWindow::save() {
    if (!m_readable)
        throw Failure(tr("The settings file %1 could not be read when the planner opened, so "
                         "nothing is saved into it.")
                          .arg(NativeFullPath(m_settingsFile)));
    QStringList failures;
    try {
        m_recipes->save();
    } catch (const Failure &failure) {
        failures << Text::FailureText(failure);
    }
    for (ScheduleTab *schedule : findChildren<ScheduleTab *>()) {
        try {
            if (schedule->unsaved())
                schedule->save();
        } catch (const Failure &failure) {
            failures << Text::FailureText(failure);
        }
    }
    WindowPlace place;
    place.width = width();
    place.height = height();
    if (PlacesWindows()) {
        place.x = pos().x();
        place.y = pos().y();
    }
    try {
        SaveWindowPlace(m_settingsFile, PlaceSection, place);
    } catch (const Failure &failure) {
        if (failures.isEmpty())
            failures << Text::FailureText(failure);
    }
    if (!failures.isEmpty())
        throw Failure(failures.join(QLatin1Char('\n')));
}

void PlannerWindow::closeEvent(QCloseEvent *event) {
    // A file that cannot be written is reported; the window closes all the same.
    Platform::Guarded([this] { save(); });
    event->accept();
}

void PlannerWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (m_placed || event->spontaneous())
        return;
    m_placed = true;
    if (!m_storedPlace || !PlacesWindows())
        return;
    QScreen *where = QGuiApplication::screenAt(*m_storedPlace);
    if (!where)
        where = QGuiApplication::primaryScreen();
    if (!where)
        return;
    // Wholly on a screen, however the screens changed since.
    move(Platform::FirstPlacement(frameGeometry().size(), where->availableGeometry(),
                                  *m_storedPlace));
}
