#include "ui/planner/BuildUpPlot.h"

#include "core/dose.h"
#include "core/numeric.h"
#include "ui/planner/Fields.h"
#include "ui/text/Messages.h"

#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Room around the lines, in the painter's font heights.
constexpr qreal Pad = 6;
constexpr int MinPixelsPerDayTick = 44;
constexpr int MinPixelsPerPpmTick = 28;

// Day steps the day axis is labelled in: a day, two, then weeks, months and quarters.
constexpr int DaySteps[] = {1, 2, 7, 14, 28, 56, 91, 182, 364};

QString decimalPoint() {
    return QLocale().decimalPoint();
}

QString axisNumber(long double x) {
    return FormatGeneral(x, decimalPoint());
}

// 1, 2, 2.5 or 5 times a power of ten, at least `raw`.
long double niceStep(long double raw) {
    if (!(raw > 0))
        return 1;
    const long double power = std::pow(10.0L, std::floor(std::log10(raw)));
    for (long double m : {1.0L, 2.0L, 2.5L, 5.0L, 10.0L})
        if (m * power >= raw * (1 - 1e-12L))
            return m * power;
    return 10 * power;
}

// The parts of a plot drawn into one rectangle with one font.
struct Layout {
    QRectF area; // where the lines go
    qreal lineHeight = 0;
    qreal mark = 0;   // half the width of a water-change mark
    qreal swatch = 0; // the length of a line's sample in the legend
    // Where each legend entry starts (its top left): the lines', then the water change's.
    std::vector<QPointF> legend;
};

// The legend runs along the top, on as many rows as its entries need.
Layout layoutFor(const QRectF &rect, const QFontMetricsF &fm, long double top,
                 const QStringList &names, bool changes) {
    Layout l;
    l.lineHeight = fm.height();
    l.mark = std::max<qreal>(3, l.lineHeight / 4);
    l.swatch = fm.horizontalAdvance(QStringLiteral("00"));
    qreal labelWidth = fm.horizontalAdvance(axisNumber(top));
    labelWidth = std::max(labelWidth, fm.horizontalAdvance(BuildUpPlot::tr("ppm")));
    const qreal left = rect.left() + Pad + labelWidth + Pad;
    const qreal right = rect.right() - Pad - fm.horizontalAdvance(QStringLiteral("0")) * 2;

    std::vector<qreal> widths;
    for (const QString &name : names)
        widths.push_back(l.swatch + Pad / 2 +
                         fm.horizontalAdvance(BuildUpTableModel::lineName(name)));
    if (changes)
        widths.push_back(2 * l.mark + Pad / 2 +
                         fm.horizontalAdvance(BuildUpPlot::tr("Water change")));
    QPointF at(left, rect.top() + Pad);
    for (qreal w : widths) {
        if (at.x() > left && at.x() + w > right)
            at = QPointF(left, at.y() + l.lineHeight);
        l.legend.push_back(at);
        at.rx() += w + 2 * Pad;
    }

    const qreal topEdge = at.y() + l.lineHeight + Pad;
    const qreal bottom = rect.bottom() - Pad - 2 * l.lineHeight - 1.6 * l.mark - Pad;
    l.area = QRectF(QPointF(left, topEdge),
                    QPointF(std::max(left + 1, right), std::max(topEdge + 1, bottom)));
    return l;
}

// Draws a long line of many short steps as fast as a short one: within one pixel column only
// its first, lowest, highest and last points are kept (the pixels cannot show more), and it is
// drawn as separate lines with square ends covering the corners: as one path, thousands of
// overlapping steps are stroked as a whole outline (80 ms for eight lines over two years, 1 ms
// as lines; BuildUpPlot test replotTime).
void drawThinned(QPainter &painter, const std::vector<QPointF> &points) {
    std::vector<QPointF> kept;
    kept.reserve(points.size());
    // A point that carries the last line straight on in the same direction moves its end.
    const auto keep = [&kept](const QPointF &p) {
        if (!kept.empty() && kept.back() == p)
            return;
        if (kept.size() >= 2) {
            const QPointF &a = kept[kept.size() - 2];
            QPointF &b = kept.back();
            const bool flat = a.y() == b.y() && b.y() == p.y();
            const bool upright =
                a.x() == b.x() && b.x() == p.x() && (b.y() - a.y() > 0) == (p.y() - b.y() > 0);
            if (flat || upright) {
                b = p;
                return;
            }
        }
        kept.push_back(p);
    };
    std::size_t i = 0;
    while (i < points.size()) {
        const qreal column = std::floor(points[i].x());
        std::size_t end = i + 1;
        std::size_t low = i, high = i;
        while (end < points.size() && std::floor(points[end].x()) == column) {
            if (points[end].y() > points[low].y())
                low = end;
            if (points[end].y() < points[high].y())
                high = end;
            ++end;
        }
        const std::size_t last = end - 1;
        keep(points[i]);
        for (std::size_t k : {std::min(low, high), std::max(low, high), last})
            keep(points[k]);
        i = end;
    }
    // As separate lines: the raster engine draws each straight into the coverage of its pixels.
    std::vector<QLineF> lines;
    lines.reserve(kept.size());
    for (std::size_t k = 1; k < kept.size(); ++k)
        lines.emplace_back(kept[k - 1], kept[k]);
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

QPointF place(const QRectF &area, int spanDays, long double top, qreal day, long double ppm) {
    const qreal x = area.left() + area.width() * day / std::max(1, spanDays);
    const qreal y = area.bottom() - area.height() * static_cast<qreal>(ppm / top);
    return {x, y};
}

} // namespace

BuildUpTableModel::BuildUpTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void BuildUpTableModel::setBuildUp(const BuildUp *buildUp, QList<const BuildUpSeries *> shown) {
    beginResetModel();
    m_buildUp = buildUp;
    m_shown = std::move(shown);
    endResetModel();
}

int BuildUpTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() || !m_buildUp || m_shown.isEmpty() ? 0 : m_buildUp->spanDays;
}

int BuildUpTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

QString BuildUpTableModel::levelText(long double ppm) {
    if (ppm != 0 && std::fabs(ppm) < SmallestPpmShown)
        return tr("less than %1").arg(FormatSignificant(SmallestPpmShown, 1, decimalPoint()));
    return FigureText(ppm);
}

QString BuildUpTableModel::levelWithUnit(const QString &nutrient, long double level) {
    if (nutrient == HardnessGH)
        return tr("%1 dGH").arg(levelText(level));
    if (nutrient == HardnessKH)
        return tr("%1 dKH").arg(levelText(level));
    return tr("%1 ppm").arg(levelText(level));
}

QString BuildUpTableModel::lineName(const QString &nutrient) {
    if (nutrient == HardnessGH)
        return tr("GH (dGH)");
    if (nutrient == HardnessKH)
        return tr("KH (dKH)");
    return nutrient;
}

QVariant BuildUpTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const BuildUpSeries &series = *m_shown[index.column()];
    const DayLevel &d = series.days[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return levelText(d.level);
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole:
        if (!m_buildUp->changeDays[static_cast<std::size_t>(index.row())])
            return {};
        if (IsHardness(series.nutrient))
            return tr("Water change: %1 before it, %2 after it")
                .arg(levelWithUnit(series.nutrient, d.morning),
                     levelWithUnit(series.nutrient, d.afterChange));
        return tr("Water change: %1 ppm before it, %2 ppm after it")
            .arg(levelText(d.morning), levelText(d.afterChange));
    default:
        return {};
    }
}

QVariant BuildUpTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal) {
        if (section >= columnCount())
            return {};
        const QString &nutrient = m_shown[section]->nutrient;
        return IsHardness(nutrient) ? lineName(nutrient) : tr("%1 (ppm)").arg(nutrient);
    }
    if (section >= rowCount())
        return {};
    const QDate date = m_buildUp->start.addDays(section);
    return tr("Day %1, %2").arg(section + 1).arg(QLocale().toString(date, QLocale::ShortFormat));
}

Qt::ItemFlags BuildUpTableModel::flags(const QModelIndex &index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

BuildUpPlot::BuildUpPlot(QWidget *parent)
    : QTableView(parent), m_model(new BuildUpTableModel(this)) {
    setModel(m_model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Build-up of the nutrients"));
    // A light plot whatever the desktop's theme: the printed plan looks the same.
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, QColor(0x33, 0x33, 0x33));
    setPalette(p);
}

QColor BuildUpPlot::seriesColour(int n) {
    // Okabe and Ito's palette without its yellow, which is lost on white, and a brown.
    static const QColor colours[] = {QColor(0xD5, 0x5E, 0x00), QColor(0x00, 0x72, 0xB2),
                                     QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7),
                                     QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9),
                                     QColor(0x00, 0x00, 0x00), QColor(0x8C, 0x51, 0x0A)};
    return colours[n % std::size(colours)];
}

QColor BuildUpPlot::changeColour() {
    return QColor(0x4D, 0x5D, 0x70);
}

void BuildUpPlot::setBuildUp(BuildUp buildUp, const QStringList &shown) {
    // The keyboard keeps its day and nutrient where the new build-up still has them.
    const int day = currentDay();
    const QString nutrient = currentNutrient();
    m_model->setBuildUp(nullptr, {});
    m_buildUp = std::move(buildUp);
    m_shown.clear();
    if (shown.isEmpty())
        for (const BuildUpSeries &s : m_buildUp.series)
            m_shown.append(&s);
    else
        for (const QString &name : shown)
            if (const BuildUpSeries *s = m_buildUp.find(name))
                m_shown.append(s);
    m_model->setBuildUp(&m_buildUp, m_shown);
    updateScale();
    if (day >= 0 && m_model->rowCount() > 0) {
        int column = 0;
        for (int c = 0; c < m_shown.size(); ++c)
            if (m_shown[c]->nutrient == nutrient)
                column = c;
        selectionModel()->setCurrentIndex(
            m_model->index(std::min(day, m_model->rowCount() - 1), column),
            QItemSelectionModel::ClearAndSelect);
    }
    viewport()->update();
}

QStringList BuildUpPlot::shownNutrients() const {
    QStringList names;
    for (const BuildUpSeries *s : m_shown)
        names << s->nutrient;
    return names;
}

void BuildUpPlot::setBands(QMap<QString, PlotBand> bands) {
    m_bands = std::move(bands);
    updateScale();
    viewport()->update();
}

void BuildUpPlot::updateScale() {
    long double highest = 0;
    for (const BuildUpSeries *s : m_shown) {
        for (const DayLevel &d : s->days)
            highest = std::max({highest, d.morning, d.level});
        if (const auto band = m_bands.constFind(s->nutrient); band != m_bands.cend())
            highest = std::max(highest, band->high);
    }
    // About five steps up the side, the top a whole step above the highest level.
    m_step = niceStep(highest / 5);
    m_top = std::max(m_step, std::ceil(highest * (1 + 1e-12L) / m_step) * m_step);
    if (m_top <= highest)
        m_top += m_step;
}

QRect BuildUpPlot::plotArea(const QRect &rect) const {
    return layoutFor(rect, QFontMetricsF(font()), m_top, shownNutrients(),
                     !m_buildUp.changeDays.empty())
        .area.toAlignedRect();
}

QPointF BuildUpPlot::pointAt(const QRect &rect, qreal day, long double ppm) const {
    return place(layoutFor(rect, QFontMetricsF(font()), m_top, shownNutrients(),
                           !m_buildUp.changeDays.empty())
                     .area,
                 m_buildUp.spanDays, m_top, day, ppm);
}

void BuildUpPlot::paint(QPainter &painter, const QRect &rect) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect, Qt::white);
    const QFontMetricsF fm(painter.font(), painter.device());
    const Layout l = layoutFor(rect, fm, m_top, shownNutrients(), !m_buildUp.changeDays.empty());
    const QRectF &area = l.area;
    const int span = std::max(1, m_buildUp.spanDays);
    const auto at = [&](qreal day, long double ppm) { return place(area, span, m_top, day, ppm); };
    const QColor text(0x33, 0x33, 0x33);
    const QColor grid(0xE4, 0xE7, 0xEB);

    // The ppm axis: grid lines and numbers.
    const qreal pxPerStep = area.height() * static_cast<qreal>(m_step / m_top);
    const int every = std::max(1, static_cast<int>(std::ceil(MinPixelsPerPpmTick / pxPerStep)));
    const int steps = static_cast<int>(std::llround(m_top / m_step));
    for (int i = 0; i <= steps; i += every) {
        const long double ppm = m_step * i;
        const QPointF p = at(0, ppm);
        painter.setPen(QPen(grid, 0));
        painter.drawLine(QPointF(area.left(), p.y()), QPointF(area.right(), p.y()));
        painter.setPen(text);
        const QString label = axisNumber(ppm);
        painter.drawText(QRectF(rect.left(), p.y() - l.lineHeight / 2,
                                area.left() - Pad - rect.left(), l.lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    painter.drawText(
        QRectF(rect.left(), rect.top() + Pad, area.left() - Pad - rect.left(), l.lineHeight),
        Qt::AlignRight | Qt::AlignVCenter, tr("ppm"));

    // The day axis: ticks and numbers, days from the start.
    int dayStep = DaySteps[std::size(DaySteps) - 1];
    for (int s : DaySteps) {
        if (area.width() * s / span >= MinPixelsPerDayTick) {
            dayStep = s;
            break;
        }
    }
    const qreal tickLabelTop = area.bottom() + 1.6 * l.mark + Pad / 2;
    for (int d = 0; d <= span; d += dayStep) {
        const QPointF p = at(d, 0);
        painter.setPen(QPen(grid, 0));
        painter.drawLine(QPointF(p.x(), area.top()), QPointF(p.x(), area.bottom()));
        painter.setPen(text);
        const QString label = QString::number(d);
        const qreal w = fm.horizontalAdvance(label) + 4;
        painter.drawText(QRectF(p.x() - w / 2, tickLabelTop, w, l.lineHeight), Qt::AlignCenter,
                         label);
    }
    painter.drawText(QRectF(area.left(), tickLabelTop + l.lineHeight, area.width(), l.lineHeight),
                     Qt::AlignCenter, tr("Days from the start"));

    // Bands behind the lines.
    for (int n = 0; n < m_shown.size(); ++n) {
        const auto band = m_bands.constFind(m_shown[n]->nutrient);
        if (band == m_bands.cend() || !(band->high >= band->low))
            continue;
        QColor fill = seriesColour(n);
        fill.setAlpha(36);
        QColor edge = seriesColour(n);
        edge.setAlpha(150);
        const QPointF high = at(0, std::min(band->high, m_top));
        const QPointF low = at(span, std::max(band->low, 0.0L));
        painter.fillRect(QRectF(high, low), fill);
        painter.setPen(QPen(edge, 1, Qt::DashLine));
        painter.drawLine(QPointF(area.left(), high.y()), QPointF(area.right(), high.y()));
        painter.drawLine(QPointF(area.left(), low.y()), QPointF(area.right(), low.y()));
    }

    // Water-change days: a light line where they stand apart, a mark on the day axis always.
    const qreal pxPerDay = area.width() / span;
    const qreal mark = l.mark;
    for (int d = 0; d < static_cast<int>(m_buildUp.changeDays.size()); ++d) {
        if (!m_buildUp.changeDays[static_cast<std::size_t>(d)])
            continue;
        const QPointF p = at(d, 0);
        if (pxPerDay >= 4) {
            QColor line = changeColour();
            line.setAlpha(60);
            painter.setPen(QPen(line, 1, Qt::DotLine));
            painter.drawLine(QPointF(p.x(), area.top()), p);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(changeColour());
        const QPointF triangle[] = {p, p + QPointF(-mark, mark * 1.6),
                                    p + QPointF(mark, mark * 1.6)};
        painter.drawPolygon(triangle, 3);
    }
    painter.setBrush(Qt::NoBrush);

    // The frame of the plot.
    painter.setPen(QPen(text, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());

    // The saw-tooth of each nutrient: a change and a dose are steps within their day, the
    // uptake a slope over the day down to 0 at the most.
    std::vector<QPointF> points;
    for (int n = 0; n < m_shown.size(); ++n) {
        const BuildUpSeries &s = *m_shown[n];
        if (s.days.empty())
            continue;
        points.clear();
        points.reserve(s.days.size() * 4 + 1);
        points.push_back(at(0, s.days.front().morning));
        for (std::size_t i = 0; i < s.days.size(); ++i) {
            const DayLevel &d = s.days[i];
            const qreal day = static_cast<qreal>(i);
            points.push_back(at(day, d.afterChange));
            points.push_back(at(day, d.level));
            if (d.evening <= 0 && d.level > 0 && s.uptake > 0 && d.level < s.uptake)
                points.push_back(at(day + static_cast<qreal>(d.level / s.uptake), 0));
            points.push_back(at(day + 1, d.evening));
        }
        painter.setPen(QPen(seriesColour(n), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        drawThinned(painter, points);
    }

    // The legend along the top: each line's nutrient, then the change mark.
    for (std::size_t e = 0; e < l.legend.size(); ++e) {
        const QPointF at = l.legend[e];
        const qreal middle = at.y() + l.lineHeight / 2;
        if (e < static_cast<std::size_t>(m_shown.size())) {
            painter.setPen(QPen(seriesColour(static_cast<int>(e)), 2));
            painter.drawLine(QPointF(at.x(), middle), QPointF(at.x() + l.swatch, middle));
            painter.setPen(text);
            painter.drawText(QPointF(at.x() + l.swatch + Pad / 2, at.y() + fm.ascent()),
                             BuildUpTableModel::lineName(m_shown[static_cast<int>(e)]->nutrient));
            continue;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(changeColour());
        const QPointF p(at.x() + mark, middle - mark * 0.8);
        const QPointF triangle[] = {p, p + QPointF(-mark, mark * 1.6),
                                    p + QPointF(mark, mark * 1.6)};
        painter.drawPolygon(triangle, 3);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(text);
        painter.drawText(QPointF(at.x() + 2 * mark + Pad / 2, at.y() + fm.ascent()),
                         tr("Water change"));
    }
    if (m_shown.isEmpty()) {
        painter.setPen(text);
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, tr("No build-up to show"));
    }
    painter.restore();
}

void BuildUpPlot::paintMarker(QPainter &painter, const QRect &rect) const {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || current.column() >= m_shown.size())
        return;
    const BuildUpSeries &s = *m_shown[current.column()];
    const int day = current.row();
    const DayLevel &d = s.days[static_cast<std::size_t>(day)];
    const QRect area = plotArea(rect);
    const QPointF p = pointAt(rect, day, d.level);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 1, Qt::DashLine));
    painter.drawLine(QPointF(p.x(), area.top()), QPointF(p.x(), area.bottom()));
    painter.setPen(QPen(seriesColour(current.column()), 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(p, 4, 4);
    const QString readout =
        IsHardness(s.nutrient)
            ? tr("Day %1, %2: %3")
                  .arg(day + 1)
                  .arg(s.nutrient, BuildUpTableModel::levelWithUnit(s.nutrient, d.level))
            : tr("Day %1, %2: %3 ppm")
                  .arg(day + 1)
                  .arg(s.nutrient, BuildUpTableModel::levelText(d.level));
    const QFontMetrics fm(font());
    QRect box = fm.boundingRect(readout).adjusted(-4, -2, 4, 2);
    box.moveTopRight(QPoint(area.right() - 2, area.top() + 2));
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 230));
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, readout);
    painter.restore();
}

void BuildUpPlot::paintEvent(QPaintEvent *) {
    QPainter painter(viewport());
    paint(painter, viewport()->rect());
    paintMarker(painter, viewport()->rect());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
    }
}

int BuildUpPlot::currentDay() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

QString BuildUpPlot::currentNutrient() const {
    const QModelIndex i = currentIndex();
    return i.isValid() && i.column() < m_shown.size() ? m_shown[i.column()]->nutrient : QString();
}

QModelIndex BuildUpPlot::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
    const int rows = m_model->rowCount();
    const int columns = m_model->columnCount();
    if (rows == 0 || columns == 0)
        return {};
    const QModelIndex current = currentIndex();
    int day = current.isValid() ? current.row() : 0;
    int column = current.isValid() ? current.column() : 0;
    if (current.isValid()) {
        switch (cursorAction) {
        case MoveLeft:
            --day;
            break;
        case MoveRight:
            ++day;
            break;
        case MoveUp:
            --column;
            break;
        case MoveDown:
            ++column;
            break;
        case MovePageUp:
            day -= 7;
            break;
        case MovePageDown:
            day += 7;
            break;
        case MoveHome:
            day = 0;
            break;
        case MoveEnd:
            day = rows - 1;
            break;
        case MoveNext:
        case MovePrevious:
            return current;
        }
    }
    return m_model->index(std::clamp(day, 0, rows - 1), std::clamp(column, 0, columns - 1));
}

void BuildUpPlot::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTableView::currentChanged(current, previous);
    viewport()->update();
    if (current.row() != previous.row())
        emit currentDayChanged(current.isValid() ? current.row() : -1);
}

QModelIndex BuildUpPlot::indexAt(const QPoint &point) const {
    if (m_shown.isEmpty() || m_buildUp.spanDays <= 0)
        return {};
    const QRect area = plotArea(viewport()->rect());
    if (!area.adjusted(-4, -4, 4, 4).contains(point))
        return {};
    const qreal x = static_cast<qreal>(point.x() - area.left()) / std::max(1, area.width());
    const int day = std::clamp(static_cast<int>(x * m_buildUp.spanDays), 0, m_buildUp.spanDays - 1);
    // The line passing nearest the point on that day.
    int best = 0;
    qreal bestDistance = 1e300;
    for (int n = 0; n < m_shown.size(); ++n) {
        const qreal y = pointAt(viewport()->rect(), day, m_shown[n]->days[day].level).y();
        if (std::abs(y - point.y()) < bestDistance) {
            bestDistance = std::abs(y - point.y());
            best = n;
        }
    }
    return m_model->index(day, best);
}

QRect BuildUpPlot::visualRect(const QModelIndex &index) const {
    if (!index.isValid() || index.column() >= m_shown.size() || index.row() >= m_buildUp.spanDays)
        return {};
    const QPointF p =
        pointAt(viewport()->rect(), index.row(), m_shown[index.column()]->days[index.row()].level);
    return QRect(p.toPoint() - QPoint(4, 4), QSize(9, 9));
}

void BuildUpPlot::scrollTo(const QModelIndex &, ScrollHint) {
    // The whole span is always in view.
}
