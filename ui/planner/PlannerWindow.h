#pragma once

// The "Dosing Planner" window: a resizable window of its own beside the main window, with one
// tab per part of the planner (recipes first). The window owns what its tabs share: the
// compounds a keeper can pick (the nutrient table's and the built-in ones), the dosing methods,
// the session's preferences and the recipes. A tab is a class of its own, built on the window
// (`new RecipesTab(*this)`) and added in the constructor in one line.
//
// It keeps its size, and its place where the platform lets a program place windows (X11; a
// Wayland compositor places them itself), in the settings file's [planner] section, written at
// close with the settings file's rules (read again, merged, safe write).

#include "core/compound.h"
#include "core/methods.h"
#include "core/nutrient.h"

#include <QKeySequence>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class PreferencesModel;
struct MethodFigureProblem;
class QCloseEvent;
class QShowEvent;
class QTabWidget;
class RecipeStore;

class PlannerWindow : public QWidget {
    Q_OBJECT

public:
    // `settingsFile` keeps the recipes, the methods' figures and the window's place; `table` is
    // the nutrient table start-up read; `preferences` the session's, which the tabs follow.
    PlannerWindow(const QString &settingsFile, const std::vector<TNutrient> &table,
                  const PreferencesModel &preferences, QWidget *parent = nullptr);
    ~PlannerWindow() override;

    const QString &settingsFile() const { return m_settingsFile; }
    const std::vector<TNutrient> &table() const { return m_table; }
    // The table's compounds, then the built-in ones the table does not name.
    const std::vector<Compound> &compounds() const { return m_compounds; }
    const std::vector<DosingMethod> &methods() const { return m_methods; }
    const PreferencesModel &preferences() const { return m_preferences; }
    RecipeStore &recipes() { return *m_recipes; }
    QTabWidget *tabs() const { return m_tabs; }

    // Saves what the window holds that the file does not (the recipes, the size and place);
    // throws Failure naming the file. The window's close calls it.
    void save();

    // The sentence for a figure of the settings file's [methods] section that does not read.
    static QString methodProblemText(const QString &settingsFile,
                                     const MethodFigureProblem &problem);

    // The main window's key that opens the planner from any page.
    static QKeySequence OpenShortcut();

    // Whether windows are placed by the program on this platform (X11).
    static bool PlacesWindows();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_settingsFile;
    std::vector<TNutrient> m_table;
    std::vector<Compound> m_compounds;
    std::vector<DosingMethod> m_methods;
    const PreferencesModel &m_preferences;
    RecipeStore *m_recipes = nullptr;
    QTabWidget *m_tabs = nullptr;
    // Where the file last had the window, applied at the first show.
    std::optional<QPoint> m_storedPlace;
    bool m_placed = false;
    bool m_readable = true;
};
