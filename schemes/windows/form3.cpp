// SPDX-License-Identifier: GPL-3.0-or-later
#include "schemes/windows/form3.h"

#include "itemfile/itemfileerror.h"
#include "platform/picturedecoder.h"
#include "schemes/core/schemefile.h"
#include "widgets/accessibility.h"
#include "widgets/controls.h"
#include "widgets/messagebox.h"
#include "widgets/picturebox.h"
#include "widgets/twips.h"

#include <QPushButton>

namespace {

// Left and top of each face's box, faces 1 to 3 above and 4 to 6 below.
constexpr std::array<QPoint, 6> facePositions = {QPoint(240, 240),  QPoint(2880, 240),  QPoint(5520, 240),
                                                 QPoint(240, 2760), QPoint(2880, 2760), QPoint(5520, 2760)};

} // namespace

Form3::Form3(const QString &schemeFile, const QImage &background, QWidget *opener)
    : FormWindow(opener, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint, Placement::Centred, Icon::None,
                 Taskbar::Hidden)
    , m_schemeFile(schemeFile)
    , m_background(background)
{
    setWindowTitle(QStringLiteral("Zobrazení grafiky (výstup):"));
    resize(twipsSize(8175, 5580));
    fillBackground(this, windowYellow);

    // Made from the bottom of the stacking order up.
    using Sizing = PictureBox::Sizing;
    Image7 = makePictureBox(this, "Image7", twipsRect(0, 0, 135, 855), Sizing::Natural, {});
    keepOutOfAccessibility(Image7);
    for (std::size_t i = 0; i < faceImages.size(); ++i) {
        const QByteArray name = "Image" + QByteArray::number(int(i) + 1);
        const QPoint at = facePositions[i];
        faceImages[i] = makePictureBox(this, name.constData(), twipsRect(at.x(), at.y(), 2415, 2355),
                                       Sizing::Natural, {});
        faceImages[i]->setAccessibleName(QStringLiteral("Obrázek %1").arg(i + 1));
    }
    for (std::size_t i = 0; i < facePositions.size(); ++i) {
        const QByteArray name = "Shape" + QByteArray::number(int(i) + 1);
        const QPoint at = facePositions[i];
        makeOutline(this, name.constData(), twipsRect(at.x(), at.y(), 2415, 2370));
    }
    QPushButton *Command1 = makeButton(this, "Command1", twipsRect(0, 5280, 8175, 255), QStringLiteral("Zpět"));
    setFirstFocus(Command1);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

// Shows what it can; whatever is missing is told once, in one message.
void Form3::Form_Load()
{
    QStringList missing;
    QStringList names;
    try {
        names = readSchemeItems(m_schemeFile);
        if (names.size() < schemeFaceCount)
            missing.append(ItemFileError(ItemFileError::Kind::PastEnd, m_schemeFile).userMessage());
    } catch (const ItemFileError &error) {
        missing.append(error.userMessage());
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        faceImages[std::size_t(i)]->setAccessibleDescription(names[i]);
        try {
            faceImages[std::size_t(i)]->setPicture(decodePicture(names[i], {}, devicePixelRatioF()));
        } catch (const PictureError &) {
            const QString message = QStringLiteral("Obrázek „%1“ nelze načíst.").arg(names[i]);
            if (!missing.contains(message))
                missing.append(message);
        }
    }
    Image7->setPicture(m_background);
    if (!missing.isEmpty())
        showFailureMessage(this, QStringLiteral("Schéma „%1“ nelze zobrazit celé.\n").arg(m_schemeFile)
                                     + missing.join(QLatin1Char('\n')));
}
