#pragma once

// The planner's "Recipes" part: the keeper's recipes of several compounds, and what one dose of
// the one chosen adds to the tank, worked out again on every keystroke.
//
// Above, the recipe and what is done with it (new, delete, save, export, import) and its name.
// On the left what the recipe is: its compounds, one row each (the compound, its amount in grams
// or teaspoons, the teaspoon weight the recipe uses, its share of what dissolves), dry or
// dissolved, the dose, the tank, the doses a week, and the scaling to a wanted ppm. On the right
// what a dose adds: every nutrient in a table (both counts side by side where keepers use both),
// hardness, dissolved solids and ratios in labelled fields, the comparison with a dosing method,
// and the warnings in sentences that name the compound.

#include "core/methods.h"
#include "core/recipe.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class PlannerWindow;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QToolButton;
class TNumEdit;
class TResultEdit;

class RecipesTab : public QWidget {
    Q_OBJECT

public:
    explicit RecipesTab(PlannerWindow &planner);

    // The file dialogs of export and import, replaceable for the tests: asked with the dialog's
    // caption, it returns the path chosen, empty when the user cancels.
    enum class FileQuestion { Export, Import };
    using FileChooser = std::function<QString(QWidget *parent, FileQuestion question)>;
    // Empty restores the real dialogs; returns the chooser it replaces.
    static FileChooser SetFileChooser(FileChooser chooser);
    // The question before a recipe is deleted; true deletes. Replaceable for the tests.
    using Confirmer = std::function<bool(QWidget *parent, const QString &question)>;
    static Confirmer SetConfirmer(Confirmer confirmer);

    // The recipe as the fields hold it now.
    const Recipe &current() const { return m_current; }

    // The nutrients in the order the results table shows them: both counts of an ion side by side.
    static const std::vector<Nutrient> &ShownNutrients();
    // A ppm figure as the window shows it: the planner's one rule, FigureText.
    static QString PpmText(long double ppm);

private:
    struct ItemRow {
        QComboBox *compound = nullptr;
        TNumEdit *amount = nullptr;
        QComboBox *unit = nullptr;
        TNumEdit *teaspoon = nullptr;
        QLabel *share = nullptr;
        QToolButton *remove = nullptr;
    };

    void buildTop();
    QWidget *buildRecipeSide();
    QWidget *buildResultSide();

    // The recipe list from the store, the one at `select` chosen.
    void fillRecipeList(int select);
    // Shows the store's recipe `index` in the fields.
    void showRecipe(int index);
    void rebuildItemRows();
    void addItemRow(std::size_t index);
    void fillCompoundChoice(QComboBox *combo, const Compound &kept);
    void chainTabOrder();

    // The fields read into m_current, kept in the store, and every result worked out again.
    void fieldsChanged();
    void itemCompoundChosen(std::size_t index, int choice);
    void itemUnitChosen(std::size_t index);
    void addItem();
    void removeItem(std::size_t index);
    void formChosen();
    void tankUnitChosen();
    void nameEdited();

    void newRecipe();
    void deleteRecipe();
    void saveRecipes();
    void exportRecipe();
    void importRecipes();

    void recompute();
    void showScaling();
    void applyScaling();
    QStringList messages(const RecipeResult &result) const;
    QString compoundName(std::size_t index) const;

    PlannerWindow &m_planner;
    // Which of the planner's compounds come from the user's table (the rest are built in).
    std::vector<bool> m_fromTable;
    std::vector<QString> m_compoundLabels;

    QComboBox *m_recipe = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_import = nullptr;
    QLabel *m_status = nullptr;

    QWidget *m_itemsBox = nullptr;
    QGridLayout *m_itemsGrid = nullptr;
    std::vector<ItemRow> m_rows;
    QPushButton *m_addItem = nullptr;
    QRadioButton *m_dissolved = nullptr;
    QRadioButton *m_dry = nullptr;
    TNumEdit *m_water = nullptr;
    TNumEdit *m_dose = nullptr;
    TNumEdit *m_tank = nullptr;
    QComboBox *m_tankUnit = nullptr;
    QSpinBox *m_perWeek = nullptr;
    QComboBox *m_scaleNutrient = nullptr;
    TNumEdit *m_wantedPpm = nullptr;
    QPushButton *m_scale = nullptr;
    QLabel *m_scaleText = nullptr;

    QTableWidget *m_results = nullptr;
    TResultEdit *m_gh = nullptr;
    TResultEdit *m_kh = nullptr;
    TResultEdit *m_ghWeek = nullptr; // what the doses of a week add
    TResultEdit *m_khWeek = nullptr;
    TResultEdit *m_solids = nullptr;
    TResultEdit *m_no3po4 = nullptr;
    TResultEdit *m_np = nullptr;
    TResultEdit *m_solubility = nullptr;
    QLabel *m_messages = nullptr;
    QComboBox *m_method = nullptr;
    QTableWidget *m_comparison = nullptr;
    QLabel *m_methodSource = nullptr;

    int m_shown = -1; // the store's index of the recipe in the fields
    Recipe m_current;
    bool m_loading = false;
    RecipeResult m_result;
};
