#pragma once

// The preferences as the pages read them: one value for the session, which start-up fills from
// the settings file, the Preferences page edits and close saves. A number is kept as its field on
// the Preferences page shows it, so every page reads it as that field reads: at the field's
// decimals, and, while the user has typed something that is no number, as a failure to read it.

#include "data/settings.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

class PreferencesModel : public QObject {
    Q_OBJECT

public:
    // Every preference as its field on the Preferences page starts, before start-up reads the
    // file.
    PreferencesModel();

    // Each preference as `settings` holds it, a number written as its field writes it.
    void fill(const TSettings &settings);

    // A number as its field reads it; throws Failure("'<text>' is not a valid floating point
    // value") while the text is no number.
    long double number(const Preference &preference) const;
    long double number(double TSettings::*member) const;
    long double number(std::int32_t TSettings::*member) const;
    // As much of the number as can be read, 0 when nothing: for painting, which must not fail.
    long double numberForPainting(double TSettings::*member) const;
    // The text a number is shown in.
    QString text(const Preference &preference) const;
    std::uint32_t colour(const Preference &preference) const;
    std::uint32_t colour(std::uint32_t TSettings::*member) const;
    // A choice's index among its words (Preference::choices).
    std::int32_t choice(const Preference &preference) const;

    // The Preferences page's edits; each says `changed` with the preference's key.
    void setText(const Preference &preference, const QString &text);
    void setColour(const Preference &preference, std::uint32_t colour);
    void setChoice(const Preference &preference, std::int32_t choice);

signals:
    void changed(const QString &key);

private:
    template <class T> static const Preference &of(T TSettings::*member);
    static std::size_t indexOf(const Preference &preference);

    // By the preference's place in the settings table: numbers as text, colours as 0x00BBGGRR,
    // choices as their index.
    std::array<QString, std::size(Preferences)> m_texts;
    std::array<std::uint32_t, std::size(Preferences)> m_colours{};
    std::array<std::int32_t, std::size(Preferences)> m_choices{};
};
