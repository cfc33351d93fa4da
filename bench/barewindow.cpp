// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to show a window: the baseline the
// splash's start is measured against. Its title is "bare".

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(320, 200);
    window.show();
    return app.exec();
}
