#pragma once

// Recipes kept in the settings file, a file of recipes a keeper sends to another, the shipped
// example recipes, and the dosing methods' figures as the settings file may override them.
//
// Each recipe is one section "[recipe <n>]" (the number only keeps sections apart; the recipe is
// known by its name=). The format is described in docs/recipes.md.

#include "core/methods.h"
#include "core/recipe.h"
#include "data/ini.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Why a recipe (or a whole file) was not read; the window composes the sentence from the code
// and its arguments.
struct RecipeFileProblem {
    enum Code {
        Unreadable,    // args: path; reason: why (data/fileio.h)
        NotRecipeFile, // args: path (no recipe section in it)
        NoName,        // args: section
        BadNumber,     // args: recipe name, key, text
        BadUnit,       // args: recipe name, key, text
        NoCompound,    // args: recipe name, key (an amount without its compound)
    };
    Code code = Unreadable;
    QStringList args;
    int reason = 0;
    bool operator==(const RecipeFileProblem &) const = default;
};

// Every recipe of the document in file order; a recipe that does not read is left out and named
// in `problems`, the others are kept.
std::vector<Recipe> ReadRecipes(const IniDocument &ini,
                                std::vector<RecipeFileProblem> *problems = nullptr);

// Writes `recipe` in place of the one of the same name (case ignored), or as a new section at
// the end; keys it no longer has are removed, every other line is kept.
void WriteRecipe(IniDocument &ini, const Recipe &recipe);
// Removes the recipe of that name; nothing when there is none.
void RemoveRecipe(IniDocument &ini, const QString &name);
// The session's recipes over the file as read again just before the save: a recipe changed or
// added since `asRead` is written, one removed since is removed, and every other recipe is left
// as the file has it (another instance or the user may have changed it meanwhile).
void MergeRecipes(IniDocument &ini, const std::vector<Recipe> &now,
                  const std::vector<Recipe> &asRead);
// MergeRecipes into the settings file read fresh, saved through the safe write (temporary file,
// rename) only when something changed. Throws the data layer's file failures.
void SaveRecipes(const QString &settingsPath, const std::vector<Recipe> &now,
                 const std::vector<Recipe> &asRead);

// A file of recipes for another keeper: the same sections, after a comment saying what it is.
QByteArray RecipeFileBytes(const std::vector<Recipe> &recipes);
// Written whole or not at all. Throws the data layer's file failures.
void ExportRecipes(const QString &path, const std::vector<Recipe> &recipes);
struct RecipeImport {
    std::vector<Recipe> recipes;
    std::vector<RecipeFileProblem> problems;
};
// Never throws: a file that cannot be read, or holds no recipe, is one problem; a damaged recipe
// in it is named and the others come in.
RecipeImport ImportRecipes(const QString &path);

// The examples shipped with the program (not written to the settings file): an estimative-index
// stock and a PPS-Pro stock, compounds named by formula.
std::vector<Recipe> ExampleRecipes();

// A figure of the settings file's [methods] section that does not read: the shipped figure is
// used in its place. The window composes the sentence, naming the file and the section.
struct MethodFigureProblem {
    enum Kind {
        BadPerDose, // not a number of ppm of 0 or more
        BadPerWeek, // not a whole number of doses a week from 1 to 1000
        BadRange,   // not a range "low-high" of ppm, 0 <= low <= high
    };
    Kind kind = BadPerDose;
    QString key;  // as the file spells it
    QString text; // the value as the file holds it
    bool operator==(const MethodFigureProblem &) const = default;
};

// The section of the settings file that overrides the methods' figures.
QString MethodsSectionName();

// The dosing methods: the shipped figures, each overridden by the settings file's [methods]
// section where it holds one for it: ppm a dose ("ei.NO3=10"), doses a week
// ("pps-pro.perweek=7") and the range in the tank ("ei.range.NO3=5-30"), keys and names with
// letter case ignored. A figure that does not read keeps the shipped one and is named in
// `problems`; a key the program does not know is left alone (and stays in the file). A file
// without the section gives the defaults.
std::vector<DosingMethod> ReadDosingMethods(const IniDocument &ini,
                                            std::vector<MethodFigureProblem> *problems = nullptr);
