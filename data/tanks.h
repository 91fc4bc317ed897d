#pragma once

// The keeper's tanks: one file each, in a folder beside the settings file, read and saved
// with the settings file's rules (safe write, lines the program does not own kept, a save
// merged into the file as it is at that moment).

#include "core/buildup.h"
#include "core/failure.h"
#include "data/ini.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

struct Locations;

struct Tank {
    QString name;
    long double litres = 0;
    // The water itself once substrate and hardscape are counted out; none: the whole volume.
    std::optional<long double> netLitres;
    QStringList recipes; // names of the recipes the tank uses
    Schedule schedule;   // its doses, water changes, tap water and uptake

    // The volume the doses are worked out for.
    long double waterLitres() const { return netLitres.value_or(litres); }
    bool operator==(const Tank &) const = default;
};

// Why a tank file could not be taken.
enum class TankFault {
    Unreadable, // the file could not be read: `reason` says why
    NoName,     // no [tank] name
    BadNumber,  // `value` at `section`/`key` is not a number of its range
    BadChoice,  // `value` at `section`/`key` is none of the words it may be
    BadDate,    // `value` at `section`/`key` is not a date yyyy-mm-dd
    BadSchedule // the schedule as a whole cannot be followed: `schedule` says how
};

// A damaged tank file, with what the user is told of it.
struct TankProblem {
    TankFault fault = TankFault::Unreadable;
    QString path; // the file, as a full native path
    QString section;
    QString key;
    QString value;
    std::optional<Failure> failure; // Unreadable: why
    ScheduleFault schedule = ScheduleFault::None;
};

class TankFileError : public std::exception {
public:
    explicit TankFileError(TankProblem problem) : m_problem(std::move(problem)) {}
    const TankProblem &problem() const noexcept { return m_problem; }
    const char *what() const noexcept override { return "damaged tank file"; }

private:
    TankProblem m_problem;
};

inline constexpr const char *TankFileSuffix = ".tank";

// "<settings file's folder>/tanks"
QString TankFolder(const Locations &where);
// The file a tank of this name is kept in: the name with every character a file name cannot
// safely hold written as %XX.
QString TankPath(const QString &folder, const QString &name);

// The tank a document holds; `path` only names it in a problem. Throws TankFileError.
Tank ReadTank(const IniDocument &ini, const QString &path);
// Throws TankFileError (Unreadable for a file that is missing or cannot be read).
Tank LoadTank(const QString &path);

// Every tank file of a folder, sorted by name; a damaged one is left where it is and listed
// among the problems, the others load all the same. A missing folder holds none.
struct TankShelf {
    QList<Tank> tanks;
    QStringList paths; // the file of each tank
    QList<TankProblem> problems;
};
TankShelf LoadTanks(const QString &folder);

// Writes `tank` into the file at `path` as it is now (made with its folder when missing):
// a value this session changed from `asRead` (the tank as loaded; none for a new tank) is
// written, a value it left alone stays as the file has it (another instance may have saved it
// since), and a value the file lacks is written. The doses and the recipe list change as a
// whole. Nothing changed leaves the file alone. Throws Failure as IniDocument::save and
// "Cannot create the folder <path>: <reason>".
void SaveTank(const QString &path, const Tank &tank, const std::optional<Tank> &asRead = {});

// Removes the tank file at `path`; one already gone is no failure. Throws
// Failure(UnableToWrite, {path}, reason) when the file stays.
void RemoveTank(const QString &path);

// The tank the planner opened last, kept in the settings file ([planner] lasttank); empty when
// none. A settings file that cannot be read gives none.
QString ReadLastTank(const QString &settingsPath);
// Merged into the settings file as it is now; the same name already there writes nothing.
void WriteLastTank(const QString &settingsPath, const QString &name);
