// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/windows/form4.h"

#include "info/core/versionhistory.h"
#include "widgets/controls.h"
#include "widgets/twips.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

Form4::Form4(const QImage &background, QWidget *opener)
    : FormWindow(opener, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint, Placement::Centred, Icon::None,
                 Taskbar::Hidden)
    , m_background(background)
{
    setWindowTitle(tr("Zorbin verze 1.14 - Historie programu"));
    resize(twipsSize(5415, 3255));
    fillBackground(this, QColor(0xFF, 0x80, 0x00));

    auto *Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The text has no caption of its own; the window's says what it is.
    Text1->setAccessibleName(windowTitle());
    Text1->setGeometry(twipsRect(120, 120, 5175, 2775));
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab stops every eight characters, as the padding of the text expects.
    Text1->setTabStopDistance(8 * Text1->fontMetrics().averageCharWidth());
    // The editor breaks lines at its own separators; the text keeps its CR LF.
    Text1->setPlainText(versionHistory().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setFirstFocus(Text1);

    QPushButton *Command1 = makeButton(this, "Command1", twipsRect(4440, 3000, 855, 195), tr("Budiž"));
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
}

// The window's own picture lies over its orange background from the top-left
// corner of the client area; resizing uncovers the orange.
void Form4::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}

void Form4::Form_Load()
{
    m_picture = m_background;
    update();
}

void Form4::Command1_Click()
{
    close();
}
