// SPDX-License-Identifier: GPL-3.0-or-later
// A save whose new file is in place, but whose folder the disk would not
// sync: what the user is told agrees with what the file holds.
#include "gamefolder/diskcalls.h"
#include "music/windows/form5.h"
#include "schemes/windows/form2.h"
#include "support/describedcase.h"
#include "support/facecolours.h"
#include "support/windowtest.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace std::chrono_literals;

namespace {

class FailingFolderSync;

// A save made in a window, which gives what the window now shows as saved;
// the file it writes, and what the user is told: the words the message
// holds, or none for no message.
struct SaveInAWindow : cases::Described
{
    QByteArray (*save)(FailingFolderSync &test);
    const char *fileName;
    QStringList told;
};

class FailingFolderSync : public WindowTest, public ::testing::WithParamInterface<SaveInAWindow>
{
public:
    void SetUp() override
    {
        WindowTest::SetUp();
        writeBytes(QStringLiteral("Obr.ini"), "stare.png\r\n");
        writeBytes(QStringLiteral("sound.ini"), "\r\n1.sn2\r\n");
        writeBytes(QStringLiteral("pomocny.dat"), "111\r\n");
        writeSixPictureScheme(QStringLiteral("Nove.schm"), QStringLiteral("n"));
        openMainWindow();
        diskCalls().syncFolder = [](int) {
            errno = EIO;
            return -1;
        };
    }
    void TearDown() override
    {
        diskCalls() = m_real;
        WindowTest::TearDown();
    }

    // The scheme's names, as the main window's hidden labels hold them.
    static QByteArray chooseScheme(FailingFolderSync &test)
    {
        auto *settings = openedBy<Form2>(test.form.get(), "Command3");
        auto *text = control<QLineEdit>(settings, "Text1");
        text->clear();
        QTest::keyClicks(text, QStringLiteral("Nove.schm"));
        clickControl(settings, "Command1");
        QByteArray shown;
        for (const char *label : {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7"})
            shown += control<QLabel>(test.form.get(), label)->text().toUtf8() + "\r\n";
        return shown;
    }

    // The track the player was last given.
    static QByteArray chooseMusic(FailingFolderSync &test)
    {
        auto *music = openedBy<Form5>(test.form.get(), "Command7");
        control<QRadioButton>(music, "Option3")->setChecked(true);
        clickControl(music, "Command1");
        const std::string &played = test.playerCalls.at(test.playerCalls.size() - 2);
        return "\r\n" + QByteArray::fromStdString(played).sliced(std::strlen("file ")) + "\r\n";
    }

    // The last score, counted in the total.
    static QByteArray playAGame(FailingFolderSync &test)
    {
        clickControl(test.form.get(), "Command1");
        test.clock.advance(500ms);
        clickControl(test.form.get(), "Command2");
        const QString score = control<QLabel>(test.form.get(), "Label10")->text();
        EXPECT_EQ(control<QLabel>(test.form.get(), "Label12")->text(), score);
        return score.toUtf8() + "\r\n";
    }

private:
    DiskCalls m_real = diskCalls();
};

TEST_P(FailingFolderSync, TellsTheSaveIsDoneAsTheFileIs)
{
    const QByteArray before = readBytes(QLatin1String(GetParam().fileName));
    const QByteArray shown = GetParam().save(*this);
    settle();
    EXPECT_NE(shown, before) << GetParam().what;
    EXPECT_EQ(readBytes(QLatin1String(GetParam().fileName)), shown) << GetParam().what;
    const auto boxes = openWindows<QMessageBox>();
    ASSERT_EQ(boxes.size(), GetParam().told.isEmpty() ? 0u : 1u) << GetParam().what;
    if (boxes.empty())
        return;
    // The window the choice was made in has closed; the main window tells.
    EXPECT_EQ(boxes.front()->parentWidget(), form.get()) << GetParam().what;
    const QString text = boxes.front()->text();
    for (const QString &words : GetParam().told)
        EXPECT_TRUE(text.contains(words)) << GetParam().what << ": " << text.toStdString();
    for (const char *failure : {"nelze zapsat", "beze změny", "neuložila"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(failure))) << GetParam().what << ": " << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingFolderSync,
    ::testing::Values(
        SaveInAWindow{"the scheme chosen in the settings", FailingFolderSync::chooseScheme, "Obr.ini",
                      {"„Obr.ini“ je uložen", "výpadek napájení", "Schéma platí"}},
        SaveInAWindow{"the music chosen", FailingFolderSync::chooseMusic, "sound.ini",
                      {"„sound.ini“ je uložen", "výpadek napájení", "Zvolená hudba hraje"}},
        SaveInAWindow{"the score of a game, read back at once", FailingFolderSync::playAGame, "pomocny.dat", {}}),
    cases::ByDescription());

} // namespace
