#include "ui/ChartView.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace {

// Paints body cells through the view's cell painter.
class ChartDelegate : public QAbstractItemDelegate {
public:
    explicit ChartDelegate(TChartView *view) : QAbstractItemDelegate(view), m_view(view) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        painter->save();
        m_view->drawCell(*painter, index.column(), index.row(), option.rect);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override {
        return {TChartView::DefaultColWidth, TChartView::DefaultRowHeight};
    }

private:
    TChartView *m_view;
};

QColor gridLineColor(const QWidget *widget) {
    QStyleOptionViewItem option;
    option.initFrom(widget);
    return QColor::fromRgba(static_cast<QRgb>(
        widget->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, widget)));
}

// Paints a cell the way the body shows it: the cell, then the grid line to its right and below.
void drawGridCell(const TChartView *view, QPainter &painter, int column, int row,
                  const QRect &section) {
    const QRect cell = section.adjusted(0, 0, -1, -1);
    painter.save();
    view->drawCell(painter, column, row, cell);
    painter.restore();
    painter.save();
    painter.setPen(gridLineColor(view));
    painter.drawLine(section.topRight(), section.bottomRight());
    painter.drawLine(section.bottomLeft(), section.bottomRight());
    painter.restore();
}

// The header row (horizontal) or header column (vertical): section i shows cell (i, 0) or
// (0, i). Section 0 is the corner, shown by the corner widget.
class ChartHeader : public QHeaderView {
public:
    ChartHeader(Qt::Orientation orientation, TChartView *view)
        : QHeaderView(orientation, view), m_view(view) {
        setSectionResizeMode(QHeaderView::Fixed);
        setSectionsClickable(false);
        setHighlightSections(false);
        setMinimumSectionSize(0);
    }

protected:
    void paintEvent(QPaintEvent *event) override {
        // Only our own cells; beyond the last one the grid shows its plain background, as the
        // body does.
        QPainter painter(viewport());
        const QRect area = event->rect();
        painter.fillRect(area, palette().color(QPalette::Base));
        const bool across = orientation() == Qt::Horizontal;
        const int from = across ? area.left() : area.top();
        const int to = across ? area.right() : area.bottom();
        int first = visualIndexAt(from);
        if (first < 0)
            first = from <= 0 ? 0 : count();
        int last = visualIndexAt(to);
        if (last < 0)
            last = count() - 1;
        for (int visual = first; visual <= last; ++visual) {
            const int logical = logicalIndex(visual);
            if (isSectionHidden(logical))
                continue;
            const int position = sectionViewportPosition(logical);
            const int size = sectionSize(logical);
            const QRect rect = across ? QRect(position, 0, size, viewport()->height())
                                      : QRect(0, position, viewport()->width(), size);
            painter.save();
            paintSection(&painter, rect, logical);
            painter.restore();
        }
    }

    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override {
        if (orientation() == Qt::Horizontal)
            drawGridCell(m_view, *painter, logicalIndex, 0, rect);
        else
            drawGridCell(m_view, *painter, 0, logicalIndex, rect);
    }

private:
    TChartView *m_view;
};

} // namespace

TChartModel::TChartModel(QObject *parent) : QAbstractTableModel(parent) {}

void TChartModel::setTable(ChartTable table) {
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

int TChartModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_table.rows();
}

int TChartModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_table.columns();
}

QVariant TChartModel::data(const QModelIndex &index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return m_table.cell(index.column(), index.row());
}

Qt::ItemFlags TChartModel::flags(const QModelIndex &index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

TChartView::TChartView(int columns, int rows, QWidget *parent)
    : QTableView(parent), m_model(new TChartModel(this)) {
    setHorizontalHeader(new ChartHeader(Qt::Horizontal, this));
    setVerticalHeader(new ChartHeader(Qt::Vertical, this));
    horizontalHeader()->setDefaultSectionSize(DefaultColWidth);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    horizontalHeader()->setFixedHeight(DefaultRowHeight);
    verticalHeader()->setFixedWidth(DefaultColWidth);

    setItemDelegate(new ChartDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setModel(m_model);

    // The corner above the header column is the cell (0, 0).
    m_corner = findChild<QAbstractButton *>();
    if (m_corner)
        m_corner->installEventFilter(this);

    m_model->setTable(ChartTable(columns, rows));
    hideHeaderCells();
}

QString TChartView::cell(int column, int row) const {
    const ChartTable &t = m_model->table();
    if (column < 0 || row < 0 || column >= t.columns() || row >= t.rows())
        return {};
    return t.cell(column, row);
}

void TChartView::setTable(ChartTable table) {
    m_model->setTable(std::move(table));
    hideHeaderCells();
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
    if (m_corner)
        m_corner->update();
}

int TChartView::colWidth(int column) const {
    return column == 0 ? verticalHeader()->width() : horizontalHeader()->sectionSize(column);
}

void TChartView::setHeaderColumnWidth(int width) {
    verticalHeader()->setFixedWidth(width);
}

void TChartView::drawCell(QPainter &painter, int column, int row, const QRect &rect) const {
    if (m_cellPainter)
        m_cellPainter(painter, column, row, rect);
}

QRect TChartView::cellRect(int column, int row) const {
    if (column == 0 && row == 0)
        return m_corner ? m_corner->geometry() : QRect();
    if (row == 0) {
        QHeaderView *header = horizontalHeader();
        const int x = header->sectionViewportPosition(column);
        return QRect(header->geometry().left() + x, header->geometry().top(),
                     header->sectionSize(column), header->height());
    }
    if (column == 0) {
        QHeaderView *header = verticalHeader();
        const int y = header->sectionViewportPosition(row);
        return QRect(header->geometry().left(), header->geometry().top() + y, header->width(),
                     header->sectionSize(row));
    }
    return visualRect(m_model->index(row, column)).translated(viewport()->geometry().topLeft());
}

bool TChartView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_corner && event->type() == QEvent::Paint) {
        QPainter painter(m_corner);
        drawGridCell(this, painter, 0, 0, m_corner->rect());
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void TChartView::hideHeaderCells() {
    // Row 0 and column 0 are shown by the headers, which do not scroll away.
    if (m_model->table().rows() > 0)
        setRowHidden(0, true);
    if (m_model->table().columns() > 0)
        setColumnHidden(0, true);
}
