#pragma once

// The preferences kept in the settings file: read with defaults, written back in place.

#include "core/chemistry.h"
#include "data/ini.h"

#include <QLocale>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

inline constexpr const char *SettingsFileName = "mossgrove.ini";

// Colours are 0x00BBGGRR (red in the low byte). A new TSettings holds every preference's
// default (Preferences below).
struct TSettings {
    double phstart{};
    double phend{};
    double phstep{};
    double khstart{};
    double khend{};
    double khstep{};
    double co2min{};
    double co2max{};
    std::uint32_t colorlow{};
    std::uint32_t colorgood{};
    std::uint32_t colorhigh{};
    std::int32_t solution{};
    std::int32_t defgal{};
    std::int32_t deflit{};
    double degassedco2{};
    std::int32_t language{};

    constexpr TSettings();
    bool operator==(const TSettings &) const = default;
};

// How a preference is kept: a float (FileNumber), a colour or an integer as a 32-bit whole
// number (decimal, or hexadecimal after 0x), or a choice as the word naming it (its index in the
// preference's choices is the member's value).
enum class PreferenceKind { Float, Colour, Integer, Choice };

// The languages the program can be told to speak, as the settings file names them. The first,
// the default, follows the desktop's languages; English is the language the texts are written in.
inline constexpr const char *LanguageChoices[] = {"system", "en", "de", "es"};
inline constexpr std::int32_t SystemLanguage = 0;

// One preference: where the file keeps it, how, the member holding it and its default (exact
// as a double for every kind).
struct Preference {
    using Member =
        std::variant<double TSettings::*, std::uint32_t TSettings::*, std::int32_t TSettings::*>;
    const char *section;
    const char *key; // spelled as a new file gets it; found in any case
    PreferenceKind kind;
    Member member;
    double fallback;
    // A choice's words, in the order of the member's values; matched in any case.
    std::span<const char *const> choices = {};

    // The member as its kind's type: double, std::uint32_t or std::int32_t.
    template <typename T> constexpr T TSettings::*as() const {
        return std::get<T TSettings::*>(member);
    }
    // Each kind's member type stands at the kind's index in Member; a choice is a whole number
    // with words to name it.
    constexpr bool memberFitsKind() const {
        if (kind == PreferenceKind::Choice)
            return std::holds_alternative<std::int32_t TSettings::*>(member) && !choices.empty() &&
                   fallback >= 0 && fallback < double(choices.size());
        return int(kind) == int(member.index()) && choices.empty();
    }
};

// Every preference, in the order the file holds them. A key added since comes after the
// section's older keys, which keep their order.
// clang-format off
inline constexpr Preference Preferences[] = {
    // section   key            kind                      member                    default
    {"co2",      "phstart",     PreferenceKind::Float,    &TSettings::phstart,      6},
    {"co2",      "phend",       PreferenceKind::Float,    &TSettings::phend,        8},
    {"co2",      "phstep",      PreferenceKind::Float,    &TSettings::phstep,       0.2},
    {"co2",      "Khstart",     PreferenceKind::Float,    &TSettings::khstart,      0.5},
    {"co2",      "Khend",       PreferenceKind::Float,    &TSettings::khend,        14},
    {"co2",      "Khstep",      PreferenceKind::Float,    &TSettings::khstep,       0.5},
    {"co2",      "co2min",      PreferenceKind::Float,    &TSettings::co2min,       10},
    {"co2",      "co2max",      PreferenceKind::Float,    &TSettings::co2max,       25},
    {"co2",      "colorlow",    PreferenceKind::Colour,   &TSettings::colorlow,     DefaultLowColour},
    {"co2",      "colorgood",   PreferenceKind::Colour,   &TSettings::colorgood,    DefaultGoodColour},
    {"co2",      "colorhigh",   PreferenceKind::Colour,   &TSettings::colorhigh,    DefaultHighColour},
    // CO2 (ppm) of tank water left to stand in room air: water at equilibrium with indoor air
    // of about 1000 ppm CO2 near 25 degrees C holds 1.5 mg/l (outdoor air, about 420 ppm,
    // gives 0.6).
    {"co2",      "degassedco2", PreferenceKind::Float,    &TSettings::degassedco2,  1.5},
    {"nutrient", "solution",    PreferenceKind::Integer,  &TSettings::solution,     500},
    {"nutrient", "defgal",      PreferenceKind::Integer,  &TSettings::defgal,       50},
    {"nutrient", "deflit",      PreferenceKind::Integer,  &TSettings::deflit,       189},
    // Read once at start, before the window is built: a change takes effect at the next start.
    {"preferences", "language", PreferenceKind::Choice,   &TSettings::language,     SystemLanguage,
     LanguageChoices},
};
// clang-format on

static_assert([] {
    for (const Preference &p : Preferences)
        if (!p.memberFitsKind())
            return false;
    return true;
}());

constexpr TSettings::TSettings() {
    for (const Preference &p : Preferences)
        std::visit(
            [&](auto member) {
                this->*member =
                    static_cast<std::remove_reference_t<decltype(this->*member)>>(p.fallback);
            },
            p.member);
}

// The preference with this key, spelled as in the table; nullptr when there is none.
constexpr const Preference *FindPreference(std::string_view key) {
    for (const Preference &p : Preferences)
        if (key == p.key)
            return &p;
    return nullptr;
}

// Every preference in table order; missing, empty or unreadable values give defaults. A float
// reads with '.' or the locale's decimal mark, never with digit grouping.
TSettings ReadSettings(const IniDocument &ini, const QLocale &locale = QLocale());

// The language the file chooses ("en", "de", "es"); empty when it follows the desktop, as a
// missing or unknown word does. Reads that key alone: start-up asks before the window is built.
QString ReadLanguage(const IniDocument &ini);

// The text a float is kept as, the same in every regional format: FormatGeneral's 15 digits
// with '.', or where those read back to another double, the shortest text that reads back to
// this one (at most 17 digits): DBL_MAX is 1.7976931348623157E308.
QString FileNumber(double value);

// Whether the session changed a preference since it was read at start.
using PreferenceChanged = std::function<bool(const Preference &)>;

// Writes the preferences in table order, in place: floats as FileNumber, colours as decimal
// integers, integers as Trunc, choices as their word. Keys named in `keep` are left as the file has
// them. With `changed` (a save at close into the file as read again just before), a key the file
// holds with a value is rewritten only when `changed` says so; a missing or empty one is written.
void WriteSettings(IniDocument &ini, const TSettings &settings, const QSet<QString> &keep = {},
                   const PreferenceChanged &changed = {});

// "<directory>/mossgrove.ini"
QString SettingsPath(const QString &directory);
