// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/windows/schemenamedialog.h"

#include "schemes/core/schemefile.h"
#include "schemes/core/schemename.h"
#include "widgets/messagebox.h"
#include "widgets/windowkeeping.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// How the chosen pictures fill the six faces, when not one each.
QString faceNote(qsizetype pictures, qsizetype chosen)
{
    // Compares what was chosen, not what the scheme gets: with eight chosen and six used, none of
    // the later cases would apply and the two left out would go unmentioned.
    if (chosen > schemeFaceCount)
        return SchemeNameDialog::tr("Vybraných obrázků je %1, schéma dostane prvních šest podle názvu.").arg(chosen);
    if (pictures == 1)
        return SchemeNameDialog::tr("Obrázek je jen jeden, dostanou ho všechny strany kostky.");
    if (pictures == 5)
        return SchemeNameDialog::tr("Je vybráno jen 5 obrázků, strana 6 zopakuje první z nich.");
    if (pictures < schemeFaceCount) {
        // Names the faces left over: two pictures give "strany 3 až 6", three give "strany 4 až
        // 6", while four leave just two faces, joined by "a" instead of a range.
        const QString others = pictures == 4 ? SchemeNameDialog::tr("strany 5 a 6")
                                             : SchemeNameDialog::tr("strany %1 až 6").arg(pictures + 1);
        return SchemeNameDialog::tr("Jsou vybrány jen %1 obrázky, %2 je zopakují popořadě.").arg(pictures).arg(others);
    }
    return {};
}

} // namespace

// The parent must not be null, as its window is looked up here for handing back the focus.
SchemeNameDialog::SchemeNameDialog(const QString &offered, qsizetype pictures, qsizetype chosen, QWidget *parent)
    : QDialog(parent)
{
    // Qt deletes the dialog once it is closed, so it has to be created with new, and name() must
    // be read before then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(SchemeNameDialog::tr("Nové schéma"));
    auto *layout = new QVBoxLayout(this);
    // The layout holds the dialog at its preferred size, with or without the note, and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *caption = new QLabel(SchemeNameDialog::tr("&Název nového schématu:"), this);
    m_name = new QLineEdit(offered, this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setAccessibleName(SchemeNameDialog::tr("Název nového schématu"));
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 40);
    caption->setBuddy(m_name);
    layout->addWidget(caption);
    layout->addWidget(m_name);

    if (const QString note = faceNote(pictures, chosen); !note.isEmpty()) {
        auto *explanation = new QLabel(note, this);
        explanation->setObjectName(QStringLiteral("note"));
        explanation->setWordWrap(true);
        layout->addWidget(explanation);
    }

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(SchemeNameDialog::tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(SchemeNameDialog::tr("Zrušit"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // accept is virtual, so this reaches the override below and the name is checked before the
    // dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Answered, the dialog hands the focus back to its window.
    connect(this, &QDialog::finished, this,
            [window = QPointer<QWidget>(parent->window())] { activateNearestShown({window}); });
}

QString SchemeNameDialog::name() const
{
    // Trimmed here, so the name that accept checks is the very one the caller gets.
    return m_name->text().trimmed();
}

void SchemeNameDialog::accept()
{
    // A refusal returns without calling the base class, which leaves the dialog open with the
    // typed text untouched.
    if (const auto refusal = schemeNameRefusal(name())) {
        showFailureMessage(this, *refusal);
        return;
    }
    QDialog::accept();
}
