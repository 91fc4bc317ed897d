// Page 3, "Preferences": the chart ranges, the good CO2 range, the band colours and the
// default sizes of the nutrient calculator. Saved when the window closes.

#include "ui/Unit1.h"

#include "core/chemistry.h"
#include "core/dose.h"
#include "ui/ColorButton.h"
#include "ui/Layout.h"
#include "ui/NumEdit.h"
#include "ui/Platform.h"
#include "ui/Style.h"

namespace {

using enum Layout::Kind;

// clang-format off
const Layout::Row Rows[] = {
    // The groups; the controls' places are inside them.
    {.name = "GroupBox2", .kind = Group, .place = {8, 128, 553, 113}, .caption = "CO2 Chart Preferences"},
    {.name = "GroupBox1", .kind = Group, .place = {8, 8, 545, 105},   .caption = "Nutrient Calculator Preferences"},
    {.name = "GroupBox3", .kind = Group, .place = {8, 256, 553, 57},  .caption = "CO2 from pH Drop Preferences"},
    // Captions.
    {.name = "Label1",          .kind = Label, .parent = "GroupBox2", .place = {8, 16, 0, 0},   .caption = "pH Start"},
    {.name = "Label2",          .kind = Label, .parent = "GroupBox2", .place = {8, 40, 0, 0},   .caption = "pH End"},
    {.name = "Label3",          .kind = Label, .parent = "GroupBox2", .place = {8, 64, 0, 0},   .caption = "pH Step"},
    {.name = "Label4",          .kind = Label, .parent = "GroupBox2", .place = {120, 16, 0, 0}, .caption = "KH Start"},
    {.name = "Label5",          .kind = Label, .parent = "GroupBox2", .place = {120, 40, 0, 0}, .caption = "KH End"},
    {.name = "Label6",          .kind = Label, .parent = "GroupBox2", .place = {120, 64, 0, 0}, .caption = "KH Step"},
    {.name = "Label7",          .kind = Label, .parent = "GroupBox2", .place = {224, 16, 0, 0}, .caption = "Good CO2 Min"},
    {.name = "Label8",          .kind = Label, .parent = "GroupBox2", .place = {224, 40, 0, 0}, .caption = "Good CO2 Max"},
    {.name = "Label27",         .kind = Label, .parent = "GroupBox1", .place = {8, 32, 0, 0},   .caption = "Default Solution Size"},
    {.name = "Label28",         .kind = Label, .parent = "GroupBox1", .place = {184, 40, 0, 0}, .caption = "ml"},
    {.name = "Label29",         .kind = Label, .parent = "GroupBox1", .place = {24, 64, 0, 0},  .caption = "Default Tank Size"},
    {.name = "Label30",         .kind = Label, .parent = "GroupBox1", .place = {184, 72, 0, 0}, .caption = "gallons"},
    {.name = "Label31",         .kind = Label, .parent = "GroupBox1", .place = {320, 72, 0, 0}, .caption = "liters"},
    {.name = "lblDegassedCO2",  .kind = Label, .parent = "GroupBox3", .place = {8, 24, 0, 0},   .caption = "CO2 of degassed water"},
    {.name = "lblDegassedUnit", .kind = Label, .parent = "GroupBox3", .place = {184, 24, 0, 0}, .caption = "ppm (tank water left to stand in room air)"},
    // In Tab order: the chart group's fields, its buttons, then the nutrient group and the pH
    // drop's baseline.
    {.name = "edtPhStart",         .kind = Number,       .parent = "GroupBox2", .place = {56, 16, 41, 22},                           .field = &TForm1::edtPhStart,         .decimals = 1, .design = 6,                                                        .label = "Label1",                                                   .tab = 1},
    {.name = "edtPhEnd",           .kind = Number,       .parent = "GroupBox2", .place = {56, 40, 41, 22},                           .field = &TForm1::edtPhEnd,           .decimals = 1, .design = 8,                                                        .label = "Label2",                                                   .tab = 2},
    {.name = "edtPhStep",          .kind = Number,       .parent = "GroupBox2", .place = {56, 64, 41, 22},                           .field = &TForm1::edtPhStep,          .decimals = 1, .design = 0.2L,                                                     .label = "Label3",                                                   .tab = 3},
    {.name = "edtKHStart",         .kind = Number,       .parent = "GroupBox2", .place = {168, 16, 41, 22},                          .field = &TForm1::edtKHStart,         .decimals = 1, .design = 0.5L,                                                     .label = "Label4",                                                   .tab = 4},
    {.name = "edtKHEnd",           .kind = Number,       .parent = "GroupBox2", .place = {168, 40, 41, 22},                          .field = &TForm1::edtKHEnd,           .decimals = 1, .design = 14,                                                       .label = "Label5",                                                   .tab = 5},
    {.name = "edtKHStep",          .kind = Number,       .parent = "GroupBox2", .place = {168, 64, 41, 22},                          .field = &TForm1::edtKHStep,          .decimals = 1, .design = 0.5L,                                                     .label = "Label6",                                                   .tab = 6},
    {.name = "edtCO2Min",          .kind = Number,       .parent = "GroupBox2", .place = {304, 16, 41, 22},                          .field = &TForm1::edtCO2Min,          .decimals = 1, .design = 10,                                                       .label = "Label7",                                                   .tab = 7},
    {.name = "edtCO2Max",          .kind = Number,       .parent = "GroupBox2", .place = {304, 40, 41, 22},                          .field = &TForm1::edtCO2Max,          .decimals = 1, .design = 25,                                                       .label = "Label8",                                                   .tab = 8},
    {.name = "btnColorLow",        .kind = ColourButton, .parent = "GroupBox2", .place = {440, 16, 75, 25}, .caption = "Low Color",  .field = &TForm1::btnColorLow,                       .design = DefaultLowColour,  .handler = &TForm1::btnColorLowClick,                             .spoken = "Low range colour",             .tab = 9},
    {.name = "btnColorGood",       .kind = ColourButton, .parent = "GroupBox2", .place = {440, 44, 75, 25}, .caption = "Good Color", .field = &TForm1::btnColorGood,                      .design = DefaultGoodColour, .handler = &TForm1::btnColorGoodClick,                            .spoken = "Good range colour",            .tab = 10},
    {.name = "btnColorHigh",       .kind = ColourButton, .parent = "GroupBox2", .place = {440, 72, 75, 25}, .caption = "High Color", .field = &TForm1::btnColorHigh,                      .design = DefaultHighColour, .handler = &TForm1::btnColorHighClick,                            .spoken = "High range colour",            .tab = 11},
    {.name = "edtDefaultSolution", .kind = Number,       .parent = "GroupBox1", .place = {112, 32, 65, 22},                          .field = &TForm1::edtDefaultSolution, .decimals = 0, .design = 0,                                                        .label = "Label27",        .spoken = "Default solution size in ml",  .tab = 12},
    {.name = "edtDefGal",          .kind = Number,       .parent = "GroupBox1", .place = {112, 64, 65, 22},                          .field = &TForm1::edtDefGal,          .decimals = 0, .design = 0,                 .handler = &TForm1::edtDefGalChange,   .label = "Label29",        .spoken = "Default tank size in gallons", .tab = 13},
    {.name = "edtDefLit",          .kind = Number,       .parent = "GroupBox1", .place = {248, 64, 65, 22},                          .field = &TForm1::edtDefLit,          .decimals = 0, .design = 0,                 .handler = &TForm1::edtDefLitChange,                              .spoken = "Default tank size in liters",  .tab = 14},
    {.name = "edtDegassedCO2",     .kind = Number,       .parent = "GroupBox3", .place = {136, 20, 41, 22},                          .field = &TForm1::edtDegassedCO2,     .decimals = 1, .design = 0,                                                        .label = "lblDegassedCO2", .spoken = "CO2 of degassed water in ppm", .tab = 15},
};
// clang-format on

} // namespace

void TForm1::BuildPreferencesPage() {
    Layout::Build(*this, Page4, Rows, Style::PageFont());
}

void TForm1::btnColorLowClick() {
    chooseColorFor(btnColorLow);
}
void TForm1::btnColorGoodClick() {
    chooseColorFor(btnColorGood);
}
void TForm1::btnColorHighClick() {
    chooseColorFor(btnColorHigh);
}

// One chooser for the run, shared by the three buttons (the platform keeps the dialog). It
// opens on the colour chosen last, not on the clicked button's; cancelling changes nothing.
void TForm1::chooseColorFor(TColorButton *button) {
    const std::optional<QColor> chosen = Platform::ChooseColor(this, LastChosenColor);
    if (!chosen)
        return;
    LastChosenColor = *chosen;
    button->setColor(Platform::FromQColor(*chosen));
}

void TForm1::edtDefGalChange() {
    if (!edtDefGal->Focused())
        return;
    edtDefLit->setValue(GallonsToLiters(edtDefGal->Value()));
}

void TForm1::edtDefLitChange() {
    if (!edtDefLit->Focused())
        return;
    edtDefGal->setValue(LitersToGallons(edtDefLit->Value()));
}
