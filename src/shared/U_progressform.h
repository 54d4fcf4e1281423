#pragma once
#include <QDialog>
#include <QString>
#include <memory>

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

// The progress dialog for the life of one long command: shown at once, known as progresForm
// while it lives, removed however the command ends. The command blocks the window thread, so
// every change repaints at once. `caption`, if given, covers the label with the command's text.
class ProgressScope {
public:
    ProgressScope(QWidget* owner, int maximum, const QString& caption = {},
                  Qt::WindowModality modality = Qt::NonModal);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    TprogresForm* operator->() const { return form_.get(); }
    TprogresForm* get() const { return form_.get(); }
    void SetRange(int maximum);
    void SetPosition(int position);

private:
    std::unique_ptr<TprogresForm> form_;
};
