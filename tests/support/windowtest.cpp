#include "support/windowtest.h"

#include <QLocale>
#include <QTest>

void WindowTest::SetUp()
{
    InTempFolder::SetUp();
    QLocale::setDefault(QLocale(QLocale::Czech));
}

void WindowTest::TearDown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != form.get() && !widget->parentWidget())
            delete widget;
    }
    form.reset();
    QLocale::setDefault(QLocale::c());
    InTempFolder::TearDown();
}

Form1 &WindowTest::openMainWindow()
{
    form = std::make_unique<Form1>(desktop);
    form->show();
    return *form;
}

QWidget *WindowTest::clickAt(QWidget *window, QPoint point)
{
    QWidget *target = window->childAt(point);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
    return target;
}

QWidget *WindowTest::clickControl(QWidget *window, const char *name)
{
    const QWidget *target = control(window, name);
    return clickAt(window, target->mapTo(window, target->rect().center()));
}
