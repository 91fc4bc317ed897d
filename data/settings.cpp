#include "data/settings.h"

#include "core/numeric.h"

#include <QDir>
#include <cmath>
#include <optional>

namespace {

// The number forms a float in the file is read in: '.', as every file is written now, or the
// locale's own decimal mark, as files written before in that regional format have it; with the
// locale's digits and signs. Never digit grouping, so that no mark of one regional format is
// taken for grouping in another ("1.000" is one, not a thousand, in German).
struct FileNumberForms {
    explicit FileNumberForms(const QLocale &locale) : local(locale), dot(local) {
        local.group.clear();
        local.spaceGroups = false;
        dot = local;
        dot.decimal = QStringLiteral(".");
    }
    LocaleNumberForms local;
    LocaleNumberForms dot;
};

// Kept over QLocale::toDouble, which costs no less (within 0.1 M instructions at start-up) but
// takes "1e1" where the mark is not e: guarded by tst_settings "lower-case e where the mark...".
std::optional<double> readFloat(const QString &text, const FileNumberForms &forms) {
    const QString t = text.trimmed();
    if (auto value = ParseDouble(t, NumberGrammar::Locale(forms.dot)))
        return value;
    if (forms.local.decimal == forms.dot.decimal)
        return std::nullopt;
    return ParseDouble(t, NumberGrammar::Locale(forms.local));
}

// Decimal, or hexadecimal for a text of more than two characters that starts with 0x or 0X.
// The 32 bits are returned as they stand: 0xFFFFFFFF is -1 as a signed integer.
std::optional<std::uint32_t> readInteger(const QString &text) {
    const QString t = text.trimmed();
    if (t.size() > 2 && t[0] == QLatin1Char('0') &&
        (t[1] == QLatin1Char('x') || t[1] == QLatin1Char('X'))) {
        const QStringView digits = QStringView(t).sliced(2);
        const auto value = ParseInteger(digits, NumberGrammar::Hexadecimal());
        if (!value || digits.size() > 8)
            return std::nullopt;
        return static_cast<std::uint32_t>(*value);
    }
    const auto value = ParseInteger(t, NumberGrammar::Whole());
    if (!value || *value != static_cast<std::int32_t>(*value))
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

// The choice the word names, in any case; none for another word.
std::optional<std::int32_t> readChoice(const QString &text, const Preference &preference) {
    const QString t = text.trimmed();
    for (std::size_t i = 0; i < preference.choices.size(); ++i)
        if (t.compare(QLatin1String(preference.choices[i]), Qt::CaseInsensitive) == 0)
            return static_cast<std::int32_t>(i);
    return std::nullopt;
}

} // namespace

TSettings ReadSettings(const IniDocument &ini, const QLocale &locale) {
    TSettings s;
    // The locale's number forms, worked out once for every float in the file.
    const FileNumberForms forms(locale);
    for (const Preference &p : Preferences) {
        const QString text = ini.value(QLatin1String(p.section), QLatin1String(p.key));
        if (text.isEmpty())
            continue;
        switch (p.kind) {
        case PreferenceKind::Float:
            if (auto value = readFloat(text, forms))
                s.*p.as<double>() = *value;
            break;
        case PreferenceKind::Colour:
            if (auto value = readInteger(text))
                s.*p.as<std::uint32_t>() = *value;
            break;
        case PreferenceKind::Integer:
            if (auto value = readInteger(text))
                s.*p.as<std::int32_t>() = static_cast<std::int32_t>(*value);
            break;
        case PreferenceKind::Choice:
            if (auto value = readChoice(text, p))
                s.*p.as<std::int32_t>() = *value;
            break;
        }
    }
    return s;
}

QString ReadLanguage(const IniDocument &ini) {
    const Preference &p = *FindPreference("language");
    const auto choice = readChoice(ini.value(QLatin1String(p.section), QLatin1String(p.key)), p);
    if (!choice || *choice == SystemLanguage)
        return {};
    return QLatin1String(p.choices[static_cast<std::size_t>(*choice)]);
}

QString FileNumber(double value) {
    const QString general = FormatGeneral(value, QStringLiteral("."));
    if (!std::isfinite(value) || ParseDouble(general, NumberGrammar::Program(u".")) == value)
        return general;
    return FormatRoundTrip(value, QStringLiteral("."));
}

void WriteSettings(IniDocument &ini, const TSettings &settings, const QSet<QString> &keep,
                   const PreferenceChanged &changed) {
    for (const Preference &p : Preferences) {
        const QLatin1String section(p.section);
        const QLatin1String key(p.key);
        if (keep.contains(key))
            continue;
        // A value the file holds stays unless this session changed it: another instance may
        // have saved it since, or the user edited it by hand.
        if (changed && !ini.value(section, key).isEmpty() && !changed(p))
            continue;
        QString text;
        switch (p.kind) {
        case PreferenceKind::Float:
            text = FileNumber(settings.*p.as<double>());
            break;
        case PreferenceKind::Colour:
            text = QString::number(settings.*p.as<std::uint32_t>());
            break;
        case PreferenceKind::Integer:
            text = QString::number(static_cast<long long>(Trunc(settings.*p.as<std::int32_t>())));
            break;
        case PreferenceKind::Choice: {
            // A value beyond the choices (never read from a file) is written as the default.
            std::int32_t choice = settings.*p.as<std::int32_t>();
            if (choice < 0 || choice >= static_cast<std::int32_t>(p.choices.size()))
                choice = static_cast<std::int32_t>(p.fallback);
            text = QLatin1String(p.choices[static_cast<std::size_t>(choice)]);
            break;
        }
        }
        ini.setValue(section, key, text);
    }
}

QString SettingsPath(const QString &directory) {
    return QDir(directory).filePath(QLatin1String(SettingsFileName));
}
