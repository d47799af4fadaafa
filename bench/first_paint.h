// Ends the process as soon as a window has painted itself for the first time, so that a whole
// run of a start-up probe lasts from its start to its first painted window.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace tastenwerk::bench {

class FirstPaintEnd final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The paint finishes first; the zero timer runs once it has reached the screen.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

inline void EndAtFirstPaint(QWidget& window) {
    window.installEventFilter(new FirstPaintEnd(&window));
}

}  // namespace tastenwerk::bench
