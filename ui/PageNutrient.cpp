// Page 0, "Nutrient Calculator": how many ppm a dose of a compound adds to the tank.

#include "ui/Unit1.h"

#include "core/dose.h"
#include "core/failure.h"
#include "ui/Accessibility.h"
#include "ui/NumEdit.h"
#include "ui/Platform.h"
#include "ui/ResultEdit.h"
#include "ui/Style.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>

#include <exception>

namespace {

constexpr int ElementItemHeight = 14;
const QColor NoteRed(0xc0, 0x00, 0x00);

// A label at (x, y) with no width sizes itself to its caption.
struct LabelRow {
    QLabel *TForm1::*field; // nullptr for the decorative ones
    const char *name;
    int x, y, w, h;
    const char *caption;
    bool wraps;
    bool red;
    bool hidden;
};

// `label` is the caption beside the field; `spoken` the name a screen reader gives it where that
// caption leaves the unit to another label.
struct FieldRow {
    TNumEdit *TForm1::*field;
    const char *name;
    int x, y, w, h;
    int decimals;
    long double design;
    void (TForm1::*onChange)();
    const char *label;
    const char *spoken;
};

constexpr const char *NoteText =
    "NOTE:  Mixing nutrients using teaspoons or tablespoons is less accurate than measuring the "
    "mass in grams.  Teaspoons or Tablespoons are converted into approximate grams for "
    "calculation purposes.";

// Labels in page order. The two red ones and the pair sharing the result's place are named.
const LabelRow Labels[] = {
    {nullptr, "Label11", 8, 8, 0, 0, "Nutrient / Compound", false, false, false},
    {&TForm1::lblWarning, "lblWarning", 392, 24, 167, 98, NoteText, true, true, true},
    {nullptr, "Label17", 8, 56, 0, 0, "Amount of Compound", false, false, false},
    {nullptr, "Label18", 64, 80, 0, 0, "grams      or", false, false, false},
    {nullptr, "Label19", 184, 80, 0, 0, "teaspoons    or", false, false, false},
    {nullptr, "lbltablespoon", 320, 80, 0, 0, "tablespoons", false, false, false},
    {nullptr, "Label21", 224, 112, 145, 28, "Add dry compound directly to tank", true, false,
     false},
    {nullptr, "Label22", 16, 136, 0, 0, "Amount of water to mix with:", false, false, false},
    {nullptr, "Label23", 88, 160, 0, 0, "ml", false, false, false},
    {&TForm1::lblTooMuch, "lblTooMuch", 392, 144, 169, 153, "", true, true, true},
    {nullptr, "Label24", 8, 192, 0, 0, "Tank Size", false, false, false},
    {nullptr, "Label25", 72, 216, 0, 0, "gallons", false, false, false},
    {nullptr, "Label26", 192, 216, 0, 0, "liters", false, false, false},
    {&TForm1::lblSolution, "lblSolution", 8, 248, 150, 28,
     "Each ML of this solution added to your tank will add", true, false, false},
    {&TForm1::lblDry, "lblDry", 8, 248, 138, 28, "The dry compound added to your tank will add",
     true, false, true},
    {nullptr, "Label32", 8, 288, 0, 0, "Suggested Tank Target Level", false, false, false},
    // The band below the target: what else the dose adds, and the dose for a wanted level.
    {nullptr, "lblAlsoAdds", 8, 316, 0, 0, "Other nutrients", false, false, false},
    {nullptr, "lblWantedPPM", 8, 344, 0, 0, "Wanted ppm", false, false, false},
    {nullptr, "lblWantedDose", 136, 344, 0, 0, "Dose", false, false, false},
};

// clang-format off
const FieldRow NumFields[] = {
    // field                  name              x    y    w   h   dec design handler                          label      spoken
    {&TForm1::edtGrams,       "edtGrams",       8,   72,  49, 22, 2,  0,     &TForm1::edtGramsChange,       nullptr,   "Amount of compound in grams"},
    {&TForm1::edtTeaspoons,   "edtTeaspoons",   128, 72,  49, 22, 2,  0,     &TForm1::edtTeaspoonsChange,   nullptr,   "Amount of compound in teaspoons"},
    {&TForm1::edtTablespoons, "edtTablespoons", 264, 72,  49, 22, 2,  0,     &TForm1::edtTablespoonsChange, nullptr,   "Amount of compound in tablespoons"},
    {&TForm1::edtSolution,    "edtSolution",    16,  152, 65, 22, 0,  500,   &TForm1::edtSolutionChange,    "Label22", "Amount of water to mix with, in ml"},
    {&TForm1::edtGallons,     "edtGallons",     8,   208, 57, 22, 0,  50,    &TForm1::edtGallonsChange,     "Label24", "Tank size in gallons"},
    {&TForm1::edtLiters,      "edtLiters",      128, 208, 57, 22, 0,  189,   &TForm1::edtLitersChange,      nullptr,   "Tank size in liters"},
    {&TForm1::edtWantedPPM,   "edtWantedPPM",   80,  340, 49, 22, 1,  0,     &TForm1::edtWantedPPMChange,   "lblWantedPPM", "Wanted ppm"},
};

// Results of the band below the target, after the two above in Tab order.
struct ResultRow {
    TResultEdit *TForm1::*field;
    const char *name;
    int x, y, w, h;
    const char *label;
    const char *spoken;
};
const ResultRow ExtraResults[] = {
    // field                  name              x    y    w    h   label            spoken
    {&TForm1::edtAlsoAdds,    "edtAlsoAdds",    168, 316, 393, 20, "lblAlsoAdds",   "Also adds"},
    {&TForm1::edtWantedDose,  "edtWantedDose",  168, 344, 393, 20, "lblWantedDose", "Dose for wanted ppm"},
};
// clang-format on

struct Place {
    int x, y, w, h;
    QRect rect() const { return QRect(x, y, w, h); }
};
constexpr Place ElementPlace{8, 24, 369, 22};
constexpr Place BevelPlace{8, 104, 369, 81};
constexpr Place SolutionRadioPlace{16, 112, 113, 17};
constexpr Place DirectRadioPlace{200, 112, 17, 25};
constexpr Place PPMPlace{168, 248, 209, 20};
constexpr Place TargetPlace{168, 288, 121, 20};

// Names of the controls built one by one below: the caption beside each and, where that caption
// does not say it all, the name a screen reader gives it. The result's name follows the mode
// (nameResult).
// clang-format off
const struct {
    const char *control;
    const char *label;
    const char *spoken;
} OtherNames[] = {
    // control      label      spoken
    {"cboElement",  "Label11", nullptr},
    {"rdoDirect",   "Label21", "Add dry compound directly to tank"},
    {"edtTarget",   "Label32", nullptr},
};
// clang-format on

// The drop-down's items are 14 pixels high, whatever the style would make them.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), ElementItemHeight);
    }
};

} // namespace

void TForm1::BuildNutrientPage() {
    const QFont font = Style::PageFont();
    QWidget *page = Page3;

    // The bevel goes first so it stays beneath the radio buttons it frames.
    auto *bevel = new QFrame(page);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setGeometry(BevelPlace.rect());

    for (const LabelRow &row : Labels) {
        auto *label = new QLabel(QString::fromLatin1(row.caption), page);
        label->setObjectName(QString::fromLatin1(row.name));
        label->setFont(font);
        if (row.red) {
            // A deep red: pure red reads at only 3.5:1 on the button face.
            Style::SetTextColour(label, NoteRed);
        }
        if (row.w > 0) {
            label->setWordWrap(row.wraps);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setGeometry(row.x, row.y, row.w, row.h);
        } else {
            label->move(row.x, row.y);
            label->adjustSize();
        }
        if (row.hidden)
            label->hide();
        if (row.field)
            this->*row.field = label;
    }

    cboElement = new QComboBox(page);
    cboElement->setObjectName(QStringLiteral("cboElement"));
    cboElement->setEditable(false);
    cboElement->setFont(font);
    cboElement->setItemDelegate(new FixedHeightDelegate(cboElement));
    cboElement->setGeometry(ElementPlace.rect());
    connect(cboElement, &QComboBox::activated, this,
            [this](int) { Platform::Guarded([this] { cboElementChange(); }); });

    rdoSolution = new QRadioButton(QStringLiteral("Mix Stock Solution"), page);
    rdoSolution->setObjectName(QStringLiteral("rdoSolution"));
    rdoSolution->setFont(font);
    rdoSolution->setGeometry(SolutionRadioPlace.rect());
    rdoSolution->setChecked(true);
    rdoDirect = new QRadioButton(QStringLiteral(" "), page);
    rdoDirect->setObjectName(QStringLiteral("rdoDirect"));
    rdoDirect->setFont(font);
    rdoDirect->setGeometry(DirectRadioPlace.rect());
    // Only when the choice changes: a click on the button already checked does nothing.
    for (QRadioButton *radio : {rdoSolution, rdoDirect})
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                Platform::Guarded([this] { rdoDirectClick(); });
        });

    edtPPM = new TResultEdit(page);
    edtPPM->setObjectName(QStringLiteral("edtPPM"));
    edtTarget = new TResultEdit(page);
    edtTarget->setObjectName(QStringLiteral("edtTarget"));
    for (auto [result, place] : {std::pair{edtPPM, PPMPlace}, std::pair{edtTarget, TargetPlace}}) {
        result->setFont(font);
        result->setGeometry(place.rect());
        result->setText(QStringLiteral("0 ppm"));
    }

    // Handlers first, then the design values: giving a field its value fires its handler, as
    // it does when the window is built.
    for (const FieldRow &row : NumFields) {
        auto *edit = new TNumEdit(page, row.decimals);
        edit->setObjectName(QString::fromLatin1(row.name));
        edit->setFont(font);
        edit->setGeometry(row.x, row.y, row.w, row.h);
        this->*row.field = edit;
        edit->OnChange = [this, handler = row.onChange] { (this->*handler)(); };
        edit->setValue(row.design);
        Accessibility::NameField(edit, row.label, row.spoken);
    }
    for (const auto &row : OtherNames)
        Accessibility::NameField(page->findChild<QWidget *>(QString::fromLatin1(row.control)),
                                 row.label, row.spoken);
    nameResult();
    // What the red note says whenever an amount is typed as spoons, for a reader that does not
    // see it appear.
    for (TNumEdit *spoons : {edtTeaspoons, edtTablespoons})
        spoons->setAccessibleDescription(QString::fromLatin1(NoteText));

    for (const ResultRow &row : ExtraResults) {
        auto *result = new TResultEdit(page);
        result->setObjectName(QString::fromLatin1(row.name));
        result->setFont(font);
        result->setGeometry(row.x, row.y, row.w, row.h);
        this->*row.field = result;
        Accessibility::NameField(result, row.label, row.spoken);
    }

    QWidget *const tabOrder[] = {cboElement, edtGrams,    edtTeaspoons, edtTablespoons, rdoSolution,
                                 rdoDirect,  edtSolution, edtGallons,   edtLiters,      edtPPM,
                                 edtTarget,  edtAlsoAdds, edtWantedPPM, edtWantedDose};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// The dose for the selected compound; "n/a" whenever a field cannot be read or the dose
// cannot be computed. Only while this page is shown, so start-up writes calculate nothing.
void TForm1::CalcNutrient() {
    if (!OvcNotebook1 || OvcNotebook1->currentIndex() != Style::NutrientPageIndex || !cboElement)
        return;
    const int index = cboElement->currentIndex();
    if (index < 0 || index >= static_cast<int>(Nutrients.size()))
        return;
    const TNutrient &nutrient = Nutrients[static_cast<std::size_t>(index)];

    bool failed = true;
    try {
        edtTarget->setText(nutrient.Target);
        lblTooMuch->hide();
        // The warning is read with the result: a screen reader does not notice a label appear.
        edtPPM->setAccessibleDescription(QString());

        const DoseInput input = currentDose();
        const QString separator = QLocale().decimalPoint();
        // The warning comes before the division that may fail, and stays when it does.
        const QString warning = SolubilityWarning(nutrient, input, separator);
        if (!warning.isEmpty()) {
            lblTooMuch->setText(warning);
            lblTooMuch->show();
            edtPPM->setAccessibleDescription(lblTooMuch->text());
        }
        edtPPM->setText(CalcDose(nutrient, input, separator).text);
        // The same dose's other nutrients; nothing beside a result that is "n/a".
        edtAlsoAdds->setText(
            AlsoAddsText(Nutrients, static_cast<std::size_t>(index), input, separator));
        failed = false;
    } catch (const Failure &) {
    } catch (const std::exception &) {
    }
    if (failed) {
        edtPPM->setText(QStringLiteral("n/a"));
        edtAlsoAdds->clear();
    }
    CalcDoseForWanted();
}

// The dose fields as the forward result reads them; throws when one cannot be read.
DoseInput TForm1::currentDose() const {
    DoseInput input;
    input.grams = edtGrams->Value();
    input.stock = rdoSolution->isChecked();
    input.solutionMl = edtSolution->Value();
    input.liters = edtLiters->Value();
    input.gramsText = edtGrams->text();
    input.solutionText = edtSolution->text();
    return input;
}

// The dose that adds the wanted ppm with the compound, mode, amount and sizes of the forward
// result: "n/a" for anything it cannot be computed from, never a failure report.
void TForm1::CalcDoseForWanted() {
    if (!OvcNotebook1 || OvcNotebook1->currentIndex() != Style::NutrientPageIndex || !cboElement)
        return;
    const int index = cboElement->currentIndex();
    if (index < 0 || index >= static_cast<int>(Nutrients.size()))
        return;
    QString text = QStringLiteral("n/a");
    try {
        text = CalcWantedDose(Nutrients[static_cast<std::size_t>(index)], currentDose(),
                              edtWantedPPM->Value(), QLocale().decimalPoint())
                   .text;
    } catch (const Failure &) {
    } catch (const std::exception &) {
    }
    edtWantedDose->setText(text);
}

namespace {

// The entry whose GramsPerTsp converts the amounts: the one selected now.
const TNutrient *SelectedNutrient(const QComboBox *combo, const std::vector<TNutrient> &table) {
    const int index = combo->currentIndex();
    if (index < 0 || index >= static_cast<int>(table.size()))
        return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

} // namespace

void TForm1::cboElementChange() {
    CalcNutrient();
}

void TForm1::edtGramsChange() {
    if (!edtGrams->Focused())
        return;
    const TNutrient *nutrient = SelectedNutrient(cboElement, Nutrients);
    if (!nutrient)
        return;
    lblWarning->hide();
    const MassAmounts mass = MassFromGrams(edtGrams->Value(), nutrient->GramsPerTsp);
    edtTeaspoons->setValue(mass.teaspoons);
    edtTablespoons->setValue(mass.tablespoons);
    CalcNutrient();
}

void TForm1::edtTeaspoonsChange() {
    if (!edtTeaspoons->Focused())
        return;
    const TNutrient *nutrient = SelectedNutrient(cboElement, Nutrients);
    if (!nutrient)
        return;
    lblWarning->show();
    const MassAmounts mass = MassFromTeaspoons(edtTeaspoons->Value(), nutrient->GramsPerTsp);
    edtGrams->setValue(mass.grams);
    edtTablespoons->setValue(mass.tablespoons);
    CalcNutrient();
}

void TForm1::edtTablespoonsChange() {
    if (!edtTablespoons->Focused())
        return;
    const TNutrient *nutrient = SelectedNutrient(cboElement, Nutrients);
    if (!nutrient)
        return;
    lblWarning->show();
    const MassAmounts mass = MassFromTablespoons(edtTablespoons->Value(), nutrient->GramsPerTsp);
    edtGrams->setValue(mass.grams);
    edtTeaspoons->setValue(mass.teaspoons);
    CalcNutrient();
}

void TForm1::rdoDirectClick() {
    const bool stock = rdoSolution->isChecked();
    edtSolution->setEnabled(stock);
    lblSolution->setVisible(stock);
    lblDry->setVisible(rdoDirect->isChecked());
    nameResult();
    CalcNutrient();
}

// The result is named by the caption beside it, which the mode swaps.
void TForm1::nameResult() {
    edtPPM->setAccessibleName((rdoDirect->isChecked() ? lblDry : lblSolution)->text());
}

void TForm1::edtSolutionChange() {
    CalcNutrient();
}

void TForm1::edtGallonsChange() {
    if (!edtGallons->Focused())
        return;
    edtLiters->setValue(GallonsToLiters(edtGallons->Value()));
    CalcNutrient();
}

void TForm1::edtWantedPPMChange() {
    CalcDoseForWanted();
}

void TForm1::edtLitersChange() {
    if (!edtLiters->Focused())
        return;
    edtGallons->setValue(LitersToGallons(edtLiters->Value()));
    CalcNutrient();
}
