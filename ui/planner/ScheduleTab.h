#pragma once

// The planner's "Schedule" part: a tank (its volume, net water, tap water with its hardness and
// the plants' uptake), what is dosed on which weekdays and how the water is changed, and the
// build-up it leads to, drawn and told in figures, worked out again on every change: each
// nutrient in ppm, and GH and KH in degrees where a dose adds to them. The plan of a week
// prints, and saves as PDF (the page that prints) and as CSV.
//
// Tanks are kept one file each beside the settings file and saved when the keeper saves (and
// at the window's close); the part opens on the tank used last.

#include "core/buildup.h"
#include "data/plancsv.h"
#include "data/tanks.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class BuildUpPlot;
class PlannerWindow;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class ScheduleTab : public QWidget {
    Q_OBJECT

public:
    explicit ScheduleTab(PlannerWindow &planner);

    // The file dialogs of the plan's PDF and CSV, replaceable for the tests: the path chosen,
    // empty when the user cancels.
    enum class FileQuestion { Pdf, Csv };
    using FileChooser = std::function<QString(QWidget *parent, FileQuestion question)>;
    // Empty restores the real dialogs; returns the chooser it replaces.
    static FileChooser SetFileChooser(FileChooser chooser);
    // The question before a tank is deleted, replaceable for the tests: true to go on.
    using Confirmer = std::function<bool(QWidget *parent, const QString &question)>;
    // Empty restores the real message box; returns the confirmer it replaces.
    static Confirmer SetConfirmer(Confirmer confirmer);

    // The tank as the fields hold it now, its doses' ppm worked out for its water.
    const Tank &current() const { return m_current; }
    const BuildUp &buildUp() const;
    // The figures as the part shows them, one sentence a line.
    QString figuresText() const;

    // Whether the tank shown holds what its file does not (a new tank: once it doses anything).
    bool unsaved() const;
    // Saves the tank shown into its file; throws Failure naming the file. A renamed tank moves
    // to the file of its new name: the old file goes once the new one is written.
    void save();
    // Deletes the file of the tank shown once the keeper confirms it, and shows another tank;
    // throws Failure naming the file that stays.
    void deleteTank();
    // The folder the tanks are kept in.
    QString folder() const { return m_folder; }

    // The sentence for a tank file that did not read.
    static QString problemText(const TankProblem &problem);

    // Draws the one-page plan (the week's doses and changes, the figures, the plot) into `page`.
    void paintPlan(QPainter &painter, const QRect &page) const;
    // Writes the plan as PDF or CSV; throws Failure naming the file.
    void writePdf(const QString &path) const;
    void writeCsv(const QString &path) const;

signals:
    // The tank shown changed: another tank, or any of its fields.
    void tankChanged();

private:
    void loadShelf(const QString &select);
    // Loads the tank of the list's item `index` and shows it; a damaged file is reported.
    void openTank(int index);
    void showTank(const Tank &tank);
    void addDoseRow(const QString &source, long double amount, DoseUnit unit, unsigned days);
    void sourceChanged(int row);
    // Reads the fields into m_current and works the build-up out again.
    void update();
    void replot();
    void showLevelOn();
    void fillNutrientList();
    static QString hardnessFigures(const LevelFigures &figures);
    QStringList planHeader() const;
    QList<PlanLine> planLines() const;

    PlannerWindow &m_planner;
    QString m_folder;
    Tank m_current;
    std::optional<Tank> m_asRead; // the tank as its file had it; none for a new tank
    QString m_path;               // its file; empty for a tank not saved yet
    QStringList m_hidden;         // nutrients the keeper took off the plot
    bool m_filling = false;

    QComboBox *m_tankList = nullptr;
    QPushButton *m_newTank = nullptr;
    QLineEdit *m_name = nullptr;
    QDoubleSpinBox *m_litres = nullptr;
    QDoubleSpinBox *m_netLitres = nullptr;
    QDoubleSpinBox *m_tapGH = nullptr;
    QDoubleSpinBox *m_tapKH = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_delete = nullptr;
    QTableWidget *m_doses = nullptr;
    QPushButton *m_addDose = nullptr;
    QPushButton *m_removeDose = nullptr;
    QComboBox *m_changeRule = nullptr;
    QDoubleSpinBox *m_percent = nullptr;
    QSpinBox *m_weeks = nullptr;
    QComboBox *m_weekday = nullptr;
    QSpinBox *m_days = nullptr;
    QDateEdit *m_start = nullptr;
    QTableWidget *m_levels = nullptr;
    QSpinBox *m_spanWeeks = nullptr;
    QComboBox *m_method = nullptr;
    QListWidget *m_shown = nullptr;
    BuildUpPlot *m_plot = nullptr;
    QPlainTextEdit *m_figures = nullptr;
    QDateEdit *m_levelDate = nullptr;
    QLabel *m_levelOn = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_pdf = nullptr;
    QPushButton *m_csv = nullptr;
};
