#include "ui/planner/WaterTab.h"

#include "core/co2reading.h"
#include "core/compound.h"
#include "core/methods.h"
#include "core/numeric.h"
#include "ui/Platform.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/ResultEdit.h"
#include "ui/planner/Fields.h"
#include "ui/planner/PlannerWindow.h"
#include "ui/planner/ScheduleTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLabel *Sentences(QWidget *parent, const char *objectName, const QString &spoken) {
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAccessibleName(spoken);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

long double Held(const TNumEdit *field) {
    return field->NumberHeld().value_or(0);
}

QString Number(long double value, int decimals) {
    return QLocale().toString(static_cast<double>(value), 'f', decimals);
}

// A range's end as the method (or the settings file) gives it: 30, 0.1.
QString RangeEnd(long double value) {
    return QLocale().toString(static_cast<double>(value), 'g', 6);
}

// The CO2 as the CO2 page shows it: whole ppm.
QString PageFigure(long double co2) {
    return FormatGeneral(RoundDecimals(co2, 0));
}

void SetResult(TResultEdit *field, const QString &text) {
    if (field->text() != text) {
        field->setText(text);
        field->setCursorPosition(0);
    }
}

QString TemperatureRefused(TemperatureRefusal refusal) {
    switch (refusal) {
    case TemperatureRefusal::BelowTable:
        return WaterTab::tr("The temperature is below 0 C, where the pK1 table starts; no "
                            "correction is made.");
    case TemperatureRefusal::AboveTable:
        return WaterTab::tr("The temperature is above 30 C, where the pK1 table ends; no "
                            "correction is made.");
    case TemperatureRefusal::NotANumber:
        break;
    }
    return WaterTab::tr("The temperature is not a number; no correction is made.");
}

} // namespace

WaterTab::WaterTab(PlannerWindow &planner) : m_planner(planner) {
    setObjectName(QStringLiteral("waterTab"));
    for (std::size_t i = 0; i < m_planner.compounds().size(); ++i) {
        const Compound &compound = m_planner.compounds()[i];
        m_water.push_back(WaterCompoundOf(compound));
        QString name = compound.text;
        for (const BuiltinCompound &builtin : BuiltinCompounds())
            if (SameCompound(QString::fromLatin1(builtin.formula), compound.text))
                name = tr("%1, %2").arg(compound.text,
                                        QCoreApplication::translate("Compounds", builtin.name));
        m_names.push_back(name);
    }

    auto *columns = new QHBoxLayout;
    columns->addWidget(buildMixSide(), 1);
    columns->addWidget(buildResultSide(), 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buildCO2Part());

    targetFormChosen();
    volumeChosen();
    recomputeCO2();
}

void WaterTab::follow(const ScheduleTab &schedule) {
    m_schedule = &schedule;
    connect(&schedule, &ScheduleTab::tankChanged, this, [this] {
        if (m_perChange->isChecked())
            volumeChosen();
    });
    volumeChosen();
}

std::optional<long double> WaterTab::changeLitres() const {
    if (!m_schedule)
        return std::nullopt;
    const Tank &tank = m_schedule->current();
    const long double litres = tank.waterLitres() * tank.schedule.change.fraction();
    return litres > 0 ? std::optional(litres) : std::nullopt;
}

long double WaterTab::volume() const {
    if (m_perChange->isChecked())
        if (const auto change = changeLitres())
            return *change;
    return Held(m_litres);
}

void WaterTab::volumeChosen() {
    const bool perChange = m_perChange->isChecked();
    const std::optional<long double> change = changeLitres();
    m_litres->setEnabled(!perChange || !change);
    QString note;
    if (perChange && change) {
        const Tank &tank = m_schedule->current();
        note = tr("One water change of %1 is %2 % of its %3 litres: the grams are for %4 "
                  "litres.")
                   .arg(tank.name, Number(tank.schedule.change.percent, 1),
                        Number(tank.waterLitres(), 1), Number(*change, 2));
    } else if (perChange && m_schedule && m_schedule->current().waterLitres() > 0) {
        note = tr("The tank %1 has no water change in the Schedule part, so the grams are for "
                  "the litres typed.")
                   .arg(m_schedule->current().name);
    } else if (perChange) {
        note = tr("No tank is known in the Schedule part, so the grams are for the litres "
                  "typed.");
    }
    if (m_changeNote->text() != note)
        m_changeNote->setText(note);
    m_changeNote->setVisible(!note.isEmpty());
    recompute();
}

QString WaterTab::compoundName(std::size_t compound) const {
    return compound < m_names.size() ? m_names[compound] : QString();
}

QString WaterTab::rowName(std::size_t row) const {
    return row < m_rows.size() ? compoundName(m_rows[row].compound) : QString();
}

QWidget *WaterTab::buildMixSide() {
    auto *side = new QWidget(this);
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *box = new QGroupBox(tr("Compounds at hand, grams for the volume"), side);
    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Compound"), box), 0, 0);
    grid->addWidget(new QLabel(tr("Grams"), box), 0, 1);
    grid->addWidget(new QLabel(tr("Lock"), box), 0, 2);
    // Only the compounds that bring something to the water's hardness or its ions.
    for (std::size_t i = 0; i < m_water.size(); ++i) {
        const WaterCompound &w = m_water[i];
        bool carries = w.alkalinityMmolPerGram > 0;
        for (long double mg : w.mgPerGram.values)
            carries = carries || mg > 0;
        if (!carries)
            continue;
        const std::size_t r = m_rows.size();
        Row row;
        row.compound = i;
        row.use = new QCheckBox(compoundName(i), box);
        row.use->setObjectName(QStringLiteral("waterUse%1").arg(r));
        row.use->setAccessibleName(tr("Use %1").arg(compoundName(i)));
        row.grams = NumberField(box, "", 4, Unit::Grams, tr("Grams of %1").arg(compoundName(i)));
        row.grams->setObjectName(QStringLiteral("waterGrams%1").arg(r));
        row.lock = new QCheckBox(box);
        row.lock->setObjectName(QStringLiteral("waterLock%1").arg(r));
        row.lock->setAccessibleName(tr("Keep the grams of %1 while solving").arg(compoundName(i)));
        grid->addWidget(row.use, int(r) + 1, 0);
        grid->addWidget(row.grams, int(r) + 1, 1);
        grid->addWidget(row.lock, int(r) + 1, 2);
        connect(row.use, &QCheckBox::toggled, this, [this, r] { rowToggled(r); });
        row.grams->OnChange = [this] { recompute(); };
        m_rows.push_back(row);
    }
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        rowToggled(r);
    auto *scroll = new QScrollArea(side);
    scroll->setWidget(box);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setObjectName(QStringLiteral("waterCompounds"));
    scroll->setMinimumHeight(150);
    layout->addWidget(scroll, 1);

    auto *target = new QGroupBox(tr("Wanted water"), side);
    auto *form = new QFormLayout(target);
    m_litres = NumberField(target, "waterLitres", 1, Unit::Liters, tr("Volume of change water"));
    m_litres->setValue(50);
    m_litres->OnChange = [this] { recompute(); };
    form->addRow(Caption(tr("&Volume, litres:"), m_litres, target), m_litres);
    // A parent of their own keeps these two apart from the target's pair.
    auto *volumeChoice = new QWidget(target);
    auto *volumeLayout = new QHBoxLayout(volumeChoice);
    volumeLayout->setContentsMargins(0, 0, 0, 0);
    m_perLitres = new QRadioButton(tr("&For the litres typed"), volumeChoice);
    m_perLitres->setObjectName(QStringLiteral("waterPerLitres"));
    m_perLitres->setAccessibleName(tr("Grams for the litres of change water typed"));
    m_perChange = new QRadioButton(tr("For one &water change of the tank"), volumeChoice);
    m_perChange->setObjectName(QStringLiteral("waterPerChange"));
    m_perChange->setAccessibleName(
        tr("Grams for one water change of the tank in the Schedule part"));
    m_perLitres->setChecked(true);
    volumeLayout->addWidget(m_perLitres);
    volumeLayout->addWidget(m_perChange);
    volumeLayout->addStretch(1);
    connect(m_perChange, &QRadioButton::toggled, this, [this] { volumeChosen(); });
    form->addRow(volumeChoice);
    m_changeNote = Sentences(target, "waterChangeNote", tr("Volume of one water change"));
    form->addRow(m_changeNote);
    m_byGH = new QRadioButton(tr("&GH with a Ca:Mg mass ratio"), target);
    m_byGH->setObjectName(QStringLiteral("waterByGH"));
    m_byIons = new QRadioButton(tr("Ca and Mg in mg/&L"), target);
    m_byIons->setObjectName(QStringLiteral("waterByIons"));
    m_byGH->setChecked(true);
    connect(m_byGH, &QRadioButton::toggled, this, [this] { targetFormChosen(); });
    auto *forms = new QHBoxLayout;
    forms->addWidget(m_byGH);
    forms->addWidget(m_byIons);
    form->addRow(forms);
    m_gh = NumberField(target, "waterGH", 2, Unit::None, tr("Wanted GH in degrees"));
    m_ratio = NumberField(target, "waterRatio", 2, Unit::None,
                          tr("Wanted calcium to magnesium by mass, calcium per part of magnesium"));
    m_ratio->setValue(3);
    m_ca = NumberField(target, "waterCa", 2, Unit::None, tr("Wanted calcium in mg/L"));
    m_mg = NumberField(target, "waterMg", 2, Unit::None, tr("Wanted magnesium in mg/L"));
    m_kh = NumberField(target, "waterKH", 2, Unit::KHDegrees, tr("Wanted KH in degrees"));
    form->addRow(Caption(tr("G&H, degrees:"), m_gh, target), m_gh);
    form->addRow(Caption(tr("Ca:Mg by mass, &x to 1:"), m_ratio, target), m_ratio);
    form->addRow(Caption(tr("C&alcium, mg/L:"), m_ca, target), m_ca);
    form->addRow(Caption(tr("Magnesi&um, mg/L:"), m_mg, target), m_mg);
    form->addRow(Caption(tr("&KH, degrees:"), m_kh, target), m_kh);
    form->addRow(new QLabel(tr("A wanted figure of 0 is not aimed at."), target));
    m_solve = new QPushButton(tr("S&olve for the wanted water"), target);
    m_solve->setObjectName(QStringLiteral("waterSolve"));
    m_solve->setAccessibleName(tr("Solve the grams for the wanted water"));
    connect(m_solve, &QPushButton::clicked, this,
            [this] { Platform::Guarded([this] { solve(); }); });
    form->addRow(m_solve);
    layout->addWidget(target);

    QWidget *previous = nullptr;
    for (const Row &row : m_rows)
        for (QWidget *w : {static_cast<QWidget *>(row.use), static_cast<QWidget *>(row.grams),
                           static_cast<QWidget *>(row.lock)}) {
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        }
    for (QWidget *w : {static_cast<QWidget *>(m_litres), static_cast<QWidget *>(m_perLitres),
                       static_cast<QWidget *>(m_perChange), static_cast<QWidget *>(m_changeNote),
                       static_cast<QWidget *>(m_byGH), static_cast<QWidget *>(m_byIons),
                       static_cast<QWidget *>(m_gh), static_cast<QWidget *>(m_ratio),
                       static_cast<QWidget *>(m_ca), static_cast<QWidget *>(m_mg),
                       static_cast<QWidget *>(m_kh), static_cast<QWidget *>(m_solve)}) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    return side;
}

QWidget *WaterTab::buildResultSide() {
    auto *box = new QGroupBox(tr("What the mix gives"), this);
    auto *layout = new QVBoxLayout(box);
    auto *form = new QFormLayout;
    m_ghOut = ResultField(box, "waterGHOut", tr("GH of the mix"));
    m_khOut = ResultField(box, "waterKHOut", tr("KH of the mix"));
    m_caOut = ResultField(box, "waterCaOut", tr("Calcium of the mix"));
    m_mgOut = ResultField(box, "waterMgOut", tr("Magnesium of the mix"));
    m_ratioOut = ResultField(box, "waterRatioOut", tr("Calcium to magnesium of the mix"));
    m_method = new QComboBox(box);
    m_method->setObjectName(QStringLiteral("waterMethod"));
    m_method->setAccessibleName(tr("Dosing method whose ranges judge the ions"));
    for (const DosingMethod &method : m_planner.methods())
        m_method->addItem(method.name, method.key);
    connect(m_method, &QComboBox::currentIndexChanged, this, [this] { recompute(); });
    m_naOut = ResultField(box, "waterNaOut", tr("Sodium of the mix"));
    m_kOut = ResultField(box, "waterKOut", tr("Potassium of the mix"));
    m_so4Out = ResultField(box, "waterSO4Out", tr("Sulphate of the mix"));
    m_clOut = ResultField(box, "waterClOut", tr("Chloride of the mix"));
    m_tdsOut = ResultField(box, "waterTDSOut", tr("Dissolved solids of the mix"));
    form->addRow(tr("GH:"), m_ghOut);
    form->addRow(tr("KH:"), m_khOut);
    form->addRow(tr("Calcium:"), m_caOut);
    form->addRow(tr("Magnesium:"), m_mgOut);
    form->addRow(tr("Ca:Mg:"), m_ratioOut);
    form->addRow(Caption(tr("&Dosing method's ranges:"), m_method, box), m_method);
    m_rangeSource = Sentences(box, "waterRangeSource", tr("Source of the method's ranges"));
    form->addRow(m_rangeSource);
    form->addRow(tr("Sodium:"), m_naOut);
    form->addRow(tr("Potassium:"), m_kOut);
    form->addRow(tr("Sulphate:"), m_so4Out);
    form->addRow(tr("Chloride:"), m_clOut);
    form->addRow(tr("Dissolved solids:"), m_tdsOut);
    layout->addLayout(form);
    m_outcome = Sentences(box, "waterOutcome", tr("What the solve reached"));
    m_cautions = Sentences(box, "waterCautions", tr("Cautions on the compounds"));
    layout->addWidget(m_outcome);
    layout->addWidget(m_cautions);
    layout->addStretch(1);
    QWidget *previous = m_solve;
    for (QWidget *w : {static_cast<QWidget *>(m_ghOut), static_cast<QWidget *>(m_khOut),
                       static_cast<QWidget *>(m_caOut), static_cast<QWidget *>(m_mgOut),
                       static_cast<QWidget *>(m_ratioOut), static_cast<QWidget *>(m_method),
                       static_cast<QWidget *>(m_rangeSource), static_cast<QWidget *>(m_naOut),
                       static_cast<QWidget *>(m_kOut), static_cast<QWidget *>(m_so4Out),
                       static_cast<QWidget *>(m_clOut), static_cast<QWidget *>(m_tdsOut),
                       static_cast<QWidget *>(m_outcome), static_cast<QWidget *>(m_cautions)}) {
        setTabOrder(previous, w);
        previous = w;
    }
    return box;
}

QWidget *WaterTab::buildCO2Part() {
    auto *box = new QGroupBox(tr("CO2 from a pH and KH reading"), this);
    auto *grid = new QGridLayout(box);
    m_pH = NumberField(box, "waterPH", 2, Unit::PH, tr("pH reading"));
    m_co2KH = NumberField(box, "waterCO2KH", 1, Unit::KHDegrees, tr("KH reading in degrees"));
    m_correct = new QCheckBox(tr("Correct for the water's &temperature, C:"), box);
    m_correct->setObjectName(QStringLiteral("waterCorrect"));
    m_correct->setAccessibleName(tr("Correct the CO2 for the water's temperature"));
    m_celsius =
        NumberField(box, "waterCelsius", 1, Unit::None, tr("Water temperature in degrees Celsius"));
    m_pH->setValue(7);
    m_co2KH->setValue(4);
    m_celsius->setValue(25);
    m_celsius->setEnabled(false);
    connect(m_correct, &QCheckBox::toggled, this, [this](bool on) {
        m_celsius->setEnabled(on);
        recomputeCO2();
    });
    for (TNumEdit *field : {m_pH, m_co2KH, m_celsius})
        field->OnChange = [this] { recomputeCO2(); };
    m_classic = ResultField(box, "waterCO2Classic", tr("CO2 as the CO2 page gives it"));
    m_corrected = ResultField(box, "waterCO2Corrected", tr("CO2 corrected for temperature"));
    m_difference = ResultField(box, "waterCO2Difference", tr("Corrected less the page's CO2"));
    m_spread = ResultField(box, "waterCO2Spread", tr("CO2 when the readings are off"));
    grid->addWidget(Caption(tr("&pH:"), m_pH, box), 0, 0);
    grid->addWidget(m_pH, 0, 1);
    grid->addWidget(Caption(tr("KH, d&egrees:"), m_co2KH, box), 0, 2);
    grid->addWidget(m_co2KH, 0, 3);
    grid->addWidget(m_correct, 0, 4);
    grid->addWidget(m_celsius, 0, 5);
    grid->addWidget(new QLabel(tr("As the CO2 page, 3 x KH x 10^(7 - pH):"), box), 1, 0, 1, 2);
    grid->addWidget(m_classic, 1, 2);
    grid->addWidget(new QLabel(tr("Corrected for temperature:"), box), 1, 3);
    grid->addWidget(m_corrected, 1, 4, 1, 2);
    grid->addWidget(new QLabel(tr("Difference:"), box), 2, 0, 1, 2);
    grid->addWidget(m_difference, 2, 2);
    grid->addWidget(new QLabel(tr("Spread:"), box), 3, 0, 1, 2);
    grid->addWidget(m_spread, 3, 2, 1, 4);
    QWidget *previous = m_cautions;
    for (QWidget *w : {static_cast<QWidget *>(m_pH), static_cast<QWidget *>(m_co2KH),
                       static_cast<QWidget *>(m_correct), static_cast<QWidget *>(m_celsius),
                       static_cast<QWidget *>(m_classic), static_cast<QWidget *>(m_corrected),
                       static_cast<QWidget *>(m_difference), static_cast<QWidget *>(m_spread)}) {
        setTabOrder(previous, w);
        previous = w;
    }
    return box;
}

void WaterTab::rowToggled(std::size_t row) {
    const Row &r = m_rows[row];
    r.grams->setEnabled(r.use->isChecked());
    r.lock->setEnabled(r.use->isChecked());
    recompute();
}

void WaterTab::targetFormChosen() {
    const bool byGH = m_byGH->isChecked();
    m_gh->setEnabled(byGH);
    m_ratio->setEnabled(byGH);
    m_ca->setEnabled(!byGH);
    m_mg->setEnabled(!byGH);
}

void WaterTab::solve() {
    HardnessTarget target;
    const long double kh = Held(m_kh);
    const std::optional<long double> khWanted = kh > 0 ? std::optional(kh) : std::nullopt;
    if (m_byGH->isChecked()) {
        const long double gh = Held(m_gh);
        if (gh > 0)
            target = TargetFromGH(gh, Held(m_ratio), khWanted);
        target.khDegrees = khWanted;
    } else {
        if (Held(m_ca) > 0)
            target.caMgL = Held(m_ca);
        if (Held(m_mg) > 0)
            target.mgMgL = Held(m_mg);
        target.khDegrees = khWanted;
    }
    std::vector<CompoundAtHand> atHand;
    std::vector<std::size_t> rowOf;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        if (!m_rows[r].use->isChecked())
            continue;
        CompoundAtHand hand;
        hand.compound = m_water[m_rows[r].compound];
        if (m_rows[r].lock->isChecked())
            hand.lockedGrams = Held(m_rows[r].grams);
        atHand.push_back(hand);
        rowOf.push_back(r);
    }
    const RemineraliserPlan plan = SolveRemineraliser(target, atHand, volume(), m_water);
    for (std::size_t i = 0; i < rowOf.size() && i < plan.grams.size(); ++i)
        if (!m_rows[rowOf[i]].lock->isChecked())
            m_rows[rowOf[i]].grams->setValue(plan.grams[i]);

    QStringList lines;
    for (std::size_t t = 0; t < WaterTargetCount; ++t) {
        const WaterTargetOutcome &o = plan.targets[t];
        const auto which = WaterTarget(t);
        const int decimals = which == WaterTarget::KH ? 2 : 1;
        const QString wanted = Number(o.wanted, decimals);
        const QString reached = Number(o.reached, decimals);
        switch (o.status) {
        case WaterTargetStatus::NotAsked:
            break;
        case WaterTargetStatus::Met:
            lines << (which == WaterTarget::Ca   ? tr("Calcium: %1 mg/L wanted and reached.")
                      : which == WaterTarget::Mg ? tr("Magnesium: %1 mg/L wanted and reached.")
                                                 : tr("KH: %1 degrees wanted and reached."))
                         .arg(wanted);
            break;
        case WaterTargetStatus::Missed: {
            const QString by = Number(std::abs(o.miss), decimals);
            if (o.miss < 0)
                lines << (which == WaterTarget::Ca
                              ? tr("Calcium: %1 mg/L wanted, %2 mg/L reached, %3 mg/L short.")
                          : which == WaterTarget::Mg
                              ? tr("Magnesium: %1 mg/L wanted, %2 mg/L reached, %3 mg/L short.")
                              : tr("KH: %1 degrees wanted, %2 reached, %3 degrees short."))
                             .arg(wanted, reached, by);
            else
                lines << (which == WaterTarget::Ca
                              ? tr("Calcium: %1 mg/L wanted, %2 mg/L reached, %3 mg/L over.")
                          : which == WaterTarget::Mg
                              ? tr("Magnesium: %1 mg/L wanted, %2 mg/L reached, %3 mg/L over.")
                              : tr("KH: %1 degrees wanted, %2 reached, %3 degrees over."))
                             .arg(wanted, reached, by);
            break;
        }
        case WaterTargetStatus::NoCompound: {
            // The best of those that would reach it: the first.
            const QString would = o.wouldReach.empty() ? tr("no compound the planner knows")
                                                       : compoundName(o.wouldReach.front());
            lines << (which == WaterTarget::Ca
                          ? tr("No compound at hand carries calcium, so %1 mg/L cannot be "
                               "reached; %2 would reach it.")
                      : which == WaterTarget::Mg
                          ? tr("No compound at hand carries magnesium, so %1 mg/L cannot be "
                               "reached; %2 would reach it.")
                          : tr("No compound at hand carries carbonate hardness, so KH %1 cannot "
                               "be reached; %2 would reach it."))
                         .arg(wanted, would);
            break;
        }
        }
    }
    if (lines.isEmpty())
        lines << tr("Nothing is wanted: type a GH, calcium, magnesium or KH above 0.");
    m_outcome->setText(lines.join(QLatin1Char('\n')));
    recompute();
}

void WaterTab::recompute() {
    if (!m_tdsOut)
        return;
    std::vector<WaterCompound> used;
    std::vector<long double> grams;
    std::vector<std::size_t> rowOf;
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].use->isChecked()) {
            used.push_back(m_water[m_rows[r].compound]);
            grams.push_back(Held(m_rows[r].grams));
            rowOf.push_back(r);
        }
    const MixedWater water = MixWater(used, grams, volume());
    const Hardness &h = water.hardness;
    SetResult(m_ghOut, tr("%1 dGH, %2 ppm as CaCO3").arg(Number(h.gh, 2), Number(h.ghPpm, 1)));
    SetResult(m_khOut, tr("%1 dKH, %2 ppm as CaCO3").arg(Number(h.kh, 2), Number(h.khPpm, 1)));
    const QString methodName = m_method->currentText();
    const int methodIndex = m_method->currentIndex();
    const std::vector<DosingMethod> &methods = m_planner.methods();
    IonRanges ranges;
    if (methodIndex >= 0 && std::size_t(methodIndex) < methods.size()) {
        const DosingMethod &method = methods[std::size_t(methodIndex)];
        ranges = IonRangesOf(method);
        m_rangeSource->setText(
            tr("The ranges of the %1 are given by %2.").arg(methodName, method.rangeSource));
    }
    const PerIon<IonBand> bands = JudgeIons(water, ranges);
    auto ionText = [&](WaterIon ion) {
        const QString mg = Number(water.mgL[ion], 1);
        if (!ranges[ion])
            return tr("%1 mg/L").arg(mg);
        const QString low = RangeEnd(ranges[ion]->low);
        const QString high = RangeEnd(ranges[ion]->high);
        switch (bands[ion]) {
        case IonBand::Below:
            return tr("%1 mg/L, below the %2 range of %3-%4 mg/L").arg(mg, methodName, low, high);
        case IonBand::Above:
            return tr("%1 mg/L, above the %2 range of %3-%4 mg/L").arg(mg, methodName, low, high);
        case IonBand::Within:
            return tr("%1 mg/L, within the %2 range of %3-%4 mg/L").arg(mg, methodName, low, high);
        case IonBand::NoRange:
            break;
        }
        return tr("%1 mg/L").arg(mg);
    };
    SetResult(m_caOut, ionText(WaterIon::Ca));
    SetResult(m_mgOut, ionText(WaterIon::Mg));
    SetResult(m_ratioOut, water.caMgMassRatio
                              ? tr("%1:1 by mass, %2:1 by moles")
                                    .arg(Number(*water.caMgMassRatio, 2),
                                         Number(water.caMgMolarRatio.value_or(0), 2))
                              : tr("no magnesium"));
    SetResult(m_naOut, ionText(WaterIon::Na));
    SetResult(m_kOut, ionText(WaterIon::K));
    SetResult(m_so4Out, ionText(WaterIon::SO4));
    SetResult(m_clOut, ionText(WaterIon::Cl));
    SetResult(m_tdsOut, tr("%1 mg/L without the carbonate, %2 mg/L with it")
                            .arg(Number(water.dissolvedSolids, 1),
                                 Number(water.dissolvedSolidsWithCarbonate, 1)));

    QStringList cautions;
    for (const WaterCaution &c : water.cautions) {
        const QString name = c.compound < rowOf.size() ? rowName(rowOf[c.compound]) : QString();
        switch (c.kind) {
        case WaterCautionKind::SlowToDissolve:
            cautions << tr("%1 dissolves slowly and only about %2 g a litre: stir it into the "
                           "change water and give it time (%3 g a litre here).")
                            .arg(name, Number(c.limitGramsPerLitre, 1), Number(c.gramsPerLitre, 3));
            break;
        case WaterCautionKind::BeyondSolubility:
            cautions << tr("%1 at %2 g a litre is more than dissolves, about %3 g a litre.")
                            .arg(name, Number(c.gramsPerLitre, 3), Number(c.limitGramsPerLitre, 1));
            break;
        case WaterCautionKind::NeedsCO2:
            cautions << tr("%1 dissolves only with CO2 in the water; in plain RO water it stays "
                           "a powder.")
                            .arg(name);
            break;
        case WaterCautionKind::AddsSodium:
            cautions << tr("%1 adds %2 mg/L of sodium with each dKH it gives, %3 mg/L here.")
                            .arg(name, Number(c.sodiumPerDKH, 1), Number(c.sodiumMgL, 1));
            break;
        case WaterCautionKind::RaisesPH:
            cautions << tr("%1 raises the pH of the water.").arg(name);
            break;
        }
    }
    m_cautions->setText(cautions.join(QLatin1Char('\n')));
    m_cautions->setVisible(!cautions.isEmpty());
}

void WaterTab::recomputeCO2() {
    if (!m_spread)
        return;
    const long double pH = Held(m_pH);
    const long double kh = Held(m_co2KH);
    const CO2Figure classic = ClassicCO2(pH, kh);
    SetResult(m_classic, tr("%1 ppm").arg(PageFigure(classic.co2)));
    const CO2Spread *spread = &classic.spread;
    CorrectedCO2 corrected;
    const std::optional<long double> celsius =
        m_correct->isChecked() ? m_celsius->NumberHeld() : std::nullopt;
    if (!m_correct->isChecked()) {
        SetResult(m_corrected, tr("not asked for"));
        SetResult(m_difference, tr("none"));
    } else {
        const auto result = TemperatureCorrectedCO2(pH, kh, celsius.value_or(NAN));
        if (const auto *refusal = std::get_if<TemperatureRefusal>(&result)) {
            SetResult(m_corrected, TemperatureRefused(*refusal));
            SetResult(m_difference, tr("none"));
        } else {
            corrected = std::get<CorrectedCO2>(result);
            spread = &corrected.figure.spread;
            SetResult(m_corrected,
                      tr("%1 ppm (factor %2, pK1 %3 at %4 C)")
                          .arg(Number(corrected.figure.co2, 1), Number(corrected.figure.factor, 3),
                               Number(corrected.pK1, 3), Number(corrected.celsius, 1)));
            SetResult(m_difference, tr("%1 ppm, %2 %")
                                        .arg(Number(corrected.difference, 1),
                                             Number(corrected.relativeDifference * 100, 1)));
        }
    }
    SetResult(m_spread, tr("pH 0.1 off: %1 to %2 ppm; KH 1 degree off: %3 to %4 ppm; both: %5 to "
                           "%6 ppm.")
                            .arg(Number(spread->pHHigher, 1), Number(spread->pHLower, 1),
                                 Number(spread->khLower, 1), Number(spread->khHigher, 1),
                                 Number(spread->low, 1), Number(spread->high, 1)));
}
