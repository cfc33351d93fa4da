#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>

class PictureBox;
class QPushButton;

// The gallery: all six pictures of a scheme file in two rows of three,
// read once when the window first shows.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    Form3(const QString &schemeFile, const QImage &background, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();

    QString m_schemeFile;
    QImage m_background;
    bool m_loaded = false;

    std::array<PictureBox *, 6> faceImages{}; // Image1 to Image6
    PictureBox *Image7 = nullptr;
    QPushButton *Command1 = nullptr;
};
