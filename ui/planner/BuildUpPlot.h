#pragma once

// The build-up plot: one saw-tooth line per nutrient over the days of the span, the water-change
// days marked on the day axis, a method's good range as a band behind its nutrient's line.
//
// It is a table view over a model of the days (rows) and the nutrients (columns) that paints a
// plot in place of cells, so that keyboard and screen reader get the plot as the table it
// draws, as the CO2 chart is read: Left and Right step through the days (Page Up and Page Down
// a week, Home and End to either end), Up and Down through the nutrients, and the reader speaks
// each cell with its day and nutrient headers. The cell the keyboard stands on is marked on the
// plot with its level.
//
// paint() draws the plot into any rectangle of any painter (a printed page, a PDF), without the
// keyboard's marker.

#include "core/buildup.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QMap>
#include <QTableView>

class QPainter;

// The hardness the build-up follows beside the nutrients, in degrees where the nutrients are in
// ppm: GH (dGH) from the calcium and magnesium the doses carry, KH (dKH) from their carbonate and
// bicarbonate. Their tap levels are the tap water's hardness.
inline const QString HardnessGH = QStringLiteral("GH");
inline const QString HardnessKH = QStringLiteral("KH");
inline bool IsHardness(const QString &name) {
    return name == HardnessGH || name == HardnessKH;
}

// A good range of one nutrient, in ppm.
struct PlotBand {
    long double low = 0;
    long double high = 0;
};

// The days (rows) and levels (columns) the plot draws, for assistive technology.
class BuildUpTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit BuildUpTableModel(QObject *parent = nullptr);

    void setBuildUp(const BuildUp *buildUp, QList<const BuildUpSeries *> shown);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // A level as the table and the plot's marker show it, in the locale's number format.
    static QString levelText(long double ppm);
    // The same with its unit: "13.4 ppm" for a nutrient, "6.20 dGH" for GH, "3.00 dKH" for KH.
    static QString levelWithUnit(const QString &nutrient, long double level);
    // A line's name in the legend: the nutrient, or the hardness with its unit ("GH (dGH)").
    static QString lineName(const QString &nutrient);

private:
    const BuildUp *m_buildUp = nullptr;
    QList<const BuildUpSeries *> m_shown;
};

class BuildUpPlot : public QTableView {
    Q_OBJECT

public:
    explicit BuildUpPlot(QWidget *parent = nullptr);

    // The nutrients in `shown` are drawn in that order (every one the build-up follows when
    // empty); a nutrient it does not follow is left out.
    void setBuildUp(BuildUp buildUp, const QStringList &shown = {});
    const BuildUp &buildUp() const { return m_buildUp; }
    QStringList shownNutrients() const;

    // The good range drawn behind each nutrient's line; a nutrient without one has no band.
    void setBands(QMap<QString, PlotBand> bands);
    const QMap<QString, PlotBand> &bands() const { return m_bands; }

    // The colour of the n-th line drawn (light-background palette that colour-blind readers can
    // tell apart).
    static QColor seriesColour(int n);
    static QColor changeColour();

    // Draws the whole plot into `rect`: for the screen, a printed page or a PDF.
    void paint(QPainter &painter, const QRect &rect) const;

    // Where the plot, drawn into `rect`, puts `ppm` on day `day` (0 = the start; the span's
    // end is day spanDays()). For tests and for placing things over the plot.
    QPointF pointAt(const QRect &rect, qreal day, long double ppm) const;
    // The inner area the lines are drawn in, for a plot drawn into `rect`.
    QRect plotArea(const QRect &rect) const;
    // The top of the ppm axis.
    long double topPpm() const { return m_top; }

    // The day and the nutrient the keyboard stands on; -1 and empty when none.
    int currentDay() const;
    QString currentNutrient() const;

    QModelIndex indexAt(const QPoint &point) const override;
    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QSize sizeHint() const override { return {480, 260}; }
    QSize minimumSizeHint() const override { return {240, 140}; }

signals:
    void currentDayChanged(int day);

protected:
    void paintEvent(QPaintEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override { return 0; }

private:
    void updateScale();
    void paintMarker(QPainter &painter, const QRect &rect) const;

    BuildUp m_buildUp;
    QList<const BuildUpSeries *> m_shown;
    QMap<QString, PlotBand> m_bands;
    long double m_top = 1; // ppm at the top of the axis
    long double m_step = 0.2;
    BuildUpTableModel *m_model;
};
