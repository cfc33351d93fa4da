// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/gameinstance.h"
#include "app/instance/instancenames.h"
#include "support/nativepathprinter.h"
#include "support/privatebus.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>
#include <QDeadlineTimer>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// One game per game folder, found on a session bus of the test's own and,
// without a bus, through a local socket. The game runs in a thread of its
// own, as it would in a process of its own: its event loop answers while a
// later start in the test's thread waits for the answer.
namespace {

using namespace std::chrono_literals;

// Long enough for a busy machine; a test that passes does not wait for it.
constexpr auto generous = 60s;

// Runs `setUp` in a thread of its own and then that thread's event loop,
// until the runner goes; what setUp makes lives in that thread as long.
class LoopThread
{
public:
    // The constructor returns as soon as the thread is started, not when `setUp` is done. Who
    // needs what setUp makes waits by means of its own: RunningGame on a condition variable,
    // silentGameIn by asking the bus, socketGameIn on a promise.
    explicit LoopThread(std::function<std::shared_ptr<void>()> setUp)
        : m_thread(QThread::create([setUp] {
              // Held by a local of the thread's function, so that what setUp made is also let go
              // in this thread, once the loop below has ended. Qt objects with sockets or timers
              // must not be taken down from another thread.
              const std::shared_ptr<void> made = setUp();
              // A quit() that comes before this loop runs is not lost: after it Qt starts no
              // further event loop in the thread, and exec() returns at once.
              QEventLoop().exec();
          }))
    {
        m_thread->start();
    }

    ~LoopThread()
    {
        // First end the loop, then wait until the thread's function has returned, `made` released
        // with it. Without the wait the QThread would be destroyed while it runs, which Qt treats
        // as fatal, and a test could not count on the game being over after this destructor.
        m_thread->quit();
        m_thread->wait();
    }

private:
    std::unique_ptr<QThread> m_thread;
};

// A game that started first in its folder, and the requests it took since.
class RunningGame
{
public:
    // The arguments are captured by value, since the thread may read them after the constructor
    // has returned and the caller's temporaries are gone.
    RunningGame(const QString &realPath, const QDBusConnection &bus, const QString &socketFolder)
        : m_loop([=, this] {
              auto game = std::make_shared<GameInstance>(realPath, bus, socketFolder);
              const StartOutcome outcome = game->start({});
              // The receiver is set before the outcome is made known, so whoever has seen
              // outcome() return can send requests at once. It locks because requests() reads the
              // list from the test's thread.
              game->deliverTo([this](const StartRequest &request) {
                  const std::lock_guard lock(m_mutex);
                  m_requests.push_back(request);
                  m_changed.notify_all();
              });
              // Locked only here, after start and deliverTo: the mutex is not recursive, and the
              // receiver above takes it as well.
              const std::lock_guard lock(m_mutex);
              m_outcome = outcome;
              m_changed.notify_all();
              return game;
          })
    {
    }

    StartOutcome outcome()
    {
        // Waits for the game's thread to get through its start. If that takes longer than
        // `generous`, the answer is NoAnswer, so the test fails on its comparison and does not
        // hang.
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, generous, [this] { return m_outcome.has_value(); });
        return m_outcome.value_or(StartOutcome::NoAnswer);
    }

    // The requests taken, once there are as many as expected.
    std::vector<StartRequest> requests(std::size_t expected)
    {
        // Returns a copy made under the lock. It may hold more requests than expected, or fewer
        // when the time ran out; the tests compare the whole list, so either shows as a failure.
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, generous, [&] { return m_requests.size() >= expected; });
        return m_requests;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<StartOutcome> m_outcome;
    std::vector<StartRequest> m_requests;
    // Declared last on purpose: members are made in this order and destroyed in reverse. The
    // thread thus starts when the mutex, the condition and the lists exist, and has ended before
    // they go.
    LoopThread m_loop;
};

// A game that owns its folder's name on the bus and takes calls, but never
// answers them; one that ends when called is a game whose user ends it
// just then.
class SilentGame : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit SilentGame(bool endsWhenCalled) : m_endsWhenCalled(endsWhenCalled) {}

public slots:
    // Slots by the names and argument types of the interface's methods, so that QtDBus finds them
    // for the incoming calls.
    void Activate(const QVariantMap &) { leaveUnanswered(); }
    void Open(const QStringList &, const QVariantMap &) { leaveUnanswered(); }

private:
    void leaveUnanswered()
    {
        // Without this QtDBus would send an empty reply by itself when the slot returns, and the
        // caller would take the call as answered.
        setDelayedReply(true);
        // Leaving the bus gives up the name with the call still open, so the caller learns that
        // its game is gone. Otherwise the name stays owned and the caller waits until its patience
        // ends.
        if (m_endsWhenCalled)
            QDBusConnection::disconnectFromBus(connection().name());
    }

    bool m_endsWhenCalled;
};

// Files, activation token and startup id, in this order. The path has spaces and letters outside
// ASCII, so a handover that spoils the encoding fails the comparison.
const StartRequest laterStart{{QStringLiteral("/home/jana/Výlet na hory.pikol")},
                              QStringLiteral("token-2"),
                              QStringLiteral("launcher-2-host_TIME777")};

class Instance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(sockets.isValid());
        ASSERT_TRUE(QDir(folders.path()).mkpath(QStringLiteral("first/game")));
        ASSERT_TRUE(QDir(folders.path()).mkpath(QStringLiteral("second/game")));
    }

    QString folder(const char *name) const
    {
        // canonicalFilePath resolves symbolic links, so a temporary folder reached through a link
        // still has one path. It is empty for a path that does not exist, which is why SetUp makes
        // the folders first.
        return QFileInfo(QDir(folders.path()).filePath(QLatin1String(name))).canonicalFilePath();
    }

    QTemporaryDir folders;
    QTemporaryDir sockets;
};

class OnTheBus : public Instance
{
protected:
    void SetUp() override
    {
        Instance::SetUp();
        if (bus.address().isEmpty())
            GTEST_SKIP() << "no dbus-daemon to run a bus of the test's own";
    }

    // A start in its own process, as the test's thread stands for one.
    StartOutcome startIn(const QString &realPath, const StartRequest &request = laterStart,
                         std::chrono::milliseconds patience = generous)
    {
        // Kept in the fixture, not in a local: a start that became the game must go on owning the
        // folder's name while the test looks for it on the bus.
        later = std::make_unique<GameInstance>(realPath, bus.connection(), sockets.path());
        return later->start(request, patience);
    }

    // A call of org.freedesktop.Application on the game of a folder, as a
    // desktop makes it; its answer.
    QDBusMessage callGame(const QString &realPath, const QString &method, const QVariantList &arguments)
    {
        const InstanceNames names = instanceNames(realPath);
        QDBusMessage call = QDBusMessage::createMethodCall(names.busName, names.objectPath,
                                                           QStringLiteral("org.freedesktop.Application"), method);
        call.setArguments(arguments);
        // Blocks the test's thread without running its event loop. That works because the game
        // answers from the loop of its own thread.
        return bus.connection().call(call, QDBus::Block, int(std::chrono::milliseconds(generous).count()));
    }

    // A game that owns the folder's name and answers no call. Its connection
    // is held by name only, so that the game can end it.
    std::unique_ptr<LoopThread> silentGameIn(const QString &realPath, bool endsWhenCalled)
    {
        const QString connectionName = bus.connection().name();
        const InstanceNames names = instanceNames(realPath);
        auto game = std::make_unique<LoopThread>([=]() -> std::shared_ptr<void> {
            auto silent = std::make_shared<SilentGame>(endsWhenCalled);
            // Looked up by name inside the thread; this object goes when the setup returns, so it
            // does not keep the connection open once the game leaves the bus.
            QDBusConnection connection(connectionName);
            // The object comes before the name: whoever sees the name owned can already reach the
            // object behind it.
            connection.registerObject(names.objectPath, silent.get(), QDBusConnection::ExportAllSlots);
            connection.registerService(names.busName);
            return silent;
        });
        const QDBusConnection watching = bus.connection();
        const QDeadlineTimer deadline(generous);
        // The name is registered in the other thread at its own pace. A start made before that
        // would find the folder free and become the game without having called anyone.
        while (!watching.interface()->isServiceRegistered(names.busName).value() && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        return game;
    }

    PrivateBus bus;
    std::unique_ptr<GameInstance> later;
};

TEST_F(OnTheBus, TheFirstStartInAFolderIsItsGameUnderItsOwnName)
{
    RunningGame game(folder("first"), bus.connection(), sockets.path());
    EXPECT_EQ(game.outcome(), StartOutcome::ThisIsTheGame);
    EXPECT_TRUE(bus.connection().interface()->isServiceRegistered(instanceNames(folder("first")).busName).value());
    EXPECT_TRUE(QDir(sockets.path()).isEmpty()) << "a socket beside the bus";
}

TEST_F(OnTheBus, ALaterStartHandsItsFilesAndItsLaunchersTokensToTheGame)
{
    RunningGame game(folder("first"), bus.connection(), sockets.path());
    ASSERT_EQ(game.outcome(), StartOutcome::ThisIsTheGame);
    EXPECT_EQ(startIn(folder("first")), StartOutcome::HandedOver);
    EXPECT_EQ(game.requests(1), std::vector<StartRequest>{laterStart});
}

TEST_F(OnTheBus, ALaterStartWithoutAFileAsksTheGameToComeForward)
{
    RunningGame game(folder("first"), bus.connection(), sockets.path());
    ASSERT_EQ(game.outcome(), StartOutcome::ThisIsTheGame);
    // Only the token is set. The empty file list and the empty startup id must arrive empty too,
    // as the whole request is compared.
    const StartRequest bare{{}, QStringLiteral("token-3"), {}};
    EXPECT_EQ(startIn(folder("first"), bare), StartOutcome::HandedOver);
    EXPECT_EQ(game.requests(1), std::vector<StartRequest>{bare});
}

TEST_F(OnTheBus, TheGameOpensWhatADesktopAsksItToOpen)
{
    RunningGame game(folder("first"), bus.connection(), sockets.path());
    ASSERT_EQ(game.outcome(), StartOutcome::ThisIsTheGame);
    // The second named in bytes that are no UTF-8, as GLib's file managers send them.
    const QDBusMessage answer =
        callGame(folder("first"), QStringLiteral("Open"),
                 {QStringList{QUrl::fromLocalFile(QStringLiteral("/tmp/Moje hry/Moje.pikol")).toString(),
                              QStringLiteral("file:///tmp/Moje%20hry/V%FDlet.pikol"),
                              QStringLiteral("https://example.org/Moje.pikol")},
                  QVariantMap{{QStringLiteral("desktop-startup-id"), QStringLiteral("x_TIME5")}}});
    EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
    // What is left of the three URIs: %20 is a space again, %FD is the single byte FD, and the
    // https address names no local file and is dropped. The token is empty because the platform
    // data held only desktop-startup-id.
    const StartRequest opened{{QStringLiteral("/tmp/Moje hry/Moje.pikol"), NativePath("/tmp/Moje hry/V\xfdlet.pikol")},
                              {},
                              QStringLiteral("x_TIME5")};
    EXPECT_EQ(game.requests(1), std::vector<StartRequest>{opened});
}

TEST_F(OnTheBus, TheGameHasNoActions)
{
    RunningGame game(folder("first"), bus.connection(), sockets.path());
    ASSERT_EQ(game.outcome(), StartOutcome::ThisIsTheGame);
    // The arguments have the types that the interface gives ActivateAction, a string, a list and a
    // map, so the refusal is about the action and not about a call that fits no method.
    const QDBusMessage answer = callGame(folder("first"), QStringLiteral("ActivateAction"),
                                         {QStringLiteral("new-game"), QVariantList{}, QVariantMap{}});
    EXPECT_EQ(answer.type(), QDBusMessage::ErrorMessage);
    // The name of the error matters: a method that is not there at all would be answered with
    // UnknownMethod.
    EXPECT_EQ(answer.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
}

TEST_F(OnTheBus, TwoFoldersAreTwoGames)
{
    RunningGame game(folder("first"), bus.connection(), sockets.path());
    ASSERT_EQ(game.outcome(), StartOutcome::ThisIsTheGame);
    EXPECT_EQ(startIn(folder("second")), StartOutcome::ThisIsTheGame);
}

TEST_F(OnTheBus, AStartAfterTheGameEndedIsTheGame)
{
    {
        // The inner scope ends the game: its destructor waits for the thread, so the GameInstance
        // is gone before the next start.
        RunningGame game(folder("first"), bus.connection(), sockets.path());
        ASSERT_EQ(game.outcome(), StartOutcome::ThisIsTheGame);
    }
    EXPECT_EQ(startIn(folder("first")), StartOutcome::ThisIsTheGame);
}

TEST_F(OnTheBus, AStartWhoseGameEndsWhileItIsCalledBecomesTheGame)
{
    // The name is owned when the start begins, so it has to call first. The call ends the owner,
    // and the start, with 60 seconds of patience left to it, must then take the name itself.
    const std::unique_ptr<LoopThread> ending = silentGameIn(folder("first"), true);
    EXPECT_EQ(startIn(folder("first")), StartOutcome::ThisIsTheGame);
    EXPECT_TRUE(bus.connection().interface()->isServiceRegistered(instanceNames(folder("first")).busName).value());
}

TEST_F(OnTheBus, AGameThatNeverAnswersIsGivenUp)
{
    const std::unique_ptr<LoopThread> silent = silentGameIn(folder("first"), false);
    // The owner stays on the bus, so the start can neither hand over nor take the name. The short
    // patience keeps the test quick, since here the wait does run to its end.
    EXPECT_EQ(startIn(folder("first"), laterStart, 200ms), StartOutcome::NoAnswer);
}

// Without a bus: the connection the games are given is none.
class WithoutABus : public Instance
{
protected:
    // No connection was ever opened under this name, so QtDBus gives an object that is not
    // connected.
    static QDBusConnection noBus() { return QDBusConnection(QStringLiteral("no bus")); }

    StartOutcome startIn(const QString &realPath, std::chrono::milliseconds patience = generous)
    {
        later = std::make_unique<GameInstance>(realPath, noBus(), sockets.path());
        return later->start(laterStart, patience);
    }

    QString socketOf(const QString &realPath) const
    {
        return QDir(sockets.path()).filePath(instanceNames(realPath).socketName);
    }

    // A game that holds the folder's lock and listens on its socket, and
    // does with each connection what `answer` does.
    std::unique_ptr<LoopThread> socketGameIn(const QString &realPath, std::function<void(QLocalSocket *)> answer)
    {
        const QString socket = socketOf(realPath);
        // Shared because a std::function must be copyable and a promise is not. The promise
        // carries the result of listen() from the game's thread to the test's.
        auto listening = std::make_shared<std::promise<bool>>();
        std::future<bool> listens = listening->get_future();
        auto game = std::make_unique<LoopThread>([=]() -> std::shared_ptr<void> {
            auto server = std::make_shared<QLocalServer>();
            QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [server, answer] {
                // One signal may stand for several waiting connections, so all that are pending
                // are taken. `answer` runs in the game's thread.
                while (QLocalSocket *connection = server->nextPendingConnection())
                    answer(connection);
            });
            listening->set_value(server->listen(socket));
            return server;
        });
        // Blocks until the server listens or has failed to, so that no start comes before the
        // socket is there.
        EXPECT_TRUE(listens.get());
        return game;
    }

    std::unique_ptr<GameInstance> later;
};

TEST_F(WithoutABus, ALaterStartHandsItsRequestOverThroughALocalSocket)
{
    RunningGame game(folder("first"), noBus(), sockets.path());
    ASSERT_EQ(game.outcome(), StartOutcome::ThisIsTheGame);
    EXPECT_EQ(startIn(folder("first")), StartOutcome::HandedOver);
    EXPECT_EQ(game.requests(1), std::vector<StartRequest>{laterStart});
}

TEST_F(WithoutABus, OnlyTheUserReachesTheSocket)
{
    RunningGame game(folder("first"), noBus(), sockets.path());
    ASSERT_EQ(game.outcome(), StartOutcome::ThisIsTheGame);
    const QFileInfo socket(socketOf(folder("first")));
    ASSERT_TRUE(socket.exists());
    // Only the bits of group and others count. A mode of 0600 leaves nothing under this mask,
    // while 0660 would leave ReadGroup and WriteGroup.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(socket.permissions() & others, QFile::Permissions());
}

TEST_F(WithoutABus, TwoFoldersAreTwoGames)
{
    RunningGame game(folder("first"), noBus(), sockets.path());
    ASSERT_EQ(game.outcome(), StartOutcome::ThisIsTheGame);
    EXPECT_EQ(startIn(folder("second")), StartOutcome::ThisIsTheGame);
}

TEST_F(WithoutABus, AStartAfterTheGameEndedIsTheGameAndTakesLaterStarts)
{
    {
        RunningGame game(folder("first"), noBus(), sockets.path());
        ASSERT_EQ(game.outcome(), StartOutcome::ThisIsTheGame);
    }
    // The second game needs a thread of its own as well: the later start below blocks the test's
    // thread while it waits, so a game living there could not answer.
    RunningGame game(folder("first"), noBus(), sockets.path());
    ASSERT_EQ(game.outcome(), StartOutcome::ThisIsTheGame);
    EXPECT_EQ(startIn(folder("first")), StartOutcome::HandedOver);
}

TEST_F(WithoutABus, ASocketLeftByAGameThatDidNotEndCleanlyIsReplaced)
{
    // A plain file in the socket's place, with no lock held beside it. A local socket cannot be
    // bound to a path that exists, so the game must first clear it away; the handover at the end
    // shows that it really listens.
    QFile left(socketOf(folder("first")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    RunningGame game(folder("first"), noBus(), sockets.path());
    ASSERT_EQ(game.outcome(), StartOutcome::ThisIsTheGame);
    EXPECT_EQ(startIn(folder("first")), StartOutcome::HandedOver);
}

TEST_F(WithoutABus, AStartWhoseGameEndsWhileItIsCalledBecomesTheGame)
{
    // Held before the start, or the start would find the folder free at once. Shared, because the
    // handler that releases it runs in the game's thread.
    auto lock = std::make_shared<QLockFile>(socketOf(folder("first")) + QStringLiteral(".lock"));
    ASSERT_TRUE(lock->tryLock(0));
    // The game ends as the request comes: its lock goes, the request unanswered.
    const std::unique_ptr<LoopThread> ending = socketGameIn(folder("first"), [lock](QLocalSocket *connection) {
        // readyRead comes only once bytes of the request have arrived, so the start is already
        // waiting for its answer. The lock goes before the connection: when the start sees the
        // connection drop, the folder is already free to take.
        QObject::connect(connection, &QLocalSocket::readyRead, connection, [lock, connection] {
            lock->unlock();
            connection->abort();
        });
    });
    EXPECT_EQ(startIn(folder("first")), StartOutcome::ThisIsTheGame);
}

TEST_F(WithoutABus, AGameThatNeverAnswersIsGivenUp)
{
    QLockFile lock(socketOf(folder("first")) + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.tryLock(0));
    // The connection is accepted, but nothing is read or answered, and the lock stays held
    // throughout. The start therefore cannot become the game and gives up after its 200 ms.
    const std::unique_ptr<LoopThread> silent = socketGameIn(folder("first"), [](QLocalSocket *) {});
    EXPECT_EQ(startIn(folder("first"), 200ms), StartOutcome::NoAnswer);
}

} // namespace

#include "instance_test.moc"
