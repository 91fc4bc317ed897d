#pragma once

// Ends the event loop as the watched window paints for the first time. The paint pass under
// way completes and its frame reaches the screen, but nothing queued from it runs and no window
// is closed: the measure is the start-up up to the first frame, not what the program does once
// it is on the screen or when it closes.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Only marks the loop to end once the current dispatch returns.
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};
