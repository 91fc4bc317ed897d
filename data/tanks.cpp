#include "data/tanks.h"

#include "core/failure.h"
#include "core/numeric.h"
#include "data/fileio.h"
#include "data/locations.h"
#include "data/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <unistd.h>

// A tank file:
//
//   [tank]     name, litres, net (litres of water once substrate and rock are counted out)
//   [recipes]  1=<name>, 2=<name>...
//   [tap]      <nutrient>=<ppm>       the tap water's own level; GH and KH its hardness in
//                                     degrees (dGH, dKH), absent in files saved before them
//   [uptake]   <nutrient>=<ppm a day>
//   [change]   rule (weekly, days, none), percent, weeks, weekday (mon..sun), days, start
//   [doses]    <n>.day (mon..sun), <n>.source, <n>.amount, <n>.unit (g, tsp, ml),
//              <n>.ppm ("NO3 7.5; K 3.2; GH 0.3": GH and KH in degrees), n from 1 without gaps
//
// Numbers are written with '.' in every regional format; a value that is missing or empty is
// the default.

namespace {

const QString TankSection = QStringLiteral("tank");
const QString RecipesSection = QStringLiteral("recipes");
const QString TapSection = QStringLiteral("tap");
const QString UptakeSection = QStringLiteral("uptake");
const QString ChangeSection = QStringLiteral("change");
const QString DosesSection = QStringLiteral("doses");
const QString PlannerSection = QStringLiteral("planner");
const QString LastTankKey = QStringLiteral("lasttank");

// clang-format off
constexpr const char *DayWords[7] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
constexpr const char *UnitWords[3] = {"g", "tsp", "ml"};
constexpr const char *RuleWords[3] = {"none", "weekly", "days"};
// clang-format on

QString number(long double x) {
    return FormatGeneral(x, QStringLiteral("."));
}

template <std::size_t N> int wordIndex(const char *const (&words)[N], const QString &text) {
    for (std::size_t i = 0; i < N; ++i)
        if (text.compare(QLatin1String(words[i]), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// Reads the tank's values, naming the first one that does not read.
class Reader {
public:
    Reader(const IniDocument &ini, const QString &path)
        : m_ini(ini), m_path(NativeFullPath(path)) {}

    [[noreturn]] void fail(TankFault fault, const QString &section, const QString &key,
                           const QString &value) const {
        TankProblem p;
        p.fault = fault;
        p.path = m_path;
        p.section = section;
        p.key = key;
        p.value = value;
        throw TankFileError(p);
    }

    QString text(const QString &section, const QString &key) const {
        return m_ini.value(section, key);
    }

    std::optional<long double> number(const QString &section, const QString &key, long double low,
                                      long double high) const {
        const QString t = text(section, key);
        if (t.isEmpty())
            return std::nullopt;
        const auto value = ParseFloat(t, u".");
        if (!value || !std::isfinite(*value) || *value < low || *value > high)
            fail(TankFault::BadNumber, section, key, t);
        return value;
    }

    long double number(const QString &section, const QString &key, long double low,
                       long double high, long double fallback) const {
        return number(section, key, low, high).value_or(fallback);
    }

    int whole(const QString &section, const QString &key, int low, int high, int fallback) const {
        const QString t = text(section, key);
        if (t.isEmpty())
            return fallback;
        bool ok = false;
        const int value = t.trimmed().toInt(&ok);
        if (!ok || value < low || value > high)
            fail(TankFault::BadNumber, section, key, t);
        return value;
    }

    template <std::size_t N>
    int word(const char *const (&words)[N], const QString &section, const QString &key,
             int fallback) const {
        const QString t = text(section, key);
        if (t.isEmpty())
            return fallback;
        const int at = wordIndex(words, t);
        if (at < 0)
            fail(TankFault::BadChoice, section, key, t);
        return at;
    }

    NutrientPpm levels(const QString &section) const {
        NutrientPpm result;
        for (const auto &[key, value] : m_ini.entries(section)) {
            if (const auto ppm = number(section, key, 0, HUGE_VALL))
                result.insert(key, *ppm);
        }
        return result;
    }

    // "NO3 7.5; K 3.2"
    NutrientPpm ppmList(const QString &section, const QString &key) const {
        NutrientPpm result;
        const QString t = text(section, key);
        for (const QString &part : t.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString item = part.trimmed();
            const qsizetype blank = item.lastIndexOf(QLatin1Char(' '));
            const auto ppm =
                blank > 0 ? ParseFloat(QStringView(item).sliced(blank + 1), u".") : std::nullopt;
            if (!ppm || !std::isfinite(*ppm) || *ppm < 0)
                fail(TankFault::BadNumber, section, key, t);
            result.insert(item.first(blank).trimmed(), *ppm);
        }
        return result;
    }

private:
    const IniDocument &m_ini;
    QString m_path;
};

QString doseKey(int n, const char *what) {
    return QStringLiteral("%1.%2").arg(n).arg(QLatin1String(what));
}

QString ppmListText(const NutrientPpm &ppm) {
    QStringList items;
    for (auto it = ppm.cbegin(); it != ppm.cend(); ++it)
        items << it.key() + QLatin1Char(' ') + number(it.value());
    return items.join(QStringLiteral("; "));
}

// The doses in file order: by weekday, Monday first, each day's in its own order.
QList<std::pair<int, ScheduledDose>> doseList(const Schedule &s) {
    QList<std::pair<int, ScheduledDose>> list;
    for (int w = 0; w < 7; ++w)
        for (const ScheduledDose &d : s.doses[w])
            list.append({w, d});
    return list;
}

// The file's values, key by key, as this module writes them: what a save compares.
using Values = QList<std::pair<std::pair<QString, QString>, QString>>;

Values singleValues(const Tank &t) {
    const WaterChange &c = t.schedule.change;
    Values v;
    const auto put = [&v](const QString &section, const QString &key, const QString &value) {
        v.append({{section, key}, value});
    };
    put(TankSection, QStringLiteral("name"), t.name);
    put(TankSection, QStringLiteral("litres"), number(t.litres));
    put(TankSection, QStringLiteral("net"), t.netLitres ? number(*t.netLitres) : QString());
    put(ChangeSection, QStringLiteral("rule"), QLatin1String(RuleWords[int(c.rule)]));
    put(ChangeSection, QStringLiteral("percent"), number(c.percent));
    put(ChangeSection, QStringLiteral("weeks"), QString::number(c.weeks));
    put(ChangeSection, QStringLiteral("weekday"),
        c.weekday >= 1 && c.weekday <= 7 ? QLatin1String(DayWords[c.weekday - 1]) : QString());
    put(ChangeSection, QStringLiteral("days"), QString::number(c.days));
    put(ChangeSection, QStringLiteral("start"), c.start.toString(Qt::ISODate));
    for (auto it = t.schedule.tap.cbegin(); it != t.schedule.tap.cend(); ++it)
        put(TapSection, it.key(), number(it.value()));
    for (auto it = t.schedule.uptake.cbegin(); it != t.schedule.uptake.cend(); ++it)
        put(UptakeSection, it.key(), number(it.value()));
    return v;
}

void writeList(IniDocument &ini, const Tank &t) {
    for (const QString &key : ini.keys(RecipesSection))
        ini.removeKey(RecipesSection, key);
    for (qsizetype i = 0; i < t.recipes.size(); ++i)
        ini.setValue(RecipesSection, QString::number(i + 1), t.recipes[i]);
}

void writeDoses(IniDocument &ini, const Tank &t) {
    for (const QString &key : ini.keys(DosesSection))
        ini.removeKey(DosesSection, key);
    int n = 0;
    for (const auto &[weekday, dose] : doseList(t.schedule)) {
        ++n;
        ini.setValue(DosesSection, doseKey(n, "day"), QLatin1String(DayWords[weekday]));
        ini.setValue(DosesSection, doseKey(n, "source"), dose.source);
        ini.setValue(DosesSection, doseKey(n, "amount"), number(dose.amount));
        ini.setValue(DosesSection, doseKey(n, "unit"), QLatin1String(UnitWords[int(dose.unit)]));
        ini.setValue(DosesSection, doseKey(n, "ppm"), ppmListText(dose.ppm));
    }
}

} // namespace

QString TankFolder(const Locations &where) {
    return QFileInfo(where.settingsFile).dir().filePath(QStringLiteral("tanks"));
}

QString TankPath(const QString &folder, const QString &name) {
    // Letters, digits and a few marks stay as typed; a leading dot would hide the file.
    QByteArray file = QUrl::toPercentEncoding(name, " ()+,-_'!&");
    if (file.startsWith('.'))
        file = "%2E" + file.mid(1);
    return QDir(folder).filePath(QString::fromLatin1(file) + QLatin1String(TankFileSuffix));
}

Tank ReadTank(const IniDocument &ini, const QString &path) {
    const Reader r(ini, path);
    Tank t;
    t.name = r.text(TankSection, QStringLiteral("name"));
    if (t.name.isEmpty())
        r.fail(TankFault::NoName, TankSection, QStringLiteral("name"), QString());
    t.litres = r.number(TankSection, QStringLiteral("litres"), 0, HUGE_VALL, 0);
    t.netLitres = r.number(TankSection, QStringLiteral("net"), 0, HUGE_VALL);
    for (int i = 1;; ++i) {
        const QString recipe = r.text(RecipesSection, QString::number(i));
        if (recipe.isEmpty())
            break;
        t.recipes << recipe;
    }

    Schedule &s = t.schedule;
    s.tap = r.levels(TapSection);
    s.uptake = r.levels(UptakeSection);
    WaterChange &c = s.change;
    c.rule = ChangeRule(r.word(RuleWords, ChangeSection, QStringLiteral("rule"), int(c.rule)));
    c.percent = r.number(ChangeSection, QStringLiteral("percent"), 0, 100, c.percent);
    c.weeks = r.whole(ChangeSection, QStringLiteral("weeks"), WaterChange::MinWeeks,
                      WaterChange::MaxWeeks, c.weeks);
    c.weekday = 1 + r.word(DayWords, ChangeSection, QStringLiteral("weekday"), c.weekday - 1);
    c.days = r.whole(ChangeSection, QStringLiteral("days"), WaterChange::MinDays,
                     WaterChange::MaxDays, c.days);
    const QString start = r.text(ChangeSection, QStringLiteral("start"));
    if (!start.isEmpty()) {
        c.start = QDate::fromString(start.trimmed(), Qt::ISODate);
        if (!c.start.isValid())
            r.fail(TankFault::BadDate, ChangeSection, QStringLiteral("start"), start);
    }

    for (int n = 1;; ++n) {
        const QString dayKey = doseKey(n, "day");
        if (r.text(DosesSection, dayKey).isEmpty())
            break;
        const int weekday = r.word(DayWords, DosesSection, dayKey, 0);
        ScheduledDose d;
        d.source = r.text(DosesSection, doseKey(n, "source"));
        d.amount = r.number(DosesSection, doseKey(n, "amount"), 0, HUGE_VALL, 0);
        d.unit = DoseUnit(r.word(UnitWords, DosesSection, doseKey(n, "unit"), 0));
        d.ppm = r.ppmList(DosesSection, doseKey(n, "ppm"));
        s.doses[weekday].append(d);
    }

    if (const ScheduleFault fault = CheckSchedule(s); fault != ScheduleFault::None) {
        TankProblem p;
        p.fault = TankFault::BadSchedule;
        p.path = NativeFullPath(path);
        p.section = ChangeSection;
        p.schedule = fault;
        throw TankFileError(p);
    }
    return t;
}

Tank LoadTank(const QString &path) {
    IniDocument ini;
    try {
        bool exists = false;
        const QByteArray bytes = ReadWholeFile(path, &exists);
        if (!exists)
            throw Failure(Failure::CannotRead, {NativeFullPath(path)}, ENOENT);
        ini = IniDocument::fromBytes(bytes);
    } catch (const Failure &failure) {
        TankProblem p;
        p.fault = TankFault::Unreadable;
        p.path = NativeFullPath(path);
        p.failure = failure;
        throw TankFileError(p);
    }
    return ReadTank(ini, path);
}

TankShelf LoadTanks(const QString &folder) {
    TankShelf shelf;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*") + QLatin1String(TankFileSuffix)},
                                            QDir::Files, QDir::Name);
    QList<std::pair<Tank, QString>> found;
    for (const QString &file : files) {
        const QString path = dir.filePath(file);
        try {
            found.append({LoadTank(path), path});
        } catch (const TankFileError &error) {
            shelf.problems.append(error.problem());
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        return QString::localeAwareCompare(a.first.name, b.first.name) < 0;
    });
    for (auto &[tank, path] : found) {
        shelf.tanks.append(std::move(tank));
        shelf.paths.append(std::move(path));
    }
    return shelf;
}

void RemoveTank(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) == 0)
        return;
    const int reason = errno;
    if (reason != ENOENT)
        throw Failure(Failure::UnableToWrite, {NativeFullPath(path)}, reason);
}

void SaveTank(const QString &path, const Tank &tank, const std::optional<Tank> &asRead) {
    MakeFolder(QFileInfo(path).absolutePath());
    // Read fresh, so what another instance or the user wrote meanwhile is kept; a file that is
    // there and cannot be read is not overwritten.
    IniDocument ini = IniDocument::loadForUpdate(path);
    const QByteArray before = ini.toBytes();

    const Values now = singleValues(tank);
    const Values then = asRead ? singleValues(*asRead) : Values();
    const auto valueThen = [&then](const std::pair<QString, QString> &key) -> const QString * {
        for (const auto &[k, v] : then)
            if (k == key)
                return &v;
        return nullptr;
    };
    for (const auto &[key, value] : now) {
        const QString *old = valueThen(key);
        const bool changed = !old || *old != value;
        if (changed || ini.value(key.first, key.second).isEmpty()) {
            if (value.isEmpty())
                ini.removeKey(key.first, key.second);
            else
                ini.setValue(key.first, key.second, value);
        }
    }
    // A tap level or uptake the session took away goes from the file too.
    for (const auto &entry : then) {
        const auto &key = entry.first;
        const bool gone = std::none_of(now.begin(), now.end(),
                                       [&key](const auto &other) { return other.first == key; });
        if (gone)
            ini.removeKey(key.first, key.second);
    }
    if (!asRead || asRead->recipes != tank.recipes || ini.keys(RecipesSection).isEmpty())
        writeList(ini, tank);
    if (!asRead || asRead->schedule.doses != tank.schedule.doses ||
        ini.keys(DosesSection).isEmpty())
        writeDoses(ini, tank);

    if (ini.toBytes() != before)
        ini.save(path);
}

QString ReadLastTank(const QString &settingsPath) {
    try {
        return IniDocument::load(settingsPath).value(PlannerSection, LastTankKey);
    } catch (const Failure &) {
        return QString();
    }
}

void WriteLastTank(const QString &settingsPath, const QString &name) {
    IniDocument ini = IniDocument::loadForUpdate(settingsPath);
    if (ini.value(PlannerSection, LastTankKey) == name)
        return;
    ini.setValue(PlannerSection, LastTankKey, name);
    ini.save(settingsPath);
}
