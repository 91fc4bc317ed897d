#include "ui/pages/PreferencesPage.h"

#include "core/dose.h"
#include "core/failure.h"
#include "data/settings.h"
#include "ui/Platform.h"
#include "ui/PreferencesModel.h"
#include "ui/Style.h"
#include "ui/controls/ColorButton.h"
#include "ui/controls/NumEdit.h"

#include <QComboBox>

#include <string_view>

namespace {

using enum Layout::Kind;
using Layout::Keep;
using Layout::On;

// A control showing a preference that starts at the preference's default. The others name their
// design value: the nutrient sizes and the degassed CO2 start at 0 until start-up reads them.
Layout::Row AtDefault(Layout::Row row) {
    const Preference *preference = FindPreference(row.preference);
    Q_ASSERT(preference);
    row.design = preference->fallback;
    return row;
}

// Each language the program can speak by the name it has in itself, whatever language the
// program speaks now, so that a reader finds their own: in LanguageChoices' order after "system".
constexpr const char *LanguageNames[][2] = {
    {"en", "English"}, {"de", "Deutsch"}, {"es", "Español"}};
static_assert([] {
    if (std::size(LanguageNames) + 1 != std::size(LanguageChoices))
        return false;
    for (std::size_t i = 0; i < std::size(LanguageNames); ++i)
        if (std::string_view(LanguageNames[i][0]) != LanguageChoices[i + 1])
            return false;
    return true;
}());

// The row whose `column` says `value`, or nullptr.
const Layout::Row *RowWhere(const char *Layout::Row::*column, std::string_view value) {
    for (const Layout::Row &row : PreferencesPage::Rows())
        if (row.*column && row.*column == value)
            return &row;
    return nullptr;
}

const Layout::Row &RowShowing(const Preference &preference) {
    const Layout::Row *row = RowWhere(&Layout::Row::preference, preference.key);
    if (!row)
        throw Failure(QStringLiteral("No row of the Preferences page shows %1.")
                          .arg(QLatin1String(preference.key)));
    return *row;
}

} // namespace

// In Tab order: the chart group's fields, its buttons, then the nutrient group and the pH drop's
// baseline. A field's caption is the name messages give it, where the label beside it does not
// say it alone.
std::span<const Layout::Row> PreferencesPage::Rows() {
    // clang-format off
    static const Layout::Row rows[] = {
        // The groups; the controls' places are inside them.
        {.name = "GroupBox2", .kind = Group, .place = {8, 128, 553, 113}, .caption = N_("CO2 Chart Preferences")},
        {.name = "GroupBox1", .kind = Group, .place = {8, 8, 545, 105},
         .caption = N_("Nutrient Calculator Preferences")},
        {.name = "GroupBox3", .kind = Group, .place = {8, 256, 553, 57}, .caption = N_("CO2 from pH Drop Preferences")},
        // Captions.
        {.name = "Label1", .kind = Label, .parent = "GroupBox2", .place = {8, 16, 0, 0}, .caption = N_("pH Start")},
        {.name = "Label2", .kind = Label, .parent = "GroupBox2", .place = {8, 40, 0, 0}, .caption = N_("pH End")},
        {.name = "Label3", .kind = Label, .parent = "GroupBox2", .place = {8, 64, 0, 0}, .caption = N_("pH Step")},
        {.name = "Label4", .kind = Label, .parent = "GroupBox2", .place = {120, 16, 0, 0}, .caption = N_("KH Start")},
        {.name = "Label5", .kind = Label, .parent = "GroupBox2", .place = {120, 40, 0, 0}, .caption = N_("KH End")},
        {.name = "Label6", .kind = Label, .parent = "GroupBox2", .place = {120, 64, 0, 0}, .caption = N_("KH Step")},
        {.name = "Label7", .kind = Label, .parent = "GroupBox2", .place = {224, 16, 0, 0},
         .caption = N_("Good CO2 Min")},
        {.name = "Label8", .kind = Label, .parent = "GroupBox2", .place = {224, 40, 0, 0},
         .caption = N_("Good CO2 Max")},
        {.name = "Label27", .kind = Label, .parent = "GroupBox1", .place = {8, 32, 0, 0},
         .caption = N_("Default Solution Size")},
        {.name = "Label28", .kind = Label, .parent = "GroupBox1", .place = {184, 40, 0, 0}, .caption = N_("ml")},
        {.name = "Label29", .kind = Label, .parent = "GroupBox1", .place = {24, 64, 0, 0},
         .caption = N_("Default Tank Size")},
        {.name = "Label30", .kind = Label, .parent = "GroupBox1", .place = {184, 72, 0, 0}, .caption = N_("gallons")},
        {.name = "Label31", .kind = Label, .parent = "GroupBox1", .place = {320, 72, 0, 0}, .caption = N_("liters")},
        {.name = "lblDegassedCO2", .kind = Label, .parent = "GroupBox3", .place = {8, 24, 0, 0},
         .caption = N_("CO2 of degassed water")},
        {.name = "lblDegassedUnit", .kind = Label, .parent = "GroupBox3", .place = {184, 24, 0, 0},
         .caption = N_("ppm (tank water left to stand in room air)")},
        // Below the groups, with what a change of it waits for beside it.
        {.name = "lblLanguage", .kind = Label, .place = {16, 336, 0, 0}, .caption = N_("Language")},
        // Fields and buttons.
        AtDefault({.name = "edtPhStart", .kind = Number, .parent = "GroupBox2", .place = {56, 16, 41, 22},
                   .field = Keep(&PreferencesPage::m_phStart), .preference = "phstart", .decimals = 1,
                   .unit = Unit::PH,
                   .label = "Label1", .tab = 1}),
        AtDefault({.name = "edtPhEnd", .kind = Number, .parent = "GroupBox2", .place = {56, 40, 41, 22},
                   .field = Keep(&PreferencesPage::m_phEnd), .preference = "phend", .decimals = 1,
                   .unit = Unit::PH,
                   .label = "Label2", .tab = 2}),
        AtDefault({.name = "edtPhStep", .kind = Number, .parent = "GroupBox2", .place = {56, 64, 41, 22},
                   .field = Keep(&PreferencesPage::m_phStep), .preference = "phstep", .decimals = 1,
                   .unit = Unit::PH,
                   .label = "Label3", .tab = 3}),
        AtDefault({.name = "edtKHStart", .kind = Number, .parent = "GroupBox2", .place = {168, 16, 41, 22},
                   .field = Keep(&PreferencesPage::m_khStart), .preference = "Khstart", .decimals = 1,
                   .unit = Unit::KHDegrees, .nonNegative = true,
                   .label = "Label4", .tab = 4}),
        AtDefault({.name = "edtKHEnd", .kind = Number, .parent = "GroupBox2", .place = {168, 40, 41, 22},
                   .field = Keep(&PreferencesPage::m_khEnd), .preference = "Khend", .decimals = 1,
                   .unit = Unit::KHDegrees, .nonNegative = true,
                   .label = "Label5", .tab = 5}),
        AtDefault({.name = "edtKHStep", .kind = Number, .parent = "GroupBox2", .place = {168, 64, 41, 22},
                   .field = Keep(&PreferencesPage::m_khStep), .preference = "Khstep", .decimals = 1,
                   .unit = Unit::KHDegrees, .nonNegative = true,
                   .label = "Label6", .tab = 6}),
        AtDefault({.name = "edtCO2Min", .kind = Number, .parent = "GroupBox2", .place = {304, 16, 41, 22},
                   .field = Keep(&PreferencesPage::m_co2Min), .preference = "co2min", .decimals = 1,
                   .unit = Unit::Ppm,
                   .label = "Label7", .tab = 7}),
        AtDefault({.name = "edtCO2Max", .kind = Number, .parent = "GroupBox2", .place = {304, 40, 41, 22},
                   .field = Keep(&PreferencesPage::m_co2Max), .preference = "co2max", .decimals = 1,
                   .unit = Unit::Ppm,
                   .label = "Label8", .tab = 8}),
        AtDefault({.name = "btnColorLow", .kind = ColourButton, .parent = "GroupBox2", .place = {440, 16, 75, 25},
                   .caption = N_("Low Color"),
                   .field = Keep(&PreferencesPage::m_lowColour), .handler = On(&PreferencesPage::btnColorLowClick),
                   .preference = "colorlow",
                   .spoken = N_("Low range colour"), .tab = 9}),
        AtDefault({.name = "btnColorGood", .kind = ColourButton, .parent = "GroupBox2", .place = {440, 44, 75, 25},
                   .caption = N_("Good Color"),
                   .field = Keep(&PreferencesPage::m_goodColour), .handler = On(&PreferencesPage::btnColorGoodClick),
                   .preference = "colorgood",
                   .spoken = N_("Good range colour"), .tab = 10}),
        AtDefault({.name = "btnColorHigh", .kind = ColourButton, .parent = "GroupBox2", .place = {440, 72, 75, 25},
                   .caption = N_("High Color"),
                   .field = Keep(&PreferencesPage::m_highColour), .handler = On(&PreferencesPage::btnColorHighClick),
                   .preference = "colorhigh",
                   .spoken = N_("High range colour"), .tab = 11}),
        {.name = "edtDefaultSolution", .kind = Number, .parent = "GroupBox1", .place = {112, 32, 65, 22},
         .field = Keep(&PreferencesPage::m_defaultSolution), .preference = "solution", .decimals = 0, .design = 0,
         .unit = Unit::Milliliters, .nonNegative = true,
         .label = "Label27", .spoken = N_("Default solution size in ml"), .tab = 12},
        {.name = "edtDefGal", .kind = Number, .parent = "GroupBox1", .place = {112, 64, 65, 22},
         .caption = N_("Default Tank Size (gallons)"),
         .field = Keep(&PreferencesPage::m_defaultGallons), .handler = On(&PreferencesPage::edtDefGalChange),
         .preference = "defgal", .decimals = 0, .design = 0, .unit = Unit::Gallons, .nonNegative = true,
         .label = "Label29", .spoken = N_("Default tank size in US gallons"), .tab = 13},
        {.name = "edtDefLit", .kind = Number, .parent = "GroupBox1", .place = {248, 64, 65, 22},
         .caption = N_("Default Tank Size (liters)"),
         .field = Keep(&PreferencesPage::m_defaultLiters), .handler = On(&PreferencesPage::edtDefLitChange),
         .preference = "deflit", .decimals = 0, .design = 0, .unit = Unit::Liters, .nonNegative = true,
         .spoken = N_("Default tank size in liters"), .tab = 14},
        {.name = "edtDegassedCO2", .kind = Number, .parent = "GroupBox3", .place = {136, 20, 41, 22},
         .field = Keep(&PreferencesPage::m_degassedCO2), .preference = "degassedco2", .decimals = 1, .design = 0,
         .unit = Unit::Ppm,
         .label = "lblDegassedCO2", .spoken = N_("CO2 of degassed water in ppm"), .tab = 15},
        {.name = "cboLanguage", .kind = DropDown, .place = {144, 332, 161, 22},
         .field = Keep(&PreferencesPage::m_language), .handler = On(&PreferencesPage::cboLanguageChange),
         .preference = "language", .design = SystemLanguage,
         .label = "lblLanguage", .description = N_("Takes effect at the next start."), .tab = 16},
        {.name = "lblLanguageNote", .kind = Label, .place = {8, 336, 0, 0}, .beside = "cboLanguage",
         .caption = N_("Takes effect at the next start.")},
    };
    // clang-format on
    return rows;
}

// Built with the design values, then showing the session's preferences: the numeric fields, then
// the colours, then the whole numbers, each kind in the settings table's order, as start-up
// reads them. From then on each edit goes to the preferences as it is made.
PreferencesPage::PreferencesPage(QWidget *page, PreferencesModel &preferences)
    : Page(page), m_preferences(preferences) {
    Layout::Build(*this, Rows(), Style::PageFont());
    for (PreferenceKind kind :
         {PreferenceKind::Float, PreferenceKind::Colour, PreferenceKind::Integer}) {
        for (const Preference &p : Preferences) {
            if (p.kind != kind)
                continue;
            const Layout::Member &member = RowShowing(p).field;
            if (kind == PreferenceKind::Colour)
                (this->*std::get<Layout::Slot<TColorButton>>(member))
                    ->setColor(preferences.colour(p));
            else
                (this->*std::get<Layout::Slot<TNumEdit>>(member))->setValue(preferences.number(p));
        }
    }
    const Preference &language = *FindPreference("language");
    m_language->addItem(tr("System default"));
    for (const auto &[code, name] : LanguageNames)
        m_language->addItem(QString::fromUtf8(name), QString::fromLatin1(code));
    m_language->setCurrentIndex(preferences.choice(language));
    for (const Preference &p : Preferences) {
        if (p.kind == PreferenceKind::Colour || p.kind == PreferenceKind::Choice)
            continue;
        TNumEdit *field = this->*std::get<Layout::Slot<TNumEdit>>(RowShowing(p).field);
        connect(field, &QLineEdit::textChanged, &preferences,
                [&preferences, &p](const QString &text) { preferences.setText(p, text); });
    }
}

QString PreferencesPage::Caption(const Preference &preference) {
    const Layout::Row &row = RowShowing(preference);
    const Layout::Row *named =
        row.caption || !row.label ? &row : RowWhere(&Layout::Row::name, row.label);
    return named && named->caption ? tr(named->caption) : QString();
}

int PreferencesPage::Decimals(const Preference &preference) {
    return RowShowing(preference).decimals;
}

long double PreferencesPage::DesignValue(const Preference &preference) {
    return RowShowing(preference).design;
}

void PreferencesPage::btnColorLowClick() {
    chooseColorFor(m_lowColour, "colorlow");
}
void PreferencesPage::btnColorGoodClick() {
    chooseColorFor(m_goodColour, "colorgood");
}
void PreferencesPage::btnColorHighClick() {
    chooseColorFor(m_highColour, "colorhigh");
}

// One chooser for the run, shared by the three buttons (the platform keeps the dialog). It
// opens on the colour chosen last, not on the clicked button's; cancelling changes nothing.
void PreferencesPage::chooseColorFor(TColorButton *button, const char *key) {
    const std::optional<QColor> chosen =
        Platform::ChooseColor(m_widget->window(), m_lastChosenColour);
    if (!chosen)
        return;
    m_lastChosenColour = *chosen;
    button->setColor(Platform::FromQColor(*chosen));
    m_preferences.setColour(*FindPreference(key), button->color());
}

// The defaults are kept as whole numbers, as the settings file stores them.
// Kept for the next start, which reads it before the window is built.
void PreferencesPage::cboLanguageChange() {
    m_preferences.setChoice(*FindPreference("language"), m_language->currentIndex());
}

void PreferencesPage::edtDefGalChange() {
    FollowTyped(m_defaultGallons, m_defaultLiters, GallonsToWholeLiters);
}

void PreferencesPage::edtDefLitChange() {
    FollowTyped(m_defaultLiters, m_defaultGallons, LitersToWholeGallons);
}
