#pragma once

// The "Preferences" page: the chart ranges, the good CO2 range, the band colours, the nutrient
// calculator's default sizes, the pH drop's baseline and the language the program speaks from its
// next start. It shows and edits the session's
// preferences (PreferencesModel); the other pages read them there.

#include "ui/Layout.h"
#include "ui/pages/Page.h"

#include <QColor>
#include <QString>

#include <span>

class PreferencesModel;
class QComboBox;
class TColorButton;
class TNumEdit;
struct Preference;

class PreferencesPage : public Page {
    Q_OBJECT

public:
    PreferencesPage(QWidget *page, PreferencesModel &preferences);

    static std::span<const Layout::Row> Rows();
    // From the row showing `preference`: the caption the user knows it by (the row's own, else
    // its label's), the decimals its field shows and the value it starts with.
    static QString Caption(const Preference &preference);
    static int Decimals(const Preference &preference);
    static long double DesignValue(const Preference &preference);

private:
    void btnColorLowClick();
    void btnColorGoodClick();
    void btnColorHighClick();
    void edtDefGalChange();
    void edtDefLitChange();
    void cboLanguageChange();
    void chooseColorFor(TColorButton *button, const char *key);

    PreferencesModel &m_preferences;
    TNumEdit *m_phStart = nullptr;
    TNumEdit *m_phEnd = nullptr;
    TNumEdit *m_phStep = nullptr;
    TNumEdit *m_khStart = nullptr;
    TNumEdit *m_khEnd = nullptr;
    TNumEdit *m_khStep = nullptr;
    TNumEdit *m_co2Min = nullptr;
    TNumEdit *m_co2Max = nullptr;
    TColorButton *m_lowColour = nullptr;
    TColorButton *m_goodColour = nullptr;
    TColorButton *m_highColour = nullptr;
    TNumEdit *m_defaultSolution = nullptr;
    TNumEdit *m_defaultGallons = nullptr;
    TNumEdit *m_defaultLiters = nullptr;
    TNumEdit *m_degassedCO2 = nullptr;
    QComboBox *m_language = nullptr;
    // The colour chooser (one dialog for the run, kept by Platform::ChooseColor) opens on the
    // colour chosen last in this run, black before the first.
    QColor m_lastChosenColour = QColor(Qt::black);
};
