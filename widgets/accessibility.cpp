// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessibility.h"

#include "widgets/formwindow.h"
#include "widgets/picturebox.h"

#include <QAccessibleWidget>
#include <QEvent>

namespace {

const char *const keptOut = "pikolKeptOutOfAccessibility";
const char *const asDialog = "pikolPresentedAsDialog";
const QString untilFocusLeaves = QStringLiteral("pikolDescriptionUntilFocusLeaves");

bool isKeptOut(const QObject *object)
{
    return object->property(keptOut).toBool();
}

// A window whose children are its controls less those kept out.
class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    QAccessible::Role role() const override
    {
        return widget()->property(asDialog).toBool() ? QAccessible::Dialog : QAccessible::Window;
    }

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> kept = children();
        return index >= 0 && index < kept.size() ? QAccessible::queryAccessibleInterface(kept[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(children().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> kept;
        for (QWidget *control : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow() && !isKeptOut(control))
                kept.append(control);
        }
        return kept;
    }
};

// A control kept out is never valid to a screen reader, so Qt drops every
// event about it, such as a hidden label's new caption.
class KeptOutAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    bool isValid() const override { return false; }
};

// Empties its control's description when the control loses the focus.
class DescriptionUntilFocusLeaves : public QObject
{
public:
    explicit DescriptionUntilFocusLeaves(QWidget *control)
        : QObject(control)
    {
        setObjectName(untilFocusLeaves);
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            static_cast<QWidget *>(watched)->setAccessibleDescription({});
        return false;
    }
};

QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    if (object->isWidgetType() && isKeptOut(object))
        return new KeptOutAccessible(static_cast<QWidget *>(object));
    if (auto *window = qobject_cast<FormWindow *>(object))
        return new FormAccessible(window);
    if (auto *box = qobject_cast<PictureBox *>(object))
        return new QAccessibleWidget(box, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = (QAccessible::installFactory(makeInterface), true);
    Q_UNUSED(installed);
}

void presentAsDialog(QWidget *window)
{
    window->setProperty(asDialog, true);
}

void describeForNextFocus(QWidget *control, const QString &text)
{
    if (!control->findChild<QObject *>(untilFocusLeaves, Qt::FindDirectChildrenOnly))
        new DescriptionUntilFocusLeaves(control);
    control->setAccessibleDescription(text);
}

void nameWithValue(QWidget *control, const QString &caption, const QString &value)
{
    control->setAccessibleName(caption + QLatin1Char(' ') + value);
}

void keepOutOfAccessibility(QWidget *control)
{
    control->setProperty(keptOut, true);
    // Qt makes a control's interface at its first change, as a label's
    // caption is set; one made before is made anew, kept out.
    if (QAccessibleInterface *earlier = QAccessible::queryAccessibleInterface(control); earlier && earlier->isValid())
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(earlier));
}
