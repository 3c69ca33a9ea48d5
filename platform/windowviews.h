#pragma once
#include "platform/messages.h"

#include <QBasicTimer>
#include <QPoint>
#include <QWidget>

#include <map>

// The top-level widget of a window: draws the frame and caption band of a framed window with its
// minimise and close boxes, moves the window when the caption band is dragged, and turns closing
// into the close message.
class frameview : public QWidget {
public:
    frameview(winhandle object, bool framed);

    winhandle object;
    bool framed;

    // Gives back the native window and its back buffer; showing the window makes them again.
    void releasenative() { destroy(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect captionband() const;
    QRect closebox() const;
    QRect minimisebox() const;
    void relancegestionnaire();

    QBasicTimer relance;     // runs from the show until the window is exposed
    int relances = 0;

    bool dragging = false;
    QPoint dragstart;        // global mouse position at the press
    QPoint windowstart;      // window position at the press
};

// The client area: paint, mouse, key and timer events become the window procedure's messages, and
// mouse moves over the controls become set-cursor messages as they do over the client itself.
class clientview : public QWidget {
public:
    explicit clientview(winhandle object);

    winhandle object;
    std::map<const QObject*, winhandle> controls;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
