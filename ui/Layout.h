#pragma once

// The pages' layout tables: one row per control, in the order the page builds them, and the one
// builder that makes the controls from the rows. A row reads as the window's own layout table:
// name, kind, parent group, place, caption, then what the kind needs (the window's member that
// keeps it, decimals, range, design value, handler), then what a screen reader is told and how
// it looks. A table names only the columns its controls use (designated initialisers); the rest
// keep their defaults.

#include <QColor>
#include <QFont>
#include <QRect>
#include <optional>
#include <span>
#include <variant>

class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;
class TColorButton;
class TForm1;
class TLinkLabel;
class TNumEdit;
class TRaisedLabel;
class TResultEdit;

namespace Layout {

enum class Kind {
    Group,        // a group box with its caption on the frame
    Label,        // a caption
    Number,       // a numeric field
    Result,       // a read-only result display; the caption is its starting text
    ColourButton, // a button painted in its colour; the design value is 0x00BBGGRR
};

// The window's member that keeps a control, where it keeps one.
template <class Control> using Slot = Control *TForm1::*;
using Member = std::variant<std::monostate, Slot<QLabel>, Slot<TNumEdit>, Slot<TResultEdit>,
                            Slot<TColorButton>>;

// A font by family and pixel size; no family: the page's font.
struct Font {
    const char *family = nullptr;
    int pixels = 0;
    bool bold = false;
};

struct Row {
    const char *name;
    Kind kind;
    const char *parent = nullptr; // the group it stands in, by name; none: the page
    // Inside the parent. A label with an empty size fits its caption on one line at the top
    // left corner; one with a size wraps within it.
    QRect place;
    const char *caption = nullptr;
    Member field = {};
    int decimals = 0;
    long double min = 0, max = 0; // a number's range; both 0: none
    long double design = 0;       // the value the control starts with
    // Connected before the design value is given, so giving it runs the handler: a field's
    // change, a button's click.
    void (TForm1::*handler)() = nullptr;
    const char *label = nullptr;  // the caption beside it (a sibling), which names it
    const char *spoken = nullptr; // the name a reader gives it, where the caption does not say it
    int tab = 0;                  // its place in the page's Tab order, from 1; 0: none of its own
    Font font = {};
};

// Builds `rows` on `page` for `form`, in order; then chains the Tab order. `font`, when given,
// is set on every control whose row names none.
void Build(TForm1 &form, QWidget *page, std::span<const Row> rows,
           const std::optional<QFont> &font = std::nullopt);

} // namespace Layout
