#pragma once

// The planner's "Water" part: the water a keeper makes from RO or rain water, and how sure a CO2
// reading is.
//
// On the left the compounds the planner knows, one row each: whether it is used, its grams for
// the volume of change water, and a lock that keeps those grams while the others are solved.
// Below them the volume (litres typed, or one water change of the Schedule part's tank, followed
// as the tank changes) and the wanted water (Ca and Mg, or GH with a Ca:Mg mass ratio, and KH)
// with the button that solves for it. On the right what the mix gives: GH and KH, the ions and
// the dissolved solids, each side ion judged against the chosen dosing method's range where it
// has one, what the solve reached and the cautions, in sentences. Below, the CO2 of a pH and KH
// reading, as the CO2 page gives it and corrected for the water's temperature, with its spread.

#include "core/water.h"

#include <QString>
#include <QWidget>

#include <optional>

#include <vector>

class PlannerWindow;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ScheduleTab;
class TNumEdit;
class TResultEdit;

class WaterTab : public QWidget {
    Q_OBJECT

public:
    explicit WaterTab(PlannerWindow &planner);

    // Takes the tank whose water change the grams may be for from `schedule`, following it.
    void follow(const ScheduleTab &schedule);

private:
    struct Row {
        std::size_t compound = 0; // index in the planner's compounds
        QCheckBox *use = nullptr;
        TNumEdit *grams = nullptr;
        QCheckBox *lock = nullptr;
    };

    QWidget *buildMixSide();
    QWidget *buildResultSide();
    QWidget *buildCO2Part();

    void rowToggled(std::size_t row);
    void targetFormChosen();
    // The volume chosen, or the tank's change, shown again and the mix worked out again.
    void volumeChosen();
    // Litres of one water change of the tank followed; none without a tank or a change.
    std::optional<long double> changeLitres() const;
    // The litres the grams are for.
    long double volume() const;
    void solve();
    // The mix worked out again from the fields.
    void recompute();
    void recomputeCO2();
    QString rowName(std::size_t row) const;
    QString compoundName(std::size_t compound) const;

    PlannerWindow &m_planner;
    std::vector<WaterCompound> m_water; // the planner's compounds as water figures
    std::vector<QString> m_names;       // and as the window names them
    std::vector<Row> m_rows;

    const ScheduleTab *m_schedule = nullptr;
    TNumEdit *m_litres = nullptr;
    QRadioButton *m_perLitres = nullptr;
    QRadioButton *m_perChange = nullptr;
    QLabel *m_changeNote = nullptr;
    QRadioButton *m_byIons = nullptr;
    QRadioButton *m_byGH = nullptr;
    TNumEdit *m_ca = nullptr;
    TNumEdit *m_mg = nullptr;
    TNumEdit *m_gh = nullptr;
    TNumEdit *m_ratio = nullptr;
    TNumEdit *m_kh = nullptr;
    QPushButton *m_solve = nullptr;

    TResultEdit *m_ghOut = nullptr;
    TResultEdit *m_khOut = nullptr;
    TResultEdit *m_caOut = nullptr;
    TResultEdit *m_mgOut = nullptr;
    TResultEdit *m_ratioOut = nullptr;
    TResultEdit *m_naOut = nullptr;
    TResultEdit *m_kOut = nullptr;
    TResultEdit *m_so4Out = nullptr;
    TResultEdit *m_clOut = nullptr;
    TResultEdit *m_tdsOut = nullptr;
    QComboBox *m_method = nullptr;
    QLabel *m_rangeSource = nullptr;
    QLabel *m_outcome = nullptr;
    QLabel *m_cautions = nullptr;

    TNumEdit *m_pH = nullptr;
    TNumEdit *m_co2KH = nullptr;
    QCheckBox *m_correct = nullptr;
    TNumEdit *m_celsius = nullptr;
    TResultEdit *m_classic = nullptr;
    TResultEdit *m_corrected = nullptr;
    TResultEdit *m_difference = nullptr;
    TResultEdit *m_spread = nullptr;
};
