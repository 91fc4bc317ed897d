#include "ui/Layout.h"

#include "ui/Accessibility.h"
#include "ui/ColorButton.h"
#include "ui/GroupFrame.h"
#include "ui/NumEdit.h"
#include "ui/Platform.h"
#include "ui/ResultEdit.h"
#include "ui/Style.h"
#include "ui/Unit1.h"

#include <QLabel>
#include <algorithm>
#include <vector>

namespace Layout {

namespace {

class Builder {
public:
    Builder(TForm1 &form, QWidget *page, const std::optional<QFont> &font)
        : m_form(form), m_page(page), m_font(font) {}

    void build(const Row &row) {
        QWidget *const parent = parentOf(row);
        QWidget *control = nullptr;
        switch (row.kind) {
        case Kind::Group:
            control = named(row, new GroupFrame(caption(row), parent));
            control->setGeometry(row.place);
            break;
        case Kind::Label:
            control = label(row, parent);
            break;
        case Kind::Number:
            control = number(row, parent);
            break;
        case Kind::Result:
            control = result(row, parent);
            break;
        case Kind::ColourButton:
            control = colourButton(row, parent);
            break;
        }
        if (row.tab > 0)
            m_tabOrder.emplace_back(row.tab, control);
    }

    // In the rows' Tab order, each control after the one before it.
    void chainTabOrder() {
        std::stable_sort(m_tabOrder.begin(), m_tabOrder.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (std::size_t i = 1; i < m_tabOrder.size(); ++i)
            QWidget::setTabOrder(m_tabOrder[i - 1].second, m_tabOrder[i].second);
    }

private:
    static QString caption(const Row &row) { return QString::fromUtf8(row.caption); }

    QWidget *parentOf(const Row &row) const {
        if (!row.parent)
            return m_page;
        auto *parent = m_page->findChild<QWidget *>(QString::fromLatin1(row.parent));
        Q_ASSERT(parent);
        return parent ? parent : m_page;
    }

    // The object name and the font every control takes first.
    template <class Control> Control *named(const Row &row, Control *control) const {
        control->setObjectName(QString::fromLatin1(row.name));
        if (row.font.family)
            control->setFont(Style::PixelFont(QString::fromLatin1(row.font.family), row.font.pixels,
                                              row.font.bold));
        else if (m_font)
            control->setFont(*m_font);
        return control;
    }

    // Stores `control` in the window's member of the row, when it names one of that type.
    template <class Control> void keep(const Row &row, Control *control) const {
        if (const auto *member = std::get_if<Slot<Control>>(&row.field))
            m_form.**member = control;
        else
            Q_ASSERT(std::holds_alternative<std::monostate>(row.field));
    }

    QLabel *label(const Row &row, QWidget *parent) const {
        auto *label = named(row, new QLabel(caption(row), parent));
        if (row.place.isEmpty()) {
            label->move(row.place.topLeft());
            label->adjustSize();
        } else {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setGeometry(row.place);
        }
        keep(row, label);
        return label;
    }

    TNumEdit *number(const Row &row, QWidget *parent) const {
        auto *edit = named(row, new TNumEdit(parent, row.decimals, row.min, row.max));
        edit->setGeometry(row.place);
        keep(row, edit);
        if (row.handler)
            edit->OnChange = [&form = m_form, handler = row.handler] { (form.*handler)(); };
        edit->setValue(row.design);
        Accessibility::NameField(edit, row.label, row.spoken);
        return edit;
    }

    TResultEdit *result(const Row &row, QWidget *parent) const {
        auto *result = named(row, new TResultEdit(parent));
        result->setGeometry(row.place);
        result->setText(caption(row));
        keep(row, result);
        Accessibility::NameField(result, row.label, row.spoken);
        return result;
    }

    TColorButton *colourButton(const Row &row, QWidget *parent) const {
        auto *button = named(row, new TColorButton(caption(row), parent));
        button->setGeometry(row.place);
        button->setSpokenName(QString::fromUtf8(row.spoken));
        keep(row, button);
        QObject::connect(button, &QPushButton::clicked, &m_form,
                         [&form = m_form, handler = row.handler] {
                             Platform::Guarded([&form, handler] { (form.*handler)(); });
                         });
        button->setColor(static_cast<quint32>(row.design));
        return button;
    }

    TForm1 &m_form;
    QWidget *const m_page;
    const std::optional<QFont> &m_font;
    std::vector<std::pair<int, QWidget *>> m_tabOrder;
};

} // namespace

void Build(TForm1 &form, QWidget *page, std::span<const Row> rows,
           const std::optional<QFont> &font) {
    Builder builder(form, page, font);
    for (const Row &row : rows)
        builder.build(row);
    builder.chainTabOrder();
}

} // namespace Layout
