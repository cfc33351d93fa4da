// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/instancenames.h"
#include "gamefolder/folderchoice.h"
#include "gamefolder/gamefolder.h"
#include "schemes/core/schemesharing.h"
#include "support/privatebus.h"
#include "support/tempfolder.h"

#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

// The program started again in a game folder whose game runs: the later
// start hands its shared scheme to that game and ends, and the game brings
// the scheme in through its settings window. Each case runs on a session bus
// of the test's own, and without a bus, through the local socket.
namespace {

using namespace std::chrono_literals;

// Long enough for a busy machine; a test that passes does not wait for it.
constexpr auto generous = 60s;

bool waitUntil(const std::function<bool()> &happened)
{
    const QDeadlineTimer deadline(generous);
    while (!happened()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

enum class Bus { Session, None };

class SecondStart : public InTempFolder, public ::testing::WithParamInterface<Bus>
{
protected:
    void SetUp() override
    {
        InTempFolder::SetUp();
        ASSERT_TRUE(runtime.isValid());
        if (GetParam() == Bus::Session && bus.address().isEmpty())
            GTEST_SKIP() << "no dbus-daemon to run a bus of the test's own";
        for (const char *folder : {"hra", "druha"}) {
            makeFolder(QLatin1String(folder));
            ASSERT_EQ(addMissingGameFiles(QStringLiteral(PIKOL_SHIPPED_GAME), path(QLatin1String(folder))), QString());
        }
        shareScheme(GameFolder(path(QStringLiteral("hra"))), QStringLiteral("Puntíky.schm"),
                    path(QStringLiteral("Puntíky.pikol")));
    }

    void TearDown() override
    {
        for (const auto &program : programs) {
            program->kill();
            program->waitForFinished(30000);
        }
        InTempFolder::TearDown();
    }

    // The program started in a folder, as a user starts it there.
    QProcess &start(const char *folder, const QStringList &arguments = {})
    {
        return run(folder, QStringLiteral(PIKOL_PROGRAM), arguments);
    }

    // The program started by a shell that hands it a file named in bytes
    // that are no UTF-8, which a QProcess argument cannot hold: as printf
    // spells them ("\\351" for byte E9).
    QProcess &startNamingInBytes(const char *folder, const QString &printfName)
    {
        return run(folder, QStringLiteral("/bin/sh"),
                   {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf '%1')\"").arg(printfName),
                    QStringLiteral(PIKOL_PROGRAM)});
    }

    QProcess &run(const char *folder, const QString &executable, const QStringList &arguments)
    {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // Nor may the bus library start a bus of its own for the display.
        environment.remove(QStringLiteral("DISPLAY"));
        if (GetParam() == Bus::Session)
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        else
            environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        program->setProcessEnvironment(environment);
        program->setWorkingDirectory(path(QLatin1String(folder)));
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start(executable, arguments);
        EXPECT_TRUE(program->waitForStarted(int(std::chrono::milliseconds(generous).count())));
        programs.push_back(std::move(program));
        return *programs.back();
    }

    // Whether the game has claimed its folder, and takes later starts.
    bool claimed(const char *folder, const QProcess &game)
    {
        const InstanceNames names = instanceNames(QFileInfo(path(QLatin1String(folder))).canonicalFilePath());
        if (GetParam() == Bus::Session)
            return watching.interface()->servicePid(names.busName).value() == quint32(game.processId());
        // Listened on: a killed game leaves its socket's file behind.
        QLocalSocket socket;
        socket.connectToServer(QDir(runtime.path()).filePath(names.socketName));
        return socket.waitForConnected(int(std::chrono::milliseconds(generous).count()));
    }

    // The first start in the folder, once it has claimed it.
    QProcess &startGame(const char *folder)
    {
        QProcess &game = start(folder);
        EXPECT_TRUE(waitUntil([&] { return claimed(folder, game) || game.state() == QProcess::NotRunning; }));
        EXPECT_EQ(game.state(), QProcess::Running);
        return game;
    }

    static void expectEndedWell(QProcess &program)
    {
        ASSERT_TRUE(program.waitForFinished(int(std::chrono::milliseconds(generous).count())));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    PrivateBus bus;
    QDBusConnection watching = bus.connection();
    QTemporaryDir runtime;
    std::vector<std::unique_ptr<QProcess>> programs;
};

TEST_P(SecondStart, HandsItsSharedSchemeToTheGameAndEnds)
{
    QProcess &game = startGame("hra");
    ASSERT_FALSE(exists(QStringLiteral("hra/Puntíky 2.schm")));

    // Named as the caller's folder names it: the game gets it whole.
    expectEndedWell(start("hra", {QStringLiteral("../Puntíky.pikol")}));
    EXPECT_EQ(game.state(), QProcess::Running);
    EXPECT_TRUE(waitUntil([this] { return exists(QStringLiteral("hra/Puntíky 2.schm")); }));
    EXPECT_TRUE(folder().isFolder(QStringLiteral("hra/Puntíky 2")));
    EXPECT_EQ(game.state(), QProcess::Running);
}

TEST_P(SecondStart, HandsOverAFileNamedInAnyBytes)
{
    QProcess &game = startGame("hra");
    const QByteArray named = QFile::encodeName(path(QStringLiteral("V"))) + "\xfdlet.pikol";
    ASSERT_EQ(::rename(QFile::encodeName(path(QStringLiteral("Puntíky.pikol"))).constData(), named.constData()), 0);

    expectEndedWell(startNamingInBytes("hra", QStringLiteral("../V\\375let.pikol")));
    EXPECT_TRUE(waitUntil([this] { return exists(QStringLiteral("hra/Puntíky 2.schm")); }));
    EXPECT_EQ(game.state(), QProcess::Running);
}

TEST_P(SecondStart, WithoutAFileOnlyBringsTheGameForward)
{
    QProcess &game = startGame("hra");
    expectEndedWell(start("hra"));
    EXPECT_EQ(game.state(), QProcess::Running);
}

TEST_P(SecondStart, InAnotherFolderIsAGameOfItsOwn)
{
    QProcess &game = startGame("hra");
    QProcess &other = startGame("druha");
    EXPECT_EQ(game.state(), QProcess::Running);
    EXPECT_EQ(other.state(), QProcess::Running);
}

TEST_P(SecondStart, AfterTheGameWasKilledIsTheGame)
{
    QProcess &game = startGame("hra");
    game.kill();
    ASSERT_TRUE(game.waitForFinished(30000));
    QProcess &next = startGame("hra");
    expectEndedWell(start("hra", {QStringLiteral("../Puntíky.pikol")}));
    EXPECT_TRUE(waitUntil([this] { return exists(QStringLiteral("hra/Puntíky 2.schm")); }));
    EXPECT_EQ(next.state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(Buses, SecondStart, ::testing::Values(Bus::Session, Bus::None),
                         [](const ::testing::TestParamInfo<Bus> &bus) {
                             return bus.param == Bus::Session ? "OnTheSessionBus" : "WithoutABus";
                         });

} // namespace
