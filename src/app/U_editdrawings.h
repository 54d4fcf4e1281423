#pragma once
#include <QDialog>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/drawings/drawing_history.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Edit Drawings": the current lottery's drawing history, one list item per drawing. Every
// command reads the file, changes the drawings, writes them back whole and lists them again.
class TDrawingsForm : public QDialog {
public:
    explicit TDrawingsForm(QWidget* owner);

    QListWidget* drawsListBox = nullptr;
    QLineEdit* RzEdit1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr;       // "Modify(&M)"
    QPushButton* splitRzBitBtn1 = nullptr;  // "Split(&S)"
    QPushButton* RzBitBtn2 = nullptr;       // "Add(&A)"
    QPushButton* RzBitBtn7 = nullptr;       // "Insert(&T)"
    QPushButton* RzBitBtn4 = nullptr;       // "Delete(&D)"
    QPushButton* RzBitBtn5 = nullptr;       // "Export(&E)"
    QPushButton* RzBitBtn6 = nullptr;       // "Import(&I)"
    QPushButton* RzBitBtn10 = nullptr;      // "Update"
    QPushButton* RzBitBtn9 = nullptr;       // "Next(&E)"
    QPushButton* RzBitBtn8 = nullptr;       // "Previous(&P)"
    QLabel* totalLabel = nullptr;
    QPushButton* RzBitBtn3 = nullptr;  // "Close(&C)"

    int OpenedDrawingCount = 0;
    std::set<std::string> WeekDayNames;
    bool DrawingsChanged = false;

    void FormShow();
    void drawsListBoxClick();
    void RzBitBtn1Click();
    void RzBitBtn4Click();
    void RzBitBtn2Click();
    void RzBitBtn7Click();
    void RzBitBtn5Click();
    void RzBitBtn6Click();
    void RzBitBtn10Click();
    void RzBitBtn9Click();
    void RzBitBtn8Click();
    void splitRzBitBtn1Click();
    void RzBitBtn3Click();
    void FormClose();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    using Drawings = std::vector<std::string>;
    enum class Weekdays { Collect, Keep };
    // Lists every line, one that breaks the drawing-line rule as it stands; `totalLabel` names
    // the first such line, which is returned.
    HistoryProblem ListDrawings(const Drawings& drawings, Weekdays weekdays);
    // Read, change, write, list, select the remembered line again. A change without a line to
    // work on writes nothing; a failed write says so and lists the file as it stayed.
    void ChangeDrawings(const std::function<void(Drawings&)>& change, Weekdays weekdays);
    // The line of the add and insert dialog, or nothing when it was closed.
    bool AskNewDrawing(std::string& line);
    bool shown_ = false;
};

extern TDrawingsForm* DrawingsForm;
