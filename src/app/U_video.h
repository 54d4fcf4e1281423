#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

// "Watch Video Tutorial": up to five titled tutorial links from read2.ini and the lottery's
// tutorial address.
class TFormVideo : public QDialog {
public:
    explicit TFormVideo(QWidget* owner);

    void FormShow();
    // Opens the text of the clicked address label.
    void Label5Click(QLabel* sender);
    void BitBtnOkClick();

    // Titles and addresses of tutorials 1 to 5, by Tag (1..10): Tag 2k-1 the title, 2k the address.
    std::array<QLabel*, 10> TaggedLabels{};
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* BitBtnOk = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TFormVideo* FormVideo;
