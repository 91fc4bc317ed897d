// Paints a planted aquarium, 350 x 154 pixels, and writes it as a JPEG.
//   aquarium_photo OUTPUT.jpg
// Everything comes from a fixed seed, so the picture is the same on every run.

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Width = 350;
constexpr int Height = 154;
constexpr int Scale = 3; // drawn larger, then reduced, for smooth edges

// A small fixed generator: the same numbers on every platform.
class Random {
public:
    explicit Random(quint32 seed) : m_state(seed) {}
    double next() {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / double(1u << 24);
    }
    double range(double low, double high) { return low + (high - low) * next(); }

private:
    quint32 m_state;
};

void paintWater(QPainter &p) {
    QLinearGradient water(0, 0, 0, Height);
    water.setColorAt(0.0, QColor(120, 190, 200));
    water.setColorAt(0.45, QColor(40, 120, 130));
    water.setColorAt(1.0, QColor(12, 52, 58));
    p.fillRect(QRectF(0, 0, Width, Height), water);
    // A bright band where the surface meets the glass.
    p.fillRect(QRectF(0, 0, Width, 4), QColor(210, 240, 240, 160));
}

void paintLightRays(QPainter &p, Random &r) {
    for (int i = 0; i < 7; ++i) {
        const double x = r.range(10, Width - 10);
        const double spread = r.range(8, 22);
        const double lean = r.range(-40, 10);
        QLinearGradient ray(0, 0, 0, Height);
        ray.setColorAt(0.0, QColor(255, 255, 230, 70));
        ray.setColorAt(1.0, QColor(255, 255, 230, 0));
        QPainterPath path;
        path.moveTo(x, 0);
        path.lineTo(x + spread, 0);
        path.lineTo(x + spread * 2.2 + lean, Height);
        path.lineTo(x + lean, Height);
        path.closeSubpath();
        p.fillPath(path, ray);
    }
}

// A stem plant: a gently curving stem with pairs of narrow leaves, tips tinted.
void paintStem(QPainter &p, Random &r, double baseX, double baseY, double height, QColor leaf,
               QColor tip) {
    const double sway = r.range(-12, 12);
    QPainterPath stem;
    stem.moveTo(baseX, baseY);
    stem.quadTo(baseX + sway, baseY - height * 0.5, baseX + sway * 0.6, baseY - height);
    p.setPen(QPen(leaf.darker(160), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    const int nodes = int(height / 5);
    for (int i = 1; i <= nodes; ++i) {
        const double t = double(i) / nodes;
        const QPointF at = stem.pointAtPercent(t);
        const double length = 5.5 - 2.5 * t;
        QColor c = t > 0.75 ? tip : leaf;
        c = c.lighter(int(90 + r.range(0, 30)));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        for (int side : {-1, 1}) {
            p.save();
            p.translate(at);
            p.rotate(side * r.range(50, 80) - 90);
            p.drawEllipse(QRectF(0, -0.9, length, 1.8));
            p.restore();
        }
    }
}

// A rosette plant: broad leaves fanning up from the gravel.
void paintRosette(QPainter &p, Random &r, double x, double y, double size, QColor leaf) {
    for (int i = 0; i < 9; ++i) {
        const double angle = -90 + r.range(-60, 60);
        const double length = size * r.range(0.6, 1.0);
        QLinearGradient shade(0, 0, length, 0);
        shade.setColorAt(0.0, leaf.darker(140));
        shade.setColorAt(1.0, leaf.lighter(130));
        p.save();
        p.translate(x, y);
        p.rotate(angle);
        QPainterPath blade;
        blade.moveTo(0, 0);
        blade.quadTo(length * 0.5, -length * 0.18, length, 0);
        blade.quadTo(length * 0.5, length * 0.18, 0, 0);
        p.setPen(Qt::NoPen);
        p.fillPath(blade, shade);
        p.setPen(QPen(leaf.darker(170), 0.4));
        p.drawLine(QPointF(0, 0), QPointF(length * 0.95, 0));
        p.restore();
    }
}

void paintWood(QPainter &p) {
    QPainterPath wood;
    wood.moveTo(120, 140);
    wood.cubicTo(140, 110, 160, 100, 200, 70);
    wood.lineTo(206, 74);
    wood.cubicTo(175, 100, 160, 118, 138, 142);
    wood.closeSubpath();
    wood.moveTo(170, 104);
    wood.cubicTo(185, 96, 205, 98, 228, 92);
    wood.lineTo(228, 96);
    wood.cubicTo(205, 103, 188, 102, 172, 109);
    wood.closeSubpath();
    QLinearGradient bark(120, 70, 210, 140);
    bark.setColorAt(0.0, QColor(110, 78, 48));
    bark.setColorAt(1.0, QColor(58, 38, 22));
    p.setPen(QPen(QColor(40, 26, 14), 0.6));
    p.setBrush(bark);
    p.drawPath(wood);
}

void paintStones(QPainter &p) {
    const QRectF stones[] = {{236, 112, 38, 30}, {262, 124, 22, 18}, {40, 126, 26, 18}};
    for (const QRectF &s : stones) {
        QRadialGradient g(s.center() - QPointF(s.width() * 0.2, s.height() * 0.3), s.width() * 0.7);
        g.setColorAt(0.0, QColor(170, 168, 158));
        g.setColorAt(1.0, QColor(78, 80, 76));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(s);
    }
}

void paintGravel(QPainter &p, Random &r) {
    QLinearGradient bed(0, 130, 0, Height);
    bed.setColorAt(0.0, QColor(120, 100, 72));
    bed.setColorAt(1.0, QColor(70, 56, 40));
    QPainterPath ground;
    ground.moveTo(0, 136);
    ground.cubicTo(90, 128, 220, 134, Width, 128);
    ground.lineTo(Width, Height);
    ground.lineTo(0, Height);
    ground.closeSubpath();
    p.fillPath(ground, bed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 900; ++i) {
        const double x = r.range(0, Width);
        const double y = r.range(131, Height);
        if (!ground.contains(QPointF(x, y)))
            continue;
        const int shade = int(r.range(70, 190));
        p.setBrush(QColor(shade, int(shade * 0.86), int(shade * 0.64)));
        const double size = r.range(0.8, 2.2);
        p.drawEllipse(QRectF(x, y, size * 1.3, size));
    }
}

void paintCarpet(QPainter &p, Random &r) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 500; ++i) {
        const double x = r.range(0, Width);
        const double y = 131 + 5 * std::sin(x / 40) + r.range(-3, 4);
        p.setBrush(QColor(int(r.range(70, 130)), int(r.range(150, 205)), int(r.range(50, 80))));
        p.drawEllipse(QRectF(x, y, r.range(1.5, 3), r.range(1, 2)));
    }
}

// A neon-like tetra: silver body, blue line, red rear half.
void paintFish(QPainter &p, double x, double y, double length, bool facingLeft) {
    p.save();
    p.translate(x, y);
    if (facingLeft)
        p.scale(-1, 1);
    const double h = length * 0.32;
    QPainterPath body;
    body.moveTo(-length / 2, 0);
    body.quadTo(0, -h, length / 2, 0);
    body.quadTo(0, h, -length / 2, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 205, 210));
    p.drawPath(body);
    p.setBrush(QColor(200, 30, 40));
    p.drawRect(QRectF(-length * 0.45, 0, length * 0.5, h * 0.35));
    p.setBrush(QColor(40, 200, 255));
    p.drawRect(QRectF(-length * 0.35, -h * 0.25, length * 0.7, h * 0.25));
    QPainterPath tail;
    tail.moveTo(-length / 2 + 1, 0);
    tail.lineTo(-length / 2 - length * 0.22, -h * 0.6);
    tail.lineTo(-length / 2 - length * 0.22, h * 0.6);
    tail.closeSubpath();
    p.setBrush(QColor(190, 200, 205, 200));
    p.drawPath(tail);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(length * 0.32, -h * 0.1), 0.7, 0.7);
    p.restore();
}

void paintBubbles(QPainter &p, Random &r) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(235, 250, 255, 190), 0.5));
    double y = 128;
    while (y > 6) {
        const double size = r.range(0.8, 1.8);
        p.drawEllipse(QPointF(302 + r.range(-1.5, 1.5), y), size, size);
        y -= r.range(5, 11);
    }
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: aquarium_photo OUTPUT.jpg\n");
        return 2;
    }
    QImage large(Width * Scale, Height * Scale, QImage::Format_RGB32);
    QPainter p(&large);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(Scale, Scale);
    Random r(20040504);

    paintWater(p);
    paintLightRays(p, r);
    // Back row: tall stems in greens and reds.
    for (int i = 0; i < 46; ++i) {
        const double x = r.range(4, Width - 4);
        const bool red = (i % 5) == 0;
        paintStem(p, r, x, 134, r.range(70, 120),
                  red ? QColor(150, 90, 60) : QColor(50, int(r.range(120, 160)), 50),
                  red ? QColor(200, 70, 60) : QColor(120, 190, 70));
    }
    paintWood(p);
    paintStones(p);
    // Middle: rosettes in front of the stems.
    paintRosette(p, r, 70, 134, 34, QColor(60, 140, 60));
    paintRosette(p, r, 300, 132, 30, QColor(70, 150, 55));
    paintRosette(p, r, 200, 136, 24, QColor(80, 160, 70));
    paintGravel(p, r);
    paintCarpet(p, r);
    // A small shoal crossing in the open water.
    const QPointF shoal[] = {{150, 42}, {166, 50}, {140, 56}, {182, 40}, {176, 60},
                             {158, 66}, {196, 52}, {92, 80},  {250, 70}};
    for (int i = 0; i < int(std::size(shoal)); ++i)
        paintFish(p, shoal[i].x(), shoal[i].y(), r.range(9, 12), i == 8);
    paintBubbles(p, r);
    p.end();

    const QImage picture =
        large.scaled(Width, Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "JPEG", 88)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
