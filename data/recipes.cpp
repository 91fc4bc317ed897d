#include "data/recipes.h"

#include "core/numeric.h"
#include "data/fileio.h"
#include "data/settings.h"

#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>

namespace {

const QString RecipeSectionPrefix = QStringLiteral("recipe ");
const QString MethodsSection = QStringLiteral("methods");

bool isRecipeSection(const QString &section) {
    static const QRegularExpression form(QStringLiteral("^recipe\\s+\\d+$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return form.match(section.trimmed()).hasMatch();
}

QString number(long double value) {
    return FileNumber(static_cast<double>(value));
}

std::optional<long double> readNumber(const QString &text) {
    return ParseFloat(QStringView(text).trimmed(), u".");
}

QString percentsText(const std::vector<StatedPercent> &percents) {
    QStringList parts;
    for (const StatedPercent &p : percents)
        parts << p.nutrient + QLatin1Char(' ') + number(p.percent);
    return parts.join(QStringLiteral("; "));
}

// The keys of one recipe, in the order a new section gets them.
std::vector<std::pair<QString, QString>> recipeEntries(const Recipe &r) {
    std::vector<std::pair<QString, QString>> e;
    e.emplace_back(QStringLiteral("name"), r.name);
    e.emplace_back(QStringLiteral("form"),
                   r.dissolved ? QStringLiteral("stock") : QStringLiteral("dry"));
    if (r.dissolved) {
        e.emplace_back(QStringLiteral("water"), number(r.waterMl));
        e.emplace_back(QStringLiteral("dose"), number(r.doseMl));
    }
    e.emplace_back(QStringLiteral("tank"), number(r.tankVolume));
    e.emplace_back(QStringLiteral("tankunit"), r.tankUnit == VolumeUnit::UsGallons
                                                   ? QStringLiteral("gal")
                                                   : QStringLiteral("l"));
    e.emplace_back(QStringLiteral("perweek"), QString::number(r.dosesPerWeek));
    for (std::size_t i = 0; i < r.items.size(); ++i) {
        const RecipeItem &item = r.items[i];
        const QString n = QString::number(i + 1);
        e.emplace_back(QStringLiteral("compound") + n, item.compound.text);
        e.emplace_back(QStringLiteral("amount") + n, number(item.amount));
        e.emplace_back(QStringLiteral("unit") + n, item.unit == AmountUnit::Teaspoons
                                                       ? QStringLiteral("tsp")
                                                       : QStringLiteral("g"));
        e.emplace_back(QStringLiteral("tsp") + n, number(item.compound.gramsPerTsp));
        e.emplace_back(QStringLiteral("solubility") + n, number(item.compound.solubility));
        if (!item.compound.percents.empty())
            e.emplace_back(QStringLiteral("percent") + n, percentsText(item.compound.percents));
    }
    return e;
}

// The section holding the recipe of that name; empty when there is none.
QString sectionOf(const IniDocument &ini, const QString &name) {
    for (const QString &section : ini.sections())
        if (isRecipeSection(section) && ini.value(section, QStringLiteral("name"))
                                                .compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return section;
    return {};
}

// One recipe section read; a problem instead when a field does not read.
std::variant<Recipe, RecipeFileProblem> readRecipe(const IniDocument &ini, const QString &section) {
    Recipe r;
    r.name = ini.value(section, QStringLiteral("name"));
    if (r.name.isEmpty())
        return RecipeFileProblem{RecipeFileProblem::NoName, {section}};
    std::optional<RecipeFileProblem> problem;
    const auto fail = [&](RecipeFileProblem::Code code, const QString &key, const QString &text) {
        if (!problem)
            problem = RecipeFileProblem{code, {r.name, key, text}};
    };
    const auto numberAt = [&](const QString &key, long double fallback) {
        const QString text = ini.value(section, key);
        if (text.isEmpty())
            return fallback;
        const auto value = readNumber(text);
        if (!value || !std::isfinite(*value)) {
            fail(RecipeFileProblem::BadNumber, key, text);
            return fallback;
        }
        return *value;
    };
    const auto choice = [&](const QString &key, const QString &first, const QString &second) {
        const QString text = ini.value(section, key).trimmed();
        if (text.isEmpty() || text.compare(first, Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(second, Qt::CaseInsensitive) == 0)
            return false;
        fail(RecipeFileProblem::BadUnit, key, text);
        return true;
    };
    r.dissolved = choice(QStringLiteral("form"), QStringLiteral("stock"), QStringLiteral("dry"));
    r.waterMl = numberAt(QStringLiteral("water"), 0);
    r.doseMl = numberAt(QStringLiteral("dose"), 0);
    r.tankVolume = numberAt(QStringLiteral("tank"), 0);
    r.tankUnit = choice(QStringLiteral("tankunit"), QStringLiteral("l"), QStringLiteral("gal"))
                     ? VolumeUnit::Liters
                     : VolumeUnit::UsGallons;
    const long double perWeek = numberAt(QStringLiteral("perweek"), 3);
    if (perWeek != std::floor(perWeek) || perWeek < 0 || perWeek > 1000)
        fail(RecipeFileProblem::BadNumber, QStringLiteral("perweek"),
             ini.value(section, QStringLiteral("perweek")));
    else
        r.dosesPerWeek = int(perWeek);

    // Compounds by their number, in number order; a gap is no compound.
    static const QRegularExpression indexed(QStringLiteral("^([a-z]+)(\\d+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    std::map<int, bool> numbers; // number -> has a compound
    for (const QString &key : ini.keys(section)) {
        const auto m = indexed.match(key.trimmed());
        if (!m.hasMatch())
            continue;
        const int n = m.captured(2).toInt();
        const bool isCompound = m.captured(1).compare(u"compound", Qt::CaseInsensitive) == 0;
        numbers[n] = numbers[n] || isCompound;
    }
    for (const auto &[n, hasCompound] : numbers) {
        const QString i = QString::number(n);
        if (!hasCompound) {
            fail(RecipeFileProblem::NoCompound, QStringLiteral("compound") + i, QString());
            continue;
        }
        RecipeItem item;
        item.compound.text = ini.value(section, QStringLiteral("compound") + i).trimmed();
        item.amount = numberAt(QStringLiteral("amount") + i, 0);
        item.unit = choice(QStringLiteral("unit") + i, QStringLiteral("g"), QStringLiteral("tsp"))
                        ? AmountUnit::Grams
                        : AmountUnit::Teaspoons;
        item.compound.gramsPerTsp = numberAt(QStringLiteral("tsp") + i, 0);
        item.compound.solubility = numberAt(QStringLiteral("solubility") + i, 0);
        const QString percents = ini.value(section, QStringLiteral("percent") + i);
        for (const QString &part : percents.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString p = part.trimmed();
            const qsizetype space = p.lastIndexOf(QLatin1Char(' '));
            const auto value = space > 0 ? readNumber(p.sliced(space + 1)) : std::nullopt;
            if (!value) {
                fail(RecipeFileProblem::BadNumber, QStringLiteral("percent") + i, p);
                break;
            }
            item.compound.percents.push_back({p.first(space).trimmed(), *value});
        }
        r.items.push_back(std::move(item));
    }
    if (problem)
        return *problem;
    return r;
}

} // namespace

std::vector<Recipe> ReadRecipes(const IniDocument &ini, std::vector<RecipeFileProblem> *problems) {
    std::vector<Recipe> recipes;
    for (const QString &section : ini.sections()) {
        if (!isRecipeSection(section))
            continue;
        auto read = readRecipe(ini, section);
        if (auto *r = std::get_if<Recipe>(&read))
            recipes.push_back(std::move(*r));
        else if (problems)
            problems->push_back(std::get<RecipeFileProblem>(read));
    }
    return recipes;
}

void WriteRecipe(IniDocument &ini, const Recipe &recipe) {
    QString section = sectionOf(ini, recipe.name);
    if (section.isEmpty()) {
        int n = 1;
        for (const QString &s : ini.sections())
            if (isRecipeSection(s))
                n = std::max(n,
                             s.trimmed().sliced(RecipeSectionPrefix.size()).trimmed().toInt() + 1);
        section = RecipeSectionPrefix + QString::number(n);
    }
    const auto entries = recipeEntries(recipe);
    for (const QString &key : ini.keys(section)) {
        const bool kept = std::any_of(entries.begin(), entries.end(), [&](const auto &e) {
            return e.first.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (!kept)
            ini.removeKey(section, key);
    }
    for (const auto &[key, value] : entries)
        ini.setValue(section, key, value);
}

void RemoveRecipe(IniDocument &ini, const QString &name) {
    const QString section = sectionOf(ini, name);
    if (!section.isEmpty())
        ini.removeSection(section);
}

void MergeRecipes(IniDocument &ini, const std::vector<Recipe> &now,
                  const std::vector<Recipe> &asRead) {
    const auto named = [](const std::vector<Recipe> &list, const QString &name) {
        return std::find_if(list.begin(), list.end(), [&](const Recipe &r) {
            return r.name.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0;
        });
    };
    for (const Recipe &old : asRead)
        if (named(now, old.name) == now.end())
            RemoveRecipe(ini, old.name);
    for (const Recipe &r : now) {
        const auto old = named(asRead, r.name);
        if (old == asRead.end() || !(*old == r))
            WriteRecipe(ini, r);
    }
}

void SaveRecipes(const QString &settingsPath, const std::vector<Recipe> &now,
                 const std::vector<Recipe> &asRead) {
    IniDocument ini = IniDocument::loadForUpdate(settingsPath);
    const QByteArray before = ini.toBytes();
    MergeRecipes(ini, now, asRead);
    if (ini.toBytes() != before)
        ini.save(settingsPath);
}

QByteArray RecipeFileBytes(const std::vector<Recipe> &recipes) {
    IniDocument ini = IniDocument::fromBytes(
        "; Dosing recipes from Verdantide. Import them in its Dosing Planner; the format is\n"
        "; described in the program's docs/recipes.md.\n");
    for (const Recipe &r : recipes)
        WriteRecipe(ini, r);
    return ini.toBytes();
}

void ExportRecipes(const QString &path, const std::vector<Recipe> &recipes) {
    WriteFileSafely(path, RecipeFileBytes(recipes));
}

RecipeImport ImportRecipes(const QString &path) {
    RecipeImport result;
    QByteArray bytes;
    bool exists = false;
    const int reason = ReadFileReason(path, bytes, &exists);
    if (reason != 0 || !exists) {
        result.problems.push_back(
            {RecipeFileProblem::Unreadable, {path}, exists ? reason : ENOENT});
        return result;
    }
    const IniDocument ini = IniDocument::fromBytes(bytes);
    const QStringList sections = ini.sections();
    if (std::none_of(sections.begin(), sections.end(), isRecipeSection)) {
        result.problems.push_back({RecipeFileProblem::NotRecipeFile, {path}});
        return result;
    }
    result.recipes = ReadRecipes(ini, &result.problems);
    return result;
}

namespace {

Compound builtin(const char *formula) {
    for (const BuiltinCompound &b : BuiltinCompounds())
        if (qstrcmp(b.formula, formula) == 0)
            return {QString::fromLatin1(b.formula), {}, b.gramsPerTsp, b.solubility};
    return {QString::fromLatin1(formula), {}, 0, 0};
}

} // namespace

std::vector<Recipe> ExampleRecipes() {
    // Worked out to give about the methods' own figures per dose (NO3, PO4, K, Mg), each salt
    // well inside its solubility.
    Recipe ei;
    ei.name = QStringLiteral("EI macro stock, 20 gal");
    ei.items = {{builtin("KNO3"), 23, AmountUnit::Grams},
                {builtin("KH2PO4"), 3.5L, AmountUnit::Grams},
                {builtin("K2SO4"), 9.5L, AmountUnit::Grams},
                {builtin("MgSO4.7H2O"), 95, AmountUnit::Grams}};
    ei.dissolved = true;
    ei.waterMl = 500;
    ei.doseMl = 20;
    ei.tankVolume = 20;
    ei.tankUnit = VolumeUnit::UsGallons;
    ei.dosesPerWeek = 3;

    Recipe pps;
    pps.name = QStringLiteral("PPS-Pro macro stock, 10 gal");
    pps.items = {{builtin("KNO3"), 31, AmountUnit::Grams},
                 {builtin("KH2PO4"), 2.7L, AmountUnit::Grams},
                 {builtin("K2SO4"), 28, AmountUnit::Grams},
                 {builtin("MgSO4.7H2O"), 19, AmountUnit::Grams}};
    pps.dissolved = true;
    pps.waterMl = 500;
    pps.doseMl = 1;
    pps.tankVolume = 10;
    pps.tankUnit = VolumeUnit::UsGallons;
    pps.dosesPerWeek = 7;
    return {ei, pps};
}

QString MethodsSectionName() {
    return MethodsSection;
}

namespace {

// "5-30", blanks allowed around each figure.
std::optional<IonRange> readRange(const QString &text) {
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 2)
        return std::nullopt;
    const auto low = readNumber(parts[0]);
    const auto high = readNumber(parts[1]);
    if (!low || !high || !std::isfinite(*low) || !std::isfinite(*high) || *low < 0 || *low > *high)
        return std::nullopt;
    return IonRange{*low, *high};
}

} // namespace

std::vector<DosingMethod> ReadDosingMethods(const IniDocument &ini,
                                            std::vector<MethodFigureProblem> *problems) {
    std::vector<DosingMethod> methods = DefaultDosingMethods();
    if (!ini.hasSection(MethodsSection))
        return methods;
    const auto problem = [&](MethodFigureProblem::Kind kind, const QString &key,
                             const QString &text) {
        if (problems)
            problems->push_back({kind, key, text});
    };
    const QLatin1Char dot('.');
    for (const auto &[key, value] : ini.entries(MethodsSection)) {
        const QStringList parts = key.split(dot);
        const auto method = std::find_if(methods.begin(), methods.end(), [&](const auto &m) {
            return m.key.compare(parts[0].trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (method == methods.end() || parts.size() < 2 || parts.size() > 3)
            continue;
        const QString last = parts.back().trimmed();
        if (parts.size() == 3) {
            if (parts[1].trimmed().compare(QLatin1String("range"), Qt::CaseInsensitive) != 0)
                continue;
            const auto nutrient = NutrientNamed(last);
            const auto at = nutrient
                                ? std::find(RangeNutrients.begin(), RangeNutrients.end(), *nutrient)
                                : RangeNutrients.end();
            if (at == RangeNutrients.end())
                continue;
            if (const auto range = readRange(value))
                method->ranges[std::size_t(at - RangeNutrients.begin())] = range;
            else
                problem(MethodFigureProblem::BadRange, key, value);
            continue;
        }
        if (last.compare(QLatin1String("perweek"), Qt::CaseInsensitive) == 0) {
            const auto v = readNumber(value);
            if (v && *v >= 1 && *v <= 1000 && *v == std::floor(*v))
                method->dosesPerWeek = int(*v);
            else
                problem(MethodFigureProblem::BadPerWeek, key, value);
            continue;
        }
        const auto nutrient = NutrientNamed(last);
        const auto at = nutrient
                            ? std::find(MethodNutrients.begin(), MethodNutrients.end(), *nutrient)
                            : MethodNutrients.end();
        if (at == MethodNutrients.end())
            continue;
        if (const auto v = readNumber(value); v && std::isfinite(*v) && *v >= 0)
            method->perDose[std::size_t(at - MethodNutrients.begin())] = *v;
        else
            problem(MethodFigureProblem::BadPerDose, key, value);
    }
    return methods;
}
