#include "ui/PreferencesModel.h"

#include "core/failure.h"
#include "core/numeric.h"
#include "ui/pages/PreferencesPage.h"

#include <QLocale>

namespace {

// As a numeric field writes a value: at its decimals, with the locale's decimal mark.
QString FieldText(long double value, const Preference &preference) {
    return FormatFixed(value, PreferencesPage::Decimals(preference), QLocale().decimalPoint());
}

} // namespace

template <class T> const Preference &PreferencesModel::of(T TSettings::*member) {
    for (const Preference &p : Preferences)
        if (const auto *m = std::get_if<T TSettings::*>(&p.member); m && *m == member)
            return p;
    throw Failure(QStringLiteral("No preference is kept in that member."));
}

PreferencesModel::PreferencesModel() {
    for (const Preference &p : Preferences) {
        const long double design = PreferencesPage::DesignValue(p);
        if (p.kind == PreferenceKind::Colour)
            m_colours[indexOf(p)] = static_cast<std::uint32_t>(design);
        else if (p.kind == PreferenceKind::Choice)
            m_choices[indexOf(p)] = static_cast<std::int32_t>(design);
        else
            m_texts[indexOf(p)] = FieldText(design, p);
    }
}

void PreferencesModel::fill(const TSettings &settings) {
    for (const Preference &p : Preferences) {
        switch (p.kind) {
        case PreferenceKind::Float:
            m_texts[indexOf(p)] = FieldText(settings.*p.as<double>(), p);
            break;
        case PreferenceKind::Colour:
            m_colours[indexOf(p)] = settings.*p.as<std::uint32_t>();
            break;
        case PreferenceKind::Integer:
            m_texts[indexOf(p)] = FieldText(settings.*p.as<std::int32_t>(), p);
            break;
        case PreferenceKind::Choice:
            m_choices[indexOf(p)] = settings.*p.as<std::int32_t>();
            break;
        }
    }
}

long double PreferencesModel::number(const Preference &preference) const {
    return ParseFieldValue(text(preference), QLocale(), false);
}

long double PreferencesModel::number(double TSettings::*member) const {
    return number(of(member));
}

long double PreferencesModel::number(std::int32_t TSettings::*member) const {
    return number(of(member));
}

long double PreferencesModel::numberForPainting(double TSettings::*member) const {
    try {
        return number(member);
    } catch (const Failure &) {
        return ParseFloatOrZero(text(of(member)));
    }
}

QString PreferencesModel::text(const Preference &preference) const {
    return m_texts[indexOf(preference)];
}

std::uint32_t PreferencesModel::colour(const Preference &preference) const {
    return m_colours[indexOf(preference)];
}

std::uint32_t PreferencesModel::colour(std::uint32_t TSettings::*member) const {
    return colour(of(member));
}

std::int32_t PreferencesModel::choice(const Preference &preference) const {
    return m_choices[indexOf(preference)];
}

void PreferencesModel::setText(const Preference &preference, const QString &text) {
    m_texts[indexOf(preference)] = text;
    emit changed(QString::fromLatin1(preference.key));
}

void PreferencesModel::setColour(const Preference &preference, std::uint32_t colour) {
    m_colours[indexOf(preference)] = colour;
    emit changed(QString::fromLatin1(preference.key));
}

void PreferencesModel::setChoice(const Preference &preference, std::int32_t choice) {
    m_choices[indexOf(preference)] = choice;
    emit changed(QString::fromLatin1(preference.key));
}

std::size_t PreferencesModel::indexOf(const Preference &preference) {
    return static_cast<std::size_t>(&preference - Preferences);
}
