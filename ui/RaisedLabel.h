#pragma once

// A title label with a raised look: the caption stands out of its background on an extruded
// shadow running down and right, lit from the top left by a highlight that fades from white
// into the text colour.

#include <QColor>
#include <QLabel>

class TRaisedLabel : public QLabel {
    Q_OBJECT

public:
    explicit TRaisedLabel(const QString &text, QWidget *parent = nullptr);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &color);
    // How far the shadow reaches, in pixels.
    int extrusion() const { return m_extrusion; }
    void setExtrusion(int pixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_textColor{Qt::blue};
    QColor m_backgroundColor{0, 0, 128};
    QColor m_shadowColor{0, 0, 128};
    int m_extrusion = 4;
};
