#include "ui/planner/RecipesTab.h"

#include "core/compound.h"
#include "core/dose.h"
#include "core/failure.h"
#include "data/recipes.h"
#include "data/settings.h"
#include "ui/Platform.h"
#include "ui/PreferencesModel.h"
#include "ui/Style.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/ResultEdit.h"
#include "ui/planner/Fields.h"
#include "ui/planner/PlannerWindow.h"
#include "ui/planner/RecipeStore.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A deep red, as the main window's notes: it keeps 4.5:1 on the light palette.
const QColor WarningRed(0xc0, 0x00, 0x00);

RecipesTab::FileChooser &fileChooser() {
    static RecipesTab::FileChooser chooser;
    return chooser;
}

RecipesTab::Confirmer &confirmer() {
    static RecipesTab::Confirmer confirm;
    return confirm;
}

QString ChooseFile(QWidget *parent, RecipesTab::FileQuestion question) {
    if (fileChooser())
        return fileChooser()(parent, question);
    const QString filter = RecipesTab::tr("Recipe files (*.ini);;All files (*)");
    if (question == RecipesTab::FileQuestion::Export)
        return QFileDialog::getSaveFileName(parent, RecipesTab::tr("Export recipe"), QString(),
                                            filter);
    return QFileDialog::getOpenFileName(parent, RecipesTab::tr("Import recipes"), QString(),
                                        filter);
}

bool Confirm(QWidget *parent, const QString &question) {
    if (confirmer())
        return confirmer()(parent, question);
    return QMessageBox::question(parent, QCoreApplication::applicationName(), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

long double Held(const TNumEdit *field) {
    return field->NumberHeld().value_or(0);
}

QString Number(long double value, int decimals) {
    return QLocale().toString(static_cast<double>(value), 'f', decimals);
}

QString PercentText(long double percent) {
    return Number(percent, 2);
}

QString DifferenceText(const std::optional<long double> &difference) {
    if (!difference)
        return RecipesTab::tr("none to compare");
    const QString figure = QLocale().toString(static_cast<double>(std::abs(*difference)), 'f', 0);
    // A difference that rounds to nothing is neither less nor more (no "-0 %").
    if (std::round(std::abs(*difference)) == 0)
        return RecipesTab::tr("%1 %", "a difference from the method that rounds to 0").arg(figure);
    return *difference < 0 ? RecipesTab::tr("%1 % less").arg(figure)
                           : RecipesTab::tr("%1 % more").arg(figure);
}

QTableWidget *ResultTable(QWidget *parent, const char *objectName, const QString &spoken,
                          const QStringList &columns, const QStringList &rows) {
    auto *table =
        new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(columns.size()), parent);
    table->setObjectName(QString::fromLatin1(objectName));
    table->setAccessibleName(spoken);
    table->setHorizontalHeaderLabels(columns);
    table->setVerticalHeaderLabels(rows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The headers in the window's font, not the style's larger one; rows one line high, the
    // column headers as many as their captions have.
    table->horizontalHeader()->setFont(parent->font());
    table->verticalHeader()->setFont(parent->font());
    const QFontMetrics metrics(parent->font());
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    int lines = 1;
    for (const QString &column : columns)
        lines = std::max(lines, int(column.count(QLatin1Char('\n'))) + 1);
    table->horizontalHeader()->setFixedHeight(lines * metrics.lineSpacing() + 8);
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    return table;
}

// Whether the compound states a percent of the nutrient named so (as a table names it).
bool States(const Compound &compound, const QString &nutrient) {
    for (const StatedPercent &p : compound.percents)
        if (p.nutrient.compare(nutrient, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void SetCell(QTableWidget *table, int row, int column, const QString &text) {
    QTableWidgetItem *item = table->item(row, column);
    if (item->text() != text)
        item->setText(text);
}

void SetResult(TResultEdit *field, const QString &text) {
    if (field->text() != text) {
        field->setText(text);
        field->setCursorPosition(0);
    }
}

} // namespace

RecipesTab::FileChooser RecipesTab::SetFileChooser(FileChooser chooser) {
    return std::exchange(fileChooser(), std::move(chooser));
}

RecipesTab::Confirmer RecipesTab::SetConfirmer(Confirmer confirm) {
    return std::exchange(confirmer(), std::move(confirm));
}

const std::vector<Nutrient> &RecipesTab::ShownNutrients() {
    // The enumeration keeps both counts of an ion next to each other.
    static const std::vector<Nutrient> shown = [] {
        std::vector<Nutrient> all;
        for (std::size_t i = 0; i < NutrientCount; ++i)
            all.push_back(Nutrient(i));
        return all;
    }();
    return shown;
}

QString RecipesTab::PpmText(long double ppm) {
    return FigureText(ppm);
}

RecipesTab::RecipesTab(PlannerWindow &planner) : m_planner(planner) {
    setObjectName(QStringLiteral("recipesTab"));
    for (const Compound &compound : m_planner.compounds()) {
        bool fromTable = false;
        for (const TNutrient &row : m_planner.table())
            if (SameCompound(row.Compound, compound.text)) {
                fromTable = true;
                break;
            }
        m_fromTable.push_back(fromTable);
        QString label = tr("%1 (your table)").arg(compound.text);
        if (!fromTable) {
            label = tr("%1 (built in)").arg(compound.text);
            for (const BuiltinCompound &builtin : BuiltinCompounds())
                if (SameCompound(QString::fromLatin1(builtin.formula), compound.text))
                    label = tr("%1, %2").arg(
                        compound.text, QCoreApplication::translate("Compounds", builtin.name));
        }
        m_compoundLabels.push_back(label);
    }

    auto *layout = new QVBoxLayout(this);
    buildTop();
    auto *top = new QHBoxLayout;
    top->addWidget(Caption(tr("R&ecipe:"), m_recipe, this));
    top->addWidget(m_recipe, 2);
    top->addWidget(Caption(tr("Na&me:"), m_name, this));
    top->addWidget(m_name, 2);
    for (QPushButton *button : {m_new, m_delete, m_save, m_export, m_import})
        top->addWidget(button);
    layout->addLayout(top);
    auto *sides = new QHBoxLayout;
    sides->addWidget(buildRecipeSide(), 1);
    sides->addWidget(buildResultSide(), 1);
    layout->addLayout(sides, 1);
    layout->addWidget(m_status);

    fillRecipeList(0);
    showRecipe(m_planner.recipes().count() > 0 ? 0 : -1);
}

void RecipesTab::buildTop() {
    m_recipe = new QComboBox(this);
    m_recipe->setObjectName(QStringLiteral("recipeList"));
    m_recipe->setAccessibleName(tr("Recipe"));
    connect(m_recipe, &QComboBox::activated, this,
            [this](int index) { Platform::Guarded([this, index] { showRecipe(index); }); });

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("recipeName"));
    m_name->setAccessibleName(tr("Name of the recipe"));
    connect(m_name, &QLineEdit::editingFinished, this,
            [this] { Platform::Guarded([this] { nameEdited(); }); });

    const auto button = [this](const QString &text, const char *name, const QString &spoken,
                               void (RecipesTab::*handler)()) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(spoken);
        connect(b, &QPushButton::clicked, this,
                [this, handler] { Platform::Guarded([this, handler] { (this->*handler)(); }); });
        return b;
    };
    m_new = button(tr("&New"), "recipeNew", tr("New recipe"), &RecipesTab::newRecipe);
    m_delete =
        button(tr("&Delete"), "recipeDelete", tr("Delete the recipe"), &RecipesTab::deleteRecipe);
    m_save = button(tr("Sa&ve"), "recipeSave", tr("Save the recipes"), &RecipesTab::saveRecipes);
    m_export = button(tr("E&xport..."), "recipeExport", tr("Export the recipe to a file"),
                      &RecipesTab::exportRecipe);
    m_import = button(tr("&Import..."), "recipeImport", tr("Import recipes from a file"),
                      &RecipesTab::importRecipes);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("recipeStatus"));
    m_status->setWordWrap(true);
}

QWidget *RecipesTab::buildRecipeSide() {
    auto *side = new QWidget(this);
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *compounds = new QGroupBox(tr("Compounds"), side);
    auto *compoundsLayout = new QVBoxLayout(compounds);
    auto *scroll = new QScrollArea(compounds);
    scroll->setObjectName(QStringLiteral("compoundScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_itemsBox = new QWidget(scroll);
    m_itemsBox->setObjectName(QStringLiteral("compoundTable"));
    m_itemsBox->setAccessibleName(tr("Compounds of the recipe"));
    m_itemsGrid = new QGridLayout(m_itemsBox);
    m_itemsGrid->setContentsMargins(2, 2, 2, 2);
    const QStringList headers = {tr("Compound"), tr("Amount"), tr("Unit"), tr("g a teaspoon"),
                                 tr("Solubility used")};
    for (int c = 0; c < headers.size(); ++c) {
        auto *header = new QLabel(headers[c], m_itemsBox);
        header->setWordWrap(true);
        m_itemsGrid->addWidget(header, 0, c);
    }
    m_itemsGrid->setColumnStretch(0, 1);
    m_itemsGrid->setRowStretch(1000, 1);
    scroll->setWidget(m_itemsBox);
    compoundsLayout->addWidget(scroll);
    m_addItem = new QPushButton(tr("&Add compound"), compounds);
    m_addItem->setObjectName(QStringLiteral("compoundAdd"));
    m_addItem->setAccessibleName(tr("Add a compound to the recipe"));
    connect(m_addItem, &QPushButton::clicked, this,
            [this] { Platform::Guarded([this] { addItem(); }); });
    compoundsLayout->addWidget(m_addItem, 0, Qt::AlignLeft);
    layout->addWidget(compounds, 1);

    auto *dose = new QGroupBox(tr("Dose"), side);
    auto *form = new QFormLayout(dose);
    m_dissolved = new QRadioButton(tr("&Stock solution"), dose);
    m_dissolved->setObjectName(QStringLiteral("recipeStock"));
    m_dry = new QRadioButton(tr("Dr&y mix, all of it each dose"), dose);
    m_dry->setObjectName(QStringLiteral("recipeDry"));
    auto *forms = new QHBoxLayout;
    forms->addWidget(m_dissolved);
    forms->addWidget(m_dry);
    forms->addStretch(1);
    form->addRow(forms);
    for (QRadioButton *radio : {m_dissolved, m_dry})
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                Platform::Guarded([this] { formChosen(); });
        });
    m_water = NumberField(dose, "recipeWater", 0, Unit::Milliliters,
                          tr("Water the stock is made up with, in ml"));
    form->addRow(Caption(tr("&Water, ml:"), m_water, dose), m_water);
    m_dose = NumberField(dose, "recipeDose", 2, Unit::Milliliters, tr("Stock a dose, in ml"));
    form->addRow(Caption(tr("D&ose of stock, ml:"), m_dose, dose), m_dose);
    m_tank = NumberField(dose, "recipeTank", 1, Unit::None, tr("Tank volume"));
    m_tankUnit = new QComboBox(dose);
    m_tankUnit->setObjectName(QStringLiteral("recipeTankUnit"));
    m_tankUnit->setAccessibleName(tr("Unit of the tank volume"));
    m_tankUnit->addItems({tr("litres"), tr("US gallons")});
    auto *tank = new QHBoxLayout;
    tank->addWidget(m_tank);
    tank->addWidget(m_tankUnit);
    tank->addStretch(1);
    form->addRow(Caption(tr("&Tank volume:"), m_tank, dose), tank);
    connect(m_tankUnit, &QComboBox::activated, this,
            [this] { Platform::Guarded([this] { tankUnitChosen(); }); });
    m_perWeek = new QSpinBox(dose);
    m_perWeek->setObjectName(QStringLiteral("recipePerWeek"));
    m_perWeek->setAccessibleName(tr("Doses a week"));
    m_perWeek->setRange(1, 28);
    m_perWeek->setMaximumWidth(90);
    form->addRow(Caption(tr("Doses a wee&k:"), m_perWeek, dose), m_perWeek);
    connect(m_perWeek, &QSpinBox::valueChanged, this,
            [this] { Platform::Guarded([this] { fieldsChanged(); }); });
    for (TNumEdit *field : {m_water, m_dose, m_tank})
        field->OnChange = [this] { fieldsChanged(); };
    layout->addWidget(dose);

    auto *scale = new QGroupBox(tr("Scale to a wanted ppm"), side);
    auto *scaleLayout = new QGridLayout(scale);
    m_scaleNutrient = new QComboBox(scale);
    m_scaleNutrient->setObjectName(QStringLiteral("scaleNutrient"));
    m_scaleNutrient->setAccessibleName(tr("Nutrient to scale to"));
    for (Nutrient n : ShownNutrients())
        m_scaleNutrient->addItem(NutrientName(n), int(n));
    m_wantedPpm = NumberField(scale, "scaleWanted", 2, Unit::Ppm, tr("Wanted ppm of it each dose"));
    m_scale = new QPushButton(tr("App&ly"), scale);
    m_scale->setObjectName(QStringLiteral("scaleApply"));
    m_scale->setAccessibleName(tr("Scale the recipe to the wanted ppm"));
    m_scaleText = new QLabel(scale);
    m_scaleText->setObjectName(QStringLiteral("scaleText"));
    m_scaleText->setWordWrap(true);
    scaleLayout->addWidget(Caption(tr("N&utrient:"), m_scaleNutrient, scale), 0, 0);
    scaleLayout->addWidget(m_scaleNutrient, 0, 1);
    scaleLayout->addWidget(Caption(tr("Wanted &ppm a dose:"), m_wantedPpm, scale), 0, 2);
    scaleLayout->addWidget(m_wantedPpm, 0, 3);
    scaleLayout->addWidget(m_scale, 0, 4);
    scaleLayout->addWidget(m_scaleText, 1, 0, 1, 5);
    connect(m_scaleNutrient, &QComboBox::currentIndexChanged, this,
            [this] { Platform::Guarded([this] { showScaling(); }); });
    m_wantedPpm->OnChange = [this] { showScaling(); };
    connect(m_scale, &QPushButton::clicked, this,
            [this] { Platform::Guarded([this] { applyScaling(); }); });
    layout->addWidget(scale);
    return side;
}

QWidget *RecipesTab::buildResultSide() {
    auto *side = new QWidget(this);
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);

    QStringList rows;
    for (Nutrient n : ShownNutrients())
        rows << NutrientName(n);
    m_results = ResultTable(side, "recipeResults", tr("What one dose adds, in ppm"),
                            {tr("ppm a dose"), tr("ppm a week"), tr("ppm a ml of stock")}, rows);
    auto *heading = new QLabel(tr("What one dose adds"), side);
    heading->setBuddy(m_results);
    layout->addWidget(heading);
    layout->addWidget(m_results, 1);

    m_gh = ResultField(side, "recipeGH", tr("GH a dose adds"));
    m_kh = ResultField(side, "recipeKH", tr("KH a dose adds"));
    m_ghWeek = ResultField(side, "recipeGHWeek", tr("GH the doses of a week add"));
    m_khWeek = ResultField(side, "recipeKHWeek", tr("KH the doses of a week add"));
    m_solids = ResultField(side, "recipeSolids", tr("Dissolved solids a dose adds"));
    m_no3po4 = ResultField(side, "recipeNO3PO4", tr("NO3 to PO4 by mass"));
    m_np = ResultField(side, "recipeNP", tr("N to P by mass"));
    m_solubility = ResultField(side, "recipeSolubility",
                               tr("Share of solubility of all compounds, an estimate"));
    // Two figures a line, each after its caption, so the table above keeps most of its height.
    auto *figures = new QGridLayout;
    const std::pair<QString, TResultEdit *> named[] = {
        {tr("GH a dose:"), m_gh},
        {tr("KH a dose:"), m_kh},
        {tr("GH a week:"), m_ghWeek},
        {tr("KH a week:"), m_khWeek},
        {tr("Dissolved solids:"), m_solids},
        {tr("Solubility used (estimate):"), m_solubility},
        {tr("NO3:PO4 by mass:"), m_no3po4},
        {tr("N:P by mass:"), m_np},
    };
    for (int i = 0; i < int(std::size(named)); ++i) {
        auto *caption = new QLabel(named[i].first, side);
        caption->setBuddy(named[i].second);
        figures->addWidget(caption, i / 2, (i % 2) * 2);
        figures->addWidget(named[i].second, i / 2, (i % 2) * 2 + 1);
    }
    figures->setColumnStretch(1, 1);
    figures->setColumnStretch(3, 1);
    layout->addLayout(figures);

    m_messages = new QLabel(side);
    m_messages->setObjectName(QStringLiteral("recipeMessages"));
    m_messages->setAccessibleName(tr("Warnings"));
    m_messages->setWordWrap(true);
    m_messages->setTextFormat(Qt::PlainText);
    m_messages->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_messages->setFocusPolicy(Qt::StrongFocus);
    Style::SetTextColour(m_messages, WarningRed);
    layout->addWidget(m_messages);

    auto *method = new QGroupBox(tr("Beside a dosing method"), side);
    auto *methodLayout = new QVBoxLayout(method);
    m_method = new QComboBox(method);
    m_method->setObjectName(QStringLiteral("methodList"));
    m_method->setAccessibleName(tr("Dosing method"));
    for (const DosingMethod &m : m_planner.methods())
        m_method->addItem(m.name);
    auto *methodTop = new QHBoxLayout;
    methodTop->addWidget(Caption(tr("Dosing met&hod:"), m_method, method));
    methodTop->addWidget(m_method, 1);
    methodLayout->addLayout(methodTop);
    QStringList methodRows;
    for (Nutrient n : MethodNutrients)
        methodRows << NutrientName(n);
    m_comparison =
        ResultTable(method, "methodComparison", tr("The recipe beside the dosing method, in ppm"),
                    {tr("recipe\na dose"), tr("method\na dose"), tr("difference\na dose"),
                     tr("recipe\na week"), tr("method\na week"), tr("difference\na week")},
                    methodRows);
    m_comparison->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_comparison->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    methodLayout->addWidget(m_comparison);
    m_methodSource = new QLabel(method);
    m_methodSource->setObjectName(QStringLiteral("methodSource"));
    m_methodSource->setWordWrap(true);
    m_methodSource->setOpenExternalLinks(true);
    methodLayout->addWidget(m_methodSource);
    connect(m_method, &QComboBox::currentIndexChanged, this,
            [this] { Platform::Guarded([this] { recompute(); }); });
    layout->addWidget(method);
    return side;
}

void RecipesTab::fillRecipeList(int select) {
    const QSignalBlocker blocker(m_recipe);
    m_recipe->clear();
    const RecipeStore &store = m_planner.recipes();
    for (int i = 0; i < store.count(); ++i)
        m_recipe->addItem(store.at(i).name);
    m_recipe->setCurrentIndex(select >= 0 && select < store.count() ? select : -1);
}

void RecipesTab::showRecipe(int index) {
    const RecipeStore &store = m_planner.recipes();
    m_shown = index >= 0 && index < store.count() ? index : -1;
    m_current = m_shown >= 0 ? store.at(m_shown) : Recipe{};
    {
        const QSignalBlocker blocker(m_recipe);
        m_recipe->setCurrentIndex(m_shown);
    }
    m_loading = true;
    m_name->setText(m_current.name);
    (m_current.dissolved ? m_dissolved : m_dry)->setChecked(true);
    m_water->setValue(m_current.waterMl);
    m_dose->setValue(m_current.doseMl);
    m_tank->setValue(m_current.tankVolume);
    m_tankUnit->setCurrentIndex(m_current.tankUnit == VolumeUnit::UsGallons ? 1 : 0);
    m_perWeek->setValue(m_current.dosesPerWeek);
    m_water->setEnabled(m_current.dissolved);
    m_dose->setEnabled(m_current.dissolved);
    rebuildItemRows();
    m_loading = false;
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_name, m_delete, m_export, m_itemsBox, m_addItem, m_dissolved, m_dry, m_tank,
             m_tankUnit, m_perWeek, m_scaleNutrient, m_wantedPpm, m_scale})
        w->setEnabled(m_shown >= 0);
    recompute();
}

void RecipesTab::fillCompoundChoice(QComboBox *combo, const Compound &kept) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    const std::vector<Compound> &available = m_planner.compounds();
    int match = -1;
    for (std::size_t i = 0; i < available.size(); ++i) {
        combo->addItem(m_compoundLabels[i], int(i));
        if (match < 0 && SameCompound(available[i].text, kept.text))
            match = int(i);
    }
    if (match < 0) {
        // Neither the table nor the built-in list names it: as the recipe keeps it.
        combo->insertItem(0, tr("%1 (as the recipe keeps it)").arg(kept.text), -1);
        match = 0;
    }
    combo->setCurrentIndex(match);
    ShowWholeNames(combo);
}

void RecipesTab::rebuildItemRows() {
    for (ItemRow &row : m_rows)
        for (QWidget *w : std::initializer_list<QWidget *>{row.compound, row.amount, row.unit,
                                                           row.teaspoon, row.share, row.remove})
            delete w;
    m_rows.clear();
    for (std::size_t i = 0; i < m_current.items.size(); ++i)
        addItemRow(i);
    chainTabOrder();
}

void RecipesTab::addItemRow(std::size_t index) {
    const RecipeItem &item = m_current.items[index];
    const int number = int(index) + 1;
    ItemRow row;
    row.compound = new QComboBox(m_itemsBox);
    row.compound->setObjectName(QStringLiteral("compound%1").arg(number));
    row.compound->setAccessibleName(tr("Compound %1").arg(number));
    row.compound->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    row.compound->setMinimumContentsLength(10);
    fillCompoundChoice(row.compound, item.compound);
    connect(row.compound, &QComboBox::activated, this, [this, index](int choice) {
        Platform::Guarded([this, index, choice] { itemCompoundChosen(index, choice); });
    });
    row.amount =
        NumberField(m_itemsBox, "", 2, Unit::None, tr("Amount of compound %1").arg(number));
    row.amount->setObjectName(QStringLiteral("amount%1").arg(number));
    row.amount->setFractions(true);
    row.amount->setValue(item.amount);
    row.amount->OnChange = [this] { fieldsChanged(); };
    row.unit = new QComboBox(m_itemsBox);
    row.unit->setObjectName(QStringLiteral("unit%1").arg(number));
    row.unit->setAccessibleName(tr("Unit of compound %1").arg(number));
    row.unit->addItems({tr("g"), tr("tsp")});
    row.unit->setCurrentIndex(item.unit == AmountUnit::Teaspoons ? 1 : 0);
    connect(row.unit, &QComboBox::activated, this,
            [this, index] { Platform::Guarded([this, index] { itemUnitChosen(index); }); });
    row.teaspoon = NumberField(m_itemsBox, "", 2, Unit::Grams,
                               tr("Grams a level teaspoon of compound %1").arg(number));
    row.teaspoon->setObjectName(QStringLiteral("teaspoon%1").arg(number));
    row.teaspoon->setValue(item.compound.gramsPerTsp);
    row.teaspoon->OnChange = [this] { fieldsChanged(); };
    row.share = new QLabel(m_itemsBox);
    row.share->setObjectName(QStringLiteral("share%1").arg(number));
    row.share->setAccessibleName(tr("Share of its solubility, compound %1").arg(number));
    row.share->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row.remove = new QToolButton(m_itemsBox);
    row.remove->setObjectName(QStringLiteral("remove%1").arg(number));
    row.remove->setText(tr("Remove"));
    row.remove->setAccessibleName(tr("Remove compound %1").arg(number));
    row.remove->setFocusPolicy(Qt::StrongFocus);
    connect(row.remove, &QToolButton::clicked, this,
            [this, index] { Platform::Guarded([this, index] { removeItem(index); }); });
    const int gridRow = number;
    m_itemsGrid->addWidget(row.compound, gridRow, 0);
    m_itemsGrid->addWidget(row.amount, gridRow, 1);
    m_itemsGrid->addWidget(row.unit, gridRow, 2);
    m_itemsGrid->addWidget(row.teaspoon, gridRow, 3);
    m_itemsGrid->addWidget(row.share, gridRow, 4);
    m_itemsGrid->addWidget(row.remove, gridRow, 5);
    for (QWidget *w : std::initializer_list<QWidget *>{row.compound, row.amount, row.unit,
                                                       row.teaspoon, row.share, row.remove})
        w->show();
    m_rows.push_back(row);
}

void RecipesTab::chainTabOrder() {
    std::vector<QWidget *> order = {m_recipe, m_name, m_new, m_delete, m_save, m_export, m_import};
    for (const ItemRow &row : m_rows)
        for (QWidget *w : std::initializer_list<QWidget *>{row.compound, row.amount, row.unit,
                                                           row.teaspoon, row.remove})
            order.push_back(w);
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_addItem,  m_dissolved, m_dry,           m_water,     m_dose,      m_tank,
             m_tankUnit, m_perWeek,   m_scaleNutrient, m_wantedPpm, m_scale,     m_results,
             m_gh,       m_kh,        m_ghWeek,        m_khWeek,    m_solids,    m_solubility,
             m_no3po4,   m_np,        m_messages,      m_method,    m_comparison})
        order.push_back(w);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void RecipesTab::fieldsChanged() {
    if (m_loading || m_shown < 0)
        return;
    for (std::size_t i = 0; i < m_rows.size() && i < m_current.items.size(); ++i) {
        RecipeItem &item = m_current.items[i];
        item.amount = Held(m_rows[i].amount);
        item.compound.gramsPerTsp = Held(m_rows[i].teaspoon);
    }
    m_current.dissolved = m_dissolved->isChecked();
    m_current.waterMl = Held(m_water);
    m_current.doseMl = Held(m_dose);
    m_current.tankVolume = Held(m_tank);
    m_current.tankUnit =
        m_tankUnit->currentIndex() == 1 ? VolumeUnit::UsGallons : VolumeUnit::Liters;
    m_current.dosesPerWeek = m_perWeek->value();
    m_planner.recipes().set(m_shown, m_current);
    recompute();
}

void RecipesTab::itemCompoundChosen(std::size_t index, int choice) {
    if (index >= m_current.items.size())
        return;
    const int available = m_rows[index].compound->itemData(choice).toInt();
    if (available < 0 || available >= int(m_planner.compounds().size()))
        return;
    const Compound &chosen = m_planner.compounds()[std::size_t(available)];
    if (chosen == m_current.items[index].compound)
        return;
    m_current.items[index].compound = chosen;
    m_loading = true;
    m_rows[index].teaspoon->setValue(chosen.gramsPerTsp);
    m_loading = false;
    // The recipe's own copy, no longer offered once another is chosen.
    if (m_rows[index].compound->itemData(0).toInt() < 0) {
        fillCompoundChoice(m_rows[index].compound, chosen);
    }
    fieldsChanged();
}

void RecipesTab::itemUnitChosen(std::size_t index) {
    if (index >= m_current.items.size())
        return;
    m_current.items[index].unit =
        m_rows[index].unit->currentIndex() == 1 ? AmountUnit::Teaspoons : AmountUnit::Grams;
    fieldsChanged();
}

void RecipesTab::addItem() {
    if (m_shown < 0 || m_planner.compounds().empty())
        return;
    RecipeItem item;
    item.compound = m_planner.compounds().front();
    m_current.items.push_back(item);
    m_planner.recipes().set(m_shown, m_current);
    addItemRow(m_current.items.size() - 1);
    chainTabOrder();
    recompute();
    m_rows.back().compound->setFocus(Qt::TabFocusReason);
}

void RecipesTab::removeItem(std::size_t index) {
    if (index >= m_current.items.size())
        return;
    m_current.items.erase(m_current.items.begin() + std::ptrdiff_t(index));
    m_planner.recipes().set(m_shown, m_current);
    rebuildItemRows();
    recompute();
    if (!m_rows.empty())
        m_rows[std::min(index, m_rows.size() - 1)].compound->setFocus(Qt::TabFocusReason);
    else
        m_addItem->setFocus(Qt::TabFocusReason);
}

void RecipesTab::formChosen() {
    m_water->setEnabled(m_dissolved->isChecked());
    m_dose->setEnabled(m_dissolved->isChecked());
    fieldsChanged();
}

void RecipesTab::tankUnitChosen() {
    const VolumeUnit unit =
        m_tankUnit->currentIndex() == 1 ? VolumeUnit::UsGallons : VolumeUnit::Liters;
    if (unit == m_current.tankUnit)
        return;
    // The same tank in the other unit.
    const long double liters = TankLiters(m_current);
    m_loading = true;
    m_tank->setValue(unit == VolumeUnit::UsGallons ? liters / LitersPerGallon : liters);
    m_loading = false;
    fieldsChanged();
}

void RecipesTab::nameEdited() {
    if (m_shown < 0)
        return;
    const QString name = m_name->text().trimmed();
    const int other = m_planner.recipes().indexOf(name);
    if (name.isEmpty() || (other >= 0 && other != m_shown)) {
        m_name->setText(m_current.name);
        m_status->setText(name.isEmpty()
                              ? tr("A recipe needs a name; it keeps \"%1\".").arg(m_current.name)
                              : tr("Another recipe is named \"%1\"; this one keeps \"%2\".")
                                    .arg(name, m_current.name));
        Platform::Beep();
        return;
    }
    if (name == m_current.name)
        return;
    m_current.name = name;
    m_planner.recipes().set(m_shown, m_current);
    m_recipe->setItemText(m_shown, name);
    m_status->clear();
}

void RecipesTab::newRecipe() {
    Recipe recipe;
    recipe.name = m_planner.recipes().freeName(tr("New recipe"));
    // The stock water and the tank the preferences give the Nutrient Calculator page.
    const PreferencesModel &preferences = m_planner.preferences();
    try {
        recipe.waterMl = preferences.number(&TSettings::solution);
        recipe.tankVolume = preferences.number(&TSettings::defgal);
    } catch (const Failure &) {
        recipe.waterMl = TSettings().solution;
        recipe.tankVolume = TSettings().defgal;
    }
    recipe.tankUnit = VolumeUnit::UsGallons;
    recipe.doseMl = 10;
    recipe.dissolved = true;
    const int index = m_planner.recipes().add(recipe);
    fillRecipeList(index);
    showRecipe(index);
    m_name->setFocus(Qt::TabFocusReason);
    m_name->selectAll();
}

void RecipesTab::deleteRecipe() {
    if (m_shown < 0)
        return;
    if (!Confirm(this, tr("Delete the recipe \"%1\"? It goes from the settings file at the next "
                          "save.")
                           .arg(m_current.name)))
        return;
    const int index = m_shown;
    m_planner.recipes().remove(index);
    const int next = std::min(index, m_planner.recipes().count() - 1);
    fillRecipeList(next);
    showRecipe(next);
    m_status->setText(tr("Deleted."));
}

void RecipesTab::saveRecipes() {
    fieldsChanged();
    m_planner.recipes().save();
    m_status->setText(tr("Saved in %1.").arg(QDir::toNativeSeparators(m_planner.settingsFile())));
}

void RecipesTab::exportRecipe() {
    if (m_shown < 0)
        return;
    const QString path = ChooseFile(this, FileQuestion::Export);
    if (path.isEmpty())
        return;
    ExportRecipes(path, {m_current});
    m_status->setText(
        tr("\"%1\" exported to %2.").arg(m_current.name, QDir::toNativeSeparators(path)));
}

void RecipesTab::importRecipes() {
    const QString path = ChooseFile(this, FileQuestion::Import);
    if (path.isEmpty())
        return;
    const RecipeImport imported = ImportRecipes(path);
    int first = -1;
    QStringList names;
    for (Recipe recipe : imported.recipes) {
        recipe.name = m_planner.recipes().freeName(recipe.name);
        names << recipe.name;
        const int index = m_planner.recipes().add(recipe);
        if (first < 0)
            first = index;
    }
    if (first >= 0) {
        fillRecipeList(first);
        showRecipe(first);
        m_status->setText(
            tr("Imported from %1: %2.").arg(QDir::toNativeSeparators(path), names.join(tr(", "))));
    }
    if (!imported.problems.empty()) {
        QStringList problems;
        for (const RecipeFileProblem &problem : imported.problems)
            problems << RecipeStore::problemText(problem);
        Platform::ReportFailure(problems.join(QLatin1Char('\n')));
    }
}

QString RecipesTab::compoundName(std::size_t index) const {
    if (index >= m_current.items.size())
        return {};
    return m_current.items[index].compound.text;
}

QStringList RecipesTab::messages(const RecipeResult &result) const {
    QStringList out;
    for (const RecipeIssue &issue : result.issues) {
        const QString name = compoundName(std::size_t(std::max(issue.item, 0)));
        switch (issue.code) {
        case RecipeIssue::NoTank:
            out << tr("Enter the tank's volume: without it no ppm can be worked out.");
            break;
        case RecipeIssue::NoWater:
            out << tr("Enter the water the stock is made up with.");
            break;
        case RecipeIssue::NoDose:
            out << tr("Enter the ml of stock a dose takes.");
            break;
        case RecipeIssue::UnknownTeaspoon:
            out << tr("%1 is measured in teaspoons, but its teaspoon weight is not known: enter "
                      "the grams a level teaspoon holds, or weigh it in grams.")
                       .arg(name);
            break;
        case RecipeIssue::NegativeAmount:
            out << tr("The amount of %1 is below 0.").arg(name);
            break;
        }
    }
    if (result.solubilityWarning)
        out << tr("The compounds use %1 % of what dissolves in this water: at 80 % or more the "
                  "stock may not dissolve wholly, or may crystallise when cold. Add water or "
                  "take less. The sum is an estimate: salts that share an ion dissolve less "
                  "than each alone.")
                   .arg(Number(result.solubilityShareSum * 100, 0));
    for (const Precipitation &p : result.precipitations) {
        const QString first = compoundName(std::size_t(p.first));
        const QString second = compoundName(std::size_t(p.second));
        switch (p.kind) {
        case Precipitation::CalciumSulfate:
            out << tr("Calcium from %1 and sulfate from %2 in one bottle settle out as gypsum: "
                      "keep them in two bottles.")
                       .arg(first, second);
            break;
        case Precipitation::CalciumPhosphate:
            out << tr("Calcium from %1 and phosphate from %2 in one bottle settle out as calcium "
                      "phosphate: keep them in two bottles.")
                       .arg(first, second);
            break;
        case Precipitation::IronPhosphate:
            out << tr("Iron from %1 and phosphate from %2 in one bottle settle out as iron "
                      "phosphate: keep them in two bottles.")
                       .arg(first, second);
            break;
        case Precipitation::TraceMixPhosphate:
            out << tr("The trace mix %1 and phosphate from %2 in one bottle settle out: keep them "
                      "in two bottles.")
                       .arg(first, second);
            break;
        }
    }
    for (std::size_t i = 0; i < m_current.items.size(); ++i) {
        const Compound &compound = m_current.items[i].compound;
        // A percent the recipe took from a table row that is off the compound's formula.
        for (const StatedPercent &stated : compound.percents) {
            TNutrient row;
            row.Name = stated.nutrient;
            row.Compound = compound.text;
            row.Percent = stated.percent;
            const RowCheck check = CheckRow(row);
            if (check.kind == RowCheck::Differs)
                out << tr("%1: the table states %2 % %3, its formula gives %4 %. The planner "
                          "counts from the formula.")
                           .arg(compound.text, PercentText(check.stated), stated.nutrient,
                                PercentText(check.formula));
        }
        // The compound as the recipe keeps it against the same compound in this table.
        QStringList differences;
        const bool isFormula = ReadCompoundText(compound.text).isFormula();
        for (const CompoundDifference &d : DifferencesFromTable(compound, m_planner.table())) {
            switch (d.field) {
            case CompoundDifference::Percent:
                // A formula's percents are the formula's: one side stating none is no difference.
                if (isFormula && (d.table == 0 || !States(compound, d.nutrient)))
                    break;
                differences << tr("%1 %2 % here, %3 % in your table")
                                   .arg(d.nutrient, PercentText(d.recipe), PercentText(d.table));
                break;
            case CompoundDifference::GramsPerTsp:
                differences << tr("a teaspoon %1 g here, %2 g in your table")
                                   .arg(Number(d.recipe, 2), Number(d.table, 2));
                break;
            case CompoundDifference::Solubility:
                differences << tr("solubility %1 g here, %2 g in your table")
                                   .arg(Number(d.recipe, 1), Number(d.table, 1));
                break;
            }
        }
        if (!differences.isEmpty())
            out << tr("%1 as this recipe keeps it differs from your table: %2.")
                       .arg(compound.text, differences.join(tr("; ")));
    }
    return out;
}

void RecipesTab::recompute() {
    m_result = Compute(m_current);
    const RecipeResult &r = m_result;
    const bool ok = r.ok() && m_shown >= 0;
    const int perWeek = m_current.dosesPerWeek;
    const std::vector<Nutrient> &shown = ShownNutrients();
    const QString none = tr("n/a");
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::size_t n = std::size_t(shown[i]);
        const int row = int(i);
        SetCell(m_results, row, 0, ok ? PpmText(r.perDose[n]) : none);
        SetCell(m_results, row, 1, ok ? PpmText(r.perDose[n] * perWeek) : none);
        SetCell(m_results, row, 2, ok && m_current.dissolved ? PpmText(r.perMl[n]) : none);
    }
    SetResult(m_gh, ok ? tr("%1 dGH").arg(FigureText(r.ghPerDose)) : none);
    SetResult(m_kh, ok ? tr("%1 dKH").arg(FigureText(r.khPerDose)) : none);
    SetResult(m_ghWeek, ok ? tr("%1 dGH").arg(FigureText(r.ghPerDose * perWeek)) : none);
    SetResult(m_khWeek, ok ? tr("%1 dKH").arg(FigureText(r.khPerDose * perWeek)) : none);
    SetResult(m_solids, ok ? tr("%1 mg/L").arg(PpmText(r.solidsPerDose)) : none);
    SetResult(m_no3po4, ok && r.no3ToPo4 ? tr("%1 : 1").arg(Number(*r.no3ToPo4, 1)) : none);
    SetResult(m_np, ok && r.nToP ? tr("%1 : 1").arg(Number(*r.nToP, 1)) : none);
    SetResult(m_solubility, m_current.dissolved && m_current.waterMl > 0
                                ? tr("%1 %").arg(Number(r.solubilityShareSum * 100, 0))
                                : none);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        QString text = none;
        if (i < r.solubilityShare.size()) {
            const long double share = r.solubilityShare[i];
            text = std::isfinite(static_cast<double>(share))
                       ? tr("%1 %").arg(Number(share * 100, 0))
                       : tr("no solubility known");
        }
        if (m_rows[i].share->text() != text)
            m_rows[i].share->setText(text);
    }

    const QString messageText = messages(r).join(QLatin1Char('\n'));
    if (m_messages->text() != messageText)
        m_messages->setText(messageText);
    m_messages->setVisible(!messageText.isEmpty());

    const int methodIndex = m_method->currentIndex();
    const std::vector<DosingMethod> &methods = m_planner.methods();
    if (methodIndex >= 0 && methodIndex < int(methods.size())) {
        const DosingMethod &method = methods[std::size_t(methodIndex)];
        const std::vector<MethodComparison> rows = CompareWithMethod(r, perWeek, method);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const MethodComparison &c = rows[i];
            const int row = int(i);
            SetCell(m_comparison, row, 0, ok ? PpmText(c.recipePerDose) : none);
            SetCell(m_comparison, row, 1, PpmText(c.methodPerDose));
            SetCell(m_comparison, row, 2, ok ? DifferenceText(c.perDoseDifference) : none);
            SetCell(m_comparison, row, 3, ok ? PpmText(c.recipePerWeek) : none);
            SetCell(m_comparison, row, 4, PpmText(c.methodPerWeek));
            SetCell(m_comparison, row, 5, ok ? DifferenceText(c.perWeekDifference) : none);
        }
        const QString source = tr("%1: %2 doses a week. Source: %3")
                                   .arg(method.name)
                                   .arg(method.dosesPerWeek)
                                   .arg(method.source);
        if (m_methodSource->text() != source)
            m_methodSource->setText(source);
    }
    showScaling();
}

void RecipesTab::showScaling() {
    const Nutrient n = Nutrient(m_scaleNutrient->currentData().toInt());
    const std::optional<long double> wanted = m_wantedPpm->NumberHeld();
    QString text;
    bool possible = false;
    if (!wanted || *wanted <= 0) {
        text = tr("Enter the ppm of %1 wanted each dose.").arg(NutrientName(n));
    } else if (!m_result.ok()) {
        text = tr("The recipe cannot be scaled until its figures are complete.");
    } else {
        const Scaling scaling = ScaleToTarget(m_current, n, *wanted);
        switch (scaling.kind) {
        case Scaling::StockMl:
            text = tr("A dose of %1 ml of stock adds %2 ppm %3.")
                       .arg(Number(scaling.units, 2), PpmText(*wanted), NutrientName(n));
            possible = true;
            break;
        case Scaling::DryFactor:
            text = tr("The dry mix times %1 adds %2 ppm %3 each dose.")
                       .arg(Number(scaling.units, 3), PpmText(*wanted), NutrientName(n));
            possible = true;
            break;
        case Scaling::NotPossible:
            text = tr("The recipe adds no %1, so it cannot be scaled to it.").arg(NutrientName(n));
            break;
        }
    }
    if (m_scaleText->text() != text)
        m_scaleText->setText(text);
    m_scale->setEnabled(possible && m_shown >= 0);
}

void RecipesTab::applyScaling() {
    const std::optional<long double> wanted = m_wantedPpm->NumberHeld();
    if (!wanted || m_shown < 0)
        return;
    const Scaling scaling =
        ScaleToTarget(m_current, Nutrient(m_scaleNutrient->currentData().toInt()), *wanted);
    if (scaling.kind == Scaling::NotPossible)
        return;
    m_current = Scaled(m_current, scaling);
    m_planner.recipes().set(m_shown, m_current);
    // The fields show the scaled dose (or amounts); every result follows.
    const int index = m_shown;
    showRecipe(index);
}
