#include "ui/planner/ScheduleTab.h"

#include "core/failure.h"
#include "core/formula.h"
#include "core/methods.h"
#include "core/numeric.h"
#include "core/recipe.h"
#include "data/fileio.h"
#include "data/locations.h"
#include "ui/Platform.h"
#include "ui/planner/BuildUpPlot.h"
#include "ui/planner/Fields.h"
#include "ui/planner/PlannerWindow.h"
#include "ui/planner/RecipeStore.h"
#include "ui/text/Messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

ScheduleTab::FileChooser &Chooser() {
    static ScheduleTab::FileChooser chooser;
    return chooser;
}

ScheduleTab::Confirmer &TheConfirmer() {
    static ScheduleTab::Confirmer confirm;
    return confirm;
}

bool Confirm(QWidget *parent, const QString &question) {
    if (TheConfirmer())
        return TheConfirmer()(parent, question);
    return QMessageBox::question(parent, QCoreApplication::applicationName(), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QString AskFile(QWidget *parent, ScheduleTab::FileQuestion question) {
    if (Chooser())
        return Chooser()(parent, question);
    if (question == ScheduleTab::FileQuestion::Pdf)
        return QFileDialog::getSaveFileName(parent, ScheduleTab::tr("Save the plan as PDF"),
                                            QString(), ScheduleTab::tr("PDF files (*.pdf)"));
    return QFileDialog::getSaveFileName(parent, ScheduleTab::tr("Save the plan as CSV"), QString(),
                                        ScheduleTab::tr("CSV files (*.csv)"));
}

// The nutrients whose tap level and uptake the part asks for, and the ones a dose is followed
// for (each ion in one count only).
QStringList LevelNutrients() {
    QStringList names;
    for (Nutrient n : MethodNutrients)
        names << NutrientName(n);
    return names;
}

bool Followed(Nutrient n) {
    switch (n) {
    case Nutrient::NO3N:
    case Nutrient::NH4N:
    case Nutrient::UreaN:
    case Nutrient::TotalN:
    case Nutrient::P:
    case Nutrient::S:
        return false;
    default:
        return true;
    }
}

NutrientPpm PpmOf(const NutrientFigures &figures, long double factor) {
    NutrientPpm ppm;
    for (std::size_t i = 0; i < NutrientCount; ++i) {
        const auto n = Nutrient(i);
        if (Followed(n) && figures[i] > 0)
            ppm.insert(NutrientName(n), figures[i] * factor);
    }
    return ppm;
}

// A method's good ranges (ppm in the tank) by nutrient name; none for no method.
QMap<QString, PlotBand> MethodBands(const std::vector<DosingMethod> &methods, const QString &key) {
    QMap<QString, PlotBand> bands;
    for (const DosingMethod &method : methods)
        if (method.key == key)
            for (std::size_t i = 0; i < RangeNutrients.size(); ++i)
                if (const auto &range = method.ranges[i])
                    bands.insert(NutrientName(RangeNutrients[i]),
                                 PlotBand{range->low, range->high});
    return bands;
}

constexpr int SourceColumn = 0, AmountColumn = 1, UnitColumn = 2, FirstDayColumn = 3;
constexpr int TapColumn = 0, UptakeColumn = 1;

// A figure of the build-up: the planner's one rule for figures.
QString Number(long double value) {
    return BuildUpTableModel::levelText(value);
}

// An amount or level the keeper entered, as entered: every digit kept, so reading the field
// back gives the same value.
QString Entered(long double value) {
    return FormatGeneral(value, QLocale().decimalPoint());
}

// The level of `nutrient` with its unit: ppm, or degrees for the hardness.
QString Level(const QString &nutrient, long double value) {
    return BuildUpTableModel::levelWithUnit(nutrient, value);
}

// What the schedule follows: every nutrient it names, and the hardness where a dose adds to it
// (the tap water's hardness alone draws a flat line).
QStringList FollowedNames(const Schedule &s) {
    QStringList names = s.nutrients();
    for (const QString &hardness : {HardnessGH, HardnessKH}) {
        bool dosed = false;
        for (const auto &day : s.doses)
            for (const ScheduledDose &dose : day)
                dosed = dosed || dose.ppm.value(hardness, 0) > 0;
        if (!dosed)
            names.removeAll(hardness);
    }
    return names;
}

// The dGH and dKH a dose adds, beside its ppm.
void AddHardness(NutrientPpm &ppm, long double gh, long double kh) {
    if (gh > 0)
        ppm.insert(HardnessGH, gh);
    if (kh > 0)
        ppm.insert(HardnessKH, kh);
}

std::array<QString, 7> DayNames() {
    std::array<QString, 7> names;
    for (int d = 0; d < 7; ++d)
        names[std::size_t(d)] = QLocale().dayName(d + 1, QLocale::LongFormat);
    return names;
}

std::array<QString, 3> UnitNames() {
    return {ScheduleTab::tr("g"), ScheduleTab::tr("tsp"), ScheduleTab::tr("ml")};
}

} // namespace

ScheduleTab::FileChooser ScheduleTab::SetFileChooser(FileChooser chooser) {
    return std::exchange(Chooser(), std::move(chooser));
}

ScheduleTab::Confirmer ScheduleTab::SetConfirmer(Confirmer confirm) {
    return std::exchange(TheConfirmer(), std::move(confirm));
}

ScheduleTab::ScheduleTab(PlannerWindow &planner) : m_planner(planner) {
    setObjectName(QStringLiteral("scheduleTab"));
    Locations where;
    where.settingsFile = planner.settingsFile();
    m_folder = TankFolder(where);

    auto *outer = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    outer->addLayout(left, 1);
    outer->addLayout(right, 1);

    // The tank.
    auto *tankBox = new QGroupBox(tr("Tank"), this);
    auto *tankForm = new QFormLayout(tankBox);
    auto *pick = new QHBoxLayout;
    m_tankList = new QComboBox(tankBox);
    m_tankList->setObjectName(QStringLiteral("tankList"));
    m_tankList->setAccessibleName(tr("Tank"));
    m_newTank = new QPushButton(tr("&New tank"), tankBox);
    m_newTank->setObjectName(QStringLiteral("newTank"));
    m_newTank->setAccessibleName(tr("New tank"));
    m_save = new QPushButton(tr("Sa&ve tank"), tankBox);
    m_save->setObjectName(QStringLiteral("saveTank"));
    m_save->setAccessibleName(tr("Save tank"));
    m_delete = new QPushButton(tr("D&elete tank"), tankBox);
    m_delete->setObjectName(QStringLiteral("deleteTank"));
    m_delete->setAccessibleName(tr("Delete tank"));
    pick->addWidget(m_tankList, 1);
    pick->addWidget(m_newTank);
    pick->addWidget(m_save);
    pick->addWidget(m_delete);
    tankForm->addRow(tr("&Tank:"), pick);
    static_cast<QLabel *>(tankForm->labelForField(pick))->setBuddy(m_tankList);
    m_name = new QLineEdit(tankBox);
    m_name->setObjectName(QStringLiteral("tankName"));
    m_name->setAccessibleName(tr("Tank name"));
    tankForm->addRow(tr("Name:"), m_name);
    m_litres = new QDoubleSpinBox(tankBox);
    m_litres->setObjectName(QStringLiteral("tankLitres"));
    m_litres->setAccessibleName(tr("Tank volume in litres"));
    m_litres->setRange(0, 100000);
    m_litres->setDecimals(1);
    m_litres->setSuffix(tr(" L"));
    tankForm->addRow(tr("Volume:"), m_litres);
    m_netLitres = new QDoubleSpinBox(tankBox);
    m_netLitres->setObjectName(QStringLiteral("netLitres"));
    m_netLitres->setAccessibleName(tr("Net water in litres, without substrate and hardscape"));
    m_netLitres->setRange(0, 100000);
    m_netLitres->setDecimals(1);
    m_netLitres->setSuffix(tr(" L"));
    m_netLitres->setSpecialValueText(tr("the whole volume"));
    tankForm->addRow(tr("Net water:"), m_netLitres);
    auto *tapHardness = new QHBoxLayout;
    m_tapGH = new QDoubleSpinBox(tankBox);
    m_tapGH->setObjectName(QStringLiteral("tapGH"));
    m_tapGH->setAccessibleName(tr("General hardness of the tap water in dGH"));
    m_tapKH = new QDoubleSpinBox(tankBox);
    m_tapKH->setObjectName(QStringLiteral("tapKH"));
    m_tapKH->setAccessibleName(tr("Carbonate hardness of the tap water in dKH"));
    for (QDoubleSpinBox *field : {m_tapGH, m_tapKH}) {
        field->setRange(0, 100);
        field->setDecimals(2);
        tapHardness->addWidget(field, 1);
    }
    m_tapGH->setSuffix(tr(" dGH"));
    m_tapKH->setSuffix(tr(" dKH"));
    tankForm->addRow(tr("Tap &hardness:"), tapHardness);
    static_cast<QLabel *>(tankForm->labelForField(tapHardness))->setBuddy(m_tapGH);
    left->addWidget(tankBox);

    // The doses.
    auto *doseBox = new QGroupBox(tr("Doses"), this);
    auto *doseLayout = new QVBoxLayout(doseBox);
    m_doses = new QTableWidget(0, FirstDayColumn + 7, doseBox);
    m_doses->setObjectName(QStringLiteral("doseTable"));
    m_doses->setAccessibleName(tr("Doses: what, how much and on which days"));
    QStringList header{tr("Recipe or compound"), tr("Amount"), tr("Unit")};
    for (int d = 1; d <= 7; ++d)
        header << QLocale().dayName(d, QLocale::ShortFormat);
    m_doses->setHorizontalHeaderLabels(header);
    m_doses->horizontalHeader()->setSectionResizeMode(SourceColumn, QHeaderView::Stretch);
    for (int c = AmountColumn; c < FirstDayColumn + 7; ++c)
        m_doses->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    m_doses->verticalHeader()->hide();
    m_doses->setTabKeyNavigation(false);
    // The first column takes what the others leave, but never less than its caption needs (in
    // bold, as when its column is current): the table asks for the room of every caption and of
    // the unit's box.
    {
        QComboBox unitBox;
        for (const QString &unit : UnitNames())
            unitBox.addItem(unit);
        int width = 2 * m_doses->frameWidth() + m_doses->verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < m_doses->columnCount(); ++c)
            width += std::max(m_doses->horizontalHeader()->sectionSizeHint(c),
                              c == UnitColumn ? unitBox.sizeHint().width() : 0);
        m_doses->setMinimumWidth(width);
    }
    doseLayout->addWidget(m_doses);
    auto *doseButtons = new QHBoxLayout;
    m_addDose = new QPushButton(tr("&Add dose"), doseBox);
    m_addDose->setObjectName(QStringLiteral("addDose"));
    m_addDose->setAccessibleName(tr("Add dose"));
    m_removeDose = new QPushButton(tr("Remove dose"), doseBox);
    m_removeDose->setObjectName(QStringLiteral("removeDose"));
    m_removeDose->setAccessibleName(tr("Remove dose"));
    doseButtons->addWidget(m_addDose);
    doseButtons->addWidget(m_removeDose);
    doseButtons->addStretch();
    doseLayout->addLayout(doseButtons);
    left->addWidget(doseBox, 1);

    // The water changes.
    auto *changeBox = new QGroupBox(tr("Water change"), this);
    auto *changeForm = new QFormLayout(changeBox);
    m_changeRule = new QComboBox(changeBox);
    m_changeRule->setObjectName(QStringLiteral("changeRule"));
    m_changeRule->setAccessibleName(tr("How often the water is changed"));
    m_changeRule->addItem(tr("No water change"), int(ChangeRule::None));
    m_changeRule->addItem(tr("Every few weeks on a weekday"), int(ChangeRule::Weekly));
    m_changeRule->addItem(tr("Every few days from a start date"), int(ChangeRule::EveryNDays));
    changeForm->addRow(tr("How often:"), m_changeRule);
    m_percent = new QDoubleSpinBox(changeBox);
    m_percent->setObjectName(QStringLiteral("changePercent"));
    m_percent->setAccessibleName(tr("Share of the water changed, in per cent"));
    m_percent->setRange(0, 100);
    m_percent->setDecimals(0);
    m_percent->setSuffix(tr(" %"));
    changeForm->addRow(tr("Share changed:"), m_percent);
    m_weeks = new QSpinBox(changeBox);
    m_weeks->setObjectName(QStringLiteral("changeWeeks"));
    m_weeks->setAccessibleName(tr("Weeks from one change to the next"));
    m_weeks->setRange(WaterChange::MinWeeks, WaterChange::MaxWeeks);
    changeForm->addRow(tr("Every weeks:"), m_weeks);
    m_weekday = new QComboBox(changeBox);
    m_weekday->setObjectName(QStringLiteral("changeWeekday"));
    m_weekday->setAccessibleName(tr("Weekday of the change"));
    for (int d = 1; d <= 7; ++d)
        m_weekday->addItem(QLocale().dayName(d), d);
    changeForm->addRow(tr("On weekday:"), m_weekday);
    m_days = new QSpinBox(changeBox);
    m_days->setObjectName(QStringLiteral("changeDays"));
    m_days->setAccessibleName(tr("Days from one change to the next"));
    m_days->setRange(WaterChange::MinDays, WaterChange::MaxDays);
    changeForm->addRow(tr("Every days:"), m_days);
    m_start = new QDateEdit(QDate::currentDate(), changeBox);
    m_start->setObjectName(QStringLiteral("changeStart"));
    m_start->setAccessibleName(tr("Start date of the plan"));
    m_start->setCalendarPopup(true);
    m_start->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    changeForm->addRow(tr("Start date:"), m_start);
    left->addWidget(changeBox);

    // Tap water and uptake.
    m_levels = new QTableWidget(int(LevelNutrients().size()), 2, this);
    m_levels->setObjectName(QStringLiteral("levelTable"));
    m_levels->setAccessibleName(tr("Tap water level and daily uptake of each nutrient in ppm"));
    m_levels->setHorizontalHeaderLabels({tr("Tap water (ppm)"), tr("Uptake (ppm a day)")});
    m_levels->setVerticalHeaderLabels(LevelNutrients());
    m_levels->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_levels->setTabKeyNavigation(false);
    m_levels->setMaximumHeight(m_levels->verticalHeader()->length() +
                               m_levels->horizontalHeader()->sizeHint().height() + 6);
    left->addWidget(m_levels);

    // The build-up.
    auto *view = new QHBoxLayout;
    auto *viewForm = new QFormLayout;
    m_spanWeeks = new QSpinBox(this);
    m_spanWeeks->setObjectName(QStringLiteral("spanWeeks"));
    m_spanWeeks->setAccessibleName(tr("Weeks the build-up is followed"));
    m_spanWeeks->setRange(1, MaxSpanDays / 7);
    m_spanWeeks->setValue(DefaultSpanDays / 7);
    viewForm->addRow(tr("Weeks shown:"), m_spanWeeks);
    m_method = new QComboBox(this);
    m_method->setObjectName(QStringLiteral("methodBands"));
    m_method->setAccessibleName(tr("Dosing method whose good range is drawn"));
    m_method->addItem(tr("No range"), QString());
    for (const DosingMethod &method : planner.methods())
        if (!MethodBands(planner.methods(), method.key).isEmpty())
            m_method->addItem(method.name, method.key);
    viewForm->addRow(tr("Range of:"), m_method);
    view->addLayout(viewForm);
    m_shown = new QListWidget(this);
    m_shown->setObjectName(QStringLiteral("shownNutrients"));
    m_shown->setAccessibleName(tr("Nutrients drawn"));
    m_shown->setFlow(QListView::LeftToRight);
    m_shown->setWrapping(true);
    m_shown->setMaximumHeight(60);
    view->addWidget(m_shown, 1);
    right->addLayout(view);
    m_plot = new BuildUpPlot(this);
    m_plot->setObjectName(QStringLiteral("buildUpPlot"));
    m_plot->setAccessibleName(tr("Build-up of each nutrient day by day"));
    right->addWidget(m_plot, 3);
    m_figures = new QPlainTextEdit(this);
    m_figures->setObjectName(QStringLiteral("buildUpFigures"));
    m_figures->setAccessibleName(tr("Build-up figures"));
    m_figures->setReadOnly(true);
    m_figures->setTabChangesFocus(true);
    right->addWidget(m_figures, 1);
    auto *dayRow = new QHBoxLayout;
    auto *dayLabel = new QLabel(tr("Level on day:"), this);
    m_levelDate = new QDateEdit(this);
    m_levelDate->setObjectName(QStringLiteral("levelDate"));
    m_levelDate->setAccessibleName(tr("Day whose level is shown"));
    m_levelDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dayLabel->setBuddy(m_levelDate);
    m_levelOn = new QLabel(this);
    m_levelOn->setObjectName(QStringLiteral("levelOnDay"));
    m_levelOn->setWordWrap(true);
    m_levelOn->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_levelOn->setAccessibleName(tr("Level on the chosen day"));
    dayRow->addWidget(dayLabel);
    dayRow->addWidget(m_levelDate);
    dayRow->addWidget(m_levelOn, 1);
    right->addLayout(dayRow);
    auto *planRow = new QHBoxLayout;
    m_print = new QPushButton(tr("&Print plan..."), this);
    m_print->setObjectName(QStringLiteral("printPlan"));
    m_print->setAccessibleName(tr("Print plan"));
    m_pdf = new QPushButton(tr("Save as P&DF..."), this);
    m_pdf->setObjectName(QStringLiteral("savePdf"));
    m_pdf->setAccessibleName(tr("Save the plan as PDF"));
    m_csv = new QPushButton(tr("&Save as CSV..."), this);
    m_csv->setObjectName(QStringLiteral("saveCsv"));
    m_csv->setAccessibleName(tr("Save the plan as CSV"));
    planRow->addStretch();
    planRow->addWidget(m_print);
    planRow->addWidget(m_pdf);
    planRow->addWidget(m_csv);
    right->addLayout(planRow);

    auto guarded = [this](auto handler) {
        return [this, handler] { Platform::Guarded([this, handler] { (this->*handler)(); }); };
    };
    connect(m_tankList, &QComboBox::activated, this,
            [this](int index) { Platform::Guarded([this, index] { openTank(index); }); });
    connect(m_newTank, &QPushButton::clicked, this, [this] {
        Tank tank;
        tank.name = tr("New tank");
        tank.litres = 100;
        tank.schedule.change.start = QDate::currentDate();
        m_path.clear();
        m_asRead.reset();
        showTank(tank);
        m_name->setFocus();
        m_name->selectAll();
    });
    connect(m_save, &QPushButton::clicked, this, guarded(&ScheduleTab::save));
    connect(m_delete, &QPushButton::clicked, this, guarded(&ScheduleTab::deleteTank));
    connect(m_addDose, &QPushButton::clicked, this, [this] {
        addDoseRow(QString(), 1, DoseUnit::Grams, 0);
        sourceChanged(m_doses->rowCount() - 1);
        m_doses->setCurrentCell(m_doses->rowCount() - 1, SourceColumn);
        m_doses->cellWidget(m_doses->rowCount() - 1, SourceColumn)->setFocus();
        update();
    });
    connect(m_removeDose, &QPushButton::clicked, this, [this] {
        if (m_doses->currentRow() >= 0) {
            m_doses->removeRow(m_doses->currentRow());
            update();
        }
    });
    connect(m_doses, &QTableWidget::itemChanged, this, [this] { update(); });
    connect(m_levels, &QTableWidget::itemChanged, this, [this] { update(); });
    connect(m_name, &QLineEdit::textEdited, this, [this] { update(); });
    connect(m_litres, &QDoubleSpinBox::valueChanged, this, [this] { update(); });
    connect(m_netLitres, &QDoubleSpinBox::valueChanged, this, [this] { update(); });
    connect(m_tapGH, &QDoubleSpinBox::valueChanged, this, [this] { update(); });
    connect(m_tapKH, &QDoubleSpinBox::valueChanged, this, [this] { update(); });
    connect(m_changeRule, &QComboBox::currentIndexChanged, this, [this] { update(); });
    connect(m_percent, &QDoubleSpinBox::valueChanged, this, [this] { update(); });
    connect(m_weeks, &QSpinBox::valueChanged, this, [this] { update(); });
    connect(m_weekday, &QComboBox::currentIndexChanged, this, [this] { update(); });
    connect(m_days, &QSpinBox::valueChanged, this, [this] { update(); });
    connect(m_start, &QDateEdit::dateChanged, this, [this] { update(); });
    connect(m_spanWeeks, &QSpinBox::valueChanged, this, [this] { update(); });
    connect(m_method, &QComboBox::currentIndexChanged, this, [this] { replot(); });
    connect(m_shown, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (m_filling)
            return;
        m_hidden.removeAll(item->text());
        if (item->checkState() != Qt::Checked)
            m_hidden << item->text();
        replot();
    });
    connect(m_levelDate, &QDateEdit::dateChanged, this, [this] { showLevelOn(); });
    connect(m_print, &QPushButton::clicked, this, [this] {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        QPainter painter(&printer);
        paintPlan(
            painter,
            printer.pageLayout()
                .paintRectPixels(printer.resolution())
                .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()));
    });
    connect(m_pdf, &QPushButton::clicked, this, [this] {
        Platform::Guarded([this] {
            const QString path = AskFile(this, FileQuestion::Pdf);
            if (!path.isEmpty())
                writePdf(path);
        });
    });
    connect(m_csv, &QPushButton::clicked, this, [this] {
        Platform::Guarded([this] {
            const QString path = AskFile(this, FileQuestion::Csv);
            if (!path.isEmpty())
                writeCsv(path);
        });
    });

    loadShelf(ReadLastTank(planner.settingsFile()));
}

QString ScheduleTab::problemText(const TankProblem &problem) {
    switch (problem.fault) {
    case TankFault::Unreadable:
        return tr("The tank file %1 could not be read: %2")
            .arg(problem.path, problem.failure ? Text::FailureText(*problem.failure) : QString());
    case TankFault::NoName:
        return tr("The tank file %1 was left out: it names no tank.").arg(problem.path);
    case TankFault::BadNumber:
        return tr("The tank file %1 was left out: \"%2\" for %3 in [%4] is not a number the "
                  "planner can use.")
            .arg(problem.path, problem.value, problem.key, problem.section);
    case TankFault::BadChoice:
        return tr("The tank file %1 was left out: \"%2\" for %3 in [%4] is none of the words "
                  "it may be.")
            .arg(problem.path, problem.value, problem.key, problem.section);
    case TankFault::BadDate:
        return tr("The tank file %1 was left out: \"%2\" for %3 in [%4] is not a date written "
                  "yyyy-mm-dd.")
            .arg(problem.path, problem.value, problem.key, problem.section);
    case TankFault::BadSchedule:
        return tr("The tank file %1 was left out: its schedule cannot be followed.")
            .arg(problem.path);
    }
    return {};
}

void ScheduleTab::loadShelf(const QString &select) {
    const TankShelf shelf = LoadTanks(m_folder);
    QStringList problems;
    for (const TankProblem &problem : shelf.problems)
        problems << problemText(problem);
    m_filling = true;
    m_tankList->clear();
    int chosen = -1;
    for (int i = 0; i < shelf.tanks.size(); ++i) {
        m_tankList->addItem(shelf.tanks[i].name, shelf.paths[i]);
        if (shelf.tanks[i].name == select)
            chosen = i;
    }
    m_filling = false;
    if (chosen < 0 && !shelf.tanks.isEmpty())
        chosen = 0;
    if (chosen >= 0) {
        m_path = shelf.paths[chosen];
        m_asRead = shelf.tanks[chosen];
        showTank(shelf.tanks[chosen]);
    } else {
        Tank tank;
        tank.name = tr("My tank");
        tank.litres = 100;
        tank.schedule.change.start = QDate::currentDate();
        m_path.clear();
        m_asRead.reset();
        showTank(tank);
    }
    if (!problems.isEmpty())
        QMetaObject::invokeMethod(
            this, [problems] { Platform::ReportFailure(problems.join(QLatin1Char('\n'))); },
            Qt::QueuedConnection);
}

void ScheduleTab::openTank(int index) {
    const QString path = m_tankList->itemData(index).toString();
    if (path.isEmpty() || path == m_path)
        return;
    try {
        const Tank tank = LoadTank(path);
        m_path = path;
        m_asRead = tank;
        showTank(tank);
        WriteLastTank(m_planner.settingsFile(), tank.name);
    } catch (const TankFileError &error) {
        Platform::ReportFailure(problemText(error.problem()));
    }
}

void ScheduleTab::showTank(const Tank &tank) {
    m_filling = true;
    m_current = tank;
    m_tankList->setCurrentIndex(m_tankList->findText(tank.name));
    m_delete->setEnabled(!m_path.isEmpty());
    m_name->setText(tank.name);
    m_litres->setValue(double(tank.litres));
    m_netLitres->setValue(double(tank.netLitres.value_or(0)));
    const Schedule &s = tank.schedule;
    // One row per dose of the same what and how much, ticked on each of its days.
    m_doses->setRowCount(0);
    struct Row {
        ScheduledDose dose;
        unsigned days = 0;
    };
    QList<Row> rows;
    for (int d = 0; d < 7; ++d)
        for (const ScheduledDose &dose : s.doses[std::size_t(d)]) {
            auto same = std::find_if(rows.begin(), rows.end(), [&](const Row &row) {
                return row.dose.source == dose.source && row.dose.amount == dose.amount &&
                       row.dose.unit == dose.unit && !(row.days & (1u << d));
            });
            if (same == rows.end())
                rows.append(Row{dose, 0});
            same = std::find_if(rows.begin(), rows.end(), [&](const Row &row) {
                return row.dose.source == dose.source && row.dose.amount == dose.amount &&
                       row.dose.unit == dose.unit && !(row.days & (1u << d));
            });
            same->days |= 1u << d;
        }
    for (const Row &row : rows)
        addDoseRow(row.dose.source, row.dose.amount, row.dose.unit, row.days);
    m_changeRule->setCurrentIndex(m_changeRule->findData(int(s.change.rule)));
    m_percent->setValue(double(s.change.percent));
    m_weeks->setValue(s.change.weeks);
    m_weekday->setCurrentIndex(s.change.weekday - 1);
    m_days->setValue(s.change.days);
    m_start->setDate(s.change.start.isValid() ? s.change.start : QDate::currentDate());
    const QStringList names = LevelNutrients();
    for (int r = 0; r < names.size(); ++r) {
        m_levels->setItem(r, TapColumn, new QTableWidgetItem(Entered(s.tap.value(names[r], 0))));
        m_levels->setItem(r, UptakeColumn,
                          new QTableWidgetItem(Entered(s.uptake.value(names[r], 0))));
    }
    m_tapGH->setValue(double(s.tap.value(HardnessGH, 0)));
    m_tapKH->setValue(double(s.tap.value(HardnessKH, 0)));
    m_filling = false;
    update();
}

void ScheduleTab::addDoseRow(const QString &source, long double amount, DoseUnit unit,
                             unsigned days) {
    const bool filling = std::exchange(m_filling, true);
    const int row = m_doses->rowCount();
    m_doses->insertRow(row);
    auto *what = new QComboBox(m_doses);
    what->setAccessibleName(tr("Recipe or compound dosed"));
    const RecipeStore &recipes = m_planner.recipes();
    for (int i = 0; i < recipes.count(); ++i)
        what->addItem(tr("Recipe: %1").arg(recipes.at(i).name), recipes.at(i).name);
    for (const Compound &compound : m_planner.compounds())
        what->addItem(compound.text, compound.text);
    if (!source.isEmpty()) {
        int found = what->findData(source);
        if (found < 0) {
            what->addItem(tr("%1 (not found)").arg(source), source);
            found = what->count() - 1;
        }
        what->setCurrentIndex(found);
    }
    ShowWholeNames(what);
    m_doses->setCellWidget(row, SourceColumn, what);
    m_doses->setItem(row, AmountColumn, new QTableWidgetItem(Entered(amount)));
    auto *unitBox = new QComboBox(m_doses);
    unitBox->setAccessibleName(tr("Unit of the amount"));
    const auto units = UnitNames();
    for (int u = 0; u < 3; ++u)
        unitBox->addItem(units[std::size_t(u)], u);
    unitBox->setCurrentIndex(int(unit));
    m_doses->setCellWidget(row, UnitColumn, unitBox);
    for (int d = 0; d < 7; ++d) {
        auto *item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(days & (1u << d) ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::AccessibleTextRole, QLocale().dayName(d + 1));
        m_doses->setItem(row, FirstDayColumn + d, item);
    }
    connect(what, &QComboBox::currentIndexChanged, this, [this, what] {
        for (int r = 0; r < m_doses->rowCount(); ++r)
            if (m_doses->cellWidget(r, SourceColumn) == what)
                sourceChanged(r);
        update();
    });
    connect(unitBox, &QComboBox::currentIndexChanged, this, [this] { update(); });
    m_filling = filling;
}

// A recipe is dosed as it is made: a stock solution in ml, a dry mix in grams of the mix.
void ScheduleTab::sourceChanged(int row) {
    auto *what = static_cast<QComboBox *>(m_doses->cellWidget(row, SourceColumn));
    auto *unitBox = static_cast<QComboBox *>(m_doses->cellWidget(row, UnitColumn));
    const int recipe = m_planner.recipes().indexOf(what->currentData().toString());
    const bool isRecipe = recipe >= 0 && what->currentIndex() < m_planner.recipes().count();
    const bool filling = std::exchange(m_filling, true);
    if (isRecipe)
        unitBox->setCurrentIndex(int(
            m_planner.recipes().at(recipe).dissolved ? DoseUnit::Millilitres : DoseUnit::Grams));
    else if (unitBox->currentIndex() == int(DoseUnit::Millilitres))
        unitBox->setCurrentIndex(int(DoseUnit::Grams)); // a compound is weighed or spooned
    unitBox->setEnabled(!isRecipe);
    m_filling = filling;
}

void ScheduleTab::update() {
    if (m_filling)
        return;
    Tank &tank = m_current;
    tank.name = m_name->text().trimmed();
    tank.litres = m_litres->value();
    tank.netLitres =
        m_netLitres->value() > 0 ? std::optional<long double>(m_netLitres->value()) : std::nullopt;
    Schedule &s = tank.schedule;
    for (auto &day : s.doses)
        day.clear();
    tank.recipes.clear();
    const long double water = tank.waterLitres();
    const RecipeStore &recipes = m_planner.recipes();
    for (int r = 0; r < m_doses->rowCount(); ++r) {
        auto *what = static_cast<QComboBox *>(m_doses->cellWidget(r, SourceColumn));
        auto *unitBox = static_cast<QComboBox *>(m_doses->cellWidget(r, UnitColumn));
        ScheduledDose dose;
        dose.source = what->currentData().toString();
        bool ok = false;
        const QString text = m_doses->item(r, AmountColumn)->text().trimmed();
        dose.amount = QLocale().toDouble(text, &ok);
        if (!ok)
            dose.amount = QLocale::c().toDouble(text, &ok);
        if (!ok || !std::isfinite(double(dose.amount)) || dose.amount < 0)
            dose.amount = 0;
        dose.unit = DoseUnit(unitBox->currentIndex());
        const int recipe = recipes.indexOf(dose.source);
        if (recipe >= 0 && what->currentIndex() < recipes.count()) {
            if (!tank.recipes.contains(dose.source))
                tank.recipes << dose.source;
            Recipe scaled = recipes.at(recipe);
            scaled.tankVolume = water;
            scaled.tankUnit = VolumeUnit::Liters;
            const RecipeResult result = Compute(scaled);
            if (result.ok()) {
                // The recipe's dose, scaled to the amount dosed.
                long double doses = 0;
                if (scaled.dissolved) {
                    dose.ppm = PpmOf(result.perMl, dose.amount);
                    doses = scaled.doseMl > 0 ? dose.amount / scaled.doseMl : 0;
                } else {
                    long double grams = 0;
                    for (long double g : result.grams)
                        grams += g;
                    if (grams > 0) {
                        dose.ppm = PpmOf(result.perDose, dose.amount / grams);
                        doses = dose.amount / grams;
                    }
                }
                AddHardness(dose.ppm, result.ghPerDose * doses, result.khPerDose * doses);
            }
        } else {
            const auto compound =
                std::find_if(m_planner.compounds().begin(), m_planner.compounds().end(),
                             [&](const Compound &c) { return c.text == dose.source; });
            if (compound != m_planner.compounds().end() && water > 0) {
                long double grams = 0;
                if (dose.unit == DoseUnit::Grams)
                    grams = dose.amount;
                else if (dose.unit == DoseUnit::Teaspoons)
                    grams = dose.amount * compound->gramsPerTsp;
                const Composition composition = CompositionOf(*compound);
                const long double mgPerLitre = grams * 1000 / water;
                dose.ppm = PpmOf(composition.fraction, mgPerLitre);
                AddHardness(dose.ppm, composition.ghPerMgL * mgPerLitre,
                            composition.khPerMgL * mgPerLitre);
            }
        }
        for (int d = 0; d < 7; ++d)
            if (m_doses->item(r, FirstDayColumn + d)->checkState() == Qt::Checked)
                s.doses[std::size_t(d)] << dose;
    }
    s.change.rule = ChangeRule(m_changeRule->currentData().toInt());
    s.change.percent = m_percent->value();
    s.change.weeks = m_weeks->value();
    s.change.weekday = m_weekday->currentIndex() + 1;
    s.change.days = m_days->value();
    s.change.start = m_start->date();
    const bool weekly = s.change.rule == ChangeRule::Weekly;
    const bool everyN = s.change.rule == ChangeRule::EveryNDays;
    m_percent->setEnabled(s.change.rule != ChangeRule::None);
    m_weeks->setEnabled(weekly);
    m_weekday->setEnabled(weekly);
    m_days->setEnabled(everyN);
    const QStringList names = LevelNutrients();
    for (int r = 0; r < names.size(); ++r)
        for (int c : {TapColumn, UptakeColumn}) {
            NutrientPpm &map = c == TapColumn ? s.tap : s.uptake;
            const QTableWidgetItem *item = m_levels->item(r, c);
            bool ok = false;
            long double value = item ? QLocale().toDouble(item->text(), &ok) : 0;
            if (!ok && item)
                value = QLocale::c().toDouble(item->text(), &ok);
            if (ok && value > 0 && std::isfinite(double(value)))
                map.insert(names[r], value);
            else
                map.remove(names[r]);
        }
    for (const auto &[name, field] :
         {std::pair{HardnessGH, m_tapGH}, std::pair{HardnessKH, m_tapKH}})
        if (field->value() > 0)
            s.tap.insert(name, field->value());
        else
            s.tap.remove(name);
    fillNutrientList();
    replot();
    emit tankChanged();
}

void ScheduleTab::fillNutrientList() {
    const QStringList names = FollowedNames(m_current.schedule);
    QStringList listed;
    for (int i = 0; i < m_shown->count(); ++i)
        listed << m_shown->item(i)->text();
    if (listed == names)
        return;
    const bool filling = std::exchange(m_filling, true);
    m_shown->clear();
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name, m_shown);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(m_hidden.contains(name) ? Qt::Unchecked : Qt::Checked);
    }
    m_filling = filling;
}

void ScheduleTab::replot() {
    QStringList shown;
    for (const QString &name : FollowedNames(m_current.schedule))
        if (!m_hidden.contains(name))
            shown << name;
    const Schedule &s = m_current.schedule;
    BuildUp buildUp;
    if (CheckSchedule(s) == ScheduleFault::None && !shown.isEmpty())
        buildUp = ComputeBuildUp(s, s.change.start, m_spanWeeks->value() * 7, shown);
    m_plot->setBuildUp(std::move(buildUp), shown);
    m_plot->setBands(MethodBands(m_planner.methods(), m_method->currentData().toString()));
    m_figures->setPlainText(figuresText());
    const QDate start = s.change.start;
    m_levelDate->setDateRange(start, start.addDays(m_spanWeeks->value() * 7 - 1));
    showLevelOn();
}

const BuildUp &ScheduleTab::buildUp() const {
    return m_plot->buildUp();
}

QString ScheduleTab::figuresText() const {
    const BuildUp &b = buildUp();
    const Schedule &s = m_current.schedule;
    if (CheckSchedule(s) != ScheduleFault::None)
        return tr("This schedule cannot be followed: a water change every few weeks or days "
                  "needs a start date, and no amount may be below 0.");
    if (b.series.isEmpty())
        return tr("Add a dose, a tap water level or an uptake to see the build-up.");
    QStringList lines;
    for (const LevelFigures &f : b.figures) {
        if (IsHardness(f.nutrient)) {
            lines << hardnessFigures(f);
        } else {
            switch (f.kind) {
            case BuildUpKind::Settles:
                lines << tr("%1 settles at %2 ppm just before a water change and %3 ppm just after "
                            "it, %4 ppm on average over the %5-day cycle.")
                             .arg(f.nutrient, Number(f.beforeChange), Number(f.afterChange),
                                  Number(f.average))
                             .arg(f.cycleDays);
                break;
            case BuildUpKind::Irregular:
                lines << tr("The doses of %1 do not repeat with the water changes, so its cycle is "
                            "irregular: over the last full %2-day period it goes from %3 ppm up to "
                            "%4 ppm, %5 ppm on average.")
                             .arg(f.nutrient)
                             .arg(f.cycleDays)
                             .arg(Number(f.lowest), Number(f.highest), Number(f.average));
                break;
            case BuildUpKind::KeepsRising:
                lines << tr("%1 keeps rising, by %2 ppm a week, since no water is changed.")
                             .arg(f.nutrient, Number(f.risePerWeek));
                break;
            case BuildUpKind::Bounded:
                lines << tr("Without a water change %1 stays between %2 ppm and %3 ppm, %4 ppm on "
                            "average.")
                             .arg(f.nutrient, Number(f.lowest), Number(f.highest),
                                  Number(f.average));
                break;
            }
        }
        if (f.kind == BuildUpKind::Settles && f.changesToSettle)
            lines << tr("%1 comes within 5 % of that level after %2 water changes.")
                         .arg(f.nutrient)
                         .arg(*f.changesToSettle);
        if (f.runsOutOnDay)
            lines << (f.runsOutEveryCycle
                          ? tr("The plants take up more %1 than is dosed: it runs out on %2 and "
                               "again in every cycle.")
                          : tr("The plants take up more %1 than is dosed: it runs out on %2."))
                         .arg(f.nutrient, QLocale().toString(b.start.addDays(*f.runsOutOnDay),
                                                             QLocale::ShortFormat));
    }
    return lines.join(QLatin1Char('\n'));
}

// The settled hardness, told as the nutrients' levels are, in degrees.
QString ScheduleTab::hardnessFigures(const LevelFigures &f) {
    const auto level = [&f](long double value) { return Level(f.nutrient, value); };
    switch (f.kind) {
    case BuildUpKind::Settles:
        return tr("%1 settles at %2 just before a water change and %3 just after it, %4 on "
                  "average over the %5-day cycle.")
            .arg(f.nutrient, level(f.beforeChange), level(f.afterChange), level(f.average))
            .arg(f.cycleDays);
    case BuildUpKind::Irregular:
        return tr("The doses of %1 do not repeat with the water changes, so its cycle is "
                  "irregular: over the last full %2-day period it goes from %3 up to %4, %5 on "
                  "average.")
            .arg(f.nutrient)
            .arg(f.cycleDays)
            .arg(level(f.lowest), level(f.highest), level(f.average));
    case BuildUpKind::KeepsRising:
        return tr("%1 keeps rising, by %2 a week, since no water is changed.")
            .arg(f.nutrient, level(f.risePerWeek));
    case BuildUpKind::Bounded:
        return tr("Without a water change %1 stays between %2 and %3, %4 on average.")
            .arg(f.nutrient, level(f.lowest), level(f.highest), level(f.average));
    }
    return {};
}

void ScheduleTab::showLevelOn() {
    const BuildUp &b = buildUp();
    const QDate date = m_levelDate->date();
    QStringList parts;
    for (const BuildUpSeries &series : b.series)
        if (const auto level = b.levelOn(series.nutrient, date))
            parts << (IsHardness(series.nutrient)
                          ? tr("%1 %2").arg(series.nutrient, Level(series.nutrient, level->level))
                          : tr("%1 %2 ppm").arg(series.nutrient, Number(level->level)));
    m_levelOn->setText(parts.isEmpty() ? QString()
                                       : tr("After the day's change and doses: %1.")
                                             .arg(QLocale().createSeparatedList(parts)));
}

bool ScheduleTab::unsaved() const {
    return m_asRead ? m_current != *m_asRead : !m_current.schedule.nutrients().isEmpty();
}

void ScheduleTab::save() {
    update();
    if (m_current.name.isEmpty())
        throw Failure(tr("The tank needs a name before it can be saved."));
    const QString path = TankPath(m_folder, m_current.name);
    // Another tank's file is never written over.
    if (path != m_path && QFileInfo::exists(path))
        throw Failure(tr("A tank named %1 is kept already, in %2. Choose another name, or open "
                         "that tank to change it.")
                          .arg(m_current.name, NativeFullPath(path)));
    // A renamed tank is written whole to the file of its new name; its old file goes only
    // once the new one is safely there.
    const QString oldPath = m_path;
    const bool renamed = !oldPath.isEmpty() && path != oldPath;
    SaveTank(path, m_current, renamed ? std::nullopt : m_asRead);
    m_path = path;
    m_asRead = m_current;
    m_delete->setEnabled(true);
    WriteLastTank(m_planner.settingsFile(), m_current.name);
    std::optional<Failure> oldStays;
    if (renamed) {
        try {
            RemoveTank(oldPath);
        } catch (const Failure &failure) {
            oldStays = failure;
        }
    }
    const bool filling = std::exchange(m_filling, true);
    if (renamed && !oldStays)
        m_tankList->removeItem(m_tankList->findData(oldPath));
    if (m_tankList->findData(path) < 0)
        m_tankList->addItem(m_current.name, path);
    m_tankList->setItemText(m_tankList->findData(path), m_current.name);
    m_tankList->setCurrentIndex(m_tankList->findData(path));
    m_filling = filling;
    if (oldStays)
        throw Failure(tr("The tank was saved as %1, but its old file %2 could not be deleted: %3")
                          .arg(NativeFullPath(path), oldStays->args().value(0),
                               Text::IoReason(oldStays->detail())));
}

void ScheduleTab::deleteTank() {
    if (m_path.isEmpty() || !m_asRead)
        return;
    const QString name = m_asRead->name;
    if (!Confirm(this, tr("Delete the tank %1? Its file %2 is removed for good.")
                           .arg(name, NativeFullPath(m_path))))
        return;
    try {
        RemoveTank(m_path);
    } catch (const Failure &failure) {
        throw Failure(tr("The tank %1 was not deleted: its file %2 could not be removed: %3")
                          .arg(name, failure.args().value(0), Text::IoReason(failure.detail())));
    }
    const bool filling = std::exchange(m_filling, true);
    m_tankList->removeItem(m_tankList->findData(m_path));
    m_filling = filling;
    m_path.clear();
    m_asRead.reset();
    // The first tank left, or a new one when none is.
    if (m_tankList->count() > 0)
        openTank(0);
    if (m_path.isEmpty()) {
        Tank tank;
        tank.name = tr("My tank");
        tank.litres = 100;
        tank.schedule.change.start = QDate::currentDate();
        showTank(tank);
    }
}

QStringList ScheduleTab::planHeader() const {
    return {tr("Day"), tr("Compound"), tr("Amount"), tr("Unit"), tr("Water change (%)")};
}

QList<PlanLine> ScheduleTab::planLines() const {
    const WaterChange &c = m_current.schedule.change;
    std::optional<QString> changeDay;
    if (c.rule == ChangeRule::Weekly && c.weeks > 1)
        changeDay = tr("%1, every %2 weeks").arg(QLocale().dayName(c.weekday)).arg(c.weeks);
    else if (c.rule == ChangeRule::EveryNDays)
        changeDay = tr("Every %1 days from %2")
                        .arg(c.days)
                        .arg(QLocale().toString(c.start, QLocale::ShortFormat));
    return WeeklyPlanLines(m_current.schedule, DayNames(), UnitNames(), changeDay);
}

void ScheduleTab::paintPlan(QPainter &painter, const QRect &page) const {
    // Laid out on a page 800 units wide, whatever the device's resolution.
    painter.save();
    const qreal scale = page.width() / 800.0;
    painter.translate(page.topLeft());
    painter.scale(scale, scale);
    const int width = 800;
    const int height = int(page.height() / scale);
    QFont font = painter.font();
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    int y = 0;
    painter.drawText(QRect(0, y, width, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("Dosing plan for %1").arg(m_current.name));
    y += 36;
    font.setPixelSize(12);
    font.setBold(false);
    painter.setFont(font);
    const QList<PlanLine> lines = planLines();
    const QStringList header = planHeader();
    const std::array<int, 5> columns{0, 210, 480, 580, 650};
    const int rowHeight = 18;
    font.setBold(true);
    painter.setFont(font);
    for (int c = 0; c < 5; ++c)
        painter.drawText(QRect(columns[std::size_t(c)], y, 200, rowHeight), Qt::AlignVCenter,
                         header[c]);
    font.setBold(false);
    painter.setFont(font);
    y += rowHeight;
    painter.drawLine(0, y, width, y);
    for (const PlanLine &line : lines) {
        const QStringList cells{
            line.day, line.compound, line.amount ? Entered(*line.amount) : QString(), line.unit,
            line.changePercent ? QLocale().toString(double(*line.changePercent)) : QString()};
        for (int c = 0; c < 5; ++c)
            painter.drawText(QRect(columns[std::size_t(c)], y, 260, rowHeight), Qt::AlignVCenter,
                             cells[c]);
        y += rowHeight;
    }
    y += 10;
    const QRect figures(0, y, width, height - y);
    QRect used;
    painter.drawText(figures, Qt::TextWordWrap, figuresText(), &used);
    y = used.bottom() + 16;
    const int plotHeight = std::min(height - y, 420);
    if (plotHeight > 120)
        m_plot->paint(painter, QRect(0, y, width, plotHeight));
    painter.restore();
}

void ScheduleTab::writePdf(const QString &path) const {
    QPdfWriter writer(path);
    writer.setTitle(tr("Dosing plan for %1").arg(m_current.name));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(150);
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&writer))
        throw Failure(Failure::UnableToWrite, {NativeFullPath(path)});
    paintPlan(painter,
              writer.pageLayout()
                  .paintRectPixels(writer.resolution())
                  .translated(-writer.pageLayout().paintRectPixels(writer.resolution()).topLeft()));
    if (!painter.end())
        throw Failure(Failure::UnableToWrite, {NativeFullPath(path)});
}

void ScheduleTab::writeCsv(const QString &path) const {
    WriteFileSafely(path, WritePlanCsv(planHeader(), planLines()));
}
