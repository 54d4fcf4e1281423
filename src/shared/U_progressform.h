#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QProgressBar;

// The wait dialog of long commands. They block the window thread, so Step() repaints at once.
class TprogresForm : public QDialog {
    Q_OBJECT
public:
    explicit TprogresForm(QWidget* owner = nullptr);

    // Advances the bar by one and repaints the bar and the label without the event loop.
    void Step();

    QFrame* RzPanel1;
    QLabel* Label;
    QProgressBar* ProgressBar;
    QLabel* Panel;
};

extern TprogresForm* progresForm;
